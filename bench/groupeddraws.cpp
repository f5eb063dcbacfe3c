// The grouped-draws window's listing of the largest group tables, and its report printed into a
// PDF file, each beside the same work done in memory.
#include "app/MDITavo.h"
#include "bench/bench.h"
#include "core/textforms.h"
#include "database/database.h"
#include "database/groups.h"
#include "database/rebuild.h"
#include "statistics/report.h"
#include "statistics/TirVerif.h"
#include "tests/fixtures/resultsfile.h"
#include "widgets/Grid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tavo;

namespace {

using bench::median;
using bench::runs;

GroupCounts countsOf(int draws)
{
    GroupCounts counts;
    int position = 0;
    for (const fixtures::ResultLine& line : fixtures::generateResults(draws, 20241218)) {
        const Draw draw =
            stagedDraw(++position, line[2], {line[4], line[5], line[6], line[7], line[8]}, line[9]);
        counts.add(TexteTirage(draw.numeros));
    }
    return counts;
}

// The listing in memory: the counted keys sorted by count, highest first, and the two texts of
// each row.
double listInMemory(const CountedTable& table, int k)
{
    QElapsedTimer timer;
    timer.start();
    std::vector<GroupRow> rows;
    rows.reserve(table.size());
    for (const auto& [code, count] : table)
        rows.push_back({GroupCounts::keyText(code, k), count});
    std::stable_sort(rows.begin(), rows.end(),
                     [](const GroupRow& a, const GroupRow& b) { return a.Sorties > b.Sorties; });
    std::vector<QString> cells;
    cells.reserve(rows.size() * 2);
    for (const GroupRow& row : rows) {
        cells.push_back(row.Numeros);
        cells.push_back(plainText(row.Sorties));
    }
    return timer.nsecsElapsed() / 1e9;
}

// The main window on screen with the grouped-draws window open on a database of its own.
struct Window {
    QTemporaryDir dir;
    MDITavo main;
    QPointer<TirVerif> w;

    explicit Window(const std::function<void(Database&)>& fill)
    {
        {
            Database db(dir.filePath("Tavo.Mdb"));
            fill(db);
        }
        main.registerWindow("TirVerif", [](MDITavo& m) { return new TirVerif(m); });
        main.Load(dir.path());
        main.showMaximized();
        main.M_StatVerif->trigger();
        QCoreApplication::processEvents();
        w = qobject_cast<TirVerif*>(main.openWindow("TirVerif"));
    }

