// The affine numbers: which numbers came out in the same draws as one to three chosen numbers, and
// how often, as rates of all stored draws.
#pragma once

#include "database/draws.h"
#include "database/statistics.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace tavo {

class Database;

// The message of a search over an empty history, which has nothing to count.
QString nothingToSearchText();

// The chosen numbers in slot order: the whole value of each slot that is not empty.
std::vector<int> chosenNumbers(const QStringList& slotTexts);

// A rate text read back as a number in the user's locale; the separator alone, which reads as
// no number, gives 0.
double rateValue(const QString& rateText);

// Fills StatNumeros entries 1 to 49 with each number, the count of the draws holding every chosen
// number in which it came out beside them (over the six values of a draw, the chance number
// included), and that count as a percentage of all draws rounded to two decimals; orders them
// with TriReussite and sets NbTirages to the number of draws. Returns false, having changed
// nothing, when there is no draw. Throws OverflowError when the draws or a count pass the 16-bit
// range.
bool CompteAffines(const std::vector<int>& Choix, const std::vector<Draw>& draws,
                   StatTable& StatNumeros, qint16& NbTirages);

// The same over the whole history of the database; the draws without the first chosen number,
// which add nothing, stay in the database.
bool CompteAffines(const std::vector<int>& Choix, Database& db, StatTable& StatNumeros,
                   qint16& NbTirages);

// The grid rows of entries 1 to 49 in their order: number, count and rate as plain texts.
QList<QStringList> affineRows(const StatTable& StatNumeros);

} // namespace tavo
