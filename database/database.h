// The draw database Tavo.Mdb: opening or creating it, its schema, statements and transactions.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>

namespace tavo {

class Database {
public:
    // Opens the file; when it does not exist, creates it with the full schema and an empty history.
    // Throws DatabaseError when the file cannot be opened or is not a Tavo database; an existing
    // file is then left exactly as it was.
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

    // The number of rows of a table of the schema.
    qint64 rowCount(const QString& table);

    void beginTransaction();
    void commit();
    void rollback();

private:
    void close();
    void createSchema();
    void checkSchema();
    [[noreturn]] void fail(const QString& what, const QString& detail) const;

    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
};

// Runs a group of changes as one: rolls back on destruction unless commit() was called.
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
