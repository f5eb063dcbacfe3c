// Tests of the slot update shared by the collecting windows.
#include "core/selectionslots.h"
#include "tests/testmain.h"

#include <QtTest>

using namespace tavo;

namespace {

// The windows' parametrisations: TirGrou and AleaOrdi, NumerosAffines, a window marking "0".
struct Params {
    const char* name;
    int slotCount;
    int limit;
    // Text that a slot shows while it is empty. It is kept as a plain C string so that the table
    // below can be constexpr, and converted with fromUtf8 where it is used.
    const char* marker;
};
// The limit equals the slot count in each row, so the pick that goes beyond the limit also finds
// no empty slot.
constexpr Params windows[] = {
    {"5 slots ?", 5, 5, "?"},
    {"3 slots empty", 3, 3, ""},
    {"5 slots 0", 5, 5, "0"},
};

// The filled slots followed by the marker up to the slot count.
QStringList padded(QStringList filled, int slotCount, const QString& marker)
{
    // The marker is added only at the end, so a list passed in must have its empty slots last. A
    // list that already has slotCount entries comes back unchanged.
    while (filled.size() < slotCount)
        filled.append(marker);
    return filled;
}

// Positive entries pick the number, negative ones release it; returns what the last step returned.
bool run(SlotSelection& selection, const QList<int>& steps)
{
    // With no steps the result is true. Only the last step's answer is kept, so a refusal earlier
    // in the list does not show in the result.
    bool accepted = true;
    // For example, 12 becomes MajSelection(12, true) and -12 becomes MajSelection(12, false).
    for (int step : steps)
        accepted = selection.MajSelection(qAbs(step), step > 0);
    return accepted;
}

} // namespace

// Each test builds a new SlotSelection, changes it through MajSelection and compares both slot
// texts and count. Both are needed because they can differ: releasing a number that is not held
// leaves the slots alone but still lowers a count above 0.
class TestSelectionSlots : public QObject {
    Q_OBJECT

private slots:
    void sequences_data();
    void sequences();
    void pickBeyondLimit_data();
    void pickBeyondLimit();
    void releaseEmptiesItsSlot_data();
    void releaseEmptiesItsSlot();
    void emptySlotTexts_data();
    void emptySlotTexts();
    void releaseWhenNothingPicked_data();
    void releaseWhenNothingPicked();
    void razThenPick_data();
    void razThenPick();
};

// A pick takes the lowest empty slot and the others never move up. In "hole refilled", 7, 12, 30
// fill slots 0 to 2, -12 empties slot 1 and 41 goes there, giving 7, 41, 30. In "two holes", slot
// 2 is freed before slot 0, yet 41 goes into slot 0. In "release not held", -30 matches no slot,
// so 7 and 12 stay while the count drops from 2 to 1.
void TestSelectionSlots::sequences_data()
{
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<int>("count");

    for (const Params& p : windows) {
        // Fills the three columns that the sequences share, so each use adds only steps, filled
        // and count. It returns a pointer because a lambda without a declared return type would
        // drop the reference and try to copy the row.
        const auto row = [&](const char* what) {
            return &(QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(p.name, what)))
                     << p.slotCount << p.limit << QString::fromUtf8(p.marker));
        };
        *row("hole refilled") << QList<int>{7, 12, 30, -12, 41} << QStringList{"7", "41", "30"}
                              << 3;
        *row("first slot freed") << QList<int>{7, 12, -7, 30} << QStringList{"30", "12"} << 2;
        *row("two holes, lowest first")
            << QList<int>{7, 12, 30, -30, -7, 41} << QStringList{"41", "12"} << 2;
        *row("release not held") << QList<int>{7, 12, -30} << QStringList{"7", "12"} << 1;
        *row("same number again") << QList<int>{7, -7, 7} << QStringList{"7"} << 1;
    }
}

void TestSelectionSlots::sequences()
{
    QFETCH(int, slotCount);
    QFETCH(int, limit);
    QFETCH(QString, marker);
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, filled);
    QFETCH(int, count);

    SlotSelection selection(slotCount, limit, marker);
    // A new selection shows the marker in each slot before any step.
    QCOMPARE(selection.slotTexts(), QStringList(slotCount, marker));
    QVERIFY(run(selection, steps));
    QCOMPARE(selection.slotTexts(), padded(filled, slotCount, marker));
    QCOMPARE(int(selection.NbSelection()), count);
}

// Two other data functions call this one, so a change to its columns or rows also affects
// releaseWhenNothingPicked and razThenPick.
void TestSelectionSlots::pickBeyondLimit_data()
{
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("marker");
    for (const Params& p : windows)
        QTest::newRow(p.name) << p.slotCount << p.limit << QString::fromUtf8(p.marker);
}

void TestSelectionSlots::pickBeyondLimit()
{
    QFETCH(int, slotCount);
    QFETCH(int, limit);
    QFETCH(QString, marker);

    SlotSelection selection(slotCount, limit, marker);
    // Picks 3, 6, 9 and so on, which puts 6 in slot 1. The release further down relies on that.
    for (int n = 1; n <= limit; ++n) {
        QVERIFY(selection.acceptsPick());
        QVERIFY(selection.MajSelection(n * 3, true));
    }
    QVERIFY(!selection.acceptsPick());
    const QStringList full = selection.slotTexts();

    QVERIFY(!selection.MajSelection(45, true));
    QCOMPARE(selection.slotTexts(), full);
    QCOMPARE(int(selection.NbSelection()), limit);
    // A second refusal in a row shows that refused picks do not add up in the count.
    QVERIFY(!selection.MajSelection(46, true));
    QCOMPARE(int(selection.NbSelection()), limit);

    // The count went back to the limit, not past it: one release makes room for one pick.
    QVERIFY(selection.MajSelection(6, false));
    QVERIFY(selection.acceptsPick());
    QVERIFY(selection.MajSelection(45, true));
    // 45 takes slot 1, the one that 6 has just left, and the selection is full again.
    QCOMPARE(selection.slotText(1), QStringLiteral("45"));
    QVERIFY(!selection.acceptsPick());
    QVERIFY(!selection.MajSelection(46, true));
}