    double search(int k)
    {
        w->Text2->setText(QString::number(k));
        w->Combo1->setCurrentIndex(w->Combo1->findText("Sorties"));
        w->Option2->setChecked(true);
        QElapsedTimer timer;
        timer.start();
        w->ChercheSorties->click();
        return timer.nsecsElapsed() / 1e9;
    }
};

void listingFigure(int draws, int k)
{
    const GroupCounts counts = countsOf(draws);
    const CountedTable& table = counts.table(k);
    std::vector<double> database, memory;
    int rows = 0;
    for (int run = 0; run < runs; ++run) {
        Window window([&counts](Database& db) { addGroupCounts(db, counts); });
        database.push_back(window.search(k));
        rows = window.w->Grille->rows() - 1;
        if (std::size_t(rows) != table.size() || window.w->Grille->textMatrix(rows, 0).isEmpty())
            std::fprintf(stderr, "the listing did not fill every row\n");
        memory.push_back(listInMemory(table, k));
    }
    bench::printFigure(QStringLiteral("groupeddraws_listing_groupe%1_%2").arg(k).arg(draws),
                       median(database), median(memory),
                       QStringLiteral("%1 rows through the window's fill loop").arg(rows));
}

void reportFigure(int count)
{
    // The first `count` triples of a 2,500-draw history, by key.
    const GroupCounts counts = countsOf(2500);
    std::vector<GroupRow> rows;
    for (const auto& [code, count] : counts.table(3))
        rows.push_back({GroupCounts::keyText(code, 3), count});
    std::sort(rows.begin(), rows.end(),
              [](const GroupRow& a, const GroupRow& b) { return a.Numeros < b.Numeros; });
    rows.resize(std::size_t(count));
    const auto fill = [&rows](Database& db) {
        Transaction transaction(db);
        QSqlQuery insert = db.prepare("INSERT INTO Groupe3 (Numeros, Sorties) VALUES (?, ?)");
        for (const GroupRow& row : rows)
            db.run(insert, {row.Numeros, row.Sorties});
        transaction.commit();
    };

    std::vector<double> database, memory;
    for (int run = 0; run < runs; ++run) {
        Window window(fill);
        window.search(3);
        const QString pdf = window.dir.filePath("rapport.pdf");
        window.main.printer().setOutputFileName(pdf);
        QElapsedTimer timer;
        timer.start();
        window.w->Imprimer->click();
        database.push_back(timer.nsecsElapsed() / 1e9);
        if (!QFile::exists(pdf))
            std::fprintf(stderr, "the report was not printed\n");

        timer.restart();
        const std::vector<PrintedPage> pages =
            layoutReport({"3", "18424", QString::number(count), "Sorties", false}, rows);
        memory.push_back(timer.nsecsElapsed() / 1e9);
        if (pages.size() < std::size_t(count / 63))
            std::fprintf(stderr, "the report's layout is short\n");
    }
    bench::printFigure(QStringLiteral("groupeddraws_report_%1").arg(count), median(database),
                       median(memory),
                       QStringLiteral("printed into a PDF file; memory: its pages laid out"));
}

// The quit command chosen while a long search or print runs: the time from the command to the
// end of the program's event loop, which the loop holds up until it gives control back.
void quitFigure(bool print)
{
    const GroupCounts counts = countsOf(30000);
    Window window([&counts](Database& db) { addGroupCounts(db, counts); });
    const QString pdf = window.dir.filePath("rapport.pdf");
    window.main.printer().setOutputFileName(pdf);
    if (print)
        window.search(4);
    QElapsedTimer sinceQuit;
    // The quit closes the working windows with the main window: what the search filled is
    // followed as it goes, since the grid is gone once the program has ended.
    int lastFilled = 0;
    const int rows = window.w->Grille->rows() - 1;
    QObject::connect(window.w->Grille->gridModel(), &QAbstractItemModel::dataChanged,
                     [&lastFilled](const QModelIndex& topLeft) {
                         lastFilled = std::max(lastFilled, topLeft.row() + 1);
                     });
    QTimer::singleShot(0, [&window, print] {
        if (print)
            window.w->Imprimer->click();
        else
            window.search(4);
    });
    QTimer::singleShot(200, [&window, &sinceQuit] {
        sinceQuit.start();
        window.main.M_FichierQuitter->trigger();
    });
    // Never waits for ever, should the loop not stop.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    const bool ended = QCoreApplication::exec() == 0;
    const double seconds = sinceQuit.nsecsElapsed() / 1e9;
    const bool searchEnded = window.w ? !window.w->Grille->textMatrix(rows, 0).isEmpty()
                                      : lastFilled >= rows && rows > 0;
    const QString stopped =
        print ? (QFile::exists(pdf) ? "a report was written" : "no report written")
              : (searchEnded ? "the search had ended" : "the search stopped before its end");
    bench::printLine(QStringLiteral("groupeddraws_quit_during_%1 %2 s (%3, %4)")
                         .arg(print ? "print" : "search")
                         .arg(seconds, 0, 'f', 4)
                         .arg(ended ? "the event loop ended" : "the event loop did not end")
                         .arg(stopped));
}

TAVO_BENCH(40, "groupeddraws_listing_groupe3_2500", [] { listingFigure(2500, 3); })
TAVO_BENCH(41, "groupeddraws_listing_groupe4_30000", [] { listingFigure(30000, 4); })
// A longer history, for the largest table a grid may be sized to: about 130,000 rows.
TAVO_BENCH(42, "groupeddraws_listing_groupe4_40000", [] { listingFigure(40000, 4); })
TAVO_BENCH(43, "groupeddraws_report_10000", [] { reportFigure(10000); })
TAVO_BENCH(44, "groupeddraws_quit_during_search", [] { quitFigure(false); })
TAVO_BENCH(45, "groupeddraws_quit_during_print", [] { quitFigure(true); })

} // namespace
