// The random generation under constraints without a window: the values it takes and in what
// order, the filters of each mode, its checks, and its texts.
#include "core/errors.h"
#include "core/random.h"
#include "selection/randomgeneration.h"
#include "tests/selection/scripted.h"
#include "tests/testmain.h"

#include <QSet>
#include <QtTest>

#include <cmath>

using namespace tavo;
using testing::ScriptedSource;

namespace {
// Drives GenereCombinaison with chosen values in place of chance, so that each kept and each
// rejected number can be followed. A call checks its input first, then fills five places under the
// filter of its mode, then draws the chance number, and reports an outcome, texts and the number
// of draws. Scripted sources prove the exact order and count of values taken, a constant source
// proves that the loop ends, and a seeded real source checks the rules over many calls. The
// favourites are five text slots, here all empty.
const QStringList noFavourites = {"", "", "", "", ""};
} // namespace

// Holds no state: each case builds its own source. A slot ending in _data supplies the rows for
// the slot of the same name, which QtTest runs once per row.
class TestRandomGeneration : public QObject {
    Q_OBJECT

private slots:
    // Every value of the script is used, in order: one per draw whether kept or rejected, the
    // main numbers first, then the chance number.
    void scriptedDraws_data()
    {
        QTest::addColumn<qint16>("mode");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QStringList>("favourites");
        // Written as the numbers to be drawn, not as raw values: main numbers left of the bar,
        // chance numbers right of it, rejected ones included.
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("chance");

        // The second 7 is dropped but still uses up a value, so five numbers and a chance take
        // seven draws.
        QTest::newRow("Tous, a repeat drawn again")
            << qint16(Tous) << "" << noZone << noFavourites << "7 17 7 23 3 41 | 10"
            << " 7,17,23, 3,41"
            << "10";
        // 3 is odd and the second 8 a repeat, so 8 and 10 fill the even places. Then 8 is refused
        // as even and 11 as a repeat. The chance passes over 3 and 7 and keeps 4.
        QTest::newRow("Pairs 2: evens first, then odds, chance drawn until even")
            << qint16(Pairs) << "2" << noZone << noFavourites << "3 8 8 10 8 11 13 11 15 | 3 7 4"
            << " 8,10,11,13,15"
            << "4";
        // With five evens there is no odd phase at all: 5 is refused and the second 48 is a
        // repeat.
        QTest::newRow("Pairs 5: five evens")
            << qint16(Pairs) << "5" << noZone << noFavourites << "2 5 48 4 6 48 8 | 10"
            << " 2,48, 4, 6, 8"
            << "10";
        // The first 1 is refused because an even number is due, yet 1 is kept later. A refused
        // number is not marked as used.
        QTest::newRow("Pairs 1: one even, four odds")
            << qint16(Pairs) << "1" << noZone << noFavourites << "1 22 24 1 3 5 7 | 1 2"
            << "22, 1, 3, 5, 7"
            << "2";
        QTest::newRow("Impairs 5: five odds, chance drawn until odd")
            << qint16(Impairs) << "5" << noZone << noFavourites << "2 49 1 49 3 5 7 | 10 2 9"
            << "49, 1, 3, 5, 7"
            << "9";
        // 15 is refused although it is odd and new, since the three odd places are full. 2,
        // refused at the start, is kept once evens are due.
        QTest::newRow("Impairs 3: odds first")
            << qint16(Impairs) << "3" << noZone << noFavourites << "2 9 11 13 15 2 4 | 5"
            << " 9,11,13, 2, 4"
            << "5";
        QTest::newRow("count '3 blah' counts as 3")
            << qint16(Pairs) << "3 blah" << noZone << noFavourites << "2 4 6 1 3 | 2"
            << " 2, 4, 6, 1, 3"
            << "2";
        // Reading stops at the comma, so the count is 2. With a point, "2.5" is a fraction and
        // fails the check, as the failed checks show.
        QTest::newRow("count '2,5' counts as 2")
            << qint16(Pairs) << "2,5" << noZone << noFavourites << "2 4 1 3 5 | 2"
            << " 2, 4, 1, 3, 5"
            << "2";
        QTest::newRow("count ' 4' with a leading blank")
            << qint16(Impairs) << " 4" << noZone << noFavourites << "1 3 5 7 9 2 | 1"
            << " 1, 3, 5, 7, 2"
            << "1";
        // Zone 1 ends at 16. The zone filters the main numbers alone, so a chance number needs no
        // zone.
        QTest::newRow("zone 1: 17 refused, 16 kept")
            << qint16(Zone) << "" << 1 << noFavourites << "17 16 1 33 5 9 12 | 6"
            << "16, 1, 5, 9,12"
            << "6";
        QTest::newRow("zone 2: 16 and 33 refused, 17 and 32 kept")
            << qint16(Zone) << "" << 2 << noFavourites << "16 17 33 32 20 1 25 30 | 1"
            << "17,32,20,25,30"
            << "1";
        // Zone 3 runs from 33 to 49, one number more than the other two. The second 33 is in the
        // zone but a repeat.
        QTest::newRow("zone 3: 32 refused, 33 kept")
            << qint16(Zone) << "" << 3 << noFavourites << "32 33 49 1 40 41 33 42 | 7"
            << "33,49,40,41,42"
            << "7";
        // All five places are filled before any draw, and the order of the slots is kept, not
        // sorted.
        QTest::newRow("Predefinis: five favourites in slot order, only the chance drawn")
            << qint16(Predefinis) << "" << noZone << QStringList{"30", "7", "41", "12", "3"}
            << "| 8"
            << "30, 7,41,12, 3"
            << "8";
        // Empty text and "0" both count as an empty slot. 9 and 44 take the first places, so when
        // they are drawn they are refused as repeats.
        QTest::newRow("Predefinis: favourites first, empty slots skipped, never repeated")
            << qint16(Predefinis) << "" << noZone << QStringList{"", "9", "", "44", "0"}
            << "9 44 1 2 9 3 | 5"
            << " 9,44, 1, 2, 3"
            << "5";
        QTest::newRow("Predefinis: no favourite behaves as Tous")
            << qint16(Predefinis) << "" << noZone << noFavourites << "7 17 7 23 3 41 | 10"
            << " 7,17,23, 3,41"
            << "10";
        // The count and the zone belong to their modes: others ignore them.
        QTest::newRow("Tous ignores count and zone")
            << qint16(Tous) << "9" << 2 << noFavourites << "1 2 3 4 5 | 3"
            << " 1, 2, 3, 4, 5"
            << "3";
    }

