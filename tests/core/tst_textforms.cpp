// Tests of the text forms of numbers and dates and of the random source.
#include "core/errors.h"
#include "core/random.h"
#include "core/textforms.h"
#include "tests/testmain.h"

#include <cmath>
#include <limits>
#include <QtTest>

using namespace tavo;

namespace {

// Switches the default locale for one test and puts French back however the test ends.
class LocaleScope {
public:
    // Takes effect for the whole process at once, so code under test that reads the default locale
    // sees the new one from the next call on. The earlier default is not saved anywhere.
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    // French is written out here instead of a remembered locale, so this must stay the same locale
    // as initTestCase sets. A failed QCOMPARE returns from the test function, and this destructor
    // still runs on that way out. Two nested scopes would both end in French.
    ~LocaleScope() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }
    // A copy would have a destructor of its own and would reset the locale while the first scope
    // is still in use.
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
};

} // namespace

// QtTest runs the private slots in the order of their declaration. A slot named like a test with
// _data added is no test itself: it fills the table of rows, and the test then runs once for each
// row, reading its columns with QFETCH by the names given to addColumn.
class TestCore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void signedText_data();
    void signedText();
    void plainNumber_data();
    void plainNumber();
    void plainDate();
    void leadingValue_data();
    void leadingValue();
    void digitsValue_data();
    void digitsValue();
    void twoDigitText_data();
    void twoDigitText();
    void rateText1_data();
    void rateText1();
    void rateText2_data();
    void rateText2();
    void englishSeparator_data();
    void englishSeparator();
    void wholeNumbers_data();
    void wholeNumbers();
    void longDate_data();
    void longDate();
    void longDateInOtherLocales_data();
    void longDateInOtherLocales();
    void wholeValue_data();
    void wholeValue();
    void wholeValueOverflow_data();
    void wholeValueOverflow();
    void wholePart_data();
    void wholePart();

    void randomInUnitInterval();
    void randomSequences();
};

// QtTest calls this once before the other slots. The expected decimal commas and French month
// names below depend on it, since the default of the machine running the tests could be anything.
void TestCore::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

// Rows for the form with a place for the sign: a minus for negative values, a blank for the
// others. The decimal separator is a point even though the default locale is French, and at most
// 15 significant digits are written, without group separators or exponent.
void TestCore::signedText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 7.0 << " 7";
    QTest::newRow("no group separator") << 1234.0 << " 1234";
    QTest::newRow("negative") << -7.0 << "-7";
    QTest::newRow("point, not the locale's comma") << 12.3 << " 12.3";
    QTest::newRow("zero") << 0.0 << " 0";
    // Negative zero equals zero, but its sign bit is set. It must get the blank of a non-negative
    // value, so the sign cannot be taken from that bit.
    QTest::newRow("negative zero") << -0.0 << " 0";
    QTest::newRow("negative decimals") << -12.5 << "-12.5";
    QTest::newRow("below one") << 0.25 << " 0.25";
    // In doubles this sum is 0.30000000000000004. Cut to 15 significant digits it is
    // 0.300000000000000, and dropping the trailing zeros leaves 0.3.
    QTest::newRow("sum noise hidden by 15 digits") << 0.1 + 0.2 << " 0.3";
    QTest::newRow("15 significant digits") << 2.0 / 3.0 << " 0.666666666666667";
    QTest::newRow("15 whole digits") << 123456789012345.0 << " 123456789012345";
    // The usual general number format would turn to an exponent here, as it would for the small
    // value in the next row. Both have to be written out with all their zeros.
    QTest::newRow("large, no exponent") << 1e20 << " 100000000000000000000";
    QTest::newRow("small, no exponent") << 1e-5 << " 0.00001";
    QTest::newRow("small negative") << -0.000125 << "-0.000125";
}

void TestCore::signedText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    // The namespace is needed: inside this member function the bare name would find the test slot
    // itself, which takes no argument. The other tests that share a name with the function they
    // check do the same.
    QCOMPARE(tavo::signedText(value), expected);
}

