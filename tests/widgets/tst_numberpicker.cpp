// Tests of the number pickers, their click cycles over real slots, and the tiles they show.
#include "core/selectionslots.h"
#include "tests/testmain.h"
#include "widgets/NumberPicker.h"
#include "widgets/tiles.h"
#include "widgets/twips.h"

#include <QAccessible>
#include <QSet>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace tavo;

// Clicks the tool buttons of a NumberPicker and checks that the slots, the signals and what the
// buttons show agree afterwards. A SelectionCycle ties a picker to a SlotSelection, while a Keypad
// only passes on the numbers clicked. Image indexes carry the state: 1 to 49 are free numbers, 50
// is the About button, and a picked number n shows image n + 50. The two metatype declarations let
// Refusal and TileSet be used as columns of the test tables.
Q_DECLARE_METATYPE(tavo::Refusal)
Q_DECLARE_METATYPE(tavo::TileSet)

namespace {

QToolButton* buttonOf(NumberPicker& picker, int n)
{
    // Buttons are found by object name, N1, N2 and so on; the result is null when the picker has
    // no such button, which the layout test relies on to prove where the numbering ends.
    return picker.findChild<QToolButton*>(QStringLiteral("N%1").arg(n));
}

void click(NumberPicker& picker, int n)
{
    QToolButton* button = buttonOf(picker, n);
    // A failed check returns from this helper only: the test is marked as failed, but the caller
    // carries on with its next statement. The return also keeps a null button away from the mouse
    // click.
    QVERIFY2(button, qPrintable(QStringLiteral("no button N%1").arg(n)));
    QTest::mouseClick(button, Qt::LeftButton);
}

// The icon is brought to the same pixel format as the result of tile(), because two images of
// different formats never compare equal, even with the same picture.
QImage shown(QToolButton* button)
{
    return button->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage tile(TileSet set, int index)
{
    return tileImage(set, index).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The colour at a logical position of a tile, whatever its pixel ratio.
QColor pixelAt(TileSet set, int index, int x, int y)
{
    const QPixmap pixmap = tileImage(set, index);
    const qreal ratio = pixmap.devicePixelRatio();
    // With a pixel ratio of 2, logical position 3 is read at pixel 6.
    return pixmap.toImage().pixelColor(qFloor(x * ratio), qFloor(y * ratio));
}

// What a screen reader reads as the description of button n.
QString spokenState(const NumberPicker& picker, int n)
{
    auto* button = picker.findChild<QToolButton*>(QStringLiteral("N%1").arg(n));
    QAccessibleInterface* spoken = button ? QAccessible::queryAccessibleInterface(button) : nullptr;
    // The text for a missing button differs from both the empty description and "choisi", so a
    // missing button can't pass for a free or a picked one.
    return spoken ? spoken->text(QAccessible::Description) : QStringLiteral("(no button)");
}

// Every number button shows its picked image, and says "choisi" to a screen reader, exactly when
// its number is in the set.
void verifyImages(const NumberPicker& picker, const QSet<int>& picked)
{
    for (int n = 1; n <= picker.buttonCount(); ++n) {
        QCOMPARE(spokenState(picker, n), picked.contains(n) ? QString("choisi") : QString());
        // For example 7 shows image 57 when picked and image 7 when free.
        const int expected = picked.contains(n) ? n + 50 : n;
        QVERIFY2(picker.image(n) == expected,
                 qPrintable(QStringLiteral("button %1 shows image %2, not %3")
                                .arg(n)
                                .arg(picker.image(n))
                                .arg(expected)));
        QCOMPARE(picker.isPicked(n), picked.contains(n));
    }
}

} // namespace

class TestNumberPicker : public QObject {
    Q_OBJECT

private slots:
    void keysAndLayout_data();
    void keysAndLayout();
    void buttonNumber_data();
    void buttonNumber();
    void clickCycle_data();
    void clickCycle();
    void aboutButtonChangesNothing();
    void resetFreesEverything();
    void keypadKeepsImages();
    void tileImages_data();
    void tileImages();
    void tileColours();
};

void TestNumberPicker::keysAndLayout_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("withAbout");
    QTest::addColumn<TileSet>("tiles");
    QTest::addColumn<int>("perRow");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("widthInTwips");

    // At 15 twips a pixel, 3495 twips are 233 pixels, enough for ten buttons of 23 pixels. The
    // About button is the fiftieth and completes the fifth row.
    QTest::newRow("numbers with About") << 49 << true << TileSet::Standard << 10 << 5 << 3495;
    QTest::newRow("numbers of NumPref") << 49 << false << TileSet::NumPref << 10 << 5 << 3495;
    QTest::newRow("chance") << 10 << false << TileSet::Standard << 5 << 2 << 1800;
    // 1755 twips are 117 pixels and still hold five buttons of 23, that is 115.
    QTest::newRow("chance of NumPref") << 10 << false << TileSet::NumPref << 5 << 2 << 1755;
}

void TestNumberPicker::keysAndLayout()
{
    QFETCH(int, count);
    QFETCH(bool, withAbout);
    QFETCH(TileSet, tiles);
    QFETCH(int, perRow);
    QFETCH(int, rows);
    QFETCH(int, widthInTwips);

    NumberPicker picker(count, withAbout, tiles);
    // Only this width is set by hand; the other table rows check the width a picker has from its
    // construction.
    if (widthInTwips == 1755)
        picker.setPickerWidth(widthInTwips);
    picker.show();
    QCOMPARE(picker.width(), twips(widthInTwips));

    // The About button takes number 50, after the 49 numbers; without it the last button is the
    // count itself. The checks below then rule out both a button 0 and one past the end.
    const int last = withAbout ? 50 : count;
    const auto buttons = picker.findChildren<QToolButton*>();
    QCOMPARE(buttons.size(), qsizetype(last));
    QVERIFY(!buttonOf(picker, 0));
    QVERIFY(!buttonOf(picker, last + 1));

    for (int n = 1; n <= last; ++n) {
        QToolButton* button = buttonOf(picker, n);
        QVERIFY(button);
        QCOMPARE(button->size(), QSize(23, 22));
        QCOMPARE(button->iconSize(), QSize(16, 16));
        QVERIFY(!button->autoRaise());
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QVERIFY(picker.rect().contains(button->geometry()));

        const int expected = n == 50 ? 50 : n;
        QCOMPARE(picker.image(n), expected);
        QVERIFY(!picker.isPicked(n));
        // This compares the pixels really on the button, whereas image() only gives the index the
        // picker holds.
        QCOMPARE(shown(button), tile(tiles, expected));

        // The next button in the row stands to the right; the one a row further, straight below.
        if (n % perRow != 0 && n < last) {
            // Numbers start at 1, so a multiple of perRow ends its row and has no neighbour to the
            // right: 10 is followed by 11 at the start of the next row.
            QToolButton* next = buttonOf(picker, n + 1);
            QCOMPARE(next->y(), button->y());
            QCOMPARE(next->x(), button->x() + button->width());
        }
        // The last row has nothing below it: with 49 buttons, 39 stands above 49, but 40 has no
        // button under it.
        if (n + perRow <= last) {
            QToolButton* below = buttonOf(picker, n + perRow);
            QCOMPARE(below->x(), button->x());
            QCOMPARE(below->y(), button->y() + button->height());
        }
    }
    QCOMPARE(buttonOf(picker, 1)->pos(), QPoint(0, 0));
    // For five rows of 22 pixels the last one starts at 88, for two rows at 22.
    QCOMPARE(buttonOf(picker, last)->y(), (rows - 1) * 22);
}

void TestNumberPicker::buttonNumber_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("number");