    void scriptedDraws()
    {
        QFETCH(qint16, mode);
        QFETCH(QString, count);
        QFETCH(int, zone);
        QFETCH(QStringList, favourites);
        QFETCH(QString, script);
        QFETCH(QString, numbers);
        QFETCH(QString, chance);

        const ScriptedSource source = ScriptedSource::numbers(script);
        const Combinaison result =
            GenereCombinaison(mode, count, zone, favourites, source.callable());
        QCOMPARE(result.outcome, Combinaison::Result);
        QCOMPARE(result.numbersText, numbers);
        // Five numbers of two characters and four commas: 10 + 4 = 14.
        QCOMPARE(result.numbersText.size(), 14);
        QCOMPARE(result.chanceText, chance);
        QCOMPARE(result.chance, chance.toInt());
        // Equal means that no value was left over; together with the count of draws below, it ties
        // each value to one draw.
        QCOMPARE(source.used(), source.size());
        QCOMPARE(result.draws, int(source.size()));
        QVERIFY(result.message.isEmpty());
    }

    // A failed check draws nothing and gives its message; the value source is never asked.
    void failedChecks_data()
    {
        QTest::addColumn<qint16>("mode");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");

        const QString countMessage = "Entrez un nombre compris entre 1 et 5";
        for (const qint16 mode : {qint16(Pairs), qint16(Impairs)}) {
            const char* name = mode == Pairs ? "Pairs" : "Impairs";
            // A fraction, nothing, both neighbours of the range 1 to 5, a negative, a word and a
            // lone point all end in the same message.
            for (const char* text : {"2.5", "", "0", "6", "-1", "blah", "."}) {
                QTest::addRow("%s, count '%s'", name, text)
                    << mode << QString(text) << noZone << int(Combinaison::CountFailure)
                    << countMessage;
            }
        }
        // The count is a valid 3, so only the missing zone can be the cause.
        QTest::newRow("Zone without a zone")
            << qint16(Zone) << "3" << noZone << int(Combinaison::ZoneFailure)
            << QString("Sélectionnez une zone");
        // Count and zone are both filled in, and still there is neither a result nor a message.
        QTest::newRow("mode 0 changes nothing")
            << qint16(AucunMode) << "3" << 2 << int(Combinaison::None) << QString();
    }

