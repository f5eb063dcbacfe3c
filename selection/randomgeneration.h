// The random generation under constraints: one combination of five distinct main numbers and a
// chance number, drawn without a filter, by parity, within a zone or around favourite numbers.
#pragma once

#include "selection/randomreal.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tavo {

// TypeTirage of the random-selection window.
enum ModeTirage : qint16 {
    AucunMode = 0,
    Tous = 1,
    Pairs = 2,
    Impairs = 3,
    Zone = 4,
    Predefinis = 5
};

// The chosen zone: none, or zone 1 (1 to 16), 2 (17 to 32), 3 (33 to 49).
constexpr int noZone = 0;

struct Combinaison {
    enum Outcome { None, Result, CountFailure, ZoneFailure };

    Outcome outcome = None;
    QString numbersText; // " 7,17,23, 3,41": the five in draw order, two characters each
    QString chanceText;  // "7", "10"
    QString message;     // the failure's message, shown without an icon
    std::array<int, 5> numeros{};
    int chance = 0;
    int draws = 0; // the random values the call used
};

// A call stops with an error once it has taken this many values: a real source never comes near,
// a broken or scripted one would otherwise loop for ever.
constexpr int maxDrawsPerCall = 10000;

// One combination for a mode. The count text serves Pairs and Impairs (its leading value, a whole
// number from 1 to 5), the zone serves Zone, the five favourite slots serve Predefinis (a slot
// whose leading value is 0 is empty). The checks come before any draw; every draw takes one value
// from `random`, kept or rejected, the main numbers before the chance number. Mode 0 draws nothing
// and gives no outcome. Throws Error for a mode outside 0 to 5, a zone outside 0 to 3, favourites
// that repeat or lie outside 1 to 49, and a call that reaches maxDrawsPerCall.
Combinaison GenereCombinaison(qint16 mode, const QString& countText, int zone,
                              const QStringList& favourites, const RandomReal& random);

// The numbers text of five values: two characters each, joined by ",".
QString texteCombinaison(const std::array<int, 5>& numbers);

} // namespace tavo