// Makes one row for each slot of each window, with a zero-based index: 5 + 3 + 5 = 13 rows.
void TestSelectionSlots::releaseEmptiesItsSlot_data()
{
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<QString>("marker");
    QTest::addColumn<int>("index");

    for (const Params& p : windows) {
        for (int i = 0; i < p.slotCount; ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1, slot %2").arg(p.name).arg(i)))
                << p.slotCount << QString::fromUtf8(p.marker) << i;
    }
}

void TestSelectionSlots::releaseEmptiesItsSlot()
{
    QFETCH(int, slotCount);
    QFETCH(QString, marker);
    QFETCH(int, index);

    // Longer numbers stand before their prefixes, so that only the whole value can match.
    const QList<int> numbers = QList<int>{30, 3, 12, 1, 49}.mid(0, slotCount);
    // The slot count also serves as the limit, so all the numbers fit and the selection starts out
    // full.
    SlotSelection selection(slotCount, slotCount, marker);
    QVERIFY(run(selection, numbers));

    // With index 1, 3 is released while 30 stands in slot 0. A search for text that merely begins
    // with 3 would empty the wrong slot.
    QVERIFY(selection.MajSelection(numbers[index], false));
    for (int i = 0; i < slotCount; ++i) {
        // The other slots must keep both number and position: a release leaves a hole and does not
        // close the gap.
        const QString expected = i == index ? marker : QString::number(numbers[i]);
        QCOMPARE(selection.slotText(i), expected);
    }
    QCOMPARE(int(selection.NbSelection()), slotCount - 1);
    QVERIFY(selection.isEmptySlot(index));
}

// A slot counts as filled only when its text reads as a number other than 0, with leading blanks
// allowed. Zero, blanks and other text count as empty.
void TestSelectionSlots::emptySlotTexts_data()
{
    QTest::addColumn<QString>("marker");
    QTest::addColumn<bool>("empty");

    QTest::newRow("question mark") << "?" << true;
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("zero") << "0" << true;
    QTest::newRow("design caption") << "Label3" << true;
    QTest::newRow("blank") << " " << true;
    QTest::newRow("a number") << "7" << false;
    QTest::newRow("a number after blanks") << "  12" << false;
}

void TestSelectionSlots::emptySlotTexts()
{
    QFETCH(QString, marker);
    QFETCH(bool, empty);

    // The constructor puts the marker into each slot, so passing the text as marker tests it
    // without any pick. With "7", all three slots are filled from the start while the count is 0.
    SlotSelection selection(3, 3, marker);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(selection.isEmptySlot(i), empty);

    // A pick goes into slot 0 when that text counts as empty; with no empty slot it is refused
    // and the count stays in step with the filled slots.
    QCOMPARE(selection.MajSelection(9, true), empty);
    QCOMPARE(selection.slotText(0), empty ? QStringLiteral("9") : marker);
    // In the refused case the count is 0, well below the limit of 3, so the refusal comes from the
    // lack of an empty slot and not from the limit.
    QCOMPARE(int(selection.NbSelection()), empty ? 1 : 0);
    QCOMPARE(selection.slotText(1), marker);
}

void TestSelectionSlots::releaseWhenNothingPicked_data()
{
    pickBeyondLimit_data();
}

void TestSelectionSlots::releaseWhenNothingPicked()
{
    QFETCH(int, slotCount);
    QFETCH(int, limit);
    QFETCH(QString, marker);

    SlotSelection selection(slotCount, limit, marker);
    // Releasing with nothing picked still returns true and leaves the count at 0. It is done twice
    // to show that repeated releases do not build up a negative count.
    QVERIFY(selection.MajSelection(7, false));
    QVERIFY(selection.MajSelection(7, false));
    QCOMPARE(int(selection.NbSelection()), 0);
    QCOMPARE(selection.slotTexts(), QStringList(slotCount, marker));

    // Had the count gone below 0, one pick more than the limit would be accepted.
    for (int n = 1; n <= limit; ++n)
        QVERIFY(selection.MajSelection(n, true));
    QVERIFY(!selection.MajSelection(40, true));
    QCOMPARE(int(selection.NbSelection()), limit);
}

void TestSelectionSlots::razThenPick_data()
{
    pickBeyondLimit_data();
}

void TestSelectionSlots::razThenPick()
{
    QFETCH(int, slotCount);
    QFETCH(int, limit);
    QFETCH(QString, marker);

    SlotSelection selection(slotCount, limit, marker);
    // Leaves slot 0 empty, 12 and 30 in slots 1 and 2, and a count of 2, so the reset has to deal
    // with both a hole and filled slots.
    QVERIFY(run(selection, {7, 12, 30, -7}));
    selection.RazSelection();
    QCOMPARE(selection.slotTexts(), QStringList(slotCount, marker));
    QCOMPARE(int(selection.NbSelection()), 0);
    QVERIFY(selection.acceptsPick());

    // After the reset the next pick must start at slot 0 with a count of 1. A count left over from
    // before would give 3.
    QVERIFY(selection.MajSelection(41, true));
    QCOMPARE(selection.slotTexts(), padded({"41"}, slotCount, marker));
    QCOMPARE(int(selection.NbSelection()), 1);
}

TAVO_TEST(TestSelectionSlots)
#include "tst_selectionslots.moc"
