// The tables of Tavo.Mdb and their columns, in the order the program uses them.
#pragma once

#include <QString>
#include <QStringList>

namespace tavo::schema {

// The operator's results file and the staging table Tavo share these columns, in this order.
QStringList stagingColumns();

// Every statement that creates the schema of a new file.
QStringList createStatements();

// Each table with the columns it must have, for the check of an existing file.
struct TableColumns {
    QString table;
    QStringList columns;
};
QList<TableColumns> requiredTables();

} // namespace tavo::schema