    void failedChecks()
    {
        QFETCH(qint16, mode);
        QFETCH(QString, count);
        QFETCH(int, zone);
        QFETCH(int, outcome);
        QFETCH(QString, message);

        // An empty script, so a value asked for before the check would be noticed.
        const ScriptedSource source;
        const Combinaison result =
            GenereCombinaison(mode, count, zone, noFavourites, source.callable());
        QCOMPARE(int(result.outcome), outcome);
        QCOMPARE(result.message, message);
        QVERIFY(result.numbersText.isEmpty());
        QVERIFY(result.chanceText.isEmpty());
        QCOMPARE(result.draws, 0);
        QCOMPARE(source.used(), qsizetype(0));
    }

    void refusedInput_data()
    {
        QTest::addColumn<qint16>("mode");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QStringList>("favourites");

        QTest::newRow("zone 4") << qint16(Zone) << 4 << noFavourites;
        QTest::newRow("zone -1") << qint16(Zone) << -1 << noFavourites;
        // Both 7s would take a place, and the result would break the rule that no number comes
        // twice.
        QTest::newRow("a repeated favourite")
            << qint16(Predefinis) << noZone << QStringList{"7", "", "7", "", ""};
        QTest::newRow("favourite 50")
            << qint16(Predefinis) << noZone << QStringList{"12", "50", "", "", ""};
        // Negative text must not pass as an empty slot in the way "0" does.
        QTest::newRow("a negative favourite")
            << qint16(Predefinis) << noZone << QStringList{"-3", "", "", "", ""};
        QTest::newRow("six favourites")
            << qint16(Predefinis) << noZone << QStringList{"1", "2", "3", "4", "5", "6"};
        // One past each end of the known modes, where 0 is the mode that does nothing.
        QTest::newRow("mode 6") << qint16(6) << noZone << noFavourites;
        QTest::newRow("mode -1") << qint16(-1) << noZone << noFavourites;
    }

    // Inputs the window never gives are refused with an error before any draw.
    void refusedInput()
    {
        QFETCH(qint16, mode);
        QFETCH(int, zone);
        QFETCH(QStringList, favourites);
        const ScriptedSource source;
        QVERIFY_THROWS_EXCEPTION(Error,
                                 GenereCombinaison(mode, "", zone, favourites, source.callable()));
        // Shows that the refusal comes before the first draw and not halfway through a
        // combination.
        QCOMPARE(source.used(), qsizetype(0));
    }

    // A constant source would loop for ever: the call stops with an error after 10,000 draws.
    void drawBound_data()
    {
        QTest::addColumn<qint16>("mode");
        QTest::addColumn<QString>("count");
        QTest::addColumn<float>("u");
        // 0 gives the number 1 each time. It is kept once, and from then on each draw is a repeat.
        QTest::newRow("Tous, always 1") << qint16(Tous) << "" << 0.0f;
        // 1 is odd, so not even the first place is ever filled.
        QTest::newRow("Pairs 5, always odd") << qint16(Pairs) << "5" << 0.0f;
    }

    void drawBound()
    {
        QFETCH(qint16, mode);
        QFETCH(QString, count);
        QFETCH(float, u);
        int calls = 0;
        // Counts through a reference, so the total can be read after the exception has left the
        // call.
        const RandomReal constant = [&calls, u] {
            ++calls;
            return u;
        };
        QVERIFY_THROWS_EXCEPTION(Error,
                                 GenereCombinaison(mode, count, noZone, noFavourites, constant));
        // Exact equality: the bound is used up in full, and no further value is asked for.
        QCOMPARE(calls, maxDrawsPerCall);
    }

    void valuesOutsideTheRangeAreRefused()
    {
        // 1 would give 49 + 1 = 50, and -0.1 a number below 1. NaN compares false with everything,
        // so a check has to be worded to catch it as well.
        for (const float u : {1.0f, -0.1f, std::nanf("")}) {
            const ScriptedSource source(QList<float>{u});
            QVERIFY_THROWS_EXCEPTION(
                Error, GenereCombinaison(Tous, "", noZone, noFavourites, source.callable()));
        }
    }

    void numberFromAValue_data()
    {
        QTest::addColumn<float>("u");
        QTest::addColumn<int>("main");
        QTest::addColumn<int>("chance");
        QTest::newRow("0") << 0.0f << 1 << 1;
        // 0.1 * 49 + 1 is 5.9 and 0.1 * 10 + 1 is 2; the fraction is cut off.
        QTest::newRow("0.1: 5.9 and 2, never rounded up") << 0.1f << 5 << 2;
        // 0.69 * 49 + 1 is 34.81, so 34, and 0.69 * 10 + 1 is 7.9, so 7.
        QTest::newRow("0.69") << 0.69f << 34 << 7;
        // The top of the range must give the highest number and never one more.
        QTest::newRow("just below 1") << std::nextafter(1.0f, 0.0f) << 49 << 10;
    }

