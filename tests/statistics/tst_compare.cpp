// The comparison report of a picked draw with the listed combinations, compared whole.
#include "statistics/compare.h"
#include "tests/testmain.h"

#include <QtTest>

using namespace tavo;

using Rows = std::vector<QStringList>;
// Registers the row list with Qt's meta-type system, so that each test case can carry a whole list
// of combinations from its data table into the test body.
Q_DECLARE_METATYPE(Rows)

class TestCompare : public QObject {
    Q_OBJECT

private slots:
    void report_data();
    void report();
};

void TestCompare::report_data()
{
    QTest::addColumn<QStringList>("slotTexts");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("expected");

    // Each list holds five main numbers, then the chance number. These two share 12 and 33 at the
    // same positions, so one pick can succeed in both rows.
    const QStringList first{"3", "12", "25", "33", "41", "7"};
    const QStringList second{"5", "12", "20", "33", "40", "2"};
    const QStringList blank{"", "", "", "", "", ""};
    const QString none = QStringLiteral("Pas de réussite dans ce tirage");
    const QString head = QStringLiteral("Liste des réussites \n\r\n\r");

    // The pick is compared slot by slot with each row: 21 equals neither 25 nor 20, while 41 and 7
    // succeed in the first row and 5 in the second.
    QTest::newRow("two rows listed")
        << QStringList{"5", "12", "21", "33", "41", "7"} << Rows{first, second}
        << head + "Dans le tirage  - 3 - 12 - 25 - 33 - 41 - 7  => "
                  "12 - 33 - 41 - 7\n\r\n\r"
                  "Dans le tirage  - 5 - 12 - 20 - 33 - 40 - 2  => "
                  "5 - 12 - 33\n\r\n\r";
    // The row holds both 12 and 3, but the pick has them swapped, so these two slots fail and the
    // other four are reported.
    QTest::newRow("numbers at other positions do not count")
        << QStringList{"12", "3", "25", "33", "41", "7"} << Rows{first}
        << head + "Dans le tirage  - 3 - 12 - 25 - 33 - 41 - 7  => 25 - 33 - 41 - 7\n\r\n\r";
    QTest::newRow("the chance number alone matches two rows")
        << QStringList{"", "", "", "", "", "7"}
        << Rows{first, QStringList{"8", "9", "10", "11", "12", "7"}}
        << head + "Dans le tirage  - 3 - 12 - 25 - 33 - 41 - 7  => 7\n\r\n\r"
                  "Dans le tirage  - 8 - 9 - 10 - 11 - 12 - 7  => 7\n\r\n\r";
    // The 3 sits in the sixth slot, where it meets the row's 7 and not the 3 of the first slot.
    QTest::newRow("a main number in the chance slot does not count")
        << QStringList{"", "", "", "", "", "3"} << Rows{first} << none;
    QTest::newRow("all six match")
        << first << Rows{second, first}
        << head + "Dans le tirage  - 5 - 12 - 20 - 33 - 40 - 2  => 12 - 33\n\r\n\r"
                  "Dans le tirage  - 3 - 12 - 25 - 33 - 41 - 7  => 3 - 12 - 25 - 33 - 41 - 7"
                  "\n\r\n\r";
    // The middle row shares 1, 2, 4 and 6 with the pick, each one slot off, so it gets no line.
    // The row listed twice is reported twice: duplicates are not merged.
    QTest::newRow("a row without success is left out")
        << QStringList{"3", "1", "2", "4", "6", "9"}
        << Rows{first, QStringList{"1", "2", "4", "6", "8", "10"}, first}
        << head + "Dans le tirage  - 3 - 12 - 25 - 33 - 41 - 7  => 3\n\r\n\r"
                  "Dans le tirage  - 3 - 12 - 25 - 33 - 41 - 7  => 3\n\r\n\r";
    QTest::newRow("nothing matches")
        << QStringList{"1", "2", "4", "6", "8", "10"} << Rows{first, second} << none;
    QTest::newRow("no pick") << blank << Rows{first, second} << none;
    QTest::newRow("the blank row, whatever is picked") << first << Rows{blank} << none;
    QTest::newRow("the blank row and no pick: empty never matches") << blank << Rows{blank} << none;
    QTest::newRow("no row") << first << Rows{} << none;
    // The texts are not read as numbers: "03" differs from "3", and "12 " from "12" by its blank,
    // which leaves four successes.
    QTest::newRow("texts compared character for character")
        << QStringList{"03", "12 ", "25", "33", "41", "7"} << Rows{first}
        << head + "Dans le tirage  - 3 - 12 - 25 - 33 - 41 - 7  => 25 - 33 - 41 - 7\n\r\n\r";
}

void TestCompare::report()
{
    QFETCH(QStringList, slotTexts);
    QFETCH(Rows, rows);
    QFETCH(QString, expected);
    // The whole text is compared, so the separators, the two blanks before the arrow and the order
    // of line feed and carriage return are all fixed by this test.
    QCOMPARE(CompareTirage(slotTexts, rows), expected);
}

TAVO_TEST(TestCompare)
#include "tst_compare.moc"
