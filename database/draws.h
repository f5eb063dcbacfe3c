// The draw table Sorties: one row per draw, read in date order.
#pragma once

#include "database/database.h"
#include "database/statement.h"

#include <QDate>

#include <array>
#include <optional>
#include <vector>

namespace tavo {

struct Draw {
    QDate DateTirage;
    std::array<int, 5> numeros{}; // in the order drawn or entered, not sorted
    int NumeroChance = 0;
};

// Five distinct main numbers from 1 to 49 and a chance number from 1 to 10.
bool isValidDraw(const std::array<int, 5>& numeros, int numeroChance);

qint64 drawCount(Database& db);

class Statement;

// A stored date: "yyyy-MM-dd" read from its bytes, any other text as an ISO date (invalid when it
// is none).
QDate storedDate(const char* text, int size);

// The draw in the columns DateTirage, numero1 to numero5 and NumeroChance of the current row of a
// statement, from column `first` on.
Draw drawAt(const Statement& row, int first = 0);

// Every read below throws DatabaseError when a step fails: a read that meets a damaged page or an
// input/output error never passes for a shorter history.

// The last draw in date order (the last stored one when several share that date).
std::optional<Draw> latestDraw(Database& db);

// Every draw, in date order and, within a date, in the order stored.
std::vector<Draw> drawsInDateOrder(Database& db);

// Appends draws to Sorties through one prepared statement.
class DrawWriter {
public:
    explicit DrawWriter(Database& db);
    // Throws DataError for a draw without a date or whose numbers do not make a draw.
    void append(const Draw& draw);

private:
    Statement m_insert;
};

void appendDraw(Database& db, const Draw& draw);

// A stored draw with the row id that names it in Sorties.
struct DrawRow {
    qint64 rowId = 0;
    Draw draw;
};

// The draws of one date, in the order stored, read whole: no result set stays open afterwards.
std::vector<DrawRow> drawsOn(Database& db, const QDate& date);

// The draws on or after a date, in date order and, within a date, in the order stored, read whole.
// The date is bound as a full date, so every year compares as itself. Throws DataError for an
// invalid date.
std::vector<Draw> drawsSince(Database& db, const QDate& date);

// Rewrites the five main numbers and the chance number of row `rowId`, but only while that row
// still holds `loaded` (its date and its six numbers as they were read). Returns false, having
// changed nothing, when no such row is stored any more. The new numbers are the caller's to check.
bool rewriteDraw(Database& db, qint64 rowId, const Draw& loaded, const std::array<int, 5>& numeros,
                 int numeroChance);

// Deletes row `rowId` while it still holds `loaded`; false, having changed nothing, otherwise.
bool deleteDraw(Database& db, qint64 rowId, const Draw& loaded);

} // namespace tavo
