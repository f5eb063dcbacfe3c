// The grid of the working windows: titles from a format string, rows counted with the title row,
// cells, the current row and clicks.
#include "tests/testmain.h"
#include "widgets/Grid.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

using namespace tavo;

// Drives a Grid through its own calls and through simulated mouse clicks and keys, then reads back
// texts, the current row and the emitted signals. Two row numberings meet here: the Grid calls
// count the title row as row 0, while the model starts below it, so grid row r is model row r - 1.
// Every test builds its own Grid, so no state passes from one to the next. The slots ending in
// _data fill the table from which the test of the same name runs once per row.
class TestGrid : public QObject {
    Q_OBJECT

private slots:
    void formatStringGivesTheTitles_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("columnsBefore");
        QTest::addColumn<QStringList>("titles");
        // The bars alone separate titles; the blanks around them are part of the title and must
        // survive.
        QTest::newRow("three") << " Numéro | Sorties|   %  " << 0
                               << QStringList{" Numéro ", " Sorties", "   %  "};
        // Seven titles for a grid that already has eight columns: the format string must not
        // shrink the grid, so the last column stays with an empty title.
        QTest::newRow("untitled eighth column")
            << "n° |  1 |  2 |  3 |  4 |  5 | Chance" << 8
            << QStringList{"n° ", "  1 ", "  2 ", "  3 ", "  4 ", "  5 ", " Chance", ""};
        QTest::newRow("one") << "Date" << 0 << QStringList{"Date"};
    }
    void formatStringGivesTheTitles()
    {
        QFETCH(QString, format);
        QFETCH(int, columnsBefore);
        QFETCH(QStringList, titles);
        Grid grid;
        // With 0 columns beforehand, the count checked below can come only from the format string.
        grid.setCols(columnsBefore);
        grid.setFormatString(format);
        QCOMPARE(grid.cols(), int(titles.size()));
        QCOMPARE(grid.rowTexts(0), titles);
        // A format string fills the title row but adds no rows under it.
        QCOMPARE(grid.rows(), 1);
        // The header shows the titles as written.
        for (int c = 0; c < titles.size(); ++c)
            QCOMPARE(grid.model()->headerData(c, Qt::Horizontal).toString(), titles.at(c));
    }

    void cellsKeepTheirTextsAcrossRowAndColumnChanges()
    {
        Grid grid;
        grid.setFormatString("a|b");
        grid.setRows(4);
        QCOMPARE(grid.rows(), 4);
        grid.setTextMatrix(1, 0, "x1");
        // The grid has two columns, so the third text has no cell and is dropped.
        grid.setRowTexts(3, {"z1", "z2", "ignored"});
        grid.setTextMatrix(9, 0, "outside"); // past the last row: nothing
        QCOMPARE(grid.textMatrix(1, 0), "x1");
        QCOMPARE(grid.rowTexts(3), (QStringList{"z1", "z2"}));
        grid.setCols(3);
        QCOMPARE(grid.textMatrix(3, 1), "z2");
        QCOMPARE(grid.textMatrix(3, 2), QString());
        QCOMPARE(grid.textMatrix(0, 1), "b");
        // Removing row 1 moves the rows below up by one, so the texts of row 3 are read from row 2
        // afterwards.
        grid.removeItem(1);
        QCOMPARE(grid.rows(), 3);
        QCOMPARE(grid.textMatrix(2, 0), "z1");
        grid.setRows(2);
        // Row 1 is now the former row 2, which was never written, hence the empty text.
        QCOMPARE(grid.textMatrix(1, 0), QString());
        grid.setRows(0); // the title row always stays
        QCOMPARE(grid.rows(), 1);
        grid.setRows(3);
        grid.setTextMatrix(2, 1, "y");
        // Clearing empties the cells and the titles too, but keeps the number of rows.
        grid.clear();
        QCOMPARE(grid.rows(), 3);
        QCOMPARE(grid.textMatrix(2, 1), QString());
        QCOMPARE(grid.textMatrix(0, 0), QString());
    }

    void currentRowFollowsClicksAndStaysInRange()
    {
        Grid grid;
        grid.setFormatString("a|b");
        QCOMPARE(grid.row(), 0);
        grid.setRows(4);
        // With only the title row the current row is 0; it moves to 1 as soon as there is a row
        // below the titles.
        QCOMPARE(grid.row(), 1);
        // Current, but not shown as chosen until it is clicked or set.
        QVERIFY(!grid.selectionModel()->hasSelection());
        grid.setRow(3);
        QCOMPARE(grid.row(), 3);
        // Row 3 of the grid is row 2 of the selection model, which doesn't count the title row.
        QVERIFY(grid.selectionModel()->isRowSelected(2, {}));
        grid.setRows(3);
        // Three rows leave 0 to 2, so the current row 3 is gone and the last remaining row takes
        // its place.
        QCOMPARE(grid.row(), 2);
        grid.setRow(7); // no such row: unchanged
        QCOMPARE(grid.row(), 2);
        grid.resize(300, 300);
        grid.show();
        // The clicks below are aimed at cell rectangles, so the window has to be on screen with
        // its final layout first.
        QVERIFY(QTest::qWaitForWindowExposed(&grid));

        QSignalSpy clicks(&grid, &Grid::rowClicked);
        // Model row 0 is the first row under the titles, which the signal and row() both report as
        // 1.
        const QRect first = grid.visualRect(grid.model()->index(0, 1));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, first.center());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 1);
        QCOMPARE(grid.row(), 1);

        // Below the last row: no row, nothing happens.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, QPoint(5, 280));
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(grid.row(), 1);

        // A grid that takes no clicks keeps its row and reports nothing.
        grid.setClicksEnabled(false);
        const QRect second = grid.visualRect(grid.model()->index(1, 0));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(grid.row(), 1);
        grid.setClicksEnabled(true);
        // The same spot that was just ignored now selects row 2, which shows that the earlier
        // click was refused and didn't merely miss the row.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(grid.row(), 2);
        QCOMPARE(clicks.count(), 2);
    }

    // Keys that move the current row report the new row; keys that leave it, clicks and rows
    // set by the program report nothing.
    void keysThatMoveTheCurrentRow_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QList<int>>("reported");
        QTest::newRow("down") << 1 << QList<int>{Qt::Key_Down} << QList<int>{2};
        QTest::newRow("down twice")
            << 1 << QList<int>{Qt::Key_Down, Qt::Key_Down} << QList<int>{2, 3};
        QTest::newRow("up") << 3 << QList<int>{Qt::Key_Up} << QList<int>{2};
        QTest::newRow("down on the last row") << 3 << QList<int>{Qt::Key_Down} << QList<int>{};
        // The three rows fit into one page of the 300 pixel high grid, so a single Page Up goes
        // from row 3 straight to row 1.
        QTest::newRow("page up") << 3 << QList<int>{Qt::Key_PageUp} << QList<int>{1};
        QTest::newRow("across, same row") << 2 << QList<int>{Qt::Key_Right} << QList<int>{};
    }
    void keysThatMoveTheCurrentRow()
    {
        QFETCH(int, start);
        QFETCH(QList<int>, keys);
        QFETCH(QList<int>, reported);
        Grid grid;
        grid.setFormatString("a|b");
        grid.setRows(4);
        grid.resize(300, 300);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        QSignalSpy keyed(&grid, &Grid::rowKeyed);
        QSignalSpy clicks(&grid, &Grid::rowClicked);
        // Both spies are already listening, so a signal sent by setRow itself would show up as an
        // extra entry.
        grid.setRow(start);
        grid.setFocus();
        for (int key : keys)
            QTest::keyClick(&grid, Qt::Key(key));
        QList<int> seen;
        for (const QList<QVariant>& signal : keyed)
            seen << signal.at(0).toInt();
        QCOMPARE(seen, reported);
        // Without a report the row must still be the start row; otherwise it is the last one
        // reported.
        QCOMPARE(grid.row(), reported.isEmpty() ? start : reported.last());
        QCOMPARE(clicks.count(), 0);

        // A click reports a click only; a grid that takes no clicks takes no keys either.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.model()->index(0, 1)).center());
        QCOMPARE(clicks.count(), 1);
        grid.setClicksEnabled(false);
        QTest::keyClick(&grid, Qt::Key_Down);
        // The count is still that of the first keys: neither the click nor the refused Down key
        // added a report, and the row stays at 1, where the click put it.
        QCOMPARE(keyed.count(), reported.size());
        QCOMPARE(grid.row(), 1);
    }

    void columnWidthsInTwips()
    {
        Grid grid;
        grid.setCols(2);
        grid.setColWidth(0, 1500);
        grid.setColWidth(1, 700);
        // A pixel is 15 twips here: 1500 / 15 = 100.
        QCOMPARE(grid.columnWidth(0), 100);
        // 700 / 15 is 46.67, cut to 46 whole pixels, and reading the width back gives 46 * 15 =
        // 690, not the 700 that was set.
        QCOMPARE(grid.colWidth(1), 690); // 46 pixels
    }

    void manyRowsLoadAtOnce()
    {
        Grid grid;
        grid.setFormatString("Numéros|Scores");
        // The title row is included, which leaves 100000 rows to fill, numbered 1 to 100000.
        grid.setRows(100001);
        for (int r = 1; r < grid.rows(); ++r)
            grid.setRowTexts(r, {QString::number(r), "1"});
        QCOMPARE(grid.textMatrix(100000, 0), "100000");
        // Model row 99999 is grid row 100000; a screen reader must get the cell's text from the
        // model as well.
        QCOMPARE(grid.model()->data(grid.model()->index(99999, 0), Qt::AccessibleTextRole),
                 QVariant("100000"));
    }
};

TAVO_TEST(TestGrid)
#include "tst_grid.moc"
