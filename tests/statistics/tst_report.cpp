// The grouped-draws report: its lines and pages on their own, the printer that paints them onto
// a QPrinter once the job ends, and the printer set-up of the main window.
#include "app/MDITavo.h"
#include "statistics/report.h"
#include "statistics/reportprinter.h"
#include "tests/fixtures/resultsfile.h"
#include "tests/statistics/groupfixtures.h"
#include "tests/testmain.h"

#include <QPageSize>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

using namespace tavo;

namespace {

// 18424 is the number of groups of 3 that 49 numbers allow, 49 * 48 * 47 / 6. The final false asks
// for the descending order.
const ReportHeading heading{"3", "18424", "120", "Sorties", false};

// The texts of a page's lines.
QStringList texts(const PrintedPage& page)
{
    QStringList lines;
    for (const PrintedLine& line : page.lines)
        lines << line.text;
    return lines;
}

// The two lines above the rows: they open every page after the first, and on the first they follow
// the six heading lines.
QStringList headerOnly()
{
    return {QString(), columnHeader()};
}

// The report of the rows printed onto the printer; false when the job was stopped.
bool printToFile(QPrinter& printer, const std::vector<GroupRow>& rows,
                 std::function<bool()> keepGoing = {})
{
    // The report only hands its lines to the device, and the painting waits for end(). An empty
    // keepGoing lets the job run to its end.
    QtPrinter device(printer, std::move(keepGoing));
    GroupedDrawsReport report(device);
    report.begin(heading);
    for (const GroupRow& row : rows)
        report.printRow(row);
    return device.end();
}

// The size in points of every text a PDF file sets, read from its page streams: each font size
// (Tf) times the scale of the page's matrix (cm), as Qt's PDF writer lays them out.
QList<double> pdfTextSizes(const QString& path)
{
    const QByteArray pdf = fixtures::fileBytes(path);
    QList<double> sizes;
    // Matches a matrix without rotation, whose second and third values are 0, and captures only
    // the horizontal scale.
    const QRegularExpression matrix(
        QStringLiteral("([-0-9.]+) 0 0 -?[0-9.]+ [-0-9.]+ [-0-9.]+ cm"));
    const QRegularExpression font(QStringLiteral("/F[0-9]+ ([0-9.]+) Tf"));
    qsizetype from = 0;
    while ((from = pdf.indexOf("stream", from)) >= 0) {
        // Steps over the six letters of the keyword and then over its line end, which may be CR LF
        // or LF alone, so that the data begin at their first byte.
        qsizetype start = from + 6;
        if (start < pdf.size() && pdf[start] == '\r')
            ++start;
        if (start < pdf.size() && pdf[start] == '\n')
            ++start;
        const qsizetype end = pdf.indexOf("endstream", start);
        if (end < 0)
            break;
        // Moves past the nine letters of "endstream"; otherwise the next search would find the
        // "stream" inside that word and take what follows it for data.
        from = end + 9;
        // A zlib stream with the length prefix that qUncompress expects, its size being a hint.
        QByteArray packed(4, '\0');
        packed[0] = char(0x00);
        packed[1] = char(0x10);
        packed += pdf.mid(start, end - start);
        const QString content = QString::fromLatin1(qUncompress(packed));
        const QRegularExpressionMatch scale = matrix.match(content);
        // Streams that set no text, such as images or embedded fonts, are passed over, as is one
        // that does not unpack, since its content is then empty.
        if (!content.contains(QStringLiteral(" Tf")) || !scale.hasMatch())
            continue;
        // All sizes of a stream are scaled by its first matrix: a font size of 22 under a scale of
        // 0.5 counts as 11 points.
        for (const QRegularExpressionMatch& set : font.globalMatch(content))
            sizes << set.captured(1).toDouble() * scale.captured(1).toDouble();
    }
    return sizes;
}

// A word as pdftotext -bbox places it, in points from the top left of its page.
struct Word {
    QRectF box;
    QString text;
};

QList<QList<Word>> pdfWords(const QString& path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // A tool that is missing, takes more than 30 seconds or reports an error gives no pages, and
    // the caller's check of the page count then fails.
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    // One pattern finds both the start of a page and a word, so the matches come in document order
    // and each word belongs to the page last begun.
    static const QRegularExpression tag(
        QStringLiteral("<page |<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<QList<Word>> pages;
    for (const QRegularExpressionMatch& found : tag.globalMatch(html)) {
        if (found.captured(0) == QStringLiteral("<page ")) {
            pages.append(QList<Word>());
            continue;
        }
        // Without this, a word found before any page would make last() read from an empty list.
        if (pages.isEmpty())
            continue;
        const QPointF topLeft(found.captured(1).toDouble(), found.captured(2).toDouble());
        const QPointF bottomRight(found.captured(3).toDouble(), found.captured(4).toDouble());
        pages.last().append({QRectF(topLeft, bottomRight), found.captured(5)});
    }
    return pages;
}

} // namespace

// The tests go from the pure parts to the whole. They first check the line texts, layoutReport()
// and the sizes worked out by QtPrinter, then print real PDF files through printToFile() and read
// them back with pdftotext, and finally look at the print dialog of the main window. Nearly every
// page count follows from one rule: 65 counted lines to a page, then a footer if another page
// comes.
class TestReport : public QObject {
    Q_OBJECT

private slots:
    void lineTexts()
    {
        const std::vector<PrintedLine> lines = headingLines(heading);
        const std::vector<PrintedLine> expected = {
            {"", false},
            {"          RESULTAT DES SORTIES GROUPEES DE 3 NUMEROS", true},
            {"", false},
            {"     NOMBRE DE COMBINAISONS 18424", true},
            {"     NOMBRE DE REUSSITES 120", true},
            {"     CLASSEMENT PAR Sorties ORDRE DECROISANT", true},
        };
        QCOMPARE(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].text, expected[i].text);
            QCOMPARE(lines[i].bold, expected[i].bold);
        }
        // The flag true turns the sorting line to ascending; it is the sixth and last line of the
        // heading.
        QCOMPARE(headingLines({"2", "1176", "0", "Numeros", true})[5].text,
                 "     CLASSEMENT PAR Numeros ORDRE CROISANT");

        // Character positions count from 1.
        QCOMPARE(columnHeader(), "     NUMEROS               SCORES");
        QCOMPARE(columnHeader().indexOf("SCORES") + 1, 28);
        const QString line = reportLine({"01,07,23", 12});
        QCOMPARE(line, "     01,07,23                 12");
        QCOMPARE(line.indexOf("12") + 1, 31);
        // The search starts at index 20 to pass over the digits 1 in 11 and 19, the numbers ending
        // at index 18. The score starts at position 31 as in the line above, so scores are aligned
        // on their first digit and a longer group does not shift them.
        QCOMPARE(reportLine({"03,11,19,27,45", 1}).indexOf('1', 20) + 1, 31);
        QCOMPARE(pageFooter(1), "               Page n°  1 ");
        QCOMPARE(pageFooter(12), "               Page n°  12 ");
    }

