#include "database/database.h"

#include "core/errors.h"
#include "database/schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

#include <QSqlDriver>

#include <sqlite3.h>

#include <atomic>

namespace tavo {

namespace {
QString newConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("tavo-%1").arg(++counter);
}

// The SQLite result code behind an error (the driver reports extended codes), or -1.
int resultCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code : -1;
}

enum class Fault { Busy, InputOutput, NotADatabase, Damaged, Other };

Fault faultOf(int code)
{
    switch (code < 0 ? code : code & 0xff) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return Fault::Busy;
    case 10: // SQLITE_IOERR
    case 13: // SQLITE_FULL
    case 14: // SQLITE_CANTOPEN
        return Fault::InputOutput;
    case 26: // SQLITE_NOTADB
        return Fault::NotADatabase;
    case 11: // SQLITE_CORRUPT
        return Fault::Damaged;
    default:
        return Fault::Other;
    }
}

QString notTavoText(const QString& path)
{
    return QStringLiteral("Le fichier %1 n'est pas une base de données Tavo").arg(path);
}
} // namespace

Database::Database(const QString& path)
    : m_path(path)
    , m_connection(newConnectionName())
{
    const bool isNew = !QFileInfo::exists(path);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(path);
    // A lock held by another program makes a statement fail after this wait, not hang the window.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    try {
        if (!m_db.open())
            fail(QStringLiteral("La base de données %1 ne peut pas être ouverte.").arg(path),
                 m_db.lastError());
        const QVariant handle = m_db.driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            m_handle = *static_cast<sqlite3* const*>(handle.constData());
        if (!m_handle)
            throw DatabaseError(
                QStringLiteral("La base de données %1 ne peut pas être ouverte.").arg(path));
        // A change stays in memory until its commit: written out half way, it would need the
        // file's exclusive lock at every page once a reader holds the file, and wait for it each
        // time.
        control(QStringLiteral("PRAGMA cache_spill = OFF"));
        if (isNew)
            createSchema();
        else
            checkSchema();
    } catch (...) {
        close();
        // A file this constructor created and could not fill is not left behind half made.
        if (isNew)
            QFile::remove(path);
        throw;
    }
}

Database::~Database()
{
    close();
}

void Database::close()
{
    m_db.close();
    m_db = QSqlDatabase();
    m_handle = nullptr;
    QSqlDatabase::removeDatabase(m_connection);
}

void Database::fail(const QString& what, const QSqlError& error) const
{
    failWithCode(what, resultCode(error),
                 error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

void Database::failWithCode(const QString& what, int code, const QString& detail) const
{
    QString message;
    switch (faultOf(code)) {
    case Fault::Busy:
        // Not a fault of the file: the user only has to close the other program.
        throw DatabaseError(
            QStringLiteral("La base de données %1 est utilisée par un autre programme : "
                           "réessayez quand il sera fermé.")
                .arg(m_path));
    case Fault::InputOutput:
        message = QStringLiteral("Erreur d'entrée-sortie sur la base de données %1.").arg(m_path);
        break;
    case Fault::NotADatabase:
        message = notTavoText(m_path) + QLatin1Char('.');
        break;
    case Fault::Damaged:
        message = QStringLiteral("La base de données %1 est endommagée.").arg(m_path);
        break;
    case Fault::Other:
        message = what;
        break;
    }
    throw DatabaseError(detail.isEmpty() ? message : message + "\n\r" + detail);
}

void Database::createSchema()
{
    Transaction transaction(*this);
    for (const QString& statement : schema::createStatements())
        execute(statement);
    transaction.commit();
}

void Database::checkSchema()
{
    // Every read below is checked: a file that cannot be read now (held by another program, an
    // input/output error) is reported as such, and only a file that really lacks a piece of the
    // schema is "not a Tavo database".
    const QString failed =
        QStringLiteral("La base de données %1 ne peut pas être lue.").arg(m_path);
    const auto rows = [this, &failed](const QString& sql, const QVariant& value = {}) {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            fail(failed, query.lastError());
        if (value.isValid())
            query.addBindValue(value);
        if (!query.exec())
            fail(failed, query.lastError());
        QStringList values;
        while (query.next())
            values << query.value(0).toString();
        if (query.lastError().isValid())
            fail(failed, query.lastError());
        return values;
    };

    // The first real read of the file: a file that is not a database at all fails here.
    rows(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));

    const QString notTavo = notTavoText(m_path) + QStringLiteral(" : ");
    for (const schema::TableColumns& required : schema::requiredTables()) {
        const QStringList columns =
            rows(QStringLiteral("SELECT name FROM pragma_table_info(?)"), required.table);
        if (columns.isEmpty())
            throw DatabaseError(notTavo +
                                QStringLiteral("la table %1 manque.").arg(required.table));
        for (const QString& column : required.columns) {
            if (!columns.contains(column, Qt::CaseInsensitive))
                throw DatabaseError(notTavo + QStringLiteral("la colonne %1 de la table %2 manque.")
                                                  .arg(column, required.table));
        }
    }

    if (rows(QStringLiteral("SELECT 1 FROM sqlite_master AS m, pragma_index_info(m.name) AS i "
                            "WHERE m.type = 'index' AND m.tbl_name = 'Sorties' "
                            "AND i.name = 'DateTirage'"))
            .isEmpty())
        throw DatabaseError(notTavo +
                            QStringLiteral("l'index DateTirage de la table Sorties manque."));

    // The group tables are counted by key: each key must be unique for the counts to add up.
    for (int k = 2; k <= 5; ++k) {
        if (rows(QStringLiteral("SELECT 1 FROM pragma_index_list(?) AS l WHERE l.\"unique\" "
                                "AND (SELECT group_concat(name) FROM pragma_index_info(l.name)) = "
                                "'Numeros'"),
                 QStringLiteral("Groupe%1").arg(k))
                .isEmpty())
            throw DatabaseError(
                notTavo + QStringLiteral("la clé Numeros de la table Groupe%1 manque.").arg(k));
    }
}

QSqlQuery Database::prepare(const QString& sql)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(QStringLiteral("Erreur de la base de données."), query.lastError());
    return query;
}

