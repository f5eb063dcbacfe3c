// The selection figures: each method of the selection from the history over 30,000 draws with its
// query, and each random generation mode over 100,000 calls.
#include "bench/bench.h"
#include "core/random.h"
#include "database/database.h"
#include "database/draws.h"
#include "database/module1.h"
#include "selection/AleaBase.h"
#include "selection/historyselection.h"
#include "selection/randomgeneration.h"
#include "tests/fixtures/resultsfile.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tavo;

namespace {

using bench::median;
using bench::runs;

// Times the selection from the history and the random generation, each next to a plain in-memory
// computation that serves as its yardstick. For the history, a temporary database is filled once
// and shared by the four methods; each run times the query with the selection, then the same
// counting over the draws kept in memory, and the medians are printed. For the generation, no
// database is involved: a mode and a bare draw each run 100,000 times from sources seeded alike,
// and the cost per call and their ratio are printed. The TAVO_BENCH entries at the end choose the
// cases.
constexpr int historySize = 30000;

std::vector<Draw> generatedDraws()
{
    std::vector<Draw> draws;
    for (const fixtures::ResultLine& line : fixtures::generateResults(historySize, 20240305)) {
        Draw draw;
        draw.DateTirage = QDate::fromString(line[2], "yyyyMMdd");
        // Fields 4 to 8 of a result line hold the five numbers and field 9 the chance number, so i
        // = 2 reads line[6].
        for (int i = 0; i < 5; ++i)
            draw.numeros[i] = line[4 + i].toInt();
        draw.NumeroChance = line[9].toInt();
        draws.push_back(draw);
    }
    return draws;
}

// A database in its own folder holding the draws in Sorties.
struct History {
    // Members are destroyed in reverse order, so the module releases its database before the
    // folder that holds the file is removed.
    QTemporaryDir dir;
    Module1 module;
    std::vector<Draw> draws;

    History()
        : draws(generatedDraws())
    {
        module.BaseDonnees = std::make_unique<Database>(dir.filePath("Tavo.Mdb"));
        // One transaction spans all the appends; the commit must follow the last of them for the
        // whole history to be stored.
        Transaction transaction(*module.BaseDonnees);
        DrawWriter writer(*module.BaseDonnees);
        for (const Draw& draw : draws)
            writer.append(draw);
        transaction.commit();
        // A fixed seed makes the random source give the same sequence each time a History is
        // built.
        module.Aleatoire.seed(1);
    }

