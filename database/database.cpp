#include "database/database.h"

#include "core/errors.h"
#include "database/schema.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

#include <atomic>

namespace tavo {

namespace {
QString newConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("tavo-%1").arg(++counter);
}
} // namespace

Database::Database(const QString& path)
    : m_path(path)
    , m_connection(newConnectionName())
{
    const bool isNew = !QFileInfo::exists(path);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(path);
    try {
        if (!m_db.open())
            fail(QStringLiteral("La base de données %1 ne peut pas être ouverte.").arg(path),
                 m_db.lastError().text());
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
    QSqlDatabase::removeDatabase(m_connection);
}

void Database::fail(const QString& what, const QString& detail) const
{
    throw DatabaseError(detail.isEmpty() ? what : what + "\n\r" + detail);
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
    // Reading the table list is the first real read of the file: a file that is not a database
    // at all fails here.
    QSqlQuery tables(m_db);
    if (!tables.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")))
        fail(QStringLiteral("Le fichier %1 n'est pas une base de données Tavo.").arg(m_path),
             tables.lastError().text());

    const QString notTavo =
        QStringLiteral("Le fichier %1 n'est pas une base de données Tavo : ").arg(m_path);
    for (const schema::TableColumns& required : schema::requiredTables()) {
        const QSqlRecord record = m_db.record(required.table);
        if (record.isEmpty())
            fail(notTavo + QStringLiteral("la table %1 manque.").arg(required.table), {});
        for (const QString& column : required.columns) {
            if (record.indexOf(column) < 0)
                fail(notTavo + QStringLiteral("la colonne %1 de la table %2 manque.")
                                   .arg(column, required.table),
                     {});
        }
    }

    QSqlQuery index(m_db);
    index.exec(QStringLiteral("SELECT 1 FROM sqlite_master AS m, pragma_index_info(m.name) AS i "
                              "WHERE m.type = 'index' AND m.tbl_name = 'Sorties' "
                              "AND i.name = 'DateTirage'"));
    if (!index.next())
        fail(notTavo + QStringLiteral("l'index DateTirage de la table Sorties manque."), {});

    // The group tables are counted by key: each key must be unique for the counts to add up.
    for (int k = 2; k <= 5; ++k) {
        QSqlQuery key(m_db);
        key.exec(
            QStringLiteral("SELECT 1 FROM pragma_index_list('Groupe%1') AS l WHERE l.\"unique\" "
                           "AND (SELECT group_concat(name) FROM pragma_index_info(l.name)) = "
                           "'Numeros'")
                .arg(k));
        if (!key.next())
            fail(notTavo + QStringLiteral("la clé Numeros de la table Groupe%1 manque.").arg(k),
                 {});
    }
}

QSqlQuery Database::prepare(const QString& sql)
{
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(QStringLiteral("Erreur de la base de données."), query.lastError().text());
    return query;
}

void Database::run(QSqlQuery& query, std::initializer_list<QVariant> values)
{
    int position = 0;
    for (const QVariant& value : values)
        query.bindValue(position++, value);
    if (!query.exec())
        fail(QStringLiteral("Erreur de la base de données."), query.lastError().text());
}

QSqlQuery Database::execute(const QString& sql)
{
    QSqlQuery query = prepare(sql);
    run(query);
    return query;
}

qint64 Database::rowCount(const QString& table)
{
    QSqlQuery query = execute(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table));
    return query.next() ? query.value(0).toLongLong() : 0;
}

void Database::beginTransaction()
{
    if (!m_db.transaction())
        fail(QStringLiteral("Erreur de la base de données."), m_db.lastError().text());
}

void Database::commit()
{
    if (!m_db.commit())
        fail(QStringLiteral("Erreur de la base de données."), m_db.lastError().text());
}

void Database::rollback()
{
    m_db.rollback();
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