void Database::run(QSqlQuery& query, std::initializer_list<QVariant> values)
{
    int position = 0;
    for (const QVariant& value : values)
        query.bindValue(position++, value);
    if (!query.exec())
        fail(QStringLiteral("Erreur de la base de données."), query.lastError());
}

QSqlQuery Database::execute(const QString& sql)
{
    QSqlQuery query = prepare(sql);
    run(query);
    return query;
}

bool Database::nextRow(QSqlQuery& query) const
{
    if (query.next())
        return true;
    if (query.lastError().isValid())
        fail(QStringLiteral("Erreur de la base de données."), query.lastError());
    return false;
}

qint64 Database::rowCount(const QString& table)
{
    QSqlQuery query = execute(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table));
    if (!nextRow(query))
        fail(QStringLiteral("Erreur de la base de données."), query.lastError());
    return query.value(0).toLongLong();
}

void Database::control(const QString& sql)
{
    // Through a statement of our own rather than the driver's transaction calls, which drop the
    // result code that tells a lock apart from other failures.
    QSqlQuery query(m_db);
    if (!query.exec(sql))
        fail(QStringLiteral("Erreur de la base de données."), query.lastError());
}

void Database::beginTransaction()
{
    control(m_depth == 0 ? QStringLiteral("BEGIN")
                         : QStringLiteral("SAVEPOINT tavo_%1").arg(m_depth + 1));
    ++m_depth;
}

void Database::commit()
{
    // A commit that fails leaves the transaction open, for the rollback that follows.
    control(m_depth == 1 ? QStringLiteral("COMMIT")
                         : QStringLiteral("RELEASE SAVEPOINT tavo_%1").arg(m_depth));
    --m_depth;
}

void Database::rollback()
{
    if (m_depth == 0)
        return;
    // Errors are ignored: after some failures SQLite has already undone the transaction itself.
    QSqlQuery query(m_db);
    if (m_depth == 1) {
        query.exec(QStringLiteral("ROLLBACK"));
        query.finish();
        finishRollback();
    } else {
        query.exec(QStringLiteral("ROLLBACK TO SAVEPOINT tavo_%1").arg(m_depth));
        query.exec(QStringLiteral("RELEASE SAVEPOINT tavo_%1").arg(m_depth));
    }
    --m_depth;
}

void Database::finishRollback()
{
    // A commit that failed half way through writing the file (a full disk, an input/output
    // error) leaves the file changed and its journal hot until the next read plays the journal
    // back. That read is made now, so that no other program finds the file half written.
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(m_handle, "SELECT COUNT(*) FROM sqlite_master", -1, &read, nullptr) ==
        SQLITE_OK)
        sqlite3_step(read);
    sqlite3_finalize(read);
}

Transaction::Transaction(Database& db)
    : m_db(db)
{
    m_db.beginTransaction();
}

Transaction::~Transaction()
{
    if (!m_done)
        m_db.rollback();
}

void Transaction::commit()
{
    m_db.commit();
    m_done = true;
}

} // namespace tavo