    void numberFromAValue()
    {
        QFETCH(float, u);
        QFETCH(int, main);
        QFETCH(int, chance);
        QCOMPARE(drawnNumber(u, 49), main);
        QCOMPARE(drawnNumber(u, 10), chance);
    }

    // The program's own source over many calls: every rule of every mode holds in every result.
    void rulesHoldWithTheProgramSource_data()
    {
        QTest::addColumn<qint16>("mode");
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QStringList>("favourites");
        QTest::newRow("Tous") << qint16(Tous) << "" << noZone << noFavourites;
        for (int n = 1; n <= 5; ++n) {
            QTest::addRow("Pairs %d", n)
                << qint16(Pairs) << QString::number(n) << noZone << noFavourites;
            QTest::addRow("Impairs %d", n)
                << qint16(Impairs) << QString::number(n) << noZone << noFavourites;
        }
        for (int zone = 1; zone <= 3; ++zone)
            QTest::addRow("Zone %d", zone) << qint16(Zone) << "" << zone << noFavourites;
        // The favourites stand in slots 2 and 5, with 13 before 2, so a sorted or shifted result
        // would show.
        QTest::newRow("Predefinis with two")
            << qint16(Predefinis) << "" << noZone << QStringList{"", "13", "", "", "2"};
    }

    void rulesHoldWithTheProgramSource()
    {
        QFETCH(qint16, mode);
        QFETCH(QString, count);
        QFETCH(int, zone);
        QFETCH(QStringList, favourites);
        RandomSource source;
        // A fixed seed makes a failure repeat on the next run.
        source.seed(20240305);
        // An empty count becomes 0 here, which does no harm because n is used for Pairs and
        // Impairs alone.
        const int n = count.toInt();
        for (int call = 0; call < 2000; ++call) {
            const Combinaison r =
                GenereCombinaison(mode, count, zone, favourites, fromSource(source));
            QCOMPARE(r.outcome, Combinaison::Result);
            QCOMPARE(r.numbersText, texteCombinaison(r.numeros));
            QCOMPARE(r.chanceText, QString::number(r.chance));
            QVERIFY(r.chance >= 1 && r.chance <= 10);
            QSet<int> seen;
            for (int i = 0; i < 5; ++i) {
                const int v = r.numeros[i];
                QVERIFY(v >= 1 && v <= 49);
                QVERIFY2(!seen.contains(v), qPrintable(r.numbersText));
                seen.insert(v);
                if (mode == Pairs || mode == Impairs) {
                    const bool firstPhase = i < n;
                    const bool even = v % 2 == 0;
                    // The first n places have the parity of the mode and the rest the opposite
                    // one. With Impairs 3, place 4 is outside the first phase, so both sides of
                    // the comparison are false and the number must be even.
                    QCOMPARE(even, (mode == Pairs) == firstPhase);
                }
                if (mode == Zone) {
                    // The limits 16 and 32 are written out here, so the check does not lean on the
                    // code it tests.
                    const int zoneOf = v <= 16 ? 1 : v <= 32 ? 2 : 3;
                    QCOMPARE(zoneOf, zone);
                }
            }
            // The chance follows the parity of the mode whatever the count, even with Pairs 1,
            // where four main numbers are odd.
            if (mode == Pairs)
                QCOMPARE(r.chance % 2, 0);
            if (mode == Impairs)
                QCOMPARE(r.chance % 2, 1);
            if (mode == Predefinis) {
                // Favourites come first in slot order; the three drawn numbers follow them.
                QCOMPARE(r.numeros[0], 13);
                QCOMPARE(r.numeros[1], 2);
            }
        }
    }

    void numbersText_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<QString>("text");
        // The separator is a comma alone, unlike the comma and blank of TexteNumeros, and the
        // numbers stay in the order drawn.
        QTest::newRow("the example") << QList<int>{7, 17, 23, 3, 41} << QString(" 7,17,23, 3,41");
        QTest::newRow("single digits take a blank, never a zero")
            << QList<int>{1, 2, 3, 4, 5} << QString(" 1, 2, 3, 4, 5");
        QTest::newRow("two digits") << QList<int>{49, 10, 33, 21, 48} << QString("49,10,33,21,48");
    }

    void numbersText()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(QString, text);
        QCOMPARE(texteCombinaison({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]}),
                 text);
    }
};

TAVO_TEST(TestRandomGeneration)
#include "tst_randomgeneration.moc"
