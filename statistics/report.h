// The printed report of the grouped draws: its heading, one line per combination, and pages of 65
// counted lines, each full page closed by its number.
#pragma once

#include "statistics/groupeddraws.h"
#include "statistics/printer.h"

#include <QString>

#include <vector>

namespace tavo {

// The window's texts as they read when the print starts.
struct ReportHeading {
    QString Text2;
    QString Label7;
    QString Label8;
    QString Combo1;
    bool Option1 = true;
};

constexpr int reportCountedLines = 65;
inline const QString reportFontName = QStringLiteral("Courier New");
constexpr int reportFontPoints = 11;

// The first six lines and whether each is bold.
std::vector<PrintedLine> headingLines(const ReportHeading& heading);
// The column header: "SCORES" at character 28.
QString columnHeader();
// The key padded to 25 characters after 5 blanks, then the count: the count at character 31.
QString reportLine(const GroupRow& row);
// The footer of a full page.
QString pageFooter(int page);

// Prints the report onto a printer, line by line as the window walks its rows.
class GroupedDrawsReport {
public:
    explicit GroupedDrawsReport(ReportPrinter& printer);

    // The font, then the heading and the first column header.
    void begin(const ReportHeading& heading);
    // An empty line and the column header.
    void DebutPage();
    // One counted line; after the 65th of a page, the footer, a new page and its column header.
    void Imprimeligne(const QString& text, bool bold);
    void printRow(const GroupRow& row);

    qint16 NbLignes() const { return m_nbLignes; }

private:
    ReportPrinter& m_printer;
    qint16 m_nbLignes = 0;
};

// The whole report, page by page, as it prints: each full page ends with its footer.
std::vector<PrintedPage> layoutReport(const ReportHeading& heading,
                                      const std::vector<GroupRow>& rows);

// Shown when the printer cannot start.
QString noPrinterMessage();

} // namespace tavo
