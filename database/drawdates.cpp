// The dates of the stored draws; see drawdates.h.
#include "database/drawdates.h"

#include "database/draws.h"
#include "database/statement.h"

namespace tavo {

namespace {

const char* const datesInOrder = "SELECT DateTirage FROM Sorties ORDER BY DateTirage, rowid";

// A text that is no date comes back as an invalid QDate, not as an error, and drawDates() keeps it
// in its list.
QDate readDate(const Statement& rows)
{
    int size = 0;
    const char* text = rows.text(0, &size);
    return storedDate(text, size);
}

} // namespace

std::vector<QDate> drawDates(Database& db)
{
    Statement rows(db, datesInOrder);
    std::vector<QDate> dates;
    while (rows.next())
        dates.push_back(readDate(rows));
    return dates;
}

std::optional<QDate> firstDrawDate(Database& db)
{
    // Must keep the ordering of datesInOrder, so that the result equals the first element of
    // drawDates().
    Statement rows(db, "SELECT DateTirage FROM Sorties ORDER BY DateTirage, rowid LIMIT 1");
    if (!rows.next())
        return std::nullopt;
    return readDate(rows);
}

} // namespace tavo
