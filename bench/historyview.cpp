// The history view's load over 2,500 and 30,000 stored draws: from its command to the filled lists,
// the progress window and its event runs included.
#include "statistics/historyview.h"
#include "app/MDITavo.h"
#include "program/windows.h"
#include "bench/bench.h"
#include "core/textforms.h"
#include "statistics/TirBase.h"
#include "tests/statistics/historydraws.h"
#include "widgets/Grid.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>

#include <cstdio>

using namespace tavo;

namespace {

using bench::median;
using bench::runs;

// The load's work without the database and the windows: the row texts, the counts in a hash
// map and the rounded rates.
double loadInMemory(const std::vector<Draw>& draws)
{
    // Building the row texts belongs to the measured work, so the timer starts before the first
    // allocation.
    QElapsedTimer timer;
    timer.start();
    std::vector<QStringList> rows;
    rows.reserve(draws.size());
    QHash<int, int> counts;
    QHash<int, int> chance;
    for (const Draw& draw : draws) {
        QStringList row{longDate(draw.DateTirage)};
        for (int n : draw.numeros) {
            row << plainText(double(n));
            ++counts[n];
        }
        row << plainText(double(draw.NumeroChance));
        // The chance number counts among all numbers as well as on its own: balls 3, 8, 20, 31, 44
        // with chance 8 add 2 to the count of 8.
        ++counts[draw.NumeroChance];
        ++chance[draw.NumeroChance];
        rows.push_back(row);
    }
    double total = 0;
    // Each rate is written as text and read back. A number counted 300 times in 2,500 draws gives
    // 300 / 2500 * 100 = 12. A number never drawn counts as 0.
    for (int n = 1; n <= 49; ++n)
        total += readRate(rateText1(double(counts.value(n)) / double(draws.size()) * 100));
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (rows.size() != draws.size() || total <= 0)
        std::fprintf(stderr, "the in-memory load lost draws\n");
    return seconds;
}

double loadInWindow(MDITavo& window, int draws)
{
    QElapsedTimer timer;
    timer.start();
    window.M_StatToutes->trigger();
    auto* view = qobject_cast<TirBase*>(window.openWindow("TirBase"));
    // The load advances while events run, so this loop drives it until loaded() turns true. It has
    // no time limit; a null view ends it at once and is reported below.
    while (view && !view->loaded())
        QCoreApplication::processEvents();
    const double seconds = timer.nsecsElapsed() / 1e9;
    // The list has one row more than the draws: 2,501 rows for 2,500 draws.
    if (!view || view->Liste3->rows() != draws + 1)
        std::fprintf(stderr, "the history view did not list every draw\n");
    window.FermeFenetres();
    QCoreApplication::processEvents();
    return seconds;
}

void historyViewFigure(int count)
{
    const std::vector<Draw> draws = fixtures::randomDraws(count, 20241218);
    QTemporaryDir dir;
    {
        // The inner block destroys this Database before the window loads the same folder.
        Database db(dir.filePath("Tavo.Mdb"));
        fixtures::storeDraws(db, draws);
    }
    MDITavo window;
    registerWorkingWindows(window);
    window.Load(dir.path());
    window.showMaximized();
    QCoreApplication::processEvents();

    std::vector<double> database, memory;
    // All runs share one window and one stored history, so creating them stays outside the
    // measured times.
    for (int run = 0; run < runs; ++run) {
        database.push_back(loadInWindow(window, count));
        memory.push_back(loadInMemory(draws));
    }
    bench::printFigure(QStringLiteral("history_view_%1").arg(count), median(database),
                       median(memory),
                       QStringLiteral("target %1 s").arg(count > 2500 ? 0.25 : 0.3));
}

// Only the registration happens before main; the figure runs later, when main reaches its order.
// The macro builds the object's name from the line number, so each use needs its own line.
TAVO_BENCH(30, "history_view_2500", [] { historyViewFigure(2500); })
TAVO_BENCH(31, "history_view_30000", [] { historyViewFigure(30000); })

} // namespace
