/*
 * Draws one combination of five distinct main numbers and a chance number under the constraint of
 * a mode. The entry point checks the mode and the inputs that mode uses, and these checks are over
 * before the first random value is taken. A working object local to the call then fills five slots
 * by rejection, and the chance number comes last from the same source and the same counter. A
 * wrong count or a zone not yet chosen comes back as an outcome with a message, whereas an unknown
 * mode or zone, bad favourites and an exhausted draw limit are thrown as Error.
 */
#include "selection/randomgeneration.h"

#include "core/errors.h"
#include "core/textforms.h"

#include <functional>

namespace tavo {

namespace {

const QString countMessage = QStringLiteral("Entrez un nombre compris entre 1 et 5");
const QString zoneMessage = QStringLiteral("Sélectionnez une zone");

// The working state of one call: the drawn values in draw order and the values taken.
class Drawing {
public:
    explicit Drawing(const RandomReal& random)
        : m_random(random)
    {
    }

    int draw(int range)
    {
        // Tested before a value is taken, so exactly maxDrawsPerCall values can be used and the
        // next request throws. Rejected values count too.
        if (m_draws == maxDrawsPerCall)
            throw Error(QStringLiteral("Aucune combinaison n'a pu être tirée en %1 tirages : la "
                                       "source aléatoire ne varie pas.")
                            .arg(maxDrawsPerCall));
        ++m_draws;
        return drawnNumber(nextReal(m_random), range);
    }

    // Draws until `target` slots are filled with values that pass the filter and fill no slot yet.
    void fill(int target, const std::function<bool(int)>& passes)
    {
        // The target is a total, not an amount to add, because m_filled persists between calls. A
        // target already reached draws nothing, as when five favourites were put first.
        while (m_filled < target) {
            const int n = draw(49);
            if (passes(n) && !holds(n))
                m_slots[m_filled++] = n;
        }
    }

    // Checks neither room nor repeats: the caller must put at most five distinct values, which
    // favouriteNumbers ensures.
    void put(int n) { m_slots[m_filled++] = n; }
    bool holds(int n) const
    {
        for (int i = 0; i < m_filled; ++i) {
            if (m_slots[i] == n)
                return true;
        }
        return false;
    }
    int filled() const { return m_filled; }
    int draws() const { return m_draws; }
    const std::array<int, 5>& values() const { return m_slots; }

private:
    // Held by reference, so the callable must outlive this object.
    const RandomReal& m_random;
    std::array<int, 5> m_slots{};
    int m_filled = 0;
    int m_draws = 0;
};

bool isEven(int n)
{
    return n % 2 == 0;
}
bool isOdd(int n)
{
    return n % 2 != 0;
}
bool anyNumber(int)
{
    return true;
}

// The default branch stands for zone 3 alone only because the caller has already refused 0 and
// everything outside 0 to 3.
std::function<bool(int)> inZone(int zone)
{
    switch (zone) {
    case 1:
        return [](int n) { return n < 17; };
    case 2:
        return [](int n) { return n > 16 && n < 33; };
    default:
        return [](int n) { return n > 32; };
    }
}

// The favourites in slot order, empty slots skipped; checked before anything is drawn.
std::vector<int> favouriteNumbers(const QStringList& texts)
{
    std::vector<int> numbers;
    for (const QString& text : texts) {
        const double value = leadingValue(text);
        if (value == 0)
            continue;
        // A value outside 1 to 49 skips the conversion and becomes 0, which the next test refuses.
        // So 0.5 is an error, not an empty slot.
        const int n = value >= 1 && value <= 49 ? wholeValue(value) : 0;
        if (n < 1 || n > 49)
            throw Error(
                QStringLiteral("Le numéro favori « %1 » n'est pas un numéro de 1 à 49.").arg(text));
        for (int other : numbers) {
            if (other == n)
                throw Error(QStringLiteral("Le numéro favori %1 est choisi deux fois.").arg(n));
        }
        numbers.push_back(n);
    }
    // Empty slots were skipped, so only real favourites count. The limit keeps Drawing::put within
    // its five slots.
    if (numbers.size() > 5)
        throw Error(QStringLiteral("Il ne peut y avoir plus de cinq numéros favoris."));
    return numbers;
}

Combinaison failure(Combinaison::Outcome outcome, const QString& message)
{
    Combinaison result;
    result.outcome = outcome;
    result.message = message;
    return result;
}

} // namespace

Combinaison GenereCombinaison(qint16 mode, const QString& countText, int zone,
                              const QStringList& favourites, const RandomReal& random)
{
    if (mode < AucunMode || mode > Predefinis)
        throw Error(QStringLiteral("Mode de tirage inconnu : %1.").arg(mode));
    if (mode == AucunMode)
        return {};

    int count = 0;
    if (mode == Pairs || mode == Impairs) {
        const double n = leadingValue(countText);
        // The exact comparisons refuse fractions such as 2.5, so the cast to int below loses
        // nothing.
        if (!(n == 1 || n == 2 || n == 3 || n == 4 || n == 5))
            return failure(Combinaison::CountFailure, countMessage);
        count = int(n);
    }
    if (mode == Zone) {
        if (zone < noZone || zone > 3)
            throw Error(QStringLiteral("Zone inconnue : %1.").arg(zone));
        if (zone == noZone)
            return failure(Combinaison::ZoneFailure, zoneMessage);
    }
    const std::vector<int> favouritesInOrder =
        mode == Predefinis ? favouriteNumbers(favourites) : std::vector<int>{};

    Drawing drawing(random);
    int chance = 0;
    switch (mode) {
    case Tous:
        drawing.fill(5, anyNumber);
        chance = drawing.draw(10);
        break;
    case Pairs:
    case Impairs: {
        const auto first = mode == Pairs ? isEven : isOdd;
        const auto second = mode == Pairs ? isOdd : isEven;
        // With Pairs and a count of 2, the first two slots get even numbers and the next call adds
        // three odd ones.
        drawing.fill(count, first);
        drawing.fill(5, second);
        // The chance number follows the parity of the first group whatever the count: for Pairs it
        // is redrawn until it is 2, 4, 6, 8 or 10.
        do
            chance = drawing.draw(10);
        while (!first(chance));
        break;
    }
    case Zone:
        drawing.fill(5, inZone(zone));
        chance = drawing.draw(10);
        break;
    case Predefinis:
        for (int n : favouritesInOrder)
            drawing.put(n);
        drawing.fill(5, anyNumber);
        chance = drawing.draw(10);
        break;
    }

    Combinaison result;
    result.outcome = Combinaison::Result;
    result.numeros = drawing.values();
    result.chance = chance;
    result.numbersText = texteCombinaison(result.numeros);
    result.chanceText = QString::number(chance);
    result.draws = drawing.draws();
    return result;
}

QString texteCombinaison(const std::array<int, 5>& numbers)
{
    // Written digit by digit: the generation runs many times a second and the text is fixed.
    QString text(14, QLatin1Char(','));
    for (int i = 0; i < 5; ++i) {
        const int n = numbers[i];
        // Number i starts at character 3 * i, and the comma at 3 * i + 2 remains from the initial
        // fill. So 7 gives a space and "7", 41 gives "4" and "1", and the fifth number ends at
        // index 13.
        text[3 * i] = n >= 10 ? QLatin1Char(char('0' + n / 10 % 10)) : QLatin1Char(' ');
        text[3 * i + 1] = QLatin1Char(char('0' + n % 10));
    }
    return text;
}

} // namespace tavo