    QTest::newRow("N1") << "N1" << 1;
    QTest::newRow("N17") << "N17" << 17;
    QTest::newRow("N50") << "N50" << 50;
    // The first character is skipped whatever it is; the number is read from what follows it.
    QTest::newRow("any first letter") << "X9" << 9;
}

void TestNumberPicker::buttonNumber()
{
    QFETCH(QString, key);
    QFETCH(int, number);
    QCOMPARE(NumberPicker::buttonNumber(key), number);
}

// The expected slots follow from three rules: a new number takes the first empty slot, a second
// click empties its slot without moving the others, and a pick with all slots full is refused. In
// "hole refilled", 12 leaves the second slot and 41 takes it, giving 7, 41, 30. In "room again
// after a release", 4 is refused, 2 is released, 4 takes its place and 5 is refused.
void TestNumberPicker::clickCycle_data()
{
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QStringList>("filled");
    QTest::addColumn<QList<int>>("picked");

    // Both refusal modes get the same clicks and the same expected results: the mode must make no
    // difference to the slots and images left at the end.
    for (Refusal refusal : {Refusal::BeforeImage, Refusal::AfterImage}) {
        const QString when = refusal == Refusal::BeforeImage ? "before" : "after";
        // Hands back a pointer because the deduced return type would otherwise drop the reference,
        // and QTestData can't be copied. The callers dereference it to append the remaining
        // columns.
        const auto row = [&](const char* what, int count, int slotCount) {
            return &(QTest::newRow(qPrintable(QStringLiteral("%1, refused %2").arg(what, when)))
                     << refusal << count << slotCount);
        };
        *row("hole refilled", 49, 5)
            << QList<int>{7, 12, 30, 12, 41} << QStringList{"7", "41", "30", "?", "?"}
            << QList<int>{7, 30, 41};
        *row("second click releases", 49, 5)
            << QList<int>{7, 12, 7} << QStringList{"?", "12", "?", "?", "?"} << QList<int>{12};
        *row("pick beyond the limit", 49, 3)
            << QList<int>{1, 2, 3, 4} << QStringList{"1", "2", "3"} << QList<int>{1, 2, 3};
        *row("room again after a release", 49, 3)
            << QList<int>{1, 2, 3, 4, 2, 4, 5} << QStringList{"1", "4", "3"} << QList<int>{1, 3, 4};
        *row("a full picker still releases", 49, 5)
            << QList<int>{10, 20, 30, 40, 49, 1, 49} << QStringList{"10", "20", "30", "40", "?"}
            << QList<int>{10, 20, 30, 40};
        *row("one chance number", 10, 1) << QList<int>{3, 8} << QStringList{"3"} << QList<int>{3};
        *row("chance released, another picked", 10, 1)
            << QList<int>{3, 8, 3, 8} << QStringList{"8"} << QList<int>{8};
    }
}

