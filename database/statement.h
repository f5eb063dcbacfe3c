// Prepared statements on the SQLite C API, run on the connection a Database already holds: the
// bulk paths (staging, rebuild, long reads) bind and read bytes and whole numbers without the
// QVariant and UTF-16 round trips of Qt SQL. Same connection, same transactions, same messages.
#pragma once

#include "database/database.h"

#include <QByteArray>
#include <QtGlobal>

struct sqlite3_stmt;

namespace tavo {

class Statement {
public:
    // Throws DatabaseError when the SQL does not prepare.
    Statement(Database& db, const char* sql);
    ~Statement();

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Positions count from 1, as in the SQL. The text is copied by SQLite.
    Statement& bind(int position, qint64 value);
    Statement& bindInt(int position, int value) { return bind(position, qint64(value)); }
    Statement& bindText(int position, const char* utf8, int size);
    Statement& bindText(int position, const QByteArray& utf8)
    {
        return bindText(position, utf8.constData(), int(utf8.size()));
    }
    // The text is not copied: it must stay as it is until the statement has run or is rebound.
    Statement& bindStaticText(int position, const char* utf8, int size);
    Statement& bindNull(int position);
    // A pointer for a function of the statement that asks for this type; it must outlive the run.
    Statement& bindPointer(int position, void* pointer, const char* type);
    // Every position back to NULL.
    Statement& clearBindings();

    // One step: true when a row is ready to read, false when there are no more rows. A step that
    // fails (a lock, an input/output error, a damaged page) throws DatabaseError: a failed read
    // never passes for the end of the rows.
    bool next();
    // Runs a statement that returns no rows to its end, then makes it ready to run again with
    // new values (the values bound stay until rebound).
    void run();
    // Makes the statement ready to run again.
    void reset();

    // The rows changed by the last statement of the connection that changed rows.
    qint64 changes() const;

    // Columns count from 0. A text is valid until the next step or reset.
    bool isNull(int column) const;
    // Stored as a whole number, not as a text or a real that reads as one.
    bool isInteger(int column) const;
    qint64 int64(int column) const;
    int integer(int column) const { return int(int64(column)); }
    const char* text(int column, int* size) const;
    QByteArray bytes(int column) const;
    QString string(int column) const;

private:
    [[noreturn]] void fail(int code) const;
    void check(int code) const;

    Database& m_db;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace tavo
