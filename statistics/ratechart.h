// The rate chart of the history view: its scale, its 49 bars and the line that names the number
// under a click. Lengths are millimetres from the top left of the chart's inner area, y downward.
#pragma once

#include "database/statistics.h"

#include <QRectF>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace tavo {

// The screen's millimetre: 96 pixels to the inch.
constexpr double pixelsPerMillimetre = 96.0 / 25.4;

// The scale at each opening of the chart: the rate, in percent, that fills the drawing height.
constexpr qint16 echelleOuverture = 50;

// "+" takes 5 off the scale, not below 15; the bars grow taller.
qint16 echelleApresPlus(qint16 Echelle);
// "-" adds 5, not above 80; the bars grow shorter.
qint16 echelleApresMoins(qint16 Echelle);

// The drawing height: the inner height of the chart minus 2. It is also the baseline's height.
float hauteurUtile(float innerHeight);

struct ChartBar {
    int numero = 0;
    QRectF rect;      // from the baseline up to the bar's top
    unsigned rgb = 0; // 0xRRGGBB: odd numbers light green, even ones light magenta
};

// Orders StatNumeros by number (TriNumero), then lays out one bar per number: from x = 2 + 3(n - 1)
// to 2 + 3(n - 0.5), height HauteurUtile / Echelle x Reussite above the baseline. A rate above the
// scale runs past the top edge. Nothing for a table without its 49 entries.
std::vector<ChartBar> DessineGraphique(qint16 Echelle, float HauteurUtile, StatTable& StatNumeros);

// The number whose zone holds x: from 1 mm left of its bar to 0.5 mm right of it. May be outside
// 1 to 49.
int numeroAt(float x);

// The information line of a click at (x, y) on StatNumeros ordered by number: the number, its
// count and its rate, or "" beside the 49 zones, at y 0.5 or less, or at HauteurUtile + 1 or more.
QString InfoGraphique(float x, float y, float HauteurUtile, const StatTable& StatNumeros);

} // namespace tavo