// Rows for the plain form, which has no blank before non-negative values and takes its decimal
// separator from the default locale, a comma here. The limit of 15 significant digits and the
// absence of an exponent are as in signedText.
void TestCore::plainNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("locale comma") << 12.5 << "12,5";
    QTest::newRow("no group separator") << 1234.0 << "1234";
    // French usage would part the thousands, so this fails if the locale's own grouping is left
    // switched on. The next rows check that the decimals end at the last digit that is not zero.
    QTest::newRow("no group separator, decimals") << 1234567.25 << "1234567,25";
    QTest::newRow("no trailing zeros") << 7.0 << "7";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -12.5 << "-12,5";
    QTest::newRow("below one") << 0.75 << "0,75";
    QTest::newRow("sum noise hidden by 15 digits") << 0.1 + 0.2 << "0,3";
    QTest::newRow("large, no exponent") << 1e16 << "10000000000000000";
    QTest::newRow("small, no exponent") << 1e-7 << "0,0000001";
}

void TestCore::plainNumber()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(tavo::plainText(value), expected);
}

// The overload of plainText for dates. Day and month are both padded to two digits, and with 5
// March a swapped order would show as 03/05/2024.
void TestCore::plainDate()
{
    QCOMPARE(tavo::plainText(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    QCOMPARE(tavo::plainText(QDate(2011, 12, 31)), QStringLiteral("31/12/2011"));
}

// Rows for reading a number at the start of a text. An optional sign, digits and one point are
// taken, while blanks, tabs and line feeds are skipped wherever they stand. The first other
// character ends the number, and a text without digits up to there gives 0 instead of an error.
void TestCore::leadingValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("question mark") << "?" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << " \t\n" << 0.0;
    QTest::newRow("letters end the number") << "17abc" << 17.0;
    QTest::newRow("second point ends it") << "3.5.2" << 3.5;
    // The point is the decimal separator whatever the locale. Here the comma ends the reading
    // before any digit, which gives 0, and in the next row it leaves 12 from 12,5.
    QTest::newRow("comma is no separator") << ",5" << 0.0;
    QTest::newRow("comma ends the number") << "12,5" << 12.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("plus sign") << "+4" << 4.0;
    QTest::newRow("minus sign") << "-3.25xyz" << -3.25;
    QTest::newRow("minus and point") << "-.5" << -0.5;
    // Skipped characters do not end a number, so the digits on both sides join: 1 and 2 become 12,
    // not 1.
    QTest::newRow("blank between digits") << " 1 2" << 12.0;
    QTest::newRow("blank after sign") << "- 5" << -5.0;
    QTest::newRow("blank around point") << "1 . 5" << 1.5;
    QTest::newRow("tabs and line feeds") << "\t4\n2" << 42.0;
    // The carriage return is not among the skipped characters. It ends the number at 12, while the
    // line feed in the row above lets 4 and 2 join to 42.
    QTest::newRow("carriage return ends it") << "12\r5" << 12.0;
    QTest::newRow("carriage return first") << "\r5" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    // A sign counts only before the first digit or point, and only once. The second sign ends the
    // reading with no digit found, hence 0.
    QTest::newRow("two signs") << "+-3" << 0.0;
    QTest::newRow("sign after digits ends it") << "4-3" << 4.0;
    // The letter ends the number, so this is 1 and not 1000. A general conversion such as strtod
    // would accept the exponent.
    QTest::newRow("no exponent") << "1e3" << 1.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    // The no-break space is not one of the skipped blanks, so the reading stops before the 5.
    QTest::newRow("other blank ends it") << QString(QChar(0x00A0)) + "5" << 0.0;
}

void TestCore::leadingValue()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(tavo::leadingValue(text), expected);
}

// Rows for reading a fixed count of bytes as decimal digits. One byte that is no digit makes the
// result -1, which no valid reading can give because signs are refused too.
void TestCore::digitsValue_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");

    // The bytes are more than the count: the reading has to stop after four of them and may not
    // look at the dash that follows.
    QTest::newRow("a year") << QByteArray("2012-03-26") << 4 << 2012;
    QTest::newRow("leading zeros") << QByteArray("0042") << 4 << 42;
    QTest::newRow("only the digits counted") << QByteArray("0312") << 2 << 3;
    // With a count of zero nothing is read, and the result is 0, not the -1 of a failure.
    QTest::newRow("nothing to read") << QByteArray("") << 0 << 0;
    QTest::newRow("a blank") << QByteArray(" 7") << 2 << -1;
    QTest::newRow("a sign") << QByteArray("-7") << 2 << -1;
    // In ASCII the colon comes right after the digit 9 and the slash of the next row right before
    // 0. They test both ends of the digit check: taken as a digit the colon would count as ten,
    // and this row would give 1 * 10 + 10 = 20 instead of -1.
    QTest::newRow("a byte past the digits") << QByteArray("1:") << 2 << -1;
    QTest::newRow("a byte before them") << QByteArray("/1") << 2 << -1;
}

