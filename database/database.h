// The draw database Tavo.Mdb: opening or creating it, its schema, statements and transactions.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>

struct sqlite3;

namespace tavo {

class Database {
public:
    // Opens the file; when it does not exist, creates it with the full schema and an empty history.
    // Throws DatabaseError when the file cannot be opened, is held by another program, cannot be
    // read or is not a Tavo database, each with its own message; an existing file is then left
    // exactly as it was.
    explicit Database(const QString& path);
    ~Database();

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return m_path; }

    // A prepared statement on this database; throws DatabaseError when the SQL does not prepare.
    QSqlQuery prepare(const QString& sql);

    // Runs a prepared statement with the given values bound in order; throws DatabaseError.
    void run(QSqlQuery& query, std::initializer_list<QVariant> values = {});

    // Prepares and runs a statement without values.
    QSqlQuery execute(const QString& sql);

    // The next row of a statement's result: true when a row is ready, false when there are no
    // more rows; a step that fails throws DatabaseError, so that a read that meets a damaged page
    // or an input/output error never passes for the end of the rows.
    bool nextRow(QSqlQuery& query) const;

    // The number of rows of a table of the schema.
    qint64 rowCount(const QString& table);

    // Transactions nest: the outermost one is a transaction of the file, each one inside it a
    // savepoint, so that an inner rollback undoes only its own changes.
    void beginTransaction();
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }

    // The SQLite connection under the Qt one, for the statements of database/statement.h.
    sqlite3* handle() const { return m_handle; }
    // Throws the DatabaseError of an SQLite result code, as a failed Qt SQL statement would.
    [[noreturn]] void failWithCode(const QString& what, int code, const QString& detail) const;

    // How long a statement waits for a lock that another program holds before it fails.
    static constexpr int busyTimeoutMs = 250;

private:
    void close();
    void createSchema();
    void checkSchema();
    // Runs a statement of the transaction machinery.
    void control(const QString& sql);
    void finishRollback();
    [[noreturn]] void fail(const QString& what, const QSqlError& error) const;

    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
    sqlite3* m_handle = nullptr;
    int m_depth = 0;
};

// Runs a group of changes as one: rolls back on destruction unless commit() was called. Inside
// another Transaction on the same database it is a savepoint of that one.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    void commit();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Database& m_db;
    bool m_done = false;
};

} // namespace tavo
