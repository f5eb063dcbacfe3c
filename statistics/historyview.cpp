/*
 * Turns the stored draws into counts, rates and the cell texts of four lists. ChargeBase drives
 * the load: LectureBase fills the shared StatNumeros and the chance counts in one pass, and
 * CalculeTaux adds the rates while entry n still stands for number n. Only then does the same
 * table go to TriReussite, whose order the list by rate takes. Too long a history, a count too
 * large or a number out of range ends the load with an exception.
 */
#include "statistics/historyview.h"

#include "core/errors.h"
#include "core/textforms.h"
#include "database/draws.h"

#include <QLocale>

#include <limits>

namespace tavo {

namespace {

// Tests the count while it is still an int, since 32768 does not fit in a qint16. The limit on
// draws does not make this needless: a number from 1 to 10 can count twice in one draw, so 32766
// draws could give it 65532.
qint16 checkedCount(int count, const QString& what)
{
    if (count > std::numeric_limits<qint16>::max())
        throw OverflowError(
            QStringLiteral("%1 est sorti %2 fois : la visualisation de la base ne peut compter "
                           "que %3 sorties au plus.")
                .arg(what)
                .arg(count)
                .arg(std::numeric_limits<qint16>::max()));
    return qint16(count);
}

QStringList historyRow(const Draw& draw)
{
    QStringList row;
    row.reserve(7);
    row << longDate(draw.DateTirage);
    for (int n : draw.numeros)
        row << plainText(double(n));
    row << plainText(double(draw.NumeroChance));
    return row;
}

// A stored number outside its range would count into no entry: the row is named instead.
void checkRanges(const Draw& draw)
{
    bool valid = draw.NumeroChance >= 1 && draw.NumeroChance <= 10;
    for (int n : draw.numeros)
        valid = valid && n >= 1 && n <= 49;
    if (!valid)
        throw DataError(QStringLiteral("Le tirage du %1 contient un numéro hors des limites "
                                       "(1 à 49, et 1 à 10 pour le numéro chance).")
                            .arg(longDate(draw.DateTirage)));
}

} // namespace

HistoryReading LectureBase(Database& db, qint16& NbTirages, StatTable& StatNumeros, TaskHost& host)
{
    // The history is read whole once; the loop then only counts and lays out texts.
    const std::vector<Draw> draws = drawsInDateOrder(db);
    // Comes before the narrowing to qint16 below: 32766 draws give a progress maximum of 32767,
    // the last value the type holds.
    if (draws.size() > std::size_t(maximumHistoryDraws))
        throw OverflowError(QStringLiteral("La base de données contient %1 tirages : la "
                                           "visualisation de la base ne peut en lire que %2 au "
                                           "plus.")
                                .arg(draws.size())
                                .arg(maximumHistoryDraws));

    StatNumeros.assign(50, StatNumero());
    NbTirages = qint16(draws.size());
    host.Depart(QStringLiteral("Lecture de la base de données"), qint16(NbTirages + 1), 1);

    HistoryReading reading;
    reading.rows.reserve(draws.size());
    // The counts gather in local arrays and reach StatNumeros only after the loop. An exception on
    // the way leaves the table with fresh entries, but NbTirages already set.
    std::array<int, 50> counts{};
    std::array<int, 11> chance{};
    std::array<bool, 11> chanceDrawn{};
    for (const Draw& draw : draws) {
        // Must precede the counting, which uses the stored values as indexes into arrays of 50 and
        // 11 entries.
        checkRanges(draw);
        reading.rows.push_back(historyRow(draw));
        for (int n : draw.numeros)
            ++counts[n];
        // A draw of 3, 7, 12, 25, 40 with chance number 7 raises counts[7] twice and chance[7]
        // once.
        ++counts[draw.NumeroChance];
        ++chance[draw.NumeroChance];
        chanceDrawn[draw.NumeroChance] = true;
        host.Increment();
    }

    for (int n = 1; n <= 49; ++n)
        StatNumeros[n].Sorties = checkedCount(counts[n], QStringLiteral("Le numéro %1").arg(n));
    for (int j = 1; j <= 10; ++j) {
        if (chanceDrawn[j])
            reading.chance[j] =
                checkedCount(chance[j], QStringLiteral("Le numéro chance %1").arg(j));
    }
    return reading;
}

QString countText(qint16 NbTirages)
{
    return QStringLiteral("  Nombre de tirages :  ") + signedText(NbTirages) + QStringLiteral("  ");
}

double readRate(const QString& rateText)
{
    bool ok = false;
    const double value = QLocale().toDouble(rateText, &ok);
    return ok ? value : 0.0;
}

double ratePercent(int count, qint16 NbTirages)
{
    // The cast comes first so that the division keeps its fraction: 12 of 80 gives 15, where whole
    // numbers would give 0.
    return NbTirages > 0 ? double(count) / NbTirages * 100 : 0.0;
}

// Expects entry n to hold the count of number n, as LectureBase leaves it. On a reordered table it
// would put the wrong Numero beside a count.
std::vector<QStringList> CalculeTaux(StatTable& StatNumeros, qint16 NbTirages)
{
    for (int n = 1; n <= 49; ++n) {
        StatNumero& entry = StatNumeros[n];
        entry.Numero = n;
        const double rate = ratePercent(entry.Sorties, NbTirages);
        // Going through the text makes the stored rate equal to the one shown: 7 of 60 draws is
        // 11.666..., kept as 11.7.
        entry.Reussite = rate == 0 ? 0.0 : readRate(rateText1(rate));
    }
    return statRows(StatNumeros);
}

// Takes the number from Numero and not from the position, so the same code serves the table before
// and after TriReussite.
std::vector<QStringList> statRows(const StatTable& StatNumeros)
{
    std::vector<QStringList> rows;
    rows.reserve(49);
    for (int i = 1; i <= 49; ++i) {
        const StatNumero& entry = StatNumeros[i];
        rows.push_back(
            {plainText(entry.Numero), plainText(double(entry.Sorties)), plainText(entry.Reussite)});
    }
    return rows;
}

std::vector<QStringList> chanceRows(const CompteChance& chance, qint16 NbTirages)
{
    std::vector<QStringList> rows;
    rows.reserve(10);
    for (int j = 1; j <= 10; ++j) {
        const std::optional<qint16>& count = chance[j];
        // A number never drawn has an empty count cell but still gets a rate text, worked out from
        // 0.
        rows.push_back({plainText(double(j)), count ? plainText(double(*count)) : QString(),
                        rateText1(ratePercent(count.value_or(0), NbTirages))});
    }
    return rows;
}

HistoryView ChargeBase(Module1& module, TaskHost& host)
{
    HistoryReading reading =
        LectureBase(*module.BaseDonnees, module.NbTirages, module.StatNumeros, host);
    const qint16 draws = module.NbTirages;

    HistoryView view;
    view.countText = countText(draws);
    // Only the rows are moved out; reading.chance is still needed for the chance list.
    view.history = std::move(reading.rows);
    // These rows are taken before TriReussite, which works on the same table in place.
    std::vector<QStringList> byNumber = CalculeTaux(module.StatNumeros, draws);
    host.closeProgress();

    TriReussite(49, module.StatNumeros);
    // Without a draw there is nothing to list, only a count of 0.
    if (draws > 0) {
        view.byNumber = std::move(byNumber);
        view.byRate = statRows(module.StatNumeros);
        view.chanceList = chanceRows(reading.chance, draws);
    }
    return view;
}

} // namespace tavo