void TestCore::digitsValue()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QFETCH(int, expected);
    // The function gets a bare pointer and trusts the count, so no row may give a count larger
    // than its byte array.
    QCOMPARE(tavo::digitsValue(text.constData(), count), expected);
}

// The rows stay within 0 to 99, the values that two digits can hold. 9 and 10 stand on the two
// sides of the place where the leading zero stops.
void TestCore::twoDigitText_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0 << "00";
    QTest::newRow("single digit") << 7 << "07";
    QTest::newRow("last single digit") << 9 << "09";
    QTest::newRow("first two digits") << 10 << "10";
    QTest::newRow("two digits") << 49 << "49";
    QTest::newRow("largest") << 99 << "99";
}

void TestCore::twoDigitText()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(tavo::twoDigitText(value), expected);
}

// Rows for a rate with one decimal. Halves round away from zero, trailing zeros go but the
// separator stays, and a lone zero before the separator is dropped. A whole 12 is therefore "12,"
// and zero is the bare separator.
void TestCore::rateText1_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rounds down") << 12.34 << "12,3";
    QTest::newRow("whole keeps separator") << 12.0 << "12,";
    // 0.25 is exact in binary, so this is a true half: it goes up to 0.3, where rounding to even
    // would give 0.2. Without its leading zero the text is ",3".
    QTest::newRow("no lone leading zero") << 0.25 << ",3";
    QTest::newRow("zero") << 0.0 << ",";
    QTest::newRow("rounds to whole") << 12.04 << "12,";
    // The carry runs through the whole part: 99.96 rounds to 100.0, which has one digit more than
    // the value, and the zero after the separator is then dropped.
    QTest::newRow("carry into a new digit") << 99.96 << "100,";
    QTest::newRow("carry below one") << 0.96 << "1,";
    QTest::newRow("three whole digits") << 123.45 << "123,5";
    QTest::newRow("half of shortest form") << 0.05 << ",1";
    // The double nearest to 12.35 lies slightly below it, so rounding the binary value would give
    // 12,3. The rounding has to start from the decimal text 12.35.
    QTest::newRow("half held below in binary") << 12.35 << "12,4";
    QTest::newRow("below the half") << 0.0499 << ",";
    QTest::newRow("negative half away from zero") << -0.25 << "-,3";
    QTest::newRow("negative whole") << -12.0 << "-12,";
    // The sign is decided after rounding. -0.04 becomes zero and loses its minus, while -0.25
    // above keeps it as "-,3".
    QTest::newRow("negative rounds to zero") << -0.04 << ",";
    QTest::newRow("negative zero") << -0.0 << ",";
    QTest::newRow("tiny") << 1e-20 << ",";
    QTest::newRow("large, no exponent") << 1e20 << "100000000000000000000,";
    // Rates as the program computes them, count / draws * 100: halves held just below in binary
    // round up like the plain text of the same value reads.
    QTest::newRow("23 of 80") << 23.0 / 80 * 100 << "28,8";
    // This product is 51.249999999999993 in doubles. At 15 significant digits it reads 51.25, and
    // the half then rounds up to 51,3. Working from the shortest text that identifies the double
    // would give 51,2.
    QTest::newRow("41 of 80") << 41.0 / 80 * 100 << "51,3";
    QTest::newRow("29 of 400") << 29.0 / 400 * 100 << "7,3";
    QTest::newRow("255 of 400") << 255.0 / 400 * 100 << "63,8";
    QTest::newRow("1 of 8") << 1.0 / 8 * 100 << "12,5";
    QTest::newRow("1 of 16") << 1.0 / 16 * 100 << "6,3";
    QTest::newRow("2 of 3") << 2.0 / 3 * 100 << "66,7";
    QTest::newRow("1 of 3") << 1.0 / 3 * 100 << "33,3";
    QTest::newRow("12 of 1523") << 12.0 / 1523 * 100 << ",8";
    QTest::newRow("1 of 2500") << 1.0 / 2500 * 100 << ",";
}

void TestCore::rateText1()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(tavo::rateText1(value), expected);
}