    void pages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("rowsPerPage");
        QTest::newRow("empty") << 0 << QList<int>{0};
        QTest::newRow("one") << 1 << QList<int>{1};
        // The first page has 8 lines above its rows and the others 2, which leaves 65 - 8 = 57 and
        // 65 - 2 = 63 rows. A page filled by the last row is still closed and a new one begun, so
        // 57 rows give a second page with no rows, and 120 rows a third.
        QTest::newRow("first page full") << 57 << QList<int>{57, 0};
        QTest::newRow("one on page 2") << 58 << QList<int>{57, 1};
        QTest::newRow("two pages full") << 120 << QList<int>{57, 63, 0};
        QTest::newRow("three pages") << 200 << QList<int>{57, 63, 63, 17};
    }
    void pages()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, rowsPerPage);
        // Rows made up for the test, as many as asked for; only their number decides how the pages
        // break.
        const std::vector<GroupRow> data = fixtures::syntheticRows(rows);
        const std::vector<PrintedPage> pages = layoutReport(heading, data);
        QCOMPARE(int(pages.size()), int(rowsPerPage.size()));

        int next = 0; // the rows in their order, page after page
        for (int p = 0; p < int(pages.size()); ++p) {
            const QStringList lines = texts(pages[p]);
            const bool last = p == int(pages.size()) - 1;
            // Index of the first row on the page: the six heading lines, the empty line and the
            // column header on page 1, only the last two on the others.
            const int top = p == 0 ? 8 : 2;
            // Lines 1 to 8 on the first page, the empty line and the header on the others.
            if (p == 0) {
                QStringList first;
                for (const PrintedLine& line : headingLines(heading))
                    first << line.text;
                first << headerOnly();
                QCOMPARE(lines.mid(0, 8), first);
            } else {
                QCOMPARE(lines.mid(0, 2), headerOnly());
            }
            for (int r = 0; r < rowsPerPage[p]; ++r)
                QCOMPARE(lines[top + r], reportLine(data[std::size_t(next++)]));
            // A full page: 65 counted lines, then its footer; the last page has none.
            if (last) {
                // The last page stops after its rows, without a footer or empty lines to fill it
                // up.
                QCOMPARE(lines.size(), top + rowsPerPage[p]);
            } else {
                QCOMPARE(lines.size(), 66);
                QCOMPARE(lines.last(), pageFooter(p + 1));
                QVERIFY(!pages[p].lines.back().bold);
            }
        }
        // Together with the comparison of each line, this shows that no row was lost or repeated
        // where a page breaks.
        QCOMPARE(next, rows);
    }

    void boldWhereMarked()
    {
        // 60 rows leave 3 for the second page, so that it has a row after its header to look at.
        const std::vector<PrintedPage> pages = layoutReport(heading, fixtures::syntheticRows(60));
        // The six heading lines, the empty line, the column header and the first row, in that
        // order.
        const std::vector<bool> bold = {false, true, false, true, true, true, false, true, false};
        for (std::size_t i = 0; i < bold.size(); ++i)
            QCOMPARE(pages[0].lines[i].bold, bold[i]);
        QCOMPARE(pages[1].lines[0].bold, false);
        QCOMPARE(pages[1].lines[1].bold, true);
        QCOMPARE(pages[1].lines[2].bold, false);
    }

    void fontOfEveryPrint()
    {
        // The recorder stands in for the printer, so what the report asks of its device can be
        // read without printing.
        PageRecorder recorder;
        GroupedDrawsReport report(recorder);
        report.begin(heading);
        QCOMPARE(recorder.fontName(), "Courier New");
        QCOMPARE(recorder.fontPoints(), 11);
        // begin() has already counted the heading, the empty line and the column header, which is
        // why only 57 rows fit below them.
        QCOMPARE(int(report.NbLignes()), 8);
        // Where the name is missing, a monospaced font of that size stands in.
        const QFont font = QtPrinter::reportFont("Courier New", 11, false);
        // QFontInfo describes the font really found on the system, whereas QFont would only repeat
        // what was asked for.
        QVERIFY(QFontInfo(font).fixedPitch());
        QCOMPARE(font.pointSize(), 11);
        QVERIFY(QtPrinter::reportFont("Courier New", 11, true).bold());
    }

    void linePitch_data()
    {
        QTest::addColumn<double>("spacing");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("pitch");
        // The natural spacing is kept while 66 lines of it fit: 12 * 66 = 792 is under 822, and
        // 12.5 * 66 is exactly 825. At 12.8 the lines would need 844.8, so they are drawn together
        // to 822 / 66, about 12.45.
        QTest::newRow("fits") << 12.0 << 822.0 << 12.0;
        QTest::newRow("exactly") << 12.5 << 825.0 << 12.5;
        QTest::newRow("too tall") << 12.8 << 822.0 << 822.0 / 66;
    }
    void linePitch()
    {
        QFETCH(double, spacing);
        QFETCH(double, height);
        QFETCH(double, pitch);
        QCOMPARE(QtPrinter::linePitch(spacing, height), pitch);
    }

    void fontScale_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("widest");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("scale");
        // The scale is the smallest of 1, the height over 66 lines of the given size, and the
        // width over the widest line. A page with room to spare never enlarges the type.
        QTest::newRow("the page holds it") << 12.0 << 340.0 << 560.0 << 822.0 << 1.0;
        QTest::newRow("exactly") << 12.5 << 560.0 << 560.0 << 825.0 << 1.0;
        // 396 / 66 leaves 6 for each line where 12 is needed, hence 0.5; in the next case the
        // width decides, with 300 / 400 = 0.75.
        QTest::newRow("too few lines") << 12.0 << 340.0 << 560.0 << 396.0 << 0.5;
        QTest::newRow("too narrow") << 12.0 << 400.0 << 300.0 << 822.0 << 0.75;
        // The height alone would give 0.5, at which the widest line still takes 200 of the 100
        // there are, so the width brings the scale down to 0.25. In the case after it those 200
        // fit into 250, and 0.5 stays.
        QTest::newRow("narrow even at the smaller size") << 12.0 << 400.0 << 100.0 << 396.0 << 0.25;
        QTest::newRow("short but narrow enough once smaller")
            << 12.0 << 400.0 << 250.0 << 396.0 << 0.5;
    }
    void fontScale()
    {
        QFETCH(double, size);
        QFETCH(double, widest);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, scale);
        QCOMPARE(QtPrinter::fontScale(size, widest, width, height), scale);
    }

    void typeOnThePage_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<bool>("fullSize");
        QTest::newRow("A4") << int(QPageSize::A4) << true;
        QTest::newRow("Letter") << int(QPageSize::Letter) << true;
        // A5 and A6 cannot hold 66 lines at 11 points, so the type has to shrink there.
        QTest::newRow("A5") << int(QPageSize::A5) << false;
        QTest::newRow("A6") << int(QPageSize::A6) << false;
    }

    // The type is 11 points where the page holds 66 lines of it, and smaller where it does not;
    // on every paper the lines lie at least a type size apart, within the printable width, 66 to
    // a page.
    void typeOnThePage()
    {
        QFETCH(int, paper);
        QFETCH(bool, fullSize);
        if (!fixtures::pdfToolPresent())
            QSKIP("pdftotext (poppler-utils) is not installed: scripts/setup installs it");
        QTemporaryDir dir;
        // As the main window's printer: made with the default resolution.
        QPrinter printer;
        const QString file = dir.filePath("rapport.pdf");
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
        // Kept to check that printing gives the main window's printer back with the resolution it
        // had.
        const int resolution = printer.resolution();
        // 120 rows fill two pages exactly and leave a third with the column header alone, so each
        // kind of page is present.
        QVERIFY(printToFile(printer, fixtures::syntheticRows(120)));
        QCOMPARE(printer.resolution(), resolution);

        const QList<double> sizes = pdfTextSizes(file);
        QVERIFY(!sizes.isEmpty());
        for (double size : sizes) {
            // One size for the whole report: the bold lines are scaled like the others.
            QCOMPARE(size, sizes.first());
            if (fullSize)
                QVERIFY2(qAbs(size - 11.0) < 0.05, qPrintable(QString::number(size)));
            else
                QVERIFY2(size < 10.0, qPrintable(QString::number(size)));
        }

        const QList<QList<Word>> pages = pdfWords(file);
        QCOMPARE(pages.size(), 3);
        // In points from the top left of the paper, as are the boxes of the words, so the two can
        // be compared directly. These are whole points, hence the tolerance of 0.5 below.
        const QRectF printable = printer.pageLayout().paintRectPoints();
        for (const QList<Word>& page : pages) {
            QVERIFY(!page.isEmpty());
            QList<QRectF> lines;
            for (const Word& word : page) {
                QVERIFY2(word.box.right() <= printable.right() + 0.5,
                         qPrintable(word.text + " runs past the right edge"));
                // Words of one line share their top, so only a word lying lower begins a new line.
                // Empty lines have no words and just leave a wider gap, which the check of the
                // smallest distance accepts.
                if (lines.isEmpty() || word.box.top() > lines.last().top() + 0.01)
                    lines << word.box;
            }
            for (int i = 1; i < lines.size(); ++i)
                QVERIFY2(lines[i].top() - lines[i - 1].top() >= sizes.first() - 0.01,
                         qPrintable(QStringLiteral("line %1 too close to the next").arg(i)));
        }
        // 57 rows and the footer on the first page, 63 and the footer on the second, the column
        // header alone on the third.
        const auto bottomLine = [](const QList<Word>& page) {
            double top = 0;
            for (const Word& word : page)
                top = std::max(top, word.box.top());
            QStringList words;
            for (const Word& word : page) {
                if (word.box.top() > top - 0.01)
                    words << word.text;
            }
            return words.join(' ');
        };
        QCOMPARE(bottomLine(pages[0]), "Page n° 1");
        QCOMPARE(bottomLine(pages[1]), "Page n° 2");
        QCOMPARE(bottomLine(pages[2]), "NUMEROS SCORES");
        // Only the groups of numbers contain a comma, and each is a single word because it has no
        // blanks, so words with a comma count the rows.
        const auto rowCount = [](const QList<Word>& page) {
            return std::count_if(page.begin(), page.end(),
                                 [](const Word& word) { return word.text.contains(','); });
        };
        QCOMPARE(rowCount(pages[0]), 57);
        QCOMPARE(rowCount(pages[1]), 63);
        QCOMPARE(rowCount(pages[2]), 0);
    }

    void printsIntoAPdfFile()
    {
        if (!fixtures::pdfToolPresent())
            QSKIP("pdftotext (poppler-utils) is not installed: scripts/setup installs it");
        QTemporaryDir dir;
        QPrinter printer;
        const QString file = dir.filePath("rapport.pdf");
        printer.setOutputFileName(file);
        const std::vector<GroupRow> rows = fixtures::syntheticRows(120);
        QVERIFY(printToFile(printer, rows));
        // The printer keeps what the set-up chose.
        QCOMPARE(printer.outputFileName(), file);
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        // Hidden files are listed too, so a temporary file left beside the report would make this
        // fail.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"rapport.pdf"});

        // pdftotext ends each page with a form feed, so the split leaves an empty part after the
        // last page, which is skipped.
        const QStringList pages = fixtures::pdfText(file).split('\f', Qt::SkipEmptyParts);
        // Three pages: the third holds only the column header.
        QCOMPARE(pages.size(), 3);
        QVERIFY(pages[0].contains("RESULTAT DES SORTIES GROUPEES DE 3 NUMEROS"));
        QVERIFY(pages[0].contains("CLASSEMENT PAR Sorties ORDRE DECROISANT"));
        // The tool writes the blanks before the number as it measures them.
        const auto footer = [](int page) {
            return QRegularExpression(QStringLiteral("Page n° +%1 *$").arg(page),
                                      QRegularExpression::MultilineOption);
        };
        QVERIFY(pages[0].contains(footer(1)));
        QVERIFY(pages[1].contains(footer(2)));
        QVERIFY(!pages[2].contains("Page n°"));
        QVERIFY(pages[2].contains("NUMEROS"));
        QVERIFY(!pages[2].contains(","));
        // The rows in their order: 57 on the first page, 63 on the second.
        const auto key = [&rows](int i) { return rows[std::size_t(i)].Numeros; };
        QVERIFY(pages[0].contains(key(0)) && pages[0].contains(key(56)));
        QVERIFY(!pages[0].contains(key(57)));
        QVERIFY(pages[1].contains(key(57)) && pages[1].contains(key(119)));
        QVERIFY(pages[0].indexOf(key(0)) < pages[0].indexOf(key(56)));
        QVERIFY(pages[1].indexOf(key(57)) < pages[1].indexOf(key(119)));
        QVERIFY(pages[0].indexOf(key(56)) < pages[0].indexOf(footer(1)));
    }

    void fileMode_data()
    {
        QTest::addColumn<int>("umask");
        QTest::addColumn<int>("before"); // the mode of the file replaced, -1 for none
        QTest::addColumn<int>("mode");
        // A new file gets 0666 without the bits of the umask: 022 leaves 0644, 002 leaves 0664 and
        // 077 leaves 0600. The two replaced files have modes that their umask would not produce,
        // so a mode worked out afresh would show.
        QTest::newRow("new, umask 022") << 022 << -1 << 0644;
        QTest::newRow("new, umask 002") << 002 << -1 << 0664;
        QTest::newRow("new, umask 077") << 077 << -1 << 0600;
        QTest::newRow("replacing a 0640 file") << 022 << 0640 << 0640;
        QTest::newRow("replacing a 0666 file under umask 077") << 077 << 0666 << 0666;
    }

    // A new report file gets the mode any new file gets; a file replaced keeps its own.
    void fileMode()
    {
        QFETCH(int, umask);
        QFETCH(int, before);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString file = dir.filePath("rapport.pdf");
        if (before >= 0) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("before");
            old.close();
            // Set explicitly, because creating the file has already applied the umask of the test
            // process.
            QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(before)) == 0);
        }
        // The umask belongs to the whole process. It is put back before the first QVERIFY after
        // the printing, since a failing QVERIFY returns at once and would leave it changed for the
        // tests that follow.
        const mode_t previous = ::umask(mode_t(umask));
        QPrinter printer;
        printer.setOutputFileName(file);
        const bool printed = printToFile(printer, fixtures::syntheticRows(3));
        ::umask(previous);
        QVERIFY(printed);
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(file).constData(), &status) == 0);
        // Keeps the permission bits and the three special bits, and drops the file type that
        // st_mode also holds.
        QCOMPARE(int(status.st_mode & 07777), mode);
        // For a replaced file this also shows that "before" gave way to the new report.
        QVERIFY(fixtures::fileBytes(file).startsWith("%PDF"));
    }

    void aStoppedJobLeavesNoFile()
    {
        QTemporaryDir dir;
        QPrinter printer;
        const QString file = dir.filePath("rapport.pdf");
        printer.setOutputFileName(file);
        int pages = 0;
        // keepGoing answers true the first time and false the second, which stops the job after
        // exactly two questions. 300 rows need five pages, so the job is still far from its end.
        QVERIFY(
            !printToFile(printer, fixtures::syntheticRows(300), [&pages] { return ++pages < 2; }));
        QCOMPARE(pages, 2);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

        // A file of that name from before stays as it was.
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("before");
        old.close();
        // Stopped at the very first question this time, with a file already in place: the old
        // content has to survive, with no second file beside it.
        QVERIFY(!printToFile(printer, fixtures::syntheticRows(300), [] { return false; }));
        QCOMPARE(fixtures::fileBytes(file), QByteArray("before"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"rapport.pdf"});

        // Cancelled before its end, nothing is painted at all.
        QtPrinter device(printer);
        GroupedDrawsReport report(device);
        report.begin(heading);
        device.cancel();
        QCOMPARE(fixtures::fileBytes(file), QByteArray("before"));
    }

    void noPrinterAndNoFileIsReported()
    {
        QPrinter printer;
        // Clearing the file name can switch a QPrinter back to its native format, so the PDF
        // format is set again afterwards. What remains is a printer that would write a PDF but has
        // no file to write it to.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::PdfFormat);
        QVERIFY(!QtPrinter::canStart(printer));
        // canStart() only answers the question beforehand; a job begun all the same has to end in
        // a PrintError with the same message the user would be shown.
        try {
            printToFile(printer, fixtures::syntheticRows(3));
            QFAIL("printed without a printer");
        } catch (const PrintError& error) {
            QCOMPARE(error.message(), noPrinterMessage());
        }
    }

    void setUpOffersNoCopiesNorPageRange()
    {
        QTemporaryDir dir;
        MDITavo window;
        QVERIFY(window.Load(dir.path()));
        bool shown = false;
        QStringList offered;
        // trigger() does not return while the modal dialog is open, so the inspection is queued
        // beforehand and runs inside the dialog's own event loop. It has to close the dialog with
        // reject(), or the test would wait forever. The variables captured by reference are still
        // alive then, as trigger() is called from this function.
        QTimer::singleShot(50, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QPrintDialog*>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                // The dialog has to work on the window's own printer, not on a copy, for its
                // choices to reach later reports.
                shown = dialog->printer() == &window.printer();
                // Every tab of the options, whether they are unfolded or not.
                if (auto* tabs = dialog->findChild<QTabWidget*>("tabs")) {
                    for (int i = 0; i < tabs->count(); ++i) {
                        // findChildren() searches at every depth, so fields nested in group boxes
                        // are listed as well.
                        for (auto* child : tabs->widget(i)->findChildren<QWidget*>())
                            offered << child->objectName();
                    }
                }
                // These two fields are looked up by name in the whole dialog, not just in its
                // tabs.
                offered << dialog->findChild<QWidget*>("printers")->objectName();
                offered << dialog->findChild<QWidget*>("filename")->objectName();
                dialog->reject();
            }
        });
        window.M_FichierImprimante->trigger();
        // Still false if no print dialog was visible when the timer fired, so the checks below
        // cannot pass on a dialog that never opened.
        QVERIFY(shown);
        // Finding these two names shows that the list was really filled; on an empty list the two
        // checks for absent fields would pass without meaning anything.
        QVERIFY(offered.contains("printers"));
        QVERIFY(offered.contains("filename"));
        QVERIFY(!offered.contains("copies"));
        QVERIFY(!offered.contains("gbPrintRange"));
    }
};

// The moc file is included after the class because Q_OBJECT stands in a source file, and the
// generated code needs the full class definition before it.
TAVO_TEST(TestReport)
#include "tst_report.moc"
