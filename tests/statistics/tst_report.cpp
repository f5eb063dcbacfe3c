// The grouped-draws report: its lines and pages on their own, the printer that paints them onto
// a QPrinter once the job ends, and the printer set-up of the main window.
#include "app/MDITavo.h"
#include "statistics/report.h"
#include "tests/fixtures/resultsfile.h"
#include "tests/statistics/groupfixtures.h"
#include "tests/testmain.h"
#include "widgets/reportprinter.h"

#include <QPrintDialog>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace tavo;

namespace {

const ReportHeading heading{"3", "18424", "120", "Sorties", false};

// The texts of a page's lines.
QStringList texts(const PrintedPage& page)
{
    QStringList lines;
    for (const PrintedLine& line : page.lines)
        lines << line.text;
    return lines;
}

QStringList headerOnly()
{
    return {QString(), columnHeader()};
}

// The report of the rows printed onto the printer; false when the job was stopped.
bool printToFile(QPrinter& printer, const std::vector<GroupRow>& rows,
                 std::function<bool()> keepGoing = {})
{
    QtPrinter device(printer, std::move(keepGoing));
    GroupedDrawsReport report(device);
    report.begin(heading);
    for (const GroupRow& row : rows)
        report.printRow(row);
    return device.end();
}

} // namespace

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
        QCOMPARE(headingLines({"2", "1176", "0", "Numeros", true})[5].text,
                 "     CLASSEMENT PAR Numeros ORDRE CROISANT");

        // Character positions count from 1.
        QCOMPARE(columnHeader(), "     NUMEROS               SCORES");
        QCOMPARE(columnHeader().indexOf("SCORES") + 1, 28);
        const QString line = reportLine({"01,07,23", 12});
        QCOMPARE(line, "     01,07,23                 12");
        QCOMPARE(line.indexOf("12") + 1, 31);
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
        QTest::newRow("first page full") << 57 << QList<int>{57, 0};
        QTest::newRow("one on page 2") << 58 << QList<int>{57, 1};
        QTest::newRow("two pages full") << 120 << QList<int>{57, 63, 0};
        QTest::newRow("three pages") << 200 << QList<int>{57, 63, 63, 17};
    }
    void pages()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, rowsPerPage);
        const std::vector<GroupRow> data = fixtures::syntheticRows(rows);
        const std::vector<PrintedPage> pages = layoutReport(heading, data);
        QCOMPARE(int(pages.size()), int(rowsPerPage.size()));

        int next = 0; // the rows in their order, page after page
        for (int p = 0; p < int(pages.size()); ++p) {
            const QStringList lines = texts(pages[p]);
            const bool last = p == int(pages.size()) - 1;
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
                QCOMPARE(lines.size(), top + rowsPerPage[p]);
            } else {
                QCOMPARE(lines.size(), 66);
                QCOMPARE(lines.last(), pageFooter(p + 1));
                QVERIFY(!pages[p].lines.back().bold);
            }
        }
        QCOMPARE(next, rows);
    }

    void boldWhereMarked()
    {
        const std::vector<PrintedPage> pages = layoutReport(heading, fixtures::syntheticRows(60));
        const std::vector<bool> bold = {false, true, false, true, true, true, false, true, false};
        for (std::size_t i = 0; i < bold.size(); ++i)
            QCOMPARE(pages[0].lines[i].bold, bold[i]);
        QCOMPARE(pages[1].lines[0].bold, false);
        QCOMPARE(pages[1].lines[1].bold, true);
        QCOMPARE(pages[1].lines[2].bold, false);
    }

    void fontOfEveryPrint()
    {
        PageRecorder recorder;
        GroupedDrawsReport report(recorder);
        report.begin(heading);
        QCOMPARE(recorder.fontName(), "Courier New");
        QCOMPARE(recorder.fontPoints(), 11);
        QCOMPARE(int(report.NbLignes()), 8);
        // Where the name is missing, a monospaced font of that size stands in.
        const QFont font = QtPrinter::reportFont("Courier New", 11, false);
        QVERIFY(QFontInfo(font).fixedPitch());
        QCOMPARE(font.pointSize(), 11);
        QVERIFY(QtPrinter::reportFont("Courier New", 11, true).bold());
    }

    void linePitch_data()
    {
        QTest::addColumn<double>("spacing");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("pitch");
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
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"rapport.pdf"});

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

    void aStoppedJobLeavesNoFile()
    {
        QTemporaryDir dir;
        QPrinter printer;
        const QString file = dir.filePath("rapport.pdf");
        printer.setOutputFileName(file);
        int pages = 0;
        QVERIFY(
            !printToFile(printer, fixtures::syntheticRows(300), [&pages] { return ++pages < 2; }));
        QCOMPARE(pages, 2);
        QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());

        // A file of that name from before stays as it was.
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("before");
        old.close();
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
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::PdfFormat);
        QVERIFY(!QtPrinter::canStart(printer));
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
        QTimer::singleShot(50, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QPrintDialog*>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                shown = dialog->printer() == &window.printer();
                // Every tab of the options, whether they are unfolded or not.
                if (auto* tabs = dialog->findChild<QTabWidget*>("tabs")) {
                    for (int i = 0; i < tabs->count(); ++i) {
                        for (auto* child : tabs->widget(i)->findChildren<QWidget*>())
                            offered << child->objectName();
                    }
                }
                offered << dialog->findChild<QWidget*>("printers")->objectName();
                offered << dialog->findChild<QWidget*>("filename")->objectName();
                dialog->reject();
            }
        });
        window.M_FichierImprimante->trigger();
        QVERIFY(shown);
        QVERIFY(offered.contains("printers"));
        QVERIFY(offered.contains("filename"));
        QVERIFY(!offered.contains("copies"));
        QVERIFY(!offered.contains("gbPrintRange"));
    }
};

TAVO_TEST(TestReport)
#include "tst_report.moc"