// Rows for the same form with two decimals. The rules for halves, signs, the bare separator and
// the lone leading zero are those of rateText1.
void TestCore::rateText2_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("half of shortest form") << 12.345 << "12,35";
    QTest::newRow("one decimal") << 12.1 << "12,1";
    // Only zeros at the end are dropped. The zero between the separator and the 4 has to stay, or
    // 12,04 would read as 12,4.
    QTest::newRow("zero inside decimals") << 12.04 << "12,04";
    QTest::newRow("rounds to zero") << 0.004 << ",";
    QTest::newRow("half") << 7.5 << "7,5";
    QTest::newRow("whole") << 12.0 << "12,";
    QTest::newRow("zero") << 0.0 << ",";
    QTest::newRow("smallest half") << 0.005 << ",01";
    QTest::newRow("half held below in binary") << 1.005 << "1,01";
    QTest::newRow("carry through decimals") << 99.995 << "100,";
    // 0.095 rounds to 0.10. The zero that the carry leaves at the end goes like any other trailing
    // zero, which gives ",1" and not ",10".
    QTest::newRow("carry drops a zero") << 0.095 << ",1";
    QTest::newRow("negative half") << -0.005 << "-,01";
    QTest::newRow("negative rounds to zero") << -0.004 << ",";
    QTest::newRow("23 of 160") << 23.0 / 160 * 100 << "14,38";
    QTest::newRow("29 of 800") << 29.0 / 800 * 100 << "3,63";
    QTest::newRow("87 of 160") << 87.0 / 160 * 100 << "54,38";
    QTest::newRow("1 of 8") << 1.0 / 8 * 100 << "12,5";
    QTest::newRow("2 of 3") << 2.0 / 3 * 100 << "66,67";
    QTest::newRow("1 of 3") << 1.0 / 3 * 100 << "33,33";
    QTest::newRow("1 of 6") << 1.0 / 6 * 100 << "16,67";
    QTest::newRow("12 of 1523") << 12.0 / 1523 * 100 << ",79";
}

void TestCore::rateText2()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(tavo::rateText2(value), expected);
}

// Rows that run the number forms under another default locale. The first column names the function
// to call. The first three forms must follow the locale to a point, and signedText must not
// change.
void TestCore::englishSeparator_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rate, one decimal") << "rateText1" << 12.34 << "12.3";
    QTest::newRow("rate, one decimal, below one") << "rateText1" << 0.25 << ".3";
    QTest::newRow("rate, one decimal, whole") << "rateText1" << 12.0 << "12.";
    QTest::newRow("rate, two decimals") << "rateText2" << 12.345 << "12.35";
    QTest::newRow("plain decimals") << "plainText" << 12.5 << "12.5";
    // English usage would write 1,234,567, so this row shows that grouping is off in this locale
    // too, not just in French.
    QTest::newRow("plain, no group comma") << "plainText" << 1234567.0 << "1234567";
    QTest::newRow("plain negative") << "plainText" << -1234.5 << "-1234.5";
    QTest::newRow("signed is the same") << "signedText" << 12.3 << " 12.3";
}

void TestCore::englishSeparator()
{
    QFETCH(QString, form);
    QFETCH(double, value);
    QFETCH(QString, expected);

    // The scope needs a name: an unnamed temporary would end with this statement, and the calls
    // below would run in French again.
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    QString text;
    // A name that matches none of the branches runs signedText, so a row for a further form needs
    // its own branch here.
    if (form == QLatin1String("rateText1"))
        text = tavo::rateText1(value);
    else if (form == QLatin1String("rateText2"))
        text = tavo::rateText2(value);
    else if (form == QLatin1String("plainText"))
        text = tavo::plainText(value);
    else
        text = tavo::signedText(value);
    QCOMPARE(text, expected);
}

