/*
 * Wraps one SQLite prepared statement: the constructor compiles it, the bind calls fill its
 * positions and return the statement for chaining, and next or run steps it. Error codes from
 * preparing, binding and stepping go to fail, which throws with the connection's latest message.
 * Once next has been called, reset must come before new values are bound; run does this itself.
 */
#include "database/statement.h"

#include <sqlite3.h>

namespace tavo {

Statement::Statement(Database& db, const char* sql)
    : m_db(db)
{
    const int code = sqlite3_prepare_v2(db.handle(), sql, -1, &m_statement, nullptr);
    if (code != SQLITE_OK) {
        // The destructor does not run when a constructor throws, so the cleanup is done here.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        fail(code);
    }
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

void Statement::fail(int code) const
{
    m_db.failWithCode(QStringLiteral("Erreur de la base de données."), code,
                      QString::fromUtf8(sqlite3_errmsg(m_db.handle())));
}

void Statement::check(int code) const
{
    if (code != SQLITE_OK)
        fail(code);
}

Statement& Statement::bind(int position, qint64 value)
{
    check(sqlite3_bind_int64(m_statement, position, value));
    return *this;
}

Statement& Statement::bindText(int position, const char* utf8, int size)
{
    check(sqlite3_bind_text(m_statement, position, utf8, size, SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bindStaticText(int position, const char* utf8, int size)
{
    check(sqlite3_bind_text(m_statement, position, utf8, size, SQLITE_STATIC));
    return *this;
}

Statement& Statement::bindNull(int position)
{
    check(sqlite3_bind_null(m_statement, position));
    return *this;
}

Statement& Statement::bindPointer(int position, void* pointer, const char* type)
{
    // The null last argument is the destructor: SQLite never frees the object, which stays the
    // caller's.
    check(sqlite3_bind_pointer(m_statement, position, pointer, type, nullptr));
    return *this;
}

Statement& Statement::clearBindings()
{
    check(sqlite3_clear_bindings(m_statement));
    return *this;
}

bool Statement::next()
{
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    if (code == SQLITE_DONE)
        return false;
    // The statement is reset so that it holds no lock and no half-read state after the failure.
    sqlite3_reset(m_statement);
    fail(code);
}

void Statement::run()
{
    while (next()) {
    }
    // Without this SQLite would refuse the next bind, such as the one for each further run of rows
    // in addGroupCounts.
    reset();
}

void Statement::reset()
{
    // The code returned is ignored: it repeats a failure of the last step, which next has already
    // thrown.
    sqlite3_reset(m_statement);
}

qint64 Statement::changes() const
{
    return sqlite3_changes64(m_db.handle());
}

bool Statement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

bool Statement::isInteger(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_INTEGER;
}

qint64 Statement::int64(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

const char* Statement::text(int column, int* size) const
{
    // The text is asked for first because that may convert the value to UTF-8; the byte count then
    // measures the converted form.
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    *size = sqlite3_column_bytes(m_statement, column);
    // NULL reads as an empty text of size 0; isNull tells the two apart.
    return data ? data : "";
}

QByteArray Statement::bytes(int column) const
{
    int size = 0;
    const char* data = text(column, &size);
    return QByteArray(data, size);
}

QString Statement::string(int column) const
{
    int size = 0;
    const char* data = text(column, &size);
    return QString::fromUtf8(data, size);
}

} // namespace tavo
