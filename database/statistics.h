// The statistics of the numbers and their two sorts, by rate and by number.
#pragma once

#include <QtGlobal>

#include <vector>

namespace tavo {

struct StatNumero {
    double Numero = 0;   // the number itself
    qint16 Sorties = 0;  // how many times it came out in the draws considered
    double Reussite = 0; // that count as a percentage of those draws
};

// Entry 0 is never used: entries 1 to 49 (or 1 to 10 for the chance numbers) hold the numbers.
using StatTable = std::vector<StatNumero>;

// Orders entries 1 to n by Reussite, highest first, with a Shell sort of halving gaps that moves
// whole records and exchanges two only when strictly out of order. Callers rely on the exact order
// these passes leave equal rates in.
void TriReussite(qint16 n, StatTable& table);

// The same passes over entries 1 to 49 of StatNumeros, by Numero, lowest first.
void TriNumero(StatTable& StatNumeros);

} // namespace tavo
