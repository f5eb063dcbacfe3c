/*
 * Turns the texts of a search window into a checked request and reads the matching table of
 * combinations. checkSearch comes first: its request carries the size and field that ListeGroupes
 * needs, while the caller adds the direction. ListeGroupes rejects a bad size itself, then copies
 * the whole sorted table into memory. NombreCombinaisons works by formula alone, without the
 * database.
 */
#include "statistics/groupeddraws.h"

#include "core/errors.h"
#include "core/textforms.h"
#include "database/statement.h"

#include <cmath>
#include <stdexcept>

namespace tavo {

namespace {

// A double is used because 49! is about 6e62, far beyond a 64-bit integer.
double factorial(int n)
{
    double value = 1;
    for (int i = 2; i <= n; ++i)
        value *= i;
    return value;
}

} // namespace

std::vector<GroupRow> ListeGroupes(Database& db, int k, SortField field, Direction direction)
{
    if (k < 2 || k > 5)
        throw std::invalid_argument("group size outside 2 to 5");
    // The statement is built from fixed texts only: the table from k, the field and the
    // direction from their two choices each.
    const QString sql = QStringLiteral("SELECT Numeros, Sorties FROM Groupe%1 ORDER BY %2 %3")
                            .arg(k)
                            .arg(field == SortField::Numeros ? QStringLiteral("Numeros")
                                                             : QStringLiteral("Sorties"))
                            .arg(direction == Direction::Ascending ? QStringLiteral("ASC")
                                                                   : QStringLiteral("DESC"));
    Statement query(db, sql.toUtf8().constData());
    // No count beforehand: it would read the whole table once more.
    std::vector<GroupRow> rows;
    while (query.next())
        rows.push_back({query.string(0), query.integer(1)});
    return rows;
}

qint32 NombreCombinaisons(int k)
{
    // Rounding removes the small error of the double divisions. The largest result for sizes 2 to
    // 5, 1906884, fits 32 bits easily.
    return qint32(std::lround(factorial(49) / factorial(k) / factorial(49 - k)));
}

// The match is exact, so the entries put into the list must keep these very texts.
std::optional<SortField> sortFieldNamed(const QString& entry)
{
    if (entry == QLatin1String("Numeros"))
        return SortField::Numeros;
    if (entry == QLatin1String("Sorties"))
        return SortField::Sorties;
    return std::nullopt;
}

SearchCheck checkSearch(const QString& text2, const QString& combo1)
{
    const SearchProblem badSize{SearchProblem::Control::Text2,
                                QStringLiteral("Sélectionnez un nombre compris entre 2 et 5")};
    qint16 size = 0;
    try {
        size = wholeValue(leadingValue(text2));
    } catch (const OverflowError&) {
        return {std::nullopt, badSize};
    }
    // The size is judged before the field, so when both are wrong only the size is reported.
    if (size < 2 || size > 5)
        return {std::nullopt, badSize};
    const std::optional<SortField> field = sortFieldNamed(combo1);
    if (!field)
        return {std::nullopt, SearchProblem{SearchProblem::Control::Combo1,
                                            QStringLiteral("Sélectionnez un ordre de sortie")}};
    return {SearchRequest{size, *field}, std::nullopt};
}

} // namespace tavo
