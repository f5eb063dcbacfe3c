// Small group tables for the grouped-draws tests: a few draws compiled as the program compiles
// them, or many synthetic rows written straight into one table.
#pragma once

#include "database/database.h"
#include "statistics/groupeddraws.h"

#include <QString>

#include <array>
#include <vector>

namespace tavo::fixtures {

// Five draws whose pair 01,02 came out 4 times, more than any other combination.
const std::vector<std::array<int, 5>>& groupDraws();

// Appends the draws to Sorties and compiles them into Groupe2 to Groupe5.
void storeDraws(Database& db, const std::vector<std::array<int, 5>>& draws);

// The first `count` combinations of `size` numbers in key order, with counts that cycle from 1
// to 7, written into Groupe<size>.
void fillGroupTable(Database& db, int size, int count);

// Rows that look like a listing: keys "01,02,03,..." and descending counts.
std::vector<GroupRow> syntheticRows(int count);

// The text of a PDF file as pdftotext -layout writes it, pages separated by form feeds; empty
// when the tool is missing.
QString pdfText(const QString& path);
bool pdfToolPresent();

} // namespace tavo::fixtures