    // Scans for the earliest date, so the draws need not be in date order. The result of the
    // search is dereferenced directly, which requires at least one draw.
    QDate firstDate() const
    {
        return std::min_element(
                   draws.begin(), draws.end(),
                   [](const Draw& a, const Draw& b) { return a.DateTirage < b.DateTirage; })
            ->DateTirage;
    }
};

// The same counting in memory: a hash map of counts over draws already read, and the five best.
double countInMemory(const std::vector<Draw>& draws)
{
    QElapsedTimer timer;
    timer.start();
    QHash<int, int> main;
    QHash<int, int> chance;
    for (const Draw& draw : draws) {
        for (int n : draw.numeros)
            ++main[n];
        ++chance[draw.NumeroChance];
    }
    // A hash cannot be sorted in place, so its number and count pairs are copied to a vector. The
    // partial sort then orders only the five highest counts and needs at least five distinct
    // numbers.
    std::vector<std::pair<int, int>> ranked(main.keyValueBegin(), main.keyValueEnd());
    std::partial_sort(ranked.begin(), ranked.begin() + 5, ranked.end(),
                      [](const auto& a, const auto& b) { return a.second > b.second; });
    const double seconds = timer.nsecsElapsed() / 1e9;
    // Checked after the time is taken, so it costs the figure nothing. A history this long is
    // expected to contain all 49 numbers and all 10 chance numbers; a miss is reported on stderr
    // and the time is still returned.
    if (ranked.size() != 49 || chance.size() != 10)
        std::fprintf(stderr, "the counts in memory miss numbers\n");
    return seconds;
}

// Both timings are taken in each run, so each median covers the same number of runs. The random
// source is not reseeded between runs or methods, so later ones continue its sequence.
void methodFigure(History& h, qint16 method, const char* name)
{
    const QDate start = h.firstDate();
    std::vector<double> database, memory;
    QString shown;
    for (int run = 0; run < runs; ++run) {
        database.push_back(bench::timeOnce([&] {
            const std::vector<Draw> selection = drawsSince(*h.module.BaseDonnees, start);
            const SelectionOutcome outcome =
                GenereSelection(method, selection, h.module.StatNumeros, h.module.StatChance,
                                fromSource(h.module.Aleatoire), QString());
            // Without a proposition the outcome's message is kept instead; the printed note shows
            // the text of the last run.
            shown = outcome.proposition ? outcome.proposition->numbersText : outcome.message;
        }));
        memory.push_back(countInMemory(h.draws));
    }
    bench::printFigure(QStringLiteral("selection_%1_30000").arg(name), median(database),
                       median(memory),
                       QStringLiteral("target 0.045 s, query included: ") +
                           shown.left(40).replace(QStringLiteral("\n\r"), QStringLiteral(" ")));
}

// A plain draw of five distinct numbers and a chance number from the same source, without any
// rule of a mode: what every mode costs at least.
void plainDraw(RandomSource& source)
{
    std::array<int, 5> numbers{};
    int filled = 0;
    while (filled < 5) {
        const int n = drawnNumber(source.next(), 49);
        // Only the first filled entries are searched, so the zeros not yet overwritten play no
        // part. After 7 and 12, another 7 is found, filled stays at 2 and the loop draws again.
        if (std::find(numbers.begin(), numbers.begin() + filled, n) == numbers.begin() + filled)
            numbers[filled++] = n;
    }
    // The volatile store keeps the compiler from dropping the chance number, which nothing reads.
    volatile int chance = drawnNumber(source.next(), 10);
    (void)chance;
}

void generationFigure(const QString& name, qint16 mode, const QString& count, int zone,
                      const QStringList& favourites)
{
    constexpr int calls = 100000;
    RandomSource source;
    source.seed(20240305);
    const RandomReal random = fromSource(source);
    int mostDraws = 0;
    const double seconds = bench::timeOnce([&] {
        for (int call = 0; call < calls; ++call) {
            const Combinaison result = GenereCombinaison(mode, count, zone, favourites, random);
            mostDraws = std::max(mostDraws, result.draws);
        }
    });
    // A second source with the same seed gives the bare draws the same starting sequence as the
    // mode.
    RandomSource plain;
    plain.seed(20240305);
    const double memory = bench::timeOnce([&] {
        for (int call = 0; call < calls; ++call)
            plainDraw(plain);
    });
    // Seconds for all calls become microseconds for one: 0.05 s over 100,000 calls gives 0.5.
    const double perCall = seconds / calls * 1e6;
    const double memoryPerCall = memory / calls * 1e6;
    bench::printLine(QStringLiteral("generation_%1 %2 us/call memory %3 us/call ratio %4 (most "
                                    "draws in one call: %5, %6 calls)")
                         .arg(name)
                         .arg(perCall, 0, 'f', 3)
                         .arg(memoryPerCall, 0, 'f', 3)
                         .arg(memoryPerCall > 0 ? perCall / memoryPerCall : 0.0, 0, 'f', 1)
                         .arg(mostDraws)
                         .arg(calls));
}

const QStringList noFavourites = {"", "", "", "", ""};

TAVO_BENCH(40, "selection_history", [] {
    History h;
    methodFigure(h, Chauds, "Chauds");
    methodFigure(h, Froids, "Froids");
    methodFigure(h, SansReus, "SansReus");
    methodFigure(h, JePense, "JePense");
})
TAVO_BENCH(45, "generation_Tous", [] { generationFigure("Tous", Tous, "", noZone, noFavourites); })
TAVO_BENCH(46, "generation_Pairs", [] {
    generationFigure("Pairs_3", Pairs, "3", noZone, noFavourites);
    generationFigure("Pairs_5", Pairs, "5", noZone, noFavourites);
})
TAVO_BENCH(47, "generation_Impairs", [] {
    generationFigure("Impairs_3", Impairs, "3", noZone, noFavourites);
    generationFigure("Impairs_5", Impairs, "5", noZone, noFavourites);
})
TAVO_BENCH(48, "generation_Zone", [] {
    for (int zone = 1; zone <= 3; ++zone)
        generationFigure(QStringLiteral("Zone_%1").arg(zone), Zone, "", zone, noFavourites);
})
TAVO_BENCH(49, "generation_Predefinis", [] {
    // The two favourites sit in separate slots, the larger first, with blanks around them; the
    // next case leaves all five slots blank.
    generationFigure("Predefinis_2", Predefinis, "", noZone, {"", "13", "", "", "2"});
    generationFigure("Predefinis_0", Predefinis, "", noZone, noFavourites);
})

} // namespace
