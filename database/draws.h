// The draw table Sorties: one row per draw, read in date order.
#pragma once

#include "database/database.h"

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

// The last draw in date order (the last stored one when several share that date).
std::optional<Draw> latestDraw(Database& db);

// Every draw, in date order and, within a date, in the order stored.
std::vector<Draw> drawsInDateOrder(Database& db);

// Appends draws to Sorties through one prepared statement.
class DrawWriter {
public:
    explicit DrawWriter(Database& db);
    void append(const Draw& draw);

private:
    Database& m_db;
    QSqlQuery m_insert;
};

void appendDraw(Database& db, const Draw& draw);

} // namespace tavo
