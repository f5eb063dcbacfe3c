// The grouped-draws logic: the number of combinations, the listing of a group table in each
// order, and the reading of the window's texts before a search.
#include "core/errors.h"
#include "core/textforms.h"
#include "statistics/groupeddraws.h"
#include "tests/fixtures/damage.h"
#include "tests/statistics/groupfixtures.h"
#include "tests/testmain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace tavo;

// Both enums are registered so that the sort field and the direction can be columns of a data
// table and be fetched again in the test body.
Q_DECLARE_METATYPE(tavo::SortField)
Q_DECLARE_METATYPE(tavo::Direction)

class TestGroupedDraws : public QObject {
    Q_OBJECT

private:
    // Declared before the database, so that the directory outlives it: members are destroyed in
    // reverse order, and the file lies inside this directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_db;

private slots:
    void init()
    {
        // Each test, and each row of a data table, gets a new directory and a new database file,
        // so no draw or damage carries over to the next.
        m_dir = std::make_unique<QTemporaryDir>();
        m_db = std::make_unique<Database>(m_dir->filePath("Tavo.Mdb"));
    }
    void cleanup()
    {
        // The database is closed before its directory is removed, since an open file can keep the
        // directory from being deleted on Windows.
        m_db.reset();
        m_dir.reset();
    }

    void numberOfCombinations_data()
    {
        // The counts are the ways to choose k of 49 numbers: 49 * 48 / 2 = 1176 for pairs, and
        // 1176 * 47 / 3 = 18424 for triples. Those for 4 and 5 no longer fit in 16 bits, hence the
        // 32-bit column.
        QTest::addColumn<int>("k");
        QTest::addColumn<qint32>("count");
        QTest::newRow("2") << 2 << qint32(1176);
        QTest::newRow("3") << 3 << qint32(18424);
        QTest::newRow("4") << 4 << qint32(211876);
        QTest::newRow("5") << 5 << qint32(1906884);
    }
    void numberOfCombinations()
    {
        QFETCH(int, k);
        QFETCH(qint32, count);
        QCOMPARE(NombreCombinaisons(k), count);
    }

