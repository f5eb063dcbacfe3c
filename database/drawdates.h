// The dates of the stored draws alone, for the windows that list them: read without the numbers.
#pragma once

#include "database/database.h"

#include <QDate>

#include <optional>
#include <vector>

namespace tavo {

// The date of every row of Sorties, in date order and, within a date, in the order stored: a date
// holding two draws stands twice. Throws DatabaseError when the read fails.
std::vector<QDate> drawDates(Database& db);

// The date of the first row in that order; none when Sorties is empty.
std::optional<QDate> firstDrawDate(Database& db);

} // namespace tavo