// Every number form of whole values, around the edges of the exact whole numbers and beside
// values that only look whole.
void TestCore::wholeNumbers_data()
{
    // Four expected texts follow the value, in the order signed, plain, one decimal, two decimals.
    // For whole values other than zero the rates are the plain text with a separator at the end.
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("signedForm");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("rate1");
    QTest::addColumn<QString>("rate2");

    QTest::newRow("zero") << 0.0 << " 0"
                          << "0"
                          << ","
                          << ",";
    QTest::newRow("negative zero") << -0.0 << " 0"
                                   << "0"
                                   << ","
                                   << ",";
    QTest::newRow("one") << 1.0 << " 1"
                         << "1"
                         << "1,"
                         << "1,";
    QTest::newRow("last main number") << 49.0 << " 49"
                                      << "49"
                                      << "49,"
                                      << "49,";
    QTest::newRow("99") << 99.0 << " 99"
                        << "99"
                        << "99,"
                        << "99,";
    QTest::newRow("a full rate") << 100.0 << " 100"
                                 << "100"
                                 << "100,"
                                 << "100,";
    QTest::newRow("minus one") << -1.0 << "-1"
                               << "-1"
                               << "-1,"
                               << "-1,";
    QTest::newRow("minus 99") << -99.0 << "-99"
                              << "-99"
                              << "-99,"
                              << "-99,";
    QTest::newRow("minus 100") << -100.0 << "-100"
                               << "-100"
                               << "-100,"
                               << "-100,";
    QTest::newRow("16-bit top") << 32767.0 << " 32767"
                                << "32767"
                                << "32767,"
                                << "32767,";
    QTest::newRow("16-bit bottom") << -32768.0 << "-32768"
                                   << "-32768"
                                   << "-32768,"
                                   << "-32768,";
    QTest::newRow("30,000 draws") << 30000.0 << " 30000"
                                  << "30000"
                                  << "30000,"
                                  << "30000,";
    // The largest whole number of 15 digits, the last one before the limit of significant digits
    // can change what is printed.
    QTest::newRow("15 nines") << 999999999999999.0 << " 999999999999999"
                              << "999999999999999"
                              << "999999999999999,"
                              << "999999999999999,";
    QTest::newRow("minus 15 nines") << -999999999999999.0 << "-999999999999999"
                                    << "-999999999999999"
                                    << "-999999999999999,"
                                    << "-999999999999999,";
    // This has 16 digits but is still printed exactly, because the digits after the first are
    // zeros.
    QTest::newRow("10^15") << 1e15 << " 1000000000000000"
                           << "1000000000000000"
                           << "1000000000000000,"
                           << "1000000000000000,";
    // Beyond 15 digits a whole number prints its 15 significant digits, the rest zeros.
    QTest::newRow("16 digits") << 1234567890123456.0 << " 1234567890123460"
                               << "1234567890123460"
                               << "1234567890123460,"
                               << "1234567890123460,";
    QTest::newRow("minus 16 digits") << -1234567890123456.0 << "-1234567890123460"
                                     << "-1234567890123460"
                                     << "-1234567890123460,"
                                     << "-1234567890123460,";
    // The 16th digit is rounded away: 9007199254740992 keeps 900719925474099 and gets a zero in
    // place of the 2. A direct integer conversion would print the 2 and fail.
    QTest::newRow("2^53") << 9007199254740992.0 << " 9007199254740990"
                          << "9007199254740990"
                          << "9007199254740990,"
                          << "9007199254740990,";
    // Above the top of a signed 64-bit integer, about 9.22e18. In C++ the conversion of such a
    // double to that type is undefined, so a shortcut for whole values must check the range first.
    QTest::newRow("beyond 64 bits") << 1e19 << " 10000000000000000000"
                                    << "10000000000000000000"
                                    << "10000000000000000000,"
                                    << "10000000000000000000,";
    // The first value too large for a signed 64-bit integer. Its first 15 digits are
    // 922337203685477, the next digit is 5, and the rounding carries to 922337203685478 before the
    // zeros are filled in.
    QTest::newRow("2^63") << 9223372036854775808.0 << " 9223372036854780000"
                          << "9223372036854780000"
                          << "9223372036854780000,"
                          << "9223372036854780000,";
    QTest::newRow("a half") << 0.5 << " 0.5"
                            << "0,5"
                            << ",5"
                            << ",5";
    QTest::newRow("minus a half") << -0.5 << "-0.5"
                                  << "-0,5"
                                  << "-,5"
                                  << "-,5";
    QTest::newRow("two and a half") << 2.5 << " 2.5"
                                    << "2,5"
                                    << "2,5"
                                    << "2,5";
    // This value is exact in binary and needs 16 digits, so cutting it to 15 is a true half. The
    // expected text goes away from zero to 100000000000001, where rounding to even would leave
    // 100000000000000.
    QTest::newRow("a half above 10^14, rounded to 15 digits")
        << 100000000000000.5 << " 100000000000001"
        << "100000000000001"
        << "100000000000001,"
        << "100000000000001,";
    QTest::newRow("just above a whole") << 3.0000000000000004 << " 3"
                                        << "3"
                                        << "3,"
                                        << "3,";
    // The nearest double below 3. Dropping its fraction would print 2, and comparing it with a
    // whole number would fail, yet 15 digits read it as 3.
    QTest::newRow("just below a whole") << 2.9999999999999996 << " 3"
                                        << "3"
                                        << "3,"
                                        << "3,";
    QTest::newRow("rate of 50 over 50 draws") << 50.0 / 50 * 100 << " 100"
                                              << "100"
                                              << "100,"
                                              << "100,";
    QTest::newRow("rate of 1 over 4 draws") << 1.0 / 4 * 100 << " 25"
                                            << "25"
                                            << "25,"
                                            << "25,";
}

