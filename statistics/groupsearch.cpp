// The group search; see groupsearch.h.
#include "statistics/groupsearch.h"

#include "core/errors.h"
#include "core/textforms.h"
#include "database/database.h"
#include "database/statement.h"

#include <limits>

namespace tavo {

namespace {

// A draw's value as in its search text: the digits of its signed text, two at least. Written
// digit by digit for the stored values, since the search builds a text for every draw.
void appendValue(QString& text, int value)
{
    // For example, 7 becomes "07," and 49 becomes "49,".
    if (value >= 0 && value <= 99) {
        text += QLatin1Char(char('0' + value / 10));
        text += QLatin1Char(char('0' + value % 10));
    } else {
        text += twoDigitText(value);
    }
    text += QLatin1Char(',');
}

void fillSearchText(QString& text, const Draw& draw)
{
    text.clear();
    for (int value : draw.numeros)
        appendValue(text, value);
    appendValue(text, draw.NumeroChance);
}

} // namespace

// Slots worth 0 are left out and a single character gets a leading zero, so "7", "0", "12" gives
// "07,12,". This is the form appendValue gives to a draw's values, which lets the two be compared
// as text.
QString selectionText(const QStringList& slotTexts)
{
    QString text;
    for (const QString& slot : slotTexts) {
        if (leadingValue(slot) == 0)
            continue;
        text += slot.size() == 1 ? QLatin1Char('0') + slot : slot;
        text += QLatin1Char(',');
    }
    return text;
}

QString drawSearchText(const Draw& draw)
{
    QString text;
    // Six values of two digits and a comma each make 18 characters.
    text.reserve(18);
    fillSearchText(text, draw);
    return text;
}

// Each token keeps its comma: "07,12," gives "07," and "12,". Text after the last comma becomes a
// token of its own.
QStringList selectionTokens(const QString& selection)
{
    QStringList tokens;
    qsizetype start = 0;
    for (qsizetype i = 0; i < selection.size(); ++i) {
        if (selection.at(i) == QLatin1Char(',')) {
            tokens << selection.mid(start, i - start + 1);
            start = i + 1;
        }
    }
    if (start < selection.size())
        tokens << selection.mid(start);
    return tokens;
}

GroupSearchResult ChercheSortieGroupe(const std::vector<Draw>& draws, const QString& selection,
                                      qint16 count, bool listDates)
{
    const QStringList tokens = selectionTokens(selection);
    // A negative count becomes 0 and one beyond the tokens is cut to their number. With nothing to
    // test, each draw matches.
    const qsizetype tested = qMin<qsizetype>(qMax<qsizetype>(count, 0), tokens.size());
    GroupSearchResult result;
    result.drawsSearched = qint64(draws.size());
    qint64 found = 0;
    QString text;
    text.reserve(18);
    for (const Draw& draw : draws) {
        fillSearchText(text, draw);
        bool all = true;
        // The tokens may be found anywhere in the draw's text, so their order does not matter, and
        // the chance number counts like the others.
        for (qsizetype t = 0; t < tested && all; ++t)
            all = text.contains(tokens.at(t));
        if (!all)
            continue;
        // The count is raised before the test, so the 32768th match throws and the later cast to
        // 16 bits always fits.
        if (++found > std::numeric_limits<qint16>::max())
            throw OverflowError(QStringLiteral("Plus de %1 tirages contiennent ces numéros : Tavo "
                                               "ne peut pas les compter.")
                                    .arg(std::numeric_limits<qint16>::max()));
        if (listDates)
            result.dates.push_back(draw.DateTirage);
    }
    result.found = qint16(found);
    return result;
}

GroupSearchResult ChercheSortieGroupe(Database& db, const QString& selection, qint16 count,
                                      bool listDates)
{
    const QStringList tokens = selectionTokens(selection);
    // A token of two digits and a comma stands for one number; any other text is compared with
    // every draw.
    const bool narrowed = count >= 1 && !tokens.isEmpty() && tokens.front().size() == 3 &&
                          tokens.front().at(0).isDigit() && tokens.front().at(1).isDigit();
    const qint64 stored = drawCount(db);
    GroupSearchResult result = ChercheSortieGroupe(
        narrowed ? drawsHolding(db, tokens.front().left(2).toInt()) : drawsInDateOrder(db),
        selection, count, listDates);
    // The call above counted only the draws it was given; the rate needs the number stored.
    result.drawsSearched = stored;
    return result;
}

// The number may be in any of the six columns, and a draw that holds it twice still comes back
// once. Draws of the same date follow their rowid, which keeps the order stable.
std::vector<Draw> drawsHolding(Database& db, int number)
{
    Statement query(db, "SELECT DateTirage, numero1, numero2, numero3, numero4, numero5, "
                        "NumeroChance FROM Sorties WHERE ? IN (numero1, numero2, numero3, "
                        "numero4, numero5, NumeroChance) ORDER BY DateTirage, rowid");
    query.bindInt(1, number);
    std::vector<Draw> draws;
    while (query.next())
        draws.push_back(drawAt(query));
    return draws;
}

// The shown count takes precedence, and 0 there falls back on the draws searched: 5 found with 0
// shown and 200 searched is a rate of 2.5. No draws, or a negative count, gives an empty text and
// no division.
QString groupRateText(double found, double shownDrawCount, qint64 drawsSearched)
{
    const double over = shownDrawCount != 0 ? shownDrawCount : double(drawsSearched);
    if (over <= 0)
        return QString();
    return rateText1(found / over * 100);
}

QString drawNumbersText(Database& db, const QDate& date)
{
    const std::vector<DrawRow> rows = drawsOn(db, date);
    if (rows.empty())
        return QString();
    // If several draws share the date, only the first row returned is used.
    const Draw& draw = rows.front().draw;
    QStringList values;
    for (int value : draw.numeros)
        values << signedText(value);
    values << signedText(draw.NumeroChance);
    return values.join(QLatin1Char(','));
}

} // namespace tavo