void TestNumberPicker::clickCycle()
{
    QFETCH(Refusal, refusal);
    QFETCH(int, count);
    QFETCH(int, slotCount);
    QFETCH(QList<int>, clicks);
    QFETCH(QStringList, filled);
    QFETCH(QList<int>, picked);

    // Only the picker with 49 numbers gets the About button; the one for ten chance numbers goes
    // without.
    NumberPicker picker(count, count == 49);
    // "?" is the text of an empty slot, so it appears in the expected lists wherever no number is
    // held.
    SlotSelection selection(slotCount, slotCount, QStringLiteral("?"));
    SelectionCycle cycle(picker, selection, refusal);
    QSignalSpy changes(&cycle, &SelectionCycle::selectionChanged);
    QSignalSpy about(&cycle, &SelectionCycle::aboutRequested);
    picker.show();

    for (int n : clicks)
        click(picker, n);

    // Every click is reported with its number, a refused one too: clicks on 1, 2, 3, 4 with three
    // slots give four signals.
    QCOMPARE(changes.size(), clicks.size());
    for (int i = 0; i < clicks.size(); ++i)
        QCOMPARE(changes.at(i).at(0).toInt(), clicks.at(i));
    QCOMPARE(about.size(), 0);
    QCOMPARE(selection.slotTexts(), filled);
    // Only filled slots count, so this equals the number of picked buttons and not the number of
    // slots.
    QCOMPARE(int(selection.NbSelection()), picked.size());
    const QSet<int> pickedSet(picked.begin(), picked.end());
    // A refused number must end up looking free: with 1, 2 and 3 held, button 4 shows image 4 and
    // not 54, in either refusal mode.
    verifyImages(picker, pickedSet);
    for (int n : clicks)
        QCOMPARE(shown(buttonOf(picker, n)), tile(TileSet::Standard, picker.image(n)));
}

