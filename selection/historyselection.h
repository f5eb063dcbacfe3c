// The selection from the history: counts and rates of the numbers over the draws since a start
// date, the four methods that propose a combination from them, and the texts the window shows.
#pragma once

#include "database/draws.h"
#include "database/statistics.h"
#include "selection/randomreal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tavo {

// TypeTirage of the selection window.
enum MethodeTirage : qint16 {
    AucuneMethode = 0,
    Chauds = 1,
    Froids = 2,
    SansReus = 3,
    JePense = 4
};

// One row of the details: the number, its count and its rate, as the labels show them.
struct PropositionRow {
    QString numero;
    QString sorties;
    QString reussite;

    bool operator==(const PropositionRow& other) const
    {
        return numero == other.numero && sorties == other.sorties && reussite == other.reussite;
    }
};

// A proposed combination, in display order.
struct Proposition {
    std::vector<PropositionRow> mainRows; // five, or one to five for SansReus
    PropositionRow chanceRow;
    QString numbersText; // TexteNumeros of the main rows' numbers
    QString chanceText;  // the chance row's number text
};

// Recreates both tables (entry i holds number i, every other field 0), counts each drawn value of
// the selection once per draw, turns the counts into rates over the selection and orders both
// tables by rate. Returns the number of draws read. An empty selection leaves every rate at 0.
// Throws DataError for a draw whose numbers lie outside their ranges, and OverflowError when a
// count no longer fits 16 bits.
qint32 CompteSelection(const std::vector<Draw>& TirSelection, StatTable& StatNumeros,
                       StatTable& StatChance);

// The proposal of a method (Chauds to JePense) from the two tables as CompteSelection left them.
// Empty only for SansReus when no main number or no chance number was never drawn. JePense
// reweights and reorders StatNumeros and takes exactly one value from `random`; the other methods
// take none. Throws Error for a method outside 1 to 4.
std::optional<Proposition> ChoisitNumeros(qint16 method, StatTable& StatNumeros,
                                          const StatTable& StatChance, qint32 NbTiragesSelection,
                                          const RandomReal& random);

// " 7, 23, 41,  3, 12": two characters a number, ", " between them, in the order given.
QString TexteNumeros(const std::vector<int>& numbers);

// The notice of SansReus when nothing qualifies; it quotes the date list's text as it reads.
QString neverDrawnMessage(const QString& dateListText);

// The notice of a generation over a selection that holds no draw.
QString noDrawMessage();

// What one click on Generer shows: a proposal, or a notice (information icon) and no label change.
struct SelectionOutcome {
    std::optional<Proposition> proposition;
    QString message;
};

// CompteSelection then ChoisitNumeros for a chosen method (1 to 4), over the selection, in the
// shared tables. An empty selection gives noDrawMessage() without touching the random source.
SelectionOutcome GenereSelection(qint16 method, const std::vector<Draw>& TirSelection,
                                 StatTable& StatNumeros, StatTable& StatChance,
                                 const RandomReal& random, const QString& dateListText);

} // namespace tavo
