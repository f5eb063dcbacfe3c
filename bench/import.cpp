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

// The import of the file into a database that already holds a history, behind the real main
// window and its progress window, as the import window runs it.
double importInDatabase(const QByteArray& file, qint64 expectedDraws)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Tavo.csv");
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        Database db(dir.filePath("Tavo.Mdb"));
        fixtures::stageLines(db, fixtures::generateResults(100, 7));
        SilentHost silent;
        PrepareBase(db, silent);
    }
    MDITavo window;
    window.showMaximized();
    QCoreApplication::processEvents();
    Database db(dir.filePath("Tavo.Mdb"));
    QElapsedTimer timer;
    timer.start();
    importResultsFile(db, path, window);
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (db.rowCount("Sorties") != expectedDraws)
        std::fprintf(stderr, "the import stored the wrong number of draws\n");
    return seconds;
}

void importFigure(const QString& name, const QByteArray& file, qint64 draws)
{
    std::vector<double> database, memory;
    qsizetype keys = 0;
    for (int run = 0; run < runs; ++run) {
        database.push_back(importInDatabase(file, draws));
        memory.push_back(importInMemory(file, keys));
    }
    bench::printFigure(name, median(database), median(memory),
                       QStringLiteral("%1 draws, %2 combinations").arg(draws).arg(keys));
}

void generatedFigure(int draws)
{
    importFigure(QStringLiteral("import_%1").arg(draws),
                 fixtures::resultsFileText(fixtures::generateResults(draws, 20241218)), draws);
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

TAVO_BENCH(20, "import_2500", [] { generatedFigure(2500); })
TAVO_BENCH(21, "import_30000", [] { generatedFigure(30000); })
TAVO_BENCH(22, "import_real", realFileFigure)

} // namespace
