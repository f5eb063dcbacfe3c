// The affine numbers; see affine.h.
#include "statistics/affine.h"

#include "core/errors.h"
#include "core/textforms.h"
#include "database/database.h"
#include "statistics/groupsearch.h"

#include <QLocale>

#include <array>
#include <limits>

namespace tavo {

namespace {

// The limit is 32767, because Sorties and NbTirages are 16-bit. It is held in 64 bits so that
// counts are compared before they are narrowed.
constexpr qint64 countLimit = std::numeric_limits<qint16>::max();

qint16 drawCount16(qint64 count)
{
    if (count > countLimit)
        throw OverflowError(QStringLiteral("La base de données contient %1 tirages : Tavo ne peut "
                                           "en compter que %2 au plus.")
                                .arg(count)
                                .arg(countLimit));
    return qint16(count);
}

} // namespace

QString nothingToSearchText()
{
    return QStringLiteral("La base de données ne contient aucun tirage : il n'y a rien à "
                          "rechercher.");
}

// Slots that are empty or worth 0 are skipped, so "7", "0", "12" gives 7 and 12: a position in the
// result need not be the slot's position.
std::vector<int> chosenNumbers(const QStringList& slotTexts)
{
    std::vector<int> choix;
    for (const QString& text : slotTexts) {
        if (!text.isEmpty() && leadingValue(text) != 0)
            choix.push_back(wholeValue(leadingValue(text)));
    }
    return choix;
}

// With a decimal comma, "12," is read as 12, ",5" as 0,5 and "-,5" as -0,5. The comma alone
// becomes empty and gives 0, as does a text the locale cannot read.
double rateValue(const QString& rateText)
{
    const QLocale locale;
    const QString separator = locale.decimalPoint();
    QString text = rateText;
    if (text.endsWith(separator))
        text.chop(separator.size());
    if (text.isEmpty())
        return 0;
    if (text.startsWith(separator) || text.startsWith(QLatin1Char('-') + separator))
        text.insert(text.startsWith(QLatin1Char('-')) ? 1 : 0, QLatin1Char('0'));
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    return ok ? value : 0;
}

namespace {

// The counts and rates of the draws that may hold the choice, over `stored` draws in all.
bool countAffines(const std::vector<int>& Choix, const std::vector<Draw>& draws, qint64 stored,
                  StatTable& StatNumeros, qint16& NbTirages)
{
    // The total is passed apart from the draws because the database overload hands over only those
    // holding the first chosen number, while the rates are over the whole history.
    if (stored == 0)
        return false;
    const qint16 total = drawCount16(stored);

    std::array<qint64, 50> counts{};
    const int k = int(Choix.size());
    for (const Draw& draw : draws) {
        const std::array<int, 6> values = {draw.numeros[0], draw.numeros[1], draw.numeros[2],
                                           draw.numeros[3], draw.numeros[4], draw.NumeroChance};
        // The first position of each chosen number; a draw missing one of them adds nothing.
        std::array<bool, 6> chosenPosition{};
        bool holdsAll = true;
        // The inner loop marks just the first position that matches. If 7 is chosen and a draw
        // holds 7 both as a main number and as its chance number, the second 7 is counted as a
        // companion. With no choice, holdsAll stays true and each draw counts in full.
        for (int c = 0; c < k && holdsAll; ++c) {
            holdsAll = false;
            for (int p = 0; p < 6; ++p) {
                if (values[p] == Choix[c]) {
                    chosenPosition[p] = true;
                    holdsAll = true;
                    break;
                }
            }
        }
        if (!holdsAll)
            continue;
        for (int p = 0; p < 6; ++p) {
            // The range test also protects counts, whose indices end at 49.
            if (!chosenPosition[p] && values[p] >= 1 && values[p] <= 49)
                ++counts[values[p]];
        }
    }

    // The result is built in a local table and handed over at the end, so an overflow leaves the
    // caller's table and total as they were.
    StatTable table(50);
    for (int i = 1; i <= 49; ++i) {
        if (counts[i] > countLimit)
            throw OverflowError(QStringLiteral("Le numéro %1 est sorti %2 fois avec ceux choisis : "
                                               "Tavo ne peut en compter que %3 au plus.")
                                    .arg(i)
                                    .arg(counts[i])
                                    .arg(countLimit));
        table[i].Numero = i;
        table[i].Sorties = qint16(counts[i]);
        // The rate is rounded by writing it as text and reading it back: 1 draw out of 3 gives
        // 33.33.
        table[i].Reussite =
            counts[i] == 0 ? 0 : rateValue(rateText2(double(counts[i]) / total * 100));
    }
    // Up to here index i holds number i. After the sort only the Numero field tells which number
    // an entry is about.
    TriReussite(49, table);
    StatNumeros = std::move(table);
    NbTirages = total;
    return true;
}

} // namespace

bool CompteAffines(const std::vector<int>& Choix, const std::vector<Draw>& draws,
                   StatTable& StatNumeros, qint16& NbTirages)
{
    return countAffines(Choix, draws, qint64(draws.size()), StatNumeros, NbTirages);
}

bool CompteAffines(const std::vector<int>& Choix, Database& db, StatTable& StatNumeros,
                   qint16& NbTirages)
{
    const qint64 stored = drawCount(db);
    if (stored == 0)
        return false;
    // Called only for its exception: a history too large to count is refused before any draw is
    // read.
    drawCount16(stored);
    return countAffines(Choix, Choix.empty() ? drawsInDateOrder(db) : drawsHolding(db, Choix[0]),
                        stored, StatNumeros, NbTirages);
}

QList<QStringList> affineRows(const StatTable& StatNumeros)
{
    QList<QStringList> rows;
    // Entry 0 is a filler and is left out; an empty table gives no rows.
    for (std::size_t i = 1; i < StatNumeros.size() && i <= 49; ++i) {
        const StatNumero& entry = StatNumeros[i];
        rows << QStringList{plainText(entry.Numero), plainText(entry.Sorties),
                            plainText(entry.Reussite)};
    }
    return rows;
}

} // namespace tavo
