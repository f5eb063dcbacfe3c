/*
 * Reads, checks and changes the rows of Sorties as Draw values. The reads decode their rows
 * through drawAt(), so the column order in the SQL and the offsets there must change together.
 * Dates are stored as yyyy-MM-dd text, which makes SQL's text comparison and sorting follow the
 * calendar. DrawWriter validates what it inserts, while rewriteDraw() and deleteDraw() act only on
 * a row that still holds the values read earlier and tell the caller whether it did.
 */
#include "database/draws.h"

#include "core/errors.h"
#include "core/textforms.h"
#include "database/statement.h"

#include <string>

namespace tavo {

namespace {
// Ends in a blank because the callers append their WHERE or ORDER BY clause directly.
const char* const selectDraws =
    "SELECT DateTirage, numero1, numero2, numero3, numero4, numero5, NumeroChance FROM Sorties ";

// Every row of a statement that reads the columns of selectDraws, in the order it gives them.
std::vector<Draw> readDraws(Statement& query)
{
    std::vector<Draw> draws;
    while (query.next())
        draws.push_back(drawAt(query));
    return draws;
}

// The condition that a row still holds the values it was read with.
const QString sameDraw =
    QStringLiteral("rowid = ? AND DateTirage = ? AND numero1 = ? AND numero2 = ? AND numero3 = ? "
                   "AND numero4 = ? AND numero5 = ? AND NumeroChance = ?");

// The condition includes the rowid, so at most one row can match; 0 means that the row is gone or
// holds other values.
bool changedOneRow(const QSqlQuery& query)
{
    return query.numRowsAffected() == 1;
}
} // namespace

bool isValidDraw(const std::array<int, 5>& numeros, int numeroChance)
{
    if (numeroChance < 1 || numeroChance > 10)
        return false;
    for (int i = 0; i < 5; ++i) {
        if (numeros[i] < 1 || numeros[i] > 49)
            return false;
        // Comparing with the earlier numbers covers every pair once: in 5, 12, 5 the third number
        // meets the first and the draw is refused. The chance number is not compared, so it may
        // equal a main number.
        for (int j = 0; j < i; ++j) {
            if (numeros[j] == numeros[i])
                return false;
        }
    }
    return true;
}

qint64 drawCount(Database& db)
{
    return db.rowCount(QStringLiteral("Sorties"));
}

QDate storedDate(const char* text, int size)
{
    // A date as the program stores it, "yyyy-MM-dd", is read from its digits; any other text goes
    // through the ISO reading, which gives the same date for this form.
    if (size == 10 && text[4] == '-' && text[7] == '-') {
        // digitsValue() gives -1 for a part that is not all digits, which sends the text to the
        // ISO reading, as does year 0000. "2024-03-05" gives 2024, 3 and 5. A month such as 13
        // passes this test, but QDate then makes an invalid date of it.
        const int year = digitsValue(text, 4), month = digitsValue(text + 5, 2),
                  day = digitsValue(text + 8, 2);
        if (year > 0 && month >= 0 && day >= 0)
            return QDate(year, month, day);
    }
    return QDate::fromString(QString::fromUtf8(text, size), Qt::ISODate);
}

// Result columns count from 0. With first = 1, as in drawsOn(), the date is in column 1, the main
// numbers in 2 to 6 and the chance number in 7. The values are taken as stored, without a call to
// isValidDraw().
Draw drawAt(const Statement& row, int first)
{
    Draw draw;
    int size = 0;
    const char* date = row.text(first, &size);
    draw.DateTirage = storedDate(date, size);
    for (int i = 0; i < 5; ++i)
        draw.numeros[i] = row.integer(first + i + 1);
    draw.NumeroChance = row.integer(first + 6);
    return draw;
}

std::optional<Draw> latestDraw(Database& db)
{
    // Both keys are descending, so this picks the row that drawsInDateOrder() would put last.
    Statement query(
        db, (std::string(selectDraws) + "ORDER BY DateTirage DESC, rowid DESC LIMIT 1").c_str());
    if (!query.next())
        return std::nullopt;
    return drawAt(query);
}

std::vector<Draw> drawsInDateOrder(Database& db)
{
    Statement query(db, (std::string(selectDraws) + "ORDER BY DateTirage, rowid").c_str());
    return readDraws(query);
}

DrawWriter::DrawWriter(Database& db)
    : m_insert(db, "INSERT INTO Sorties (DateTirage, numero1, numero2, numero3, numero4, numero5, "
                   "NumeroChance) VALUES (?, ?, ?, ?, ?, ?, ?)")
{
}

void DrawWriter::append(const Draw& draw)
{
    // Checked before anything is bound, so a refused draw leaves the table unchanged.
    if (!draw.DateTirage.isValid() || !isValidDraw(draw.numeros, draw.NumeroChance))
        throw DataError(QStringLiteral("Tirage invalide : il faut une date, cinq numéros "
                                       "différents de 1 à 49 et un numéro chance de 1 à 10."));
    int year = 0, month = 0, day = 0;
    draw.DateTirage.getDate(&year, &month, &day);
    // QDate also holds years outside this range. They would break the ten-character form below,
    // and with it the text order: 10000 / 1000 is 10, which is no digit.
    if (year < 1 || year > 9999)
        throw DataError(
            QStringLiteral("Tirage invalide : l'année %1 n'a pas quatre chiffres.").arg(year));
    // yyyy-MM-dd, as the date is stored and compared.
    const char date[10] = {char('0' + year / 1000),
                           char('0' + year / 100 % 10),
                           char('0' + year / 10 % 10),
                           char('0' + year % 10),
                           '-',
                           char('0' + month / 10),
                           char('0' + month % 10),
                           '-',
                           char('0' + day / 10),
                           char('0' + day % 10)};
    // The array has no terminating zero, so the length is passed, and it stays alive until run()
    // below. Parameters count from 1: the date is 1, the main numbers are 2 to 6 and the chance
    // number is 7.
    m_insert.bindText(1, date, 10);
    for (int i = 0; i < 5; ++i)
        m_insert.bindInt(i + 2, draw.numeros[i]);
    m_insert.bindInt(7, draw.NumeroChance).run();
}

void appendDraw(Database& db, const Draw& draw)
{
    // Prepares the insert anew at each call; for many draws, one DrawWriter kept across them
    // avoids that.
    DrawWriter(db).append(draw);
}

std::vector<DrawRow> drawsOn(Database& db, const QDate& date)
{
    Statement query(db, "SELECT rowid, DateTirage, numero1, numero2, numero3, numero4, numero5, "
                        "NumeroChance FROM Sorties WHERE DateTirage = ? ORDER BY rowid");
    query.bindText(1, date.toString(Qt::ISODate).toUtf8());
    std::vector<DrawRow> rows;
    // Column 0 holds the rowid, so the draw is read from column 1 on.
    while (query.next())
        rows.push_back({query.int64(0), drawAt(query, 1)});
    return rows;
}

std::vector<Draw> drawsSince(Database& db, const QDate& date)
{
    if (!date.isValid())
        throw DataError(QStringLiteral("La date de début de la sélection n'est pas une date."));
    Statement query(
        db,
        (std::string(selectDraws) + "WHERE DateTirage >= ? ORDER BY DateTirage, rowid").c_str());
    query.bindText(1, date.toString(Qt::ISODate).toUtf8());
    return readDraws(query);
}

bool rewriteDraw(Database& db, qint64 rowId, const Draw& loaded, const std::array<int, 5>& numeros,
                 int numeroChance)
{
    // The comparison with the old values and the change are one statement, so no other writer can
    // alter the row between them.
    QSqlQuery query = db.prepare(QStringLiteral("UPDATE Sorties SET numero1 = ?, numero2 = ?, "
                                                "numero3 = ?, numero4 = ?, numero5 = ?, "
                                                "NumeroChance = ? WHERE ") +
                                 sameDraw);
    const auto& n = numeros;
    const auto& o = loaded.numeros;
    // The order must match the placeholders: six new numbers for SET, then the rowid, the old date
    // and the six old numbers for sameDraw.
    db.run(query, {n[0], n[1], n[2], n[3], n[4], numeroChance, rowId,
                   loaded.DateTirage.toString(Qt::ISODate), o[0], o[1], o[2], o[3], o[4],
                   loaded.NumeroChance});
    return changedOneRow(query);
}

bool deleteDraw(Database& db, qint64 rowId, const Draw& loaded)
{
    QSqlQuery query = db.prepare(QStringLiteral("DELETE FROM Sorties WHERE ") + sameDraw);
    const auto& o = loaded.numeros;
    // The eight values follow the placeholders of sameDraw. The main numbers are compared position
    // by position, so the same numbers in another order do not match.
    db.run(query, {rowId, loaded.DateTirage.toString(Qt::ISODate), o[0], o[1], o[2], o[3], o[4],
                   loaded.NumeroChance});
    return changedOneRow(query);
}

} // namespace tavo
