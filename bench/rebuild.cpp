// The rebuild of the draw and group tables from staging tables of 2,500 and 30,000 draws.
#include "database/rebuild.h"
#include "app/MDITavo.h"
#include "bench/bench.h"
#include "database/database.h"
#include "database/groups.h"
#include "tests/fixtures/resultsfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tavo;

namespace {

using bench::median;
using bench::runs;

// The rebuild's work without the database: parse each staged line, build its draw text and count
// every combination in hash maps.
double countInMemory(const std::vector<fixtures::ResultLine>& lines, qsizetype& keys)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<Draw> draws;
    draws.reserve(lines.size());
    int position = 0;
    for (const fixtures::ResultLine& line : lines)
        draws.push_back(stagedDraw(++position, line[2],
                                   {line[4], line[5], line[6], line[7], line[8]}, line[9]));
    std::stable_sort(draws.begin(), draws.end(),
                     [](const Draw& a, const Draw& b) { return a.DateTirage < b.DateTirage; });
    GroupCounts counts;
    for (const Draw& draw : draws)
        counts.add(TexteTirage(draw.numeros));
    const double seconds = timer.nsecsElapsed() / 1e9;
    keys = 0;
    for (int k = 2; k <= 5; ++k)
        keys += counts.table(k).size();
    return seconds;
}

// PrepareBase on a new database whose staging table holds the lines, behind the real main window
// and its progress window, which lets pending events run after every row.
double rebuildInDatabase(const std::vector<fixtures::ResultLine>& lines)
{
    QTemporaryDir dir;
    {
        Database db(dir.filePath("Tavo.Mdb"));
        fixtures::stageLines(db, lines);
    }
    // The main window is already on screen, as it is once the start-up has shown it.
    MDITavo window;
    window.showMaximized();
    QCoreApplication::processEvents();
    Database db(dir.filePath("Tavo.Mdb"));
    QElapsedTimer timer;
    timer.start();
    PrepareBase(db, window);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (db.rowCount("Sorties") != qint64(lines.size()))
        std::fprintf(stderr, "the rebuild stored the wrong number of draws\n");
    return seconds;
}

void rebuildFigure(int draws)
{
    const auto lines = fixtures::generateResults(draws, 20241218);
    std::vector<double> database, memory;
    qsizetype keys = 0;
    for (int run = 0; run < runs; ++run) {
        database.push_back(rebuildInDatabase(lines));
        memory.push_back(countInMemory(lines, keys));
    }
    bench::printFigure(QStringLiteral("rebuild_%1").arg(draws), median(database), median(memory),
                       QStringLiteral("%1 combinations").arg(keys));
}

TAVO_BENCH(10, "rebuild_2500", [] { rebuildFigure(2500); })
TAVO_BENCH(11, "rebuild_30000", [] { rebuildFigure(30000); })

} // namespace
