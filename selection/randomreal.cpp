#include "selection/randomreal.h"

#include "core/errors.h"
#include "core/textforms.h"

namespace tavo {

float nextReal(const RandomReal& random)
{
    const float u = random();
    if (!(u >= 0.0f && u < 1.0f))
        throw Error(QStringLiteral("La source aléatoire a donné %1, hors de l'intervalle [0, 1[.")
                        .arg(double(u)));
    return u;
}

int drawnNumber(float u, int range)
{
    // In double precision u x range + 1 stays below range + 1 for every float u below 1.
    return int(wholePart(double(u) * range + 1.0));
}

} // namespace tavo