    void listingInEachOrder_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<SortField>("field");
        QTest::addColumn<Direction>("direction");
        // Two sizes by two fields by two directions make eight cases. The size goes into the row
        // name to keep the names distinct.
        for (int k : {2, 3}) {
            const QByteArray size = QByteArray::number(k);
            QTest::newRow(size + " Numeros ascending")
                << k << SortField::Numeros << Direction::Ascending;
            QTest::newRow(size + " Numeros descending")
                << k << SortField::Numeros << Direction::Descending;
            QTest::newRow(size + " Sorties ascending")
                << k << SortField::Sorties << Direction::Ascending;
            QTest::newRow(size + " Sorties descending")
                << k << SortField::Sorties << Direction::Descending;
        }
    }
    void listingInEachOrder()
    {
        QFETCH(int, k);
        QFETCH(SortField, field);
        QFETCH(Direction, direction);
        fixtures::storeDraws(*m_db, fixtures::groupDraws());
        const std::vector<GroupRow> rows = ListeGroupes(*m_db, k, field, direction);
        // Every row of the table, each key once, with the counts the draws gave.
        QCOMPARE(qint64(rows.size()), m_db->rowCount(QStringLiteral("Groupe%1").arg(k)));
        // The set drops duplicates, so its size equals the number of rows only if no combination
        // is listed twice. The total then shows that the counts add up to what the stored draws
        // contain.
        QSet<QString> keys;
        int total = 0;
        for (const GroupRow& row : rows) {
            keys.insert(row.Numeros);
            total += row.Sorties;
            // A key has two digits per number and a comma between numbers: 3 * 2 - 1 = 5
            // characters for "01,02", and 8 for "01,02,03".
            QCOMPARE(row.Numeros.size(), 3 * k - 1);
        }
        QCOMPARE(keys.size(), qsizetype(rows.size()));
        // Each draw holds 10 pairs and 10 triples.
        QCOMPARE(total, 10 * int(fixtures::groupDraws().size()));

        const bool ascending = direction == Direction::Ascending;
        // Neighbours are compared. Keys are unique, so their order must be strict; several
        // combinations can share a count, so equal counts may stand side by side in either
        // direction.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const GroupRow& a = rows[i - 1];
            const GroupRow& b = rows[i];
            if (field == SortField::Numeros)
                QVERIFY2(ascending ? a.Numeros < b.Numeros : a.Numeros > b.Numeros,
                         qPrintable(a.Numeros + " / " + b.Numeros));
            else
                QVERIFY2(ascending ? a.Sorties <= b.Sorties : a.Sorties >= b.Sorties,
                         qPrintable(a.Numeros + " / " + b.Numeros));
        }
        // The one combination drawn most often: 01,02 four times, 01,02,03 twice.
        const GroupRow top = k == 2 ? GroupRow{"01,02", 4} : GroupRow{"01,02,03", 2};
        // The top combination has a fixed place only when the list is sorted by count: last when
        // ascending, first when descending. This relies on the fixture having a single highest
        // count for each size.
        if (field == SortField::Sorties) {
            const GroupRow& most = ascending ? rows.back() : rows.front();
            QCOMPARE(most.Numeros, top.Numeros);
            QCOMPARE(most.Sorties, top.Sorties);
        }
    }

    void keysInTextOrder()
    {
        fixtures::storeDraws(*m_db, fixtures::groupDraws());
        const std::vector<GroupRow> rows =
            ListeGroupes(*m_db, 2, SortField::Numeros, Direction::Ascending);
        QStringList keys;
        for (const GroupRow& row : rows)
            keys << row.Numeros;
        const auto at = [&keys](const char* key) { return keys.indexOf(QString(key)); };
        // A missing key has index -1, which would pass a "less than" comparison, so presence is
        // checked before the order.
        QVERIFY(at("01,02") >= 0 && at("01,03") >= 0 && at("02,03") >= 0);
        QVERIFY(at("01,02") < at("01,03"));
        QVERIFY(at("01,03") < at("02,03"));
        QCOMPARE(keys.first(), "01,02");
        QCOMPARE(rows.front().Sorties, 4);
    }

    void emptyTableGivesNoRow()
    {
        // The new database holds no draws, so the listing of each group size must come back empty
        // instead of throwing.
        for (int k = 2; k <= 5; ++k)
            QVERIFY(ListeGroupes(*m_db, k, SortField::Sorties, Direction::Descending).empty());
    }

    // A damaged page in the middle of a group table fails the listing in every order, rather than
    // listing the rows before it as if they were all.
    void listingOverADamagedPageFails_data()
    {
        QTest::addColumn<SortField>("field");
        QTest::addColumn<Direction>("direction");
        QTest::newRow("Numeros ascending") << SortField::Numeros << Direction::Ascending;
        QTest::newRow("Numeros descending") << SortField::Numeros << Direction::Descending;
        QTest::newRow("Sorties ascending") << SortField::Sorties << Direction::Ascending;
        QTest::newRow("Sorties descending") << SortField::Sorties << Direction::Descending;
    }
    void listingOverADamagedPageFails()
    {
        QFETCH(SortField, field);
        QFETCH(Direction, direction);
        // The table is filled with enough rows to have a middle page to damage, with other rows
        // before it.
        fixtures::fillGroupTable(*m_db, 5, 3000);
        // The database is closed before its file is altered and reopened afterwards, so that the
        // listing reads the damaged page and not a copy still held in memory.
        m_db.reset();
        QVERIFY(fixtures::damageMiddlePage(m_dir->filePath("Tavo.Mdb"), "Groupe5"));
        m_db = std::make_unique<Database>(m_dir->filePath("Tavo.Mdb"));
        QString message;
        // The assignment in the try block does not happen if the listing throws, so the count
        // stays 0. If nothing is thrown, the message stays empty and the check on its text fails.
        std::size_t rows = 0;
        try {
            rows = ListeGroupes(*m_db, 5, field, direction).size();
        } catch (const DatabaseError& error) {
            message = error.message();
        }
        QVERIFY2(message.contains(QStringLiteral("est endommagée")), qPrintable(message));
        QCOMPARE(rows, std::size_t(0));
    }

    void groupSizeOutsideTwoToFiveIsRefused()
    {
        // 1 and 6 are the nearest sizes on each side of the accepted range. The refusal is an
        // exception here, while checkSearch reports a bad size as a message.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 ListeGroupes(*m_db, 1, SortField::Numeros, Direction::Ascending));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 ListeGroupes(*m_db, 6, SortField::Numeros, Direction::Ascending));
    }

    void searchTexts_data()
    {
        QTest::addColumn<QString>("text2");
        QTest::addColumn<QString>("combo1");
        QTest::addColumn<int>("size"); // 0: refused
        QTest::addColumn<QString>("message");
        const QString badSize = "Sélectionnez un nombre compris entre 2 et 5";
        const QString noField = "Sélectionnez un ordre de sortie";
        QTest::newRow("3") << "3"
                           << "Sorties" << 3 << "";
        // Halves round to the even neighbour: 2.5 gives 2 and 4.5 gives 4, both accepted, but 5.5
        // gives 6 and is refused.
        QTest::newRow("2.5 is 2") << "2.5"
                                  << "Numeros" << 2 << "";
        QTest::newRow("4.5 is 4") << "4.5"
                                  << "Numeros" << 4 << "";
        QTest::newRow("5.5 is 6") << "5.5"
                                  << "Numeros" << 0 << badSize;
        // The number at the start of the text is read and the letters after it are ignored, so
        // this text is accepted as 3. A text without a leading number, such as "?", is refused.
        QTest::newRow("3 then letters") << "3abc"
                                        << "Numeros" << 3 << "";
        QTest::newRow("blank before 4") << " 4"
                                        << "Sorties" << 4 << "";
        QTest::newRow("5") << "5"
                           << "Sorties" << 5 << "";
        QTest::newRow("empty") << ""
                               << "Sorties" << 0 << badSize;
        QTest::newRow("1") << "1"
                           << "Sorties" << 0 << badSize;
        QTest::newRow("6") << "6"
                           << "Sorties" << 0 << badSize;
        QTest::newRow("-3") << "-3"
                            << "Sorties" << 0 << badSize;
        QTest::newRow("no number") << "?"
                                   << "Sorties" << 0 << badSize;
        // 40000 is above 32767, the largest signed 16-bit value. It must end in the ordinary size
        // message, like any other size out of range.
        QTest::newRow("past 16 bits") << "40000"
                                      << "Sorties" << 0 << badSize;
        // Both texts are wrong here, and the size problem is the one reported.
        QTest::newRow("size checked first") << "9"
                                            << "" << 0 << badSize;
        QTest::newRow("no field") << "3"
                                  << "" << 0 << noField;
        QTest::newRow("unknown field") << "3"
                                       << "Scores" << 0 << noField;
    }
    void searchTexts()
    {
        QFETCH(QString, text2);
        QFETCH(QString, combo1);
        QFETCH(int, size);
        QFETCH(QString, message);
        const SearchCheck check = checkSearch(text2, combo1);
        // A check yields either a request or a problem, and both branches verify that the other
        // one is absent.
        if (size == 0) {
            QVERIFY(!check.request);
            QVERIFY(check.problem);
            QCOMPARE(check.problem->message, message);
            // The word "nombre" occurs in the size message but not in the one about the order, so
            // it tells which control should get the focus: Text2 for the size, Combo1 for the sort
            // field.
            QCOMPARE(check.problem->focus, message.contains("nombre")
                                               ? SearchProblem::Control::Text2
                                               : SearchProblem::Control::Combo1);
        } else {
            QVERIFY(!check.problem);
            QVERIFY(check.request);
            QCOMPARE(int(check.request->TailleGroupe), size);
            QCOMPARE(check.request->field,
                     combo1 == "Sorties" ? SortField::Sorties : SortField::Numeros);
        }
    }
};

TAVO_TEST(TestGroupedDraws)
#include "tst_groupeddraws.moc"
