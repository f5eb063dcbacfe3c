// The opening of the windows that list every draw date (correction, deletion, selection from the
// history) on 30,000 draws, from the main window's command to the window on screen.
#include "app/MDITavo.h"
#include "program/windows.h"
#include "bench/bench.h"
#include "core/textforms.h"
#include "tests/statistics/historydraws.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace tavo;

namespace {

using bench::median;
using bench::runs;

constexpr int historySize = 30000;

// The main window on screen over a history of its own.
struct Main {
    QTemporaryDir dir;
    MDITavo window;
    std::vector<Draw> draws = fixtures::randomDraws(historySize, 20241219);

    Main()
    {
        {
            Database db(dir.filePath("Tavo.Mdb"));
            fixtures::storeDraws(db, draws);
        }
        registerWorkingWindows(window);
        window.Load(dir.path());
        window.showMaximized();
        QCoreApplication::processEvents();
    }

    // Seconds from the command to the window shown with its date list filled.
    double open(const QString& name)
    {
        QElapsedTimer timer;
        timer.start();
        window.commandFor(name)->trigger();
        QWidget* opened = window.openWindow(name);
        QCoreApplication::processEvents();
        const double seconds = timer.nsecsElapsed() / 1e9;
        auto* list = opened ? opened->findChild<QComboBox*>("Combo1") : nullptr;
        if (!list || list->count() != int(draws.size()))
            std::fprintf(stderr, "%s did not list every draw date\n", qPrintable(name));
        window.FermeFenetres();
        QCoreApplication::processEvents();
        return seconds;
    }
};

// The same list made in memory: every date written as a long date.
double listInMemory(const std::vector<Draw>& draws)
{
    QElapsedTimer timer;
    timer.start();
    QStringList labels;
    labels.reserve(qsizetype(draws.size()));
    for (const Draw& draw : draws)
        labels.append(longDate(draw.DateTirage));
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (labels.size() != qsizetype(draws.size()))
        std::fprintf(stderr, "the in-memory list lost dates\n");
    return seconds;
}

void loadFigure(const QString& figure, const QString& window)
{
    Main main;
    std::vector<double> opened, memory;
    for (int run = 0; run < runs; ++run) {
        opened.push_back(main.open(window));
        memory.push_back(listInMemory(main.draws));
    }
    std::sort(opened.begin(), opened.end());
    bench::printFigure(figure, median(opened), median(memory),
                       QStringLiteral("min %1 s, target 0.08 s").arg(opened.front(), 0, 'f', 4));
}

TAVO_BENCH(50, "correction_window_load_30000",
           [] { loadFigure("correction_window_load_30000", "TirModi"); })
TAVO_BENCH(51, "deletion_window_load_30000",
           [] { loadFigure("deletion_window_load_30000", "TirSup"); })
TAVO_BENCH(52, "selection_window_load_30000",
           [] { loadFigure("selection_window_load_30000", "AleaBase"); })

} // namespace