void TestNumberPicker::aboutButtonChangesNothing()
{
    NumberPicker picker(49, true);
    SlotSelection selection(5, 5, QStringLiteral("?"));
    SelectionCycle cycle(picker, selection, Refusal::AfterImage);
    QSignalSpy clicked(&picker, &NumberPicker::buttonClicked);
    QSignalSpy changes(&cycle, &SelectionCycle::selectionChanged);
    QSignalSpy about(&cycle, &SelectionCycle::aboutRequested);
    picker.show();

    click(picker, 7);
    click(picker, 12);
    const QStringList slotsBefore = selection.slotTexts();
    // From here on these two spies count the About clicks alone. The About spy isn't cleared, so
    // its total of 2 also proves that 7 and 12 didn't trigger it.
    changes.clear();
    clicked.clear();

    // Two clicks, because a button treated as a number would be picked by the first and released
    // by the second; the count of selection signals must stay at 0 for both.
    click(picker, 50);
    click(picker, 50);

    QCOMPARE(clicked.size(), 2);
    QCOMPARE(clicked.at(0).at(0).toInt(), 50);
    QCOMPARE(about.size(), 2);
    QCOMPARE(changes.size(), 0);
    QCOMPARE(picker.image(50), 50);
    QVERIFY(!picker.isPicked(50));
    QCOMPARE(spokenState(picker, 50), QString());
    QCOMPARE(selection.slotTexts(), slotsBefore);
    QCOMPARE(int(selection.NbSelection()), 2);
    verifyImages(picker, {7, 12});
}

void TestNumberPicker::resetFreesEverything()
{
    NumberPicker numbers(49, true);
    NumberPicker chance(10, false);
    SlotSelection numberSlots(5, 5, QStringLiteral("?"));
    SlotSelection chanceSlot(1, 1, QStringLiteral("?"));
    SelectionCycle numberCycle(numbers, numberSlots, Refusal::BeforeImage);
    SelectionCycle chanceCycle(chance, chanceSlot, Refusal::BeforeImage);
    numbers.show();
    chance.show();

    // The last buttons too, which a reset that stops one short would miss.
    for (int n : {7, 12, 30, 12, 41, 49})
        click(numbers, n);
    click(chance, 10);
    // 12 was clicked twice and is free again, which leaves four numbers in the five slots.
    verifyImages(numbers, {7, 30, 41, 49});
    verifyImages(chance, {10});

    // The reset has to empty the slots and bring back the free images together; otherwise a button
    // would look picked with no slot holding its number.
    numberCycle.RazSelection();
    chanceCycle.RazSelection();
    verifyImages(numbers, {});
    verifyImages(chance, {});
    QCOMPARE(numbers.image(50), 50);
    QCOMPARE(numberSlots.slotTexts(), QStringList(5, QStringLiteral("?")));
    QCOMPARE(int(numberSlots.NbSelection()), 0);
    QCOMPARE(chanceSlot.slotTexts(), QStringList{"?"});
    QCOMPARE(int(chanceSlot.NbSelection()), 0);

    click(numbers, 30);
    click(chance, 9);
    // After the reset filling starts again at the first slot, and the single chance slot accepts a
    // new number.
    QCOMPARE(numberSlots.slotTexts(), (QStringList{"30", "?", "?", "?", "?"}));
    QCOMPARE(chanceSlot.slotTexts(), QStringList{"9"});
    verifyImages(numbers, {30});
    verifyImages(chance, {9});

    // The images alone, as the windows that clear their slots themselves reset them.
    numbers.resetImages();
    // 30 had just been picked, so its button goes from image 80 back to image 30.
    verifyImages(numbers, {});
    QCOMPARE(numbers.image(50), 50);
}

void TestNumberPicker::keypadKeepsImages()
{
    NumberPicker picker(49, true);
    Keypad keypad(picker);
    QSignalSpy chosen(&keypad, &Keypad::numberChosen);
    QSignalSpy about(&keypad, &Keypad::aboutRequested);
    picker.show();

    // A keypad holds no selection, so the second 7 is a new entry and not a release, and 49 and 1
    // are passed on in the order clicked. Button 50 comes out as an About request and is absent
    // from the numbers.
    for (int n : {7, 7, 49, 50, 1})
        click(picker, n);

    QList<int> numbers;
    for (const QList<QVariant>& arguments : chosen)
        numbers.append(arguments.at(0).toInt());
    QCOMPARE(numbers, (QList<int>{7, 7, 49, 1}));
    QCOMPARE(about.size(), 1);
    // Pressing keys must leave no button looking or sounding picked, not even one pressed twice.
    verifyImages(picker, {});
    QCOMPARE(picker.image(50), 50);
}

