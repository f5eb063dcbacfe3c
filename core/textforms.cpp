// The text forms of numbers and dates; see textforms.h for each form.
#include "core/textforms.h"

#include "core/errors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <QLocale>

namespace tavo {

namespace {

// A non-negative number as decimal digits: the whole part (at least "0") and the decimals
// (without trailing zeros).
struct Decimal {
    QByteArray whole;
    QByteArray fraction;
};

// Reads the scientific form that QByteArray::number writes ("d.ddde+XX") and lays it out in plain
// decimal, so that no exponent ever shows, however large or small the value.
Decimal decimalOf(double magnitude, int precision)
{
    if (!std::isfinite(magnitude))
        return {QByteArray::number(magnitude), {}};
    const QByteArray scientific = QByteArray::number(magnitude, 'e', precision);
    const qsizetype e = scientific.indexOf('e');
    QByteArray digits = scientific.left(e);
    digits.replace('.', QByteArray());
    const qsizetype point = scientific.mid(e + 1).toInt() + 1;

    Decimal result;
    if (point <= 0) {
        result.whole = "0";
        result.fraction = QByteArray(-point, '0') + digits;
    } else if (point >= digits.size()) {
        result.whole = digits + QByteArray(point - digits.size(), '0');
    } else {
        result.whole = digits.left(point);
        result.fraction = digits.mid(point);
    }
    while (result.fraction.endsWith('0'))
        result.fraction.chop(1);
    while (result.whole.size() > 1 && result.whole.startsWith('0'))
        result.whole.remove(0, 1);
    return result;
}

// The digits that a double prints: 15 significant ones, as for every number shown to the user.
Decimal printedDigits(double value)
{
    return decimalOf(std::fabs(value), 14);
}

QString joined(bool negative, const Decimal& decimal, const QString& separator)
{
    QString text = negative ? QStringLiteral("-") : QString();
    text += QLatin1String(decimal.whole);
    if (!decimal.fraction.isEmpty())
        text += separator + QLatin1String(decimal.fraction);
    return text;
}

// Whole numbers below 10^15 in size have at most 15 digits, so they print exactly as they are:
// the program's counts and numbers take this path, without the scientific text of decimalOf.
constexpr double exactWholeLimit = 1e15;

bool isExactWhole(double value, qint64& whole)
{
    if (!(value > -exactWholeLimit && value < exactWholeLimit) || value != std::trunc(value))
        return false;
    whole = qint64(value);
    return true;
}

// The texts of 0 to 99, made once: the numbers of a draw and most counts are among them.
constexpr qint64 smallWholeCount = 100;

QString wholeDigits(qint64 magnitude)
{
    static const std::array<QString, smallWholeCount> small = [] {
        std::array<QString, smallWholeCount> texts;
        for (qint64 i = 0; i < smallWholeCount; ++i)
            texts[std::size_t(i)] = QString::number(i);
        return texts;
    }();
    return magnitude < smallWholeCount ? small[std::size_t(magnitude)] : QString::number(magnitude);
}

// The separator alone stands for 0; a negative whole keeps its sign.
QString wholeRateText(qint64 whole)
{
    const QString separator = QLocale().decimalPoint();
    if (whole == 0)
        return separator;
    return (whole < 0 ? QStringLiteral("-") : QString()) + wholeDigits(whole < 0 ? -whole : whole) +
           separator;
}

// Rounds halves away from zero on the 15-digit form that the other texts print, so that a half the
// program computes slightly below (23 / 80 * 100 is 28.749999999999996) rounds up as it reads.
QString rateText(double value, int decimals)
{
    qint64 whole = 0;
    if (isExactWhole(value, whole))
        return wholeRateText(whole);
    const Decimal exact = printedDigits(value);
    QByteArray digits = exact.whole + exact.fraction.left(decimals);
    const qsizetype fractionSize = std::min<qsizetype>(exact.fraction.size(), decimals);
    if (exact.fraction.size() > decimals && exact.fraction.at(decimals) >= '5') {
        qsizetype i = digits.size() - 1;
        while (i >= 0 && digits.at(i) == '9')
            digits[i--] = '0';
        if (i >= 0)
            digits[i] = digits.at(i) + 1;
        else
            digits.prepend('1');
    }

    Decimal rounded{digits.left(digits.size() - fractionSize), digits.right(fractionSize)};
    while (rounded.fraction.endsWith('0'))
        rounded.fraction.chop(1);
    while (rounded.whole.startsWith('0'))
        rounded.whole.remove(0, 1);

    // A value that rounds to nothing is written without its sign.
    const bool zero = rounded.whole.isEmpty() && rounded.fraction.isEmpty();
    const QString sign = value < 0 && !zero ? QStringLiteral("-") : QString();
    return sign + QLatin1String(rounded.whole) + QLocale().decimalPoint() +
           QLatin1String(rounded.fraction);
}

bool isIgnoredInNumber(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

} // namespace

int digitsValue(const char* text, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

QString signedText(double value)
{
    qint64 whole = 0;
    if (isExactWhole(value, whole))
        return whole < 0 ? QLatin1Char('-') + wholeDigits(-whole)
                         : QLatin1Char(' ') + wholeDigits(whole);
    const QString text = joined(value < 0, printedDigits(value), QStringLiteral("."));
    return value < 0 ? text : QLatin1Char(' ') + text;
}

QString plainText(double value)
{
    qint64 whole = 0;
    if (isExactWhole(value, whole))
        return whole < 0 ? QLatin1Char('-') + wholeDigits(-whole) : wholeDigits(whole);
    return joined(value < 0, printedDigits(value), QLocale().decimalPoint());
}

QString plainText(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}

double leadingValue(const QString& text)
{
    bool negative = false;
    bool signAllowed = true;
    bool pointSeen = false;
    bool digitSeen = false;
    QByteArray number = "0";
    for (const QChar c : text) {
        if (isIgnoredInNumber(c))
            continue;
        if (signAllowed && (c == u'+' || c == u'-')) {
            negative = c == u'-';
        } else if (c >= u'0' && c <= u'9') {
            number += char(c.unicode());
            digitSeen = true;
        } else if (c == u'.' && !pointSeen) {
            number += '.';
            pointSeen = true;
        } else {
            break;
        }
        signAllowed = false;
    }
    if (!digitSeen)
        return 0;
    // The leading "0" and a trailing "0" make "+.5" and "5." complete numbers for the parser.
    if (pointSeen)
        number += '0';
    const double magnitude = number.toDouble();
    return negative ? -magnitude : magnitude;
}

QString twoDigitText(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

QString rateText1(double value)
{
    return rateText(value, 1);
}

QString rateText2(double value)
{
    return rateText(value, 2);
}

QString longDate(const QDate& date)
{
    const QLocale locale;
    // The history lists a date per draw: in a locale that writes ASCII digits, a date of a
    // four-digit year is put together from the month names, read once per locale, which gives
    // the locale's own text without parsing the format again for every date.
    struct MonthNames {
        QLocale locale{QLocale::C};
        bool asciiDigits = false;
        std::array<QString, 13> names;
    };
    thread_local MonthNames cache;
    if (cache.names[1].isEmpty() || cache.locale != locale) {
        cache.locale = locale;
        cache.asciiDigits = locale.zeroDigit() == QLatin1String("0");
        for (int month = 1; month <= 12; ++month)
            cache.names[std::size_t(month)] = locale.monthName(month, QLocale::LongFormat);
    }
    const int year = date.year();
    if (!date.isValid() || year < 1000 || year > 9999 || !cache.asciiDigits)
        return locale.toString(date, QStringLiteral("dd MMMM yyyy"));

    const QString& month = cache.names[std::size_t(date.month())];
    QString text(qsizetype(8) + month.size(), Qt::Uninitialized);
    QChar* out = text.data();
    const int day = date.day();
    *out++ = QLatin1Char(char('0' + day / 10));
    *out++ = QLatin1Char(char('0' + day % 10));
    *out++ = QLatin1Char(' ');
    out = std::copy(month.cbegin(), month.cend(), out);
    *out++ = QLatin1Char(' ');
    for (int divisor = 1000; divisor > 0; divisor /= 10)
        *out++ = QLatin1Char(char('0' + year / divisor % 10));
    return text;
}

qint16 wholeValue(double value)
{
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double rounded = std::nearbyint(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw OverflowError();
    return static_cast<qint16>(rounded);
}

double wholePart(double value)
{
    return std::floor(value);
}

} // namespace tavo
