// The dates of the stored draws; see drawdates.h.
#include "database/drawdates.h"

#include "database/statement.h"

namespace tavo {

namespace {

const char* const datesInOrder = "SELECT DateTirage FROM Sorties ORDER BY DateTirage, rowid";

int digits(const char* text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return 0; // no year, month or day is 0: the date is refused
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// A stored date is written yyyy-MM-dd and read from its bytes; any other text goes through the
// general parse, as every read of Sorties does.
QDate readDate(const Statement& rows)
{
    int size = 0;
    const char* text = rows.text(0, &size);
    if (text && size == 10 && text[4] == '-' && text[7] == '-') {
        const QDate date(digits(text, 4), digits(text + 5, 2), digits(text + 8, 2));
        if (date.isValid())
            return date;
    }
    return QDate::fromString(QString::fromUtf8(text, size), Qt::ISODate);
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
    Statement rows(db, "SELECT DateTirage FROM Sorties ORDER BY DateTirage, rowid LIMIT 1");
    if (!rows.next())
        return std::nullopt;
    return readDate(rows);
}

} // namespace tavo
