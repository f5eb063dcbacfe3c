// The import of results files through the import's own code: generated files of 2,500 and 30,000
// draws, and the real historic file when it lies beside the project.
#include "history/import.h"
#include "app/MDITavo.h"
#include "bench/bench.h"
#include "database/database.h"
#include "database/groups.h"
#include "database/rebuild.h"
#include "tests/fixtures/resultsfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace tavo;

namespace {

using bench::median;
using bench::runs;

// The import's work without the database: the passes over the bytes, the fields of each line,
// the draw of each and every combination counted in hash maps.
double importInMemory(const QByteArray& file, qsizetype& keys)
{
    QElapsedTimer timer;
    timer.start();
    SilentHost host;
    const std::vector<QByteArray> lines = dataLines(secondPass(firstPass(file, host)));
    std::vector<Draw> draws;
    draws.reserve(lines.size());
    int position = 0;
    for (const QByteArray& fields : lines) {
        const FileFields line = fieldsOf(fields);
        const auto text = [&line](int k) { return QString::fromLatin1(line[k]); };
        draws.push_back(stagedDraw(++position, text(2),
                                   {text(4), text(5), text(6), text(7), text(8)}, text(9)));
    }
    std::stable_sort(draws.begin(), draws.end(),
                     [](const Draw& a, const Draw& b) { return a.DateTirage < b.DateTirage; });
    GroupCounts counts;
    for (const Draw& draw : draws)
        counts.add(draw.numeros);
    const double seconds = timer.nsecsElapsed() / 1e9;
    keys = 0;
    for (int k = 2; k <= 5; ++k)
        keys += counts.table(k).size();
    return seconds;
}

// What one run of the import through the window side measured besides its time.
struct ImportRun {
    double seconds = 0;
    double longestWithoutEvents = 0; // seconds
};

// The resident size of the process at its highest since the last reset, in kilobytes; 0 where
// the system does not tell.
qint64 peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The main window shown over a history of 100 draws, as a user imports from it.
struct MainWindowOverAHistory {
    explicit MainWindowOverAHistory(const QString& database)
    {
        {
            Database db(database);
            fixtures::stageLines(db, fixtures::generateResults(100, 7));
            SilentHost silent;
            PrepareBase(db, silent);
        }
        window.showMaximized();
        QCoreApplication::processEvents();
    }
    MDITavo window;
};

// The import of the file into a database that already holds a history, behind the real main
// window and its progress window, as the import window runs it. A timer that fires whenever
// events run measures the longest stretch during which none ran.
ImportRun importInDatabase(const QByteArray& file, qint64 expectedDraws)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tavo.csv");
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
    MainWindowOverAHistory main(dir.filePath("Tavo.Mdb"));
    MDITavo& window = main.window;
    Database db(dir.filePath("Tavo.Mdb"));

    ImportRun run;
    QElapsedTimer sinceEvents;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        run.longestWithoutEvents =
            std::max(run.longestWithoutEvents, sinceEvents.nsecsElapsed() / 1e9);
        sinceEvents.restart();
    });
    watch.start();
    QElapsedTimer timer;
    timer.start();
    sinceEvents.start();
    importResultsFile(db, path, window);
    run.seconds = timer.nsecsElapsed() / 1e9;
    run.longestWithoutEvents = std::max(run.longestWithoutEvents, sinceEvents.nsecsElapsed() / 1e9);
    watch.stop();
    if (db.rowCount("Sorties") != expectedDraws)
        std::fprintf(stderr, "the import stored the wrong number of draws\n");
    return run;
}

void importFigure(const QString& name, const QByteArray& file, qint64 draws,
                  bool responsiveness = false)
{
    std::vector<double> database, memory, withoutEvents, peak;
    QTemporaryDir dir;
    const QString copy = dir.filePath("file.csv");
    qsizetype keys = 0;
    for (int run = 0; run < runs; ++run) {
        const ImportRun measured = importInDatabase(file, draws);
        database.push_back(measured.seconds);
        withoutEvents.push_back(measured.longestWithoutEvents);
        if (responsiveness) {
            QFile out(copy);
            if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
                std::fprintf(stderr, "cannot write %s\n", qPrintable(copy));
            out.close();
            peak.push_back(
                bench::runChild("import", {copy, dir.filePath("Tavo.Mdb")}).toLongLong() / 1024.0);
            QFile::remove(dir.filePath("Tavo.Mdb"));
        }
        memory.push_back(importInMemory(file, keys));
    }
    bench::printFigure(name, median(database), median(memory),
                       QStringLiteral("%1 draws, %2 combinations").arg(draws).arg(keys));
    if (!responsiveness)
        return;
    bench::printLine(
        QStringLiteral("%1_longest_without_events %2 s (median of %3 runs, most %4 s)")
            .arg(name)
            .arg(median(withoutEvents), 0, 'f', 3)
            .arg(runs)
            .arg(*std::max_element(withoutEvents.begin(), withoutEvents.end()), 0, 'f', 3));
    bench::printLine(QStringLiteral("%1_peak_memory %2 MB (highest resident size of a process "
                                    "that shows the main window and imports, median of %3 runs, "
                                    "most %4 MB)")
                         .arg(name)
                         .arg(median(peak), 0, 'f', 1)
                         .arg(runs)
                         .arg(*std::max_element(peak.begin(), peak.end()), 0, 'f', 1));
}

void generatedFigure(int draws, bool responsiveness)
{
    importFigure(QStringLiteral("import_%1").arg(draws),
                 fixtures::resultsFileText(fixtures::generateResults(draws, 20241218)), draws,
                 responsiveness);
}

void realFileFigure()
{
    const QString csv = QStringLiteral(TAVO_SOURCE_DIR) + "/../shared/data/resultats-2008-2012.csv";
    QFile file(csv);
    if (!file.open(QIODevice::ReadOnly)) {
        bench::printLine(QStringLiteral("import_real skipped (%1 is absent)").arg(csv));
        return;
    }
    importFigure(QStringLiteral("import_real"), file.readAll(), 544);
}

// The child of the memory figure: a process that starts as the program does (its main window on
// screen over a database of 100 draws), imports the file given, and prints the highest resident
// size it reached, in kilobytes.
const bench::ChildRegistration importChild(QStringLiteral("import"), [](const QStringList& args) {
    if (args.size() != 2)
        return 2;
    MainWindowOverAHistory main(args[1]);
    MDITavo& window = main.window;
    Database db(args[1]);
    importResultsFile(db, args[0], window);
    std::printf("%lld\n", peakResidentKilobytes());
    return 0;
});

TAVO_BENCH(20, "import_2500", [] { generatedFigure(2500, false); })
TAVO_BENCH(21, "import_30000", [] { generatedFigure(30000, true); })
TAVO_BENCH(22, "import_real", realFileFigure)

} // namespace
