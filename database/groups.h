// The group tables Groupe2 to Groupe5: how many draws held each combination of 2 to 5 main numbers.
#pragma once

#include "core/taskhost.h"
#include "database/database.h"

#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace tavo {

// The draw text: the five main numbers, in their order, as two-digit texts joined by ","
// ("07,41,12,30,05").
QString TexteTirage(const std::array<int, 5>& numeros);

// The combination keys of a draw text: its numbers sorted, then every pair, triple, quadruple and
// the quintuple in lexicographic order of positions, as two-digit texts joined by ",".
// Index 0 holds the 10 pairs, 1 the 10 triples, 2 the 5 quadruples, 3 the quintuple.
std::array<std::vector<QString>, 4> combinationKeys(const QString& texteTirage);

// A combination of 2 to 5 numbers from 0 to 99 in ascending order, seven bits a number, the first
// number highest: among combinations of one size the codes sort as their key texts do.
using CombinationCode = quint64;

// The counted combinations of one size, in ascending order of code (so of key text), each with
// its count.
using CountedTable = std::vector<std::pair<CombinationCode, int>>;

// Counts of combinations gathered in memory: the codes of the draws are kept as they come, and
// sorted and counted into the tables a batch at a time, so that memory holds one entry per
// distinct combination and a batch. No text is built until the counts are written.
class GroupCounts {
public:
    // The draw text's five two-digit numbers (characters 1-2, 4-5, 7-8, 10-11, 13-14); throws
    // DataError when one of them is not two digits.
    void add(const QString& texteTirage);
    // Five numbers from 0 to 99, in any order; throws DataError for a number outside.
    void add(const std::array<int, 5>& numeros);
    const CountedTable& table(int size) const;

    // The key text of a code: its numbers as two-digit texts joined by ",".
    static QString keyText(CombinationCode code, int size);

private:
    // Counts the codes of a size gathered so far into its table.
    void fold(int index) const;

    mutable std::array<std::vector<CombinationCode>, 4> m_codes;
    mutable std::array<CountedTable, 4> m_counted;
};

// Adds gathered counts to the group tables, each table once, in key order: a new key gets a row,
// a known key has its count raised. With a host, pending events run every few thousand rows.
void addGroupCounts(Database& db, const GroupCounts& counts, TaskHost* host = nullptr);

// Adds one draw to the four group tables. The caller holds the transaction that groups it with
// the rest of its change.
void CompileGroupes(Database& db, const QString& texteTirage);

} // namespace tavo
