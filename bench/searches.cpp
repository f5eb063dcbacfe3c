// The affine search and the group search over a history of 30,000 draws, each beside the same
// search done in memory on the parsed results lines.
#include "app/MDITavo.h"
#include "program/windows.h"
#include "bench/bench.h"
#include "core/textforms.h"
#include "database/database.h"
#include "database/draws.h"
#include "database/rebuild.h"
#include "statistics/affine.h"
#include "statistics/groupsearch.h"
#include "statistics/NumerosAffines.h"
#include "statistics/TirGrou.h"
#include "tests/fixtures/resultsfile.h"
#include "widgets/Grid.h"
#include "widgets/NumberPicker.h"

#include <QCoreApplication>
#include <QHash>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <array>
#include <cstdio>
#include <vector>

using namespace tavo;

namespace {

using bench::median;
using bench::runs;
using bench::timeOnce;

// The searches return their draw counts in qint16 variables, so this must not exceed 32,767.
constexpr int drawCount = 30000;

// A database whose draw table holds the generated draws, and the lines they came from.
struct History {
    // Members are destroyed in reverse order, so db goes before the folder that holds its file is
    // removed.
    QTemporaryDir dir;
    std::vector<fixtures::ResultLine> lines;
    std::unique_ptr<Database> db;

    History()
        : lines(fixtures::generateResults(drawCount, 20250107))
    {
        db = std::make_unique<Database>(dir.filePath("Tavo.Mdb"));
        // One transaction covers all the appends and is committed after the last one. Positions
        // start at 1, since the counter is raised before each use.
        Transaction transaction(*db);
        DrawWriter writer(*db);
        int position = 0;
        for (const fixtures::ResultLine& line : lines)
            writer.append(stagedDraw(++position, line[2],
                                     {line[4], line[5], line[6], line[7], line[8]}, line[9]));
        transaction.commit();
    }
};

History& history()
{
    // Filled once, by the first figure that asks for it, then shared by the others. Callers fetch
    // it before timing anything, so the 30,000 inserts never enter a figure.
    static History shared;
    return shared;
}

// The six values of a line: the five balls and the chance number.
std::array<int, 6> valuesOf(const fixtures::ResultLine& line)
{
    // The chance number may equal a ball, so the same value can appear twice. Text that is not a
    // number becomes 0.
    return {line[4].toInt(), line[5].toInt(), line[6].toInt(),
            line[7].toInt(), line[8].toInt(), line[9].toInt()};
}

// Counts the numbers drawn beside two chosen ones, parsing each line, in a hash map.
QHash<int, int> affineInMemory(const std::vector<fixtures::ResultLine>& lines,
                               const std::vector<int>& choix)
{
    QHash<int, int> counts;
    for (const fixtures::ResultLine& line : lines) {
        const std::array<int, 6> values = valuesOf(line);
        const auto holds = [&](int n) {
            return std::find(values.begin(), values.end(), n) != values.end();
        };
        // Needs two entries in choix. Either may be found as the chance number: balls 3, 12, 20,
        // 33, 41 with chance 7 hold both 7 and 12.
        if (!holds(choix[0]) || !holds(choix[1]))
            continue;
        // With 7 and 12 chosen, balls 7, 12, 20, 33, 41 and chance 20 add 2 to 20 and 1 each to 33
        // and 41. A chance number of 7 would add nothing.
        for (int v : values) {
            if (v != choix[0] && v != choix[1])
                ++counts[v];
        }
    }
    return counts;
}

// Keeps the date of each line that holds the number.
qsizetype groupInMemory(const std::vector<fixtures::ResultLine>& lines, int number)
{
    std::vector<QString> dates;
    for (const fixtures::ResultLine& line : lines) {
        const std::array<int, 6> values = valuesOf(line);
        // The search stops at the first match, so a line is kept once even when the number is both
        // a ball and the chance number.
        if (std::find(values.begin(), values.end(), number) != values.end())
            dates.push_back(line[2]);
    }
    return qsizetype(dates.size());
}

// A main window started on the shared history, as the program starts.
std::unique_ptr<MDITavo> mainWindow()
{
    auto window = std::make_unique<MDITavo>();
    registerWorkingWindows(*window);
    // Calling history() here makes sure the database is filled before the window loads its folder.
    window->Load(history().dir.path());
    window->showMaximized();
    QCoreApplication::processEvents();
    return window;
}

void clickNumber(NumberPicker* picker, int n)
{
    // The button is found by its object name, N7 for 7, and the result is used unchecked, so n
    // must be a number the picker has a button for.
    picker->findChild<QToolButton*>(QStringLiteral("N%1").arg(n))->click();
}

// The click on the search button of each window, from the click to the filled list or grid.
void windowFigures()
{
    History& h = history();
    std::unique_ptr<MDITavo> window = mainWindow();
    std::vector<double> group, affine, groupMemory, affineMemory;
    int listed = 0;
    for (int run = 0; run < runs; ++run) {
        window->commandFor("TirGrou")->trigger();
        auto* tirGrou = qobject_cast<TirGrou*>(window->openWindow("TirGrou"));
        // The number is chosen before the timer starts, so only the click on the search button is
        // measured. click() returns after the directly connected handlers have run, so the list
        // can be read right after it.
        clickNumber(tirGrou->Toolbar1, 7);
        group.push_back(timeOnce([&] { tirGrou->Recherche->click(); }));
        listed = tirGrou->Liste->count();
        groupMemory.push_back(timeOnce([&] { groupInMemory(h.lines, 7); }));

        window->commandFor("NumerosAffines")->trigger();
        auto* affines = qobject_cast<NumerosAffines*>(window->openWindow("NumerosAffines"));
        clickNumber(affines->Toolbar1, 7);
        clickNumber(affines->Toolbar1, 12);
        affine.push_back(timeOnce([&] { affines->Recherche->click(); }));
        // 49 numbers and one more row make 50. A wrong size is reported on the error output and
        // the run still counts.
        if (affines->Grille->rows() != 50)
            std::fprintf(stderr, "the affine grid was not filled\n");
        affineMemory.push_back(timeOnce([&] { affineInMemory(h.lines, {7, 12}); }));
        // Closes both working windows before the next run opens them again; tirGrou and affines
        // must not be used after this.
        window->FermeFenetres();
        QCoreApplication::processEvents();
    }
    bench::printFigure(QStringLiteral("group_search_window_%1").arg(drawCount), median(group),
                       median(groupMemory), QStringLiteral("%1 dates listed").arg(listed));
    bench::printFigure(QStringLiteral("affine_search_window_%1").arg(drawCount), median(affine),
                       median(affineMemory), QStringLiteral("the grid of 49 numbers filled"));
}

void affineFigure()
{
    const std::vector<int> choix = {7, 12};
    History& h = history();
    std::vector<double> database, memory;
    qint16 count7 = 0;
    for (int run = 0; run < runs; ++run) {
        // Declared inside the loop so that each run starts with a new table and a count of 0.
        StatTable table;
        qint16 nbTirages = 0;
        database.push_back(timeOnce([&] { CompteAffines(choix, *h.db, table, nbTirages); }));
        if (nbTirages != drawCount)
            std::fprintf(stderr, "the affine search counted the wrong number of draws\n");
        count7 = table[1].Sorties;

        memory.push_back(timeOnce([&] { affineInMemory(h.lines, choix); }));
    }
    bench::printFigure(QStringLiteral("affine_search_%1").arg(drawCount), median(database),
                       median(memory),
                       QStringLiteral("7 and 12 chosen, highest count %1").arg(count7));
}

void groupFigure()
{
    History& h = history();
    // Only the first of the five places holds a number, matching the single 7 that groupInMemory
    // looks for.
    const QString selection = selectionText({"7", "0", "0", "0", "0"});
    std::vector<double> database, memory;
    qint16 found = 0;
    for (int run = 0; run < runs; ++run) {
        GroupSearchResult result;
        database.push_back(
            timeOnce([&] { result = ChercheSortieGroupe(*h.db, selection, 1, true); }));
        found = result.found;

        // Kept outside the timed call so that the count can be compared afterwards. Both searches
        // must find the same number of draws; a difference is reported and the figure is still
        // printed.
        qsizetype inMemory = 0;
        memory.push_back(timeOnce([&] { inMemory = groupInMemory(h.lines, 7); }));
        if (inMemory != found)
            std::fprintf(stderr, "the group search found %d draws, the memory search %d\n",
                         int(found), int(inMemory));
    }
    bench::printFigure(QStringLiteral("group_search_%1").arg(drawCount), median(database),
                       median(memory), QStringLiteral("7 alone, %1 draws found").arg(found));
}

// The filter of tavo-bench looks at these registered names, not at the printed ones: the word
// group_search runs groupFigure but not windowFigures, although that one prints
// group_search_window_30000. The names spell out 30000 while the printed ones take it from
// drawCount, so a change there must be made here too.
TAVO_BENCH(40, "affine_search_30000", affineFigure)
TAVO_BENCH(41, "group_search_30000", groupFigure)
TAVO_BENCH(42, "search_window_30000", windowFigures)

} // namespace
