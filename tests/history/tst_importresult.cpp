// The whole result of an import, table by table and the rewritten file, against the result
// recorded for the same input: work on the speed of the import can never change what it stores.
#include "core/taskhost.h"
#include "database/database.h"
#include "history/import.h"
#include "tests/fixtures/resultsfile.h"
#include "tests/testmain.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

using namespace tavo;

namespace {

const QString realFile =
    QStringLiteral(TAVO_SOURCE_DIR) + "/../shared/data/resultats-2008-2012.csv";

// Every row of a table in rowid order (the group tables, which have none, in key order), each
// value written by SQLite's quote(), so that a number stored as text and the same number stored
// as a number differ.
QByteArray tableDump(Database& db, const QString& table)
{
    const bool keyed = table.startsWith(QStringLiteral("Groupe"));
    const QString order = keyed ? QStringLiteral("Numeros") : QStringLiteral("rowid");
    QStringList columns;
    if (!keyed)
        columns << QStringLiteral("quote(rowid)");
    QSqlQuery info =
        db.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
    db.run(info, {table});
    while (info.next())
        columns << QStringLiteral("quote(\"%1\")").arg(info.value(0).toString());
    QSqlQuery rows =
        db.execute(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY %3")
                       .arg(columns.join(QStringLiteral(" || '|' || ")), table, order));
    QByteArray dump;
    while (rows.next())
        dump += rows.value(0).toString().toUtf8() + '\n';
    if (rows.lastError().isValid())
        qFatal("reading %s failed", qPrintable(table));
    return dump;
}

QByteArray digest(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32);
}

const QStringList tables{"Tavo",    "Sorties", "Groupe2",   "Groupe3",
                         "Groupe4", "Groupe5", "MesNumeros"};

// The digest of each table after the import, then of the rewritten file.
QList<QByteArray> importDigests(const QString& dir, const QByteArray& file)
{
    const QString csv = dir + "/resultats.csv";
    QFile out(csv);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        qFatal("cannot write %s", qPrintable(csv));
    out.close();
    Database db(dir + "/Tavo.Mdb");
    SilentHost host;
    importResultsFile(db, csv, host);
    QList<QByteArray> digests;
    for (const QString& table : tables)
        digests << digest(tableDump(db, table));
    digests << digest(fixtures::fileBytes(csv));
    return digests;
}

} // namespace

class TestImportResult : public QObject {
    Q_OBJECT

private slots:
    void sameResultAsRecorded_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QList<QByteArray>>("recorded"); // tables in the order above, then file

        const QList<QByteArray> historic{
            "1c52a580804a2b4f3de3235d1112293f", "178f9bc665eb8c15b64f9cdf9a5374eb",
            "29b0d90d62988b607a39bf5b9531dfc9", "273653e7c17bbeb7e825f4c9caed0345",
            "b26132aa4ce4bba7cfdaa1cd8dd906eb", "8ba0297653f5dd6f039fc4090851d423",
            "e3b0c44298fc1c149afbf4c8996fb924", "265904b47ab8f93165351a2f2eecd103"};
        QTest::newRow("the historic results file") << "real" << historic;
        // What follows the last line feed is no line: an end-of-file byte there changes nothing.
        QTest::newRow("the historic results file and an end-of-file byte")
            << "real+eof" << historic;
        QTest::newRow("2500 generated draws")
            << "generated"
            << QList<QByteArray>{
                   "31305364dbc48acb40fbb996e48a57ae", "2ff7493c30bc18bf9c8d88c1dbacee3e",
                   "d93bfbec2359847a24266c5365f0e5b3", "fbb7d4e822f1cd16e7a4fcb0575bb72f",
                   "5dc756dfdfb2aa9068b09adc2a3989d5", "313530f4ec0590cab281796069156a37",
                   "e3b0c44298fc1c149afbf4c8996fb924", "a1aa59eb403490c2ea54239e7368341f"};
    }
    void sameResultAsRecorded()
    {
        QFETCH(QString, input);
        QFETCH(QList<QByteArray>, recorded);
        QByteArray file;
        if (input.startsWith("real")) {
            if (!QFile::exists(realFile))
                QSKIP("the historic results file is not beside the project");
            file = fixtures::fileBytes(realFile);
            if (input.endsWith("+eof"))
                file += '\x1a';
        } else {
            auto lines = fixtures::generateResults(2500, 20240325);
            // A field with bytes past 0x7F: stored as the Latin-1 characters they stand for.
            lines[7][1] = QString::fromLatin1("MERCREDI \xe9t\xe9");
            file = fixtures::resultsFileText(lines);
        }
        QTemporaryDir dir;
        const QList<QByteArray> digests = importDigests(dir.path(), file);
        if (qEnvironmentVariableIsSet("TAVO_PRINT_DIGESTS"))
            qInfo().noquote() << input << digests.join("\", \"");
        for (int i = 0; i < digests.size(); ++i)
            QVERIFY2(digests[i] == recorded.value(i),
                     qPrintable(QStringLiteral("%1 differs from the recorded result")
                                    .arg(i < tables.size() ? tables[i] : "the rewritten file")));
    }
};

TAVO_TEST(TestImportResult)
#include "tst_importresult.moc"
