// The text forms in which the program writes and reads numbers and dates.
#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace tavo {

// " 7", "-7", " 12.3": a leading blank for 0 and positives, "." as separator, no trailing zero
// decimals.
QString signedText(double value);

// "7", "12,3" (the locale's separator), no group separators.
QString plainText(double value);

// The short date of the user's locale.
QString plainText(const QDate& date);

// The number a text begins with: blanks, tabs and line feeds are ignored wherever they stand, then
// an optional sign, digits and at most one "." with decimals; anything else ends it. "?" and ""
// give 0.
double leadingValue(const QString& text);

// The whole number that exactly `count` bytes of ASCII digits write ("0042" is 42); -1 when one of
// them is not a digit. For the dates and numbers the database and the results file hold as bytes.
int digitsValue(const char* text, int count);

// "07", "12": a whole number from 0 to 99 with two digits.
QString twoDigitText(int value);

// Rate texts "##.#" and "##.##": rounded halves away from zero, no lone leading "0", the locale's
// separator always written, zero decimals at the end dropped (12.34 -> "12,3", 12 -> "12,", 0 ->
// ",").
QString rateText1(double value);
QString rateText2(double value);

// "05 mars 2024": two-digit day, the locale's full month name, four-digit year.
QString longDate(const QDate& date);

// Rounded to the nearest whole number, halves to even; throws OverflowError outside -32768..32767.
qint16 wholeValue(double value);

// The largest whole number not above the value.
double wholePart(double value);

} // namespace tavo
