/*
 * Counts how often each number came out in a list of draws and picks five main numbers and a
 * chance number from those counts. A generation first rebuilds both tables, computes the rates and
 * sorts by them, then applies the chosen method to the sorted ranks. The tables belong to the
 * caller and are changed in place. Before the sort an index is a number, after it a rank, so the
 * order of the steps matters. An empty selection, or a search for undrawn numbers that finds none,
 * ends in a message instead of a proposition.
 */
#include "selection/historyselection.h"

#include "core/errors.h"
#include "core/textforms.h"

#include <limits>

namespace tavo {

namespace {

constexpr qint16 mainCount = 49;
constexpr qint16 chanceCount = 10;

void recreate(StatTable& table, int count)
{
    // One entry more than the count leaves index 0 unused, so number 49 is at index 49. Earlier
    // counts are dropped.
    table.assign(count + 1, StatNumero{});
    for (int i = 1; i <= count; ++i)
        table[i].Numero = i;
}

void addOne(StatNumero& entry)
{
    // Sorties is 16 bits wide, so the check comes before the increment: at 32767 the count stops
    // with an error instead of overflowing.
    if (entry.Sorties == std::numeric_limits<qint16>::max())
        throw OverflowError(QStringLiteral("Le numéro %1 sort plus de %2 fois dans la sélection : "
                                           "Tavo ne peut pas compter davantage.")
                                .arg(entry.Numero)
                                .arg(std::numeric_limits<qint16>::max()));
    ++entry.Sorties;
}

// A rate over no draw at all is 0, never a division by zero.
void setRates(StatTable& table, int count, qint32 draws)
{
    // A number drawn 6 times in 40 draws gets 6 / 40 * 100 = 15.
    for (int i = 1; i <= count; ++i)
        table[i].Reussite = draws == 0 ? 0.0 : double(table[i].Sorties) / draws * 100;
}

PropositionRow rowOf(const StatNumero& entry)
{
    return {plainText(entry.Numero), plainText(entry.Sorties), rateText2(entry.Reussite)};
}

// The numbers are read back from the row texts, so the combined text and the detail rows cannot
// differ.
Proposition proposition(std::vector<PropositionRow> mainRows, const PropositionRow& chanceRow)
{
    std::vector<int> numbers;
    for (const PropositionRow& row : mainRows)
        numbers.push_back(int(leadingValue(row.numero)));
    Proposition result;
    result.mainRows = std::move(mainRows);
    result.chanceRow = chanceRow;
    result.numbersText = TexteNumeros(numbers);
    result.chanceText = chanceRow.numero;
    return result;
}

// Scans from the last rank down and keeps up to five main numbers with a count of 0. Fewer than
// five are accepted, but with no main number or no chance number left undrawn there is no
// proposition.
std::optional<Proposition> neverDrawn(const StatTable& StatNumeros, const StatTable& StatChance)
{
    std::vector<PropositionRow> mainRows;
    for (int rank = mainCount; rank >= 1 && mainRows.size() < 5; --rank) {
        if (StatNumeros[rank].Sorties == 0)
            mainRows.push_back(
                {plainText(StatNumeros[rank].Numero), QStringLiteral("0"), QStringLiteral("0")});
    }
    const StatNumero* chance = nullptr;
    for (int rank = chanceCount; rank >= 1 && !chance; --rank) {
        if (StatChance[rank].Sorties == 0)
            chance = &StatChance[rank];
    }
    if (mainRows.empty() || !chance)
        return std::nullopt;
    return proposition(std::move(mainRows),
                       {plainText(chance->Numero), QStringLiteral("0"), rateText2(0)});
}

// Ranks 1 to 10 weigh 20, ranks 11 to 39 weigh 50 and ranks 40 to 49 weigh 80, which helps the
// rarer numbers rise.
double weightOfRank(int rank)
{
    if (rank <= 10)
        return 20;
    if (rank <= 39)
        return 50;
    return 80;
}

Proposition weighted(StatTable& StatNumeros, const StatTable& StatChance, qint32 NbTiragesSelection,
                     const RandomReal& random)
{
    for (int rank = 1; rank <= mainCount; ++rank)
        StatNumeros[rank].Reussite *= weightOfRank(rank);
    // All the weights are applied before this second sort, because they depend on the first
    // ranking. A rate of 15 at rank 5 becomes 300, while 11 at rank 20 becomes 550 and overtakes
    // it.
    TriReussite(mainCount, StatNumeros);
    std::vector<PropositionRow> mainRows;
    for (int rank = 1; rank <= 5; ++rank) {
        StatNumero& entry = StatNumeros[rank];
        // The weighted value is no percentage, so the true rate is computed again for the five
        // rows shown. The other entries keep their weighted rates until CompteSelection rebuilds
        // the table.
        entry.Reussite =
            NbTiragesSelection == 0 ? 0.0 : 100 * (double(entry.Sorties) / NbTiragesSelection);
        mainRows.push_back(rowOf(entry));
    }
    // x is a rank in the sorted chance table, not the chance number itself; the row found there
    // gives the number.
    const int x = drawnNumber(nextReal(random), chanceCount);
    return proposition(std::move(mainRows), rowOf(StatChance[x]));
}

} // namespace

qint32 CompteSelection(const std::vector<Draw>& TirSelection, StatTable& StatNumeros,
                       StatTable& StatChance)
{
    recreate(StatNumeros, mainCount);
    recreate(StatChance, chanceCount);
    qint32 read = 0;
    for (const Draw& draw : TirSelection) {
        // The numbers of the draw serve as indexes below, so they are checked first: 50 would lie
        // past the end of StatNumeros. An invalid draw stops the count and leaves the tables
        // partly filled and unsorted.
        if (!isValidDraw(draw.numeros, draw.NumeroChance))
            throw DataError(QStringLiteral("Le tirage du %1 ne contient pas cinq numéros "
                                           "différents de 1 à 49 et un numéro chance de 1 à 10 : "
                                           "corrigez-le avant de générer des numéros.")
                                .arg(longDate(draw.DateTirage)));
        addOne(StatChance[draw.NumeroChance]);
        for (int n : draw.numeros)
            addOne(StatNumeros[n]);
        ++read;
    }
    setRates(StatNumeros, mainCount, read);
    // Sorting moves the entries, so it must follow all the counting and the rates.
    TriReussite(mainCount, StatNumeros);
    setRates(StatChance, chanceCount, read);
    TriReussite(chanceCount, StatChance);
    return read;
}

std::optional<Proposition> ChoisitNumeros(qint16 method, StatTable& StatNumeros,
                                          const StatTable& StatChance, qint32 NbTiragesSelection,
                                          const RandomReal& random)
{
    // The methods read fixed ranks up to 49 and 10, so tables without 50 and 11 entries are
    // refused before any access.
    if (StatNumeros.size() != std::size_t(mainCount + 1) ||
        StatChance.size() != std::size_t(chanceCount + 1))
        throw Error(QStringLiteral("Les tables de statistiques ne sont pas remplies."));
    switch (method) {
    case Chauds:
        return proposition({rowOf(StatNumeros[1]), rowOf(StatNumeros[2]), rowOf(StatNumeros[3]),
                            rowOf(StatNumeros[4]), rowOf(StatNumeros[5])},
                           rowOf(StatChance[1]));
    case Froids:
        // The five last ranks, starting from the very last.
        return proposition({rowOf(StatNumeros[49]), rowOf(StatNumeros[48]), rowOf(StatNumeros[47]),
                            rowOf(StatNumeros[46]), rowOf(StatNumeros[45])},
                           rowOf(StatChance[10]));
    case SansReus:
        return neverDrawn(StatNumeros, StatChance);
    case JePense:
        return weighted(StatNumeros, StatChance, NbTiragesSelection, random);
    default:
        throw Error(QStringLiteral("Méthode de sélection inconnue : %1.").arg(method));
    }
}

QString TexteNumeros(const std::vector<int>& numbers)
{
    QString text;
    for (int n : numbers) {
        // The first character of signedText, the place of the sign, is dropped and single digits
        // are padded to two places: 7, 12 and 30 give " 7, 12, 30" once the last separator is cut.
        QString digits = signedText(n).mid(1);
        if (digits.size() == 1)
            digits.prepend(QLatin1Char(' '));
        text += digits + QStringLiteral(", ");
    }
    text.chop(2);
    return text;
}

QString neverDrawnMessage(const QString& dateListText)
{
    return QStringLiteral("Depuis le ") + dateListText +
           QStringLiteral(", ou bien tous les numéros\n\rou bien les numéros de la chance\n\rsont "
                          "sortis au moins 1 fois\n\r");
}

QString noDrawMessage()
{
    return QStringLiteral("Aucun tirage n'est sélectionné : il n'y a pas de numéros à choisir.");
}

SelectionOutcome GenereSelection(qint16 method, const std::vector<Draw>& TirSelection,
                                 StatTable& StatNumeros, StatTable& StatChance,
                                 const RandomReal& random, const QString& dateListText)
{
    const qint32 NbTiragesSelection = CompteSelection(TirSelection, StatNumeros, StatChance);
    // Without draws all the rates are 0 and the ranks mean nothing, so no method is run.
    if (NbTiragesSelection == 0)
        return {std::nullopt, noDrawMessage()};
    std::optional<Proposition> proposal =
        ChoisitNumeros(method, StatNumeros, StatChance, NbTiragesSelection, random);
    if (!proposal)
        return {std::nullopt, neverDrawnMessage(dateListText)};
    return {std::move(proposal), QString()};
}

} // namespace tavo
