// The comparison of a picked draw with the listed preferred combinations, position by position.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tavo {

// The report of the comparison of the six slot texts (five main numbers in slot order, then the
// chance number) with each row of six cell texts. A cell succeeds when it is not empty and equals
// the slot of its own column exactly. Lists each row with a success, in row order, or says that
// there is none; lines end with a line feed then a carriage return.
QString CompareTirage(const QStringList& slotTexts, const std::vector<QStringList>& rows);

} // namespace tavo