void TestNumberPicker::tileImages_data()
{
    QTest::addColumn<TileSet>("set");
    QTest::newRow("standard") << TileSet::Standard;
    QTest::newRow("NumPref") << TileSet::NumPref;
}

void TestNumberPicker::tileImages()
{
    QFETCH(TileSet, set);

    QSet<QByteArray> seen;
    for (int index = 1; index <= 99; ++index) {
        const QPixmap pixmap = tileImage(set, index);
        // The About tile exists in the standard set only; in the NumPref set this index gives a
        // null pixmap. Skipping it leaves 98 of the 99 indexes to compare.
        if (index == 50) {
            QCOMPARE(pixmap.isNull(), set == TileSet::NumPref);
            continue;
        }
        QVERIFY2(!pixmap.isNull(), qPrintable(QString::number(index)));
        // The size is checked in logical pixels, so it holds on a screen with a higher pixel ratio
        // too.
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(16, 16));
        const QImage image = tile(set, index);
        // The bytes are copied into the set, so they outlive the image, which is gone after each
        // turn. At four bytes a pixel the lines have no padding, so equal pictures give equal
        // bytes and a duplicate would make the set smaller than 98.
        seen.insert(
            QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()));
    }
    // Every number and every state has a picture of its own.
    QCOMPARE(seen.size(), 98);
    // Indexes run from 1 to 99; one step outside at either end gives a null pixmap.
    QVERIFY(tileImage(set, 0).isNull());
    QVERIFY(tileImage(set, 100).isNull());
}

void TestNumberPicker::tileColours()
{
    // Near the top-left corner, inside the border and away from the digits.
    const QColor freeGround = pixelAt(TileSet::Standard, 1, 3, 3);
    QCOMPARE(freeGround.alpha(), 255);
    // A free tile is a light grey: the channels lie less than 16 apart, and red between 150 and
    // 240 excludes both a dark and a white ground.
    QVERIFY2(qAbs(freeGround.red() - freeGround.green()) < 16 &&
                 qAbs(freeGround.green() - freeGround.blue()) < 16 && freeGround.red() > 150 &&
                 freeGround.red() < 240,
             qPrintable(freeGround.name()));

    const QColor pickedGround = pixelAt(TileSet::Standard, 51, 3, 3);
    // Index 51 is number 1 picked; its ground must be clearly green, by more than 40 over both
    // other channels.
    QVERIFY2(pickedGround.green() > pickedGround.red() + 40 &&
                 pickedGround.green() > pickedGround.blue() + 40,
             qPrintable(pickedGround.name()));

    const QColor preferredGround = pixelAt(TileSet::NumPref, 51, 3, 3);
    // The same index in the NumPref set must be red instead, so the two sets can't be mistaken for
    // each other.
    QVERIFY2(preferredGround.red() > preferredGround.green() + 60 &&
                 preferredGround.red() > preferredGround.blue() + 60,
             qPrintable(preferredGround.name()));

    // A free NumPref tile has no ground of its own: it is fully transparent beside the digits and,
    // on the next line, in the bottom left corner.
    QCOMPARE(pixelAt(TileSet::NumPref, 1, 3, 3).alpha(), 0);
    QCOMPARE(pixelAt(TileSet::NumPref, 49, 0, 15).alpha(), 0);

    // The digits are black: the centre of "8" and of "49" holds dark pixels.
    for (int index : {8, 49, 99}) {
        const QImage image = tile(TileSet::Standard, index);
        int darkest = 255;
        // Only the middle half of the height is searched, rows 4 to 11 of a 16 pixel tile, so a
        // dark top or bottom border can't pass for a digit. Index 99 is the picked 49, whose
        // digits must be dark on the coloured ground too.
        for (int y = image.height() / 4; y < image.height() * 3 / 4; ++y) {
            for (int x = 0; x < image.width(); ++x)
                darkest = qMin(darkest, qGray(image.pixel(x, y)));
        }
        QVERIFY2(darkest < 60, qPrintable(QString::number(index)));
    }
}

TAVO_TEST(TestNumberPicker)
#include "tst_numberpicker.moc"
