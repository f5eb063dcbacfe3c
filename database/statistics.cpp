/*
 * Sorts statistics records in place with one shared Shell sort, which takes the comparison as a
 * parameter.
 */
#include "database/statistics.h"

#include <utility>

namespace tavo {

namespace {
template <typename OutOfOrder> void shellSort(int n, StatTable& table, OutOfOrder outOfOrder)
{
    // For 49 entries the gaps are 24, 12, 6, 3 and 1; the pass with gap 1 completes the order.
    for (int gap = n / 2; gap > 0; gap /= 2) {
        for (int i = 1; i <= n - gap; ++i) {
            // Stopping at 1 keeps entry 0 out of the exchanges.
            for (int j = i; j >= 1 && outOfOrder(table[j], table[j + gap]); j -= gap)
                std::swap(table[j], table[j + gap]);
        }
    }
}
} // namespace

void TriReussite(qint16 n, StatTable& table)
{
    shellSort(n, table,
              [](const StatNumero& a, const StatNumero& b) { return a.Reussite < b.Reussite; });
}

void TriNumero(StatTable& StatNumeros)
{
    shellSort(49, StatNumeros,
              [](const StatNumero& a, const StatNumero& b) { return a.Numero > b.Numero; });
}

} // namespace tavo