void TestCore::wholeNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, signedForm);
    QFETCH(QString, plain);
    QFETCH(QString, rate1);
    QFETCH(QString, rate2);
    QCOMPARE(tavo::signedText(value), signedForm);
    QCOMPARE(tavo::plainText(value), plain);
    QCOMPARE(tavo::rateText1(value), rate1);
    QCOMPARE(tavo::rateText2(value), rate2);
}

// Rows for the long date in French: the day with two digits, the month name in lower case with its
// accents, and the year.
void TestCore::longDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    QTest::newRow("single-digit day") << QDate(2024, 3, 5) << "05 mars 2024";
    QTest::newRow("two-digit day") << QDate(2012, 3, 26) << "26 mars 2012";
    QTest::newRow("accented month") << QDate(2011, 8, 1) << "01 août 2011";
    QTest::newRow("accent inside") << QDate(2010, 2, 14) << "14 février 2010";
    QTest::newRow("first of the year") << QDate(2000, 1, 1) << "01 janvier 2000";
    QTest::newRow("last of the year") << QDate(1999, 12, 31) << "31 décembre 1999";
}

void TestCore::longDate()
{
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    QCOMPARE(tavo::longDate(date), expected);
}

// The long date is the locale's own "dd MMMM yyyy" in every locale, whatever forms its month
// names take and whatever digits it writes, also right after the locale changed.
void TestCore::longDateInOtherLocales_data()
{
    QTest::addColumn<QLocale>("locale");

    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    // In Russian and Polish a month beside a day takes another form than a month named alone. A
    // text built from standalone month names would fail in these rows.
    QTest::newRow("Russian, months in the genitive") << QLocale(QLocale::Russian, QLocale::Russia);
    QTest::newRow("Polish, months in the genitive") << QLocale(QLocale::Polish, QLocale::Poland);
    QTest::newRow("Greek") << QLocale(QLocale::Greek, QLocale::Greece);
    QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("Bengali digits") << QLocale(QLocale::Bengali, QLocale::Bangladesh);
    QTest::newRow("C") << QLocale::c();
}

void TestCore::longDateInOtherLocales()
{
    QFETCH(QLocale, locale);
    // The French form first, so that the other locale replaces one already in use.
    QCOMPARE(tavo::longDate(QDate(2024, 3, 5)), QStringLiteral("05 mars 2024"));
    // The scope starts after the French check above and ends with the row, so the next row begins
    // in French again. Placed earlier it would make that check fail.
    const LocaleScope scope(locale);
    const QString format = QStringLiteral("dd MMMM yyyy");
    // Adding 9 gives days 10 to 21, which exist in all twelve months, so the loop covers the month
    // names without an invalid date.
    for (int month = 1; month <= 12; ++month) {
        const QDate date(2011, month, month + 9);
        QCOMPARE(tavo::longDate(date), locale.toString(date, format));
    }
    // Years with three and five digits, the first and last with four, a negative year and a date
    // that is not valid. The expected text comes from QLocale itself, so these cases must agree
    // with Qt, whatever it writes for them.
    for (const QDate& date : {QDate(999, 5, 1), QDate(1000, 1, 1), QDate(9999, 12, 31),
                              QDate(10000, 1, 1), QDate(-44, 3, 15), QDate()})
        QCOMPARE(tavo::longDate(date), locale.toString(date, format));
}

