/*
 * Lays out the report on a ReportPrinter as a heading, column titles and one line per row,
 * breaking pages by counting lines. Lines other than the footer go through Imprimeligne, which
 * keeps the count. begin must come before printRow, as it sets the font and starts the count.
 * layoutReport runs the same steps on a PageRecorder to get the pages without a printer.
 */
#include "statistics/report.h"

#include "core/textforms.h"

namespace tavo {

std::vector<PrintedLine> headingLines(const ReportHeading& heading)
{
    const QString five(5, QLatin1Char(' '));
    return {
        {QString(), false},
        {QString(10, QLatin1Char(' ')) + QStringLiteral("RESULTAT DES SORTIES GROUPEES DE ") +
             heading.Text2 + QStringLiteral(" NUMEROS"),
         true},
        {QString(), false},
        {five + QStringLiteral("NOMBRE DE COMBINAISONS ") + heading.Label7, true},
        {five + QStringLiteral("NOMBRE DE REUSSITES ") + heading.Label8, true},
        {five + QStringLiteral("CLASSEMENT PAR ") + heading.Combo1 + QStringLiteral(" ORDRE ") +
             (heading.Option1 ? QStringLiteral("CROISANT") : QStringLiteral("DECROISANT")),
         true},
    };
}

QString columnHeader()
{
    return QString(5, QLatin1Char(' ')) + QStringLiteral("NUMEROS") +
           QString(15, QLatin1Char(' ')) + QStringLiteral("SCORES");
}

QString reportLine(const GroupRow& row)
{
    // The numbers are padded to 25 characters so that the scores line up: a text of 14 gets 11
    // spaces. A longer text is not cut and pushes its score to the right.
    return QString(5, QLatin1Char(' ')) + row.Numeros.leftJustified(25, QLatin1Char(' ')) +
           plainText(row.Sorties);
}

QString pageFooter(int page)
{
    return QString(15, QLatin1Char(' ')) + QStringLiteral("Page n° ") + signedText(page) +
           QLatin1Char(' ');
}

GroupedDrawsReport::GroupedDrawsReport(ReportPrinter& printer)
    : m_printer(printer)
{
}

void GroupedDrawsReport::begin(const ReportHeading& heading)
{
    m_printer.setFont(reportFontName, reportFontPoints);
    m_nbLignes = 0;
    for (const PrintedLine& line : headingLines(heading))
        Imprimeligne(line.text, line.bold);
    DebutPage();
}

void GroupedDrawsReport::DebutPage()
{
    Imprimeligne(QString(), false);
    Imprimeligne(columnHeader(), true);
}

void GroupedDrawsReport::Imprimeligne(const QString& text, bool bold)
{
    if (bold)
        m_printer.setBold(true);
    m_printer.printLine(text);
    // Switched off after each line, so the footer and the next line start plain.
    m_printer.setBold(false);
    ++m_nbLignes;
    if (m_nbLignes >= reportCountedLines) {
        // The footer goes straight to the printer, since Imprimeligne would count it and break the
        // page again. page() is read before newPage() so that the footer carries the number of the
        // page it closes.
        m_printer.printLine(pageFooter(m_printer.page()));
        m_printer.newPage();
        // Must be reset before DebutPage, which calls Imprimeligne in turn: with the count still
        // at the limit, each call would start another page without end.
        m_nbLignes = 0;
        DebutPage();
    }
}

void GroupedDrawsReport::printRow(const GroupRow& row)
{
    Imprimeligne(reportLine(row), false);
}

std::vector<PrintedPage> layoutReport(const ReportHeading& heading,
                                      const std::vector<GroupRow>& rows)
{
    PageRecorder recorder;
    GroupedDrawsReport report(recorder);
    report.begin(heading);
    for (const GroupRow& row : rows)
        report.printRow(row);
    recorder.end();
    return recorder.takePages();
}

QString noPrinterMessage()
{
    return QStringLiteral("L'impression ne peut pas commencer : aucune imprimante n'est "
                          "disponible.") +
           QStringLiteral("\n\r") +
           QStringLiteral("Choisissez une imprimante, ou un fichier PDF, par « Configuration "
                          "Imprimante... » du menu Fichier.");
}

} // namespace tavo
