// Rebuilds the draw table and the group tables from the staging table Tavo.
#pragma once

#include "core/taskhost.h"
#include "database/database.h"
#include "database/draws.h"

namespace tavo {

// The staged draws at most: the progress maximum, one more than the count, is a 16-bit number.
constexpr qint64 maximumStagedDraws = 32766;

// The draw of one staging row, from the text of date_de_tirage (yyyymmdd), boule_1 to boule_5
// and numero_chance. Throws DataError, naming the row by its position from 1, when the date is
// not a valid date, a number is not a whole number, or the numbers do not make a draw.
Draw stagedDraw(int position, const QString& date, const std::array<QString, 5>& boules,
                const QString& chance);

// Copies every staging row into Sorties, in staging order, then compiles every row of Sorties into
// the group tables in date order, adding to what they hold. All of it runs in one transaction:
// on any failure nothing is changed, the progress display is closed, the default pointer returns
// and the error is raised to the caller. An empty staging table raises before anything is shown.
void PrepareBase(Database& db, TaskHost& host);

} // namespace tavo
