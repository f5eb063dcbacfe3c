// The figures of the history view: the history rows, the count of every main and chance number
// over the whole history, their rates, and the texts of the view's four lists.
#pragma once

#include "core/taskhost.h"
#include "database/database.h"
#include "database/module1.h"
#include "database/statistics.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tavo {

// The most draws the view reads: the progress maximum, one more than the draws, must stay a
// 16-bit count.
constexpr int maximumHistoryDraws = 32766;

// Counts of the chance numbers 1 to 10 (entry 0 unused). A chance number never drawn has no count,
// which is not the same as 0: its cell stays empty.
using CompteChance = std::array<std::optional<qint16>, 11>;

struct HistoryReading {
    std::vector<QStringList> rows; // one per draw, oldest first: long date, then the six numbers
    CompteChance chance;
};

// Reads every draw in date order and counts: six raises of StatNumeros per draw (the chance
// number also counts for the main number of the same value) and one of the chance count. Makes
// StatNumeros anew with entries 0 to 49 and sets NbTirages to the number of draws before it
// counts; shows the progress "Lecture de la base de données" on the host and steps it once per
// draw. Throws OverflowError when the history holds more than maximumHistoryDraws draws (before
// anything is changed or shown), and when a count passes 32767.
HistoryReading LectureBase(Database& db, qint16& NbTirages, StatTable& StatNumeros, TaskHost& host);

// "  Nombre de tirages :  " + the signed text of the count + "  ".
QString countText(qint16 NbTirages);

// A rate text read back in the user's locale; a text that does not read back (the separator
// alone) gives 0.
double readRate(const QString& rateText);

// A count as a percentage of the draws; 0 when there is no draw, never a division by zero.
double ratePercent(int count, qint16 NbTirages);

// Sets Numero = n and Reussite = the rate of n rounded to one decimal through its rate text, for
// n from 1 to 49, and returns the rows of the number list: number, count, rounded rate.
std::vector<QStringList> CalculeTaux(StatTable& StatNumeros, qint16 NbTirages);

// The rows of entries 1 to 49 in their present order: number, count, rounded rate.
std::vector<QStringList> statRows(const StatTable& StatNumeros);

// The rows of the chance list: number, count (empty without one), rate text "##.#".
std::vector<QStringList> chanceRows(const CompteChance& chance, qint16 NbTirages);

// Everything the view shows, in the order the load computes it.
struct HistoryView {
    QString countText;
    std::vector<QStringList> history;    // Liste3
    std::vector<QStringList> byNumber;   // Liste1
    std::vector<QStringList> byRate;     // Liste2
    std::vector<QStringList> chanceList; // Liste4
};

// The whole load: LectureBase, which also sets module.NbTirages, the count text, CalculeTaux,
// the progress closed, TriReussite over StatNumeros, and the rows of the rate and chance lists.
// With no draw stored the lists are empty and the count is 0. Lets Cancelled and errors through:
// the caller closes the progress and restores the pointer.
HistoryView ChargeBase(Module1& module, TaskHost& host);

} // namespace tavo
