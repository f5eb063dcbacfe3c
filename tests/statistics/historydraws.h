// Histories written straight into Sorties for the history view's tests and benchmark.
#pragma once

#include "database/database.h"
#include "database/draws.h"

#include <QRandomGenerator>

#include <algorithm>
#include <vector>

namespace tavo::fixtures {

// n valid draws from a seed, one every three days from 1 January 2000.
inline std::vector<Draw> randomDraws(int n, quint32 seed)
{
    QRandomGenerator random(seed);
    std::vector<Draw> draws;
    draws.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        Draw draw;
        draw.DateTirage = QDate(2000, 1, 1).addDays(3 * i);
        for (int k = 0; k < 5; ++k) {
            int number = 0;
            do {
                number = int(random.bounded(1, 50));
            } while (std::find(draw.numeros.begin(), draw.numeros.begin() + k, number) !=
                     draw.numeros.begin() + k);
            draw.numeros[std::size_t(k)] = number;
        }
        draw.NumeroChance = int(random.bounded(1, 11));
        draws.push_back(draw);
    }
    return draws;
}

// Appends the draws in one transaction.
inline void storeDraws(Database& db, const std::vector<Draw>& draws)
{
    Transaction transaction(db);
    DrawWriter writer(db);
    for (const Draw& draw : draws)
        writer.append(draw);
    transaction.commit();
}

// The same draw stored `count` times, quickly.
inline void storeCopies(Database& db, const Draw& draw, int count)
{
    std::vector<Draw> draws(std::size_t(count), draw);
    storeDraws(db, draws);
}

} // namespace tavo::fixtures