// Rows for rounding to a whole number within 16 bits. Halves go to the even neighbour, 2.5 to 2
// but 3.5 to 4, unlike the halves of the rate texts, which go away from zero.
void TestCore::wholeValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("half to even, down") << 2.5 << 2;
    QTest::newRow("half to even, up") << 3.5 << 4;
    QTest::newRow("negative half to even") << -2.5 << -2;
    QTest::newRow("negative half up in size") << -1.5 << -2;
    QTest::newRow("half to zero") << 0.5 << 0;
    QTest::newRow("negative half to zero") << -0.5 << 0;
    QTest::newRow("one and a half") << 1.5 << 2;
    QTest::newRow("just below half") << 2.4999 << 2;
    QTest::newRow("just above half") << 2.5001 << 3;
    QTest::newRow("negative above half") << -2.6 << -3;
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("largest") << 32767.0 << 32767;
    // The value is above the largest result but rounds back into the range. The range must
    // therefore be checked after rounding, not before.
    QTest::newRow("rounds down to largest") << 32767.4 << 32767;
    QTest::newRow("smallest") << -32768.0 << -32768;
    // The even neighbour of this half is -32768, so it is still accepted. The same half at the
    // upper end goes to 32768 and is an overflow in the next test.
    QTest::newRow("half to even at smallest") << -32768.5 << -32768;
}

void TestCore::wholeValue()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(int(tavo::wholeValue(value)), expected);
}

void TestCore::wholeValueOverflow_data()
{
    QTest::addColumn<double>("value");

    // Halfway between 32767 and 32768 the even neighbour is 32768, one too many for 16 bits.
    QTest::newRow("half above largest") << 32767.5;
    QTest::newRow("one above largest") << 32768.0;
    QTest::newRow("rounds below smallest") << -32768.6;
    QTest::newRow("one below smallest") << -32769.0;
    QTest::newRow("far above") << 40000.0;
    QTest::newRow("far below") << -40000.0;
    // Too large for a 32-bit int as well, so the range has to be checked on the double: converting
    // first would be undefined.
    QTest::newRow("beyond 32 bits") << 1e10;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
    // Comparisons with NaN are false, so a check of the kind "too large or too small" lets it
    // through. It needs a check written the other way round or one of its own.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

void TestCore::wholeValueOverflow()
{
    QFETCH(double, value);
    QVERIFY_THROWS_EXCEPTION(OverflowError, tavo::wholeValue(value));
}

// Rows for the whole part, which goes down and not towards zero: -2.3 gives -3. The result stays a
// double and is not held to 16 bits, as the last row shows.
void TestCore::wholePart_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");

    QTest::newRow("positive") << 2.7 << 2.0;
    QTest::newRow("negative goes down") << -2.3 << -3.0;
    QTest::newRow("whole") << 5.0 << 5.0;
    QTest::newRow("negative whole") << -5.0 << -5.0;
    QTest::newRow("just below one") << 0.9999 << 0.0;
    QTest::newRow("negative below one") << -0.5 << -1.0;
    QTest::newRow("beyond 16 bits") << 100000.9 << 100000.0;
}

void TestCore::wholePart()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(tavo::wholePart(value), expected);
}

// The seed comes from the clock, so a run can meet draws that an earlier run did not. Zero may
// occur, one may not.
void TestCore::randomInUnitInterval()
{
    RandomSource source;
    source.seedFromClock();
    for (int i = 0; i < 1000000; ++i) {
        const float r = source.next();
        // The condition is written as the negation of the valid range, so that NaN fails too. Nine
        // significant digits are enough to tell any float from its neighbours, which matters for a
        // value just below 1.
        if (!(r >= 0.0f && r < 1.0f))
            QFAIL(qPrintable(QStringLiteral("draw %1 gave %2").arg(i).arg(double(r), 0, 'g', 9)));
    }
}

// Two sources that were not seeded must give the same sequence, and two with different seeds must
// not.
void TestCore::randomSequences()
{
    RandomSource first;
    RandomSource second;
    RandomSource other;
    RandomSource another;
    other.seed(1);
    another.seed(2);

    bool seededDiffer = false;
    for (int i = 0; i < 100; ++i) {
        QCOMPARE(first.next(), second.next());
        // Different seeds may still give the same number now and then, so one difference within
        // the hundred draws is enough. Once it is found, the condition stops early and these two
        // sources are not drawn from again.
        seededDiffer = seededDiffer || other.next() != another.next();
    }
    QVERIFY(seededDiffer);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included here, after the class.
TAVO_TEST(TestCore)
#include "tst_textforms.moc"
