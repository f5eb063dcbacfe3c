/*
 * Works out the rate chart's scale steps, bar rectangles and click text without drawing anything.
 * DessineGraphique puts the table in number order, and InfoGraphique relies on that order when it
 * reads entry n for number n. numeroAt reverses the spacing of 3 per number used for the bars.
 */
#include "statistics/ratechart.h"

#include "core/textforms.h"

#include <algorithm>
#include <cmath>

namespace tavo {

qint16 echelleApresPlus(qint16 Echelle)
{
    return qint16(std::max(Echelle - 5, 15));
}

qint16 echelleApresMoins(qint16 Echelle)
{
    return qint16(std::min(Echelle + 5, 80));
}

float hauteurUtile(float innerHeight)
{
    return innerHeight - 2;
}

std::vector<ChartBar> DessineGraphique(qint16 Echelle, float HauteurUtile, StatTable& StatNumeros)
{
    std::vector<ChartBar> bars;
    if (StatNumeros.size() < 50 || Echelle <= 0)
        return bars;
    TriNumero(StatNumeros);
    bars.reserve(49);
    for (int n = 1; n <= 49; ++n) {
        // With HauteurUtile 100, Echelle 50 and a rate of 12, h is 24 and the bar runs from y = 76
        // to 100.
        const float h = float(HauteurUtile / Echelle * StatNumeros[n].Reussite);
        const float left = 2 + 3 * float(n - 1);
        const float right = 2 + 3 * (float(n) - 0.5f);
        ChartBar bar;
        bar.numero = n;
        bar.rect = QRectF(QPointF(left, HauteurUtile - h), QPointF(right, HauteurUtile));
        bar.rgb = n % 2 == 1 ? 0x00FF00u : 0xFF00FFu;
        bars.push_back(bar);
    }
    return bars;
}

int numeroAt(float x)
{
    // Number 1 owns x from 1 up to, but not including, 4. The floor matters left of 1: x = 0.5
    // gives 0, where a plain cast would give 1.
    return int(std::floor((x - 1) / 3.0f)) + 1;
}

QString InfoGraphique(float x, float y, float HauteurUtile, const StatTable& StatNumeros)
{
    if (StatNumeros.size() < 50)
        return {};
    const int n = numeroAt(x);
    if (n <= 0 || n >= 50)
        return {};
    if (y <= 0.5f || y >= HauteurUtile + 1)
        return {};
    const StatNumero& entry = StatNumeros[n];
    return QStringLiteral("Numéro  ") + signedText(n) + QStringLiteral(" :   ") +
           QStringLiteral("Nombre de Sorties  ") + signedText(entry.Sorties) +
           QStringLiteral(";    ") + QStringLiteral("Taux de réusite  ") +
           signedText(entry.Reussite) + QStringLiteral(" %");
}

} // namespace tavo
