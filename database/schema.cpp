/*
 * Holds the tables and columns of the database file as text, in two forms: SQL statements that
 * build a new file, and lists of columns to check an existing one against. Both take the staging
 * columns from one function, so those cannot drift apart. The columns of the other tables are
 * written out separately in each form, so a change to one must be made in both.
 */
#include "database/schema.h"

namespace tavo::schema {

namespace {
const QStringList drawColumns = {"DateTirage", "numero1", "numero2",     "numero3",
                                 "numero4",    "numero5", "NumeroChance"};
const QStringList groupColumns = {"Numeros", "Sorties"};
const QStringList preferredColumns = {"numero1", "numero2", "numero3",
                                      "numero4", "numero5", "NumeroChance"};
} // namespace

QStringList stagingColumns()
{
    QStringList columns = {"annee_numero_de_tirage",
                           "jour_de_tirage",
                           "date_de_tirage",
                           "date_de_forclusion",
                           "boule_1",
                           "boule_2",
                           "boule_3",
                           "boule_4",
                           "boule_5",
                           "numero_chance",
                           "combinaison_gagnante_en_ordre_croissant"};
    for (int rank = 1; rank <= 6; ++rank) {
        // Each rank adds its two columns side by side: ranks 1 to 6 give 12, between the 11 above
        // and the 2 below, 25 in all.
        columns << QStringLiteral("nombre_de_gagnant_au_rang%1").arg(rank)
                << QStringLiteral("rapport_du_rang%1").arg(rank);
    }
    columns << "numero_plus"
            << "devise";
    return columns;
}

QStringList createStatements()
{
    QStringList statements = {
        "CREATE TABLE Sorties (DateTirage TEXT NOT NULL, numero1 INTEGER, numero2 INTEGER, "
        "numero3 INTEGER, numero4 INTEGER, numero5 INTEGER, NumeroChance INTEGER)",
        "CREATE INDEX DateTirage ON Sorties (DateTirage)",
        "CREATE TABLE MesNumeros (numero1 INTEGER, numero2 INTEGER, numero3 INTEGER, "
        "numero4 INTEGER, numero5 INTEGER, NumeroChance INTEGER)",
    };
    // The group tables are looked up by key only, so they are stored in key order.
    for (int k = 2; k <= 5; ++k) {
        // The primary key is also what the ON CONFLICT (Numeros) of addGroupCounts relies on to
        // raise a known key's count.
        statements << QStringLiteral("CREATE TABLE Groupe%1 (Numeros TEXT PRIMARY KEY NOT NULL, "
                                     "Sorties INTEGER NOT NULL) WITHOUT ROWID")
                          .arg(k);
    }
    // The staging table keeps each field of the results file as the text it was.
    QStringList staging;
    for (const QString& column : stagingColumns())
        staging << column + " TEXT";
    // Tavo keeps its implicit rowid, by which PrepareBase orders the staged rows.
    statements << "CREATE TABLE Tavo (" + staging.join(", ") + ")";
    return statements;
}

QList<TableColumns> requiredTables()
{
    QList<TableColumns> tables = {{"Sorties", drawColumns}, {"MesNumeros", preferredColumns}};
    for (int k = 2; k <= 5; ++k)
        tables.append({QStringLiteral("Groupe%1").arg(k), groupColumns});
    tables.append({"Tavo", stagingColumns()});
    return tables;
}

} // namespace tavo::schema
