// The counted combinations of a group table as rows that one SQL statement can read: the
// table-valued function tavo_counts(source) on the connection of a Database.
#pragma once

#include "database/database.h"

#include <QtGlobal>

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

namespace tavo {

// A run of counted combinations, `size` numbers each, handed to tavo_counts by pointer.
struct CountSource {
    const std::pair<quint64, int>* first = nullptr;
    const std::pair<quint64, int>* last = nullptr;
    int size = 2;
};

// The name under which a CountSource pointer is bound to tavo_counts.
constexpr const char* countSourceType = "tavo-count-source";

// Writes the key text of a combination code of `size` numbers: two digits a number, joined by
// ","; returns its length.
int writeCombinationKey(quint64 code, int size, std::array<char, 16>& key);

// Makes tavo_counts(?) known to the connection, once: its rows are (Numeros, Sorties), the key
// text and the count of each combination of the bound source, in its order.
void registerCountSource(Database& db);

} // namespace tavo
