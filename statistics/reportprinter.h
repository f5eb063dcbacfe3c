// The printer of the reports: the pages are kept until the job ends and only then painted onto
// the main window's QPrinter, so that a job cancelled on the way reaches no printer and leaves no
// file.
#pragma once

#include "statistics/printer.h"

#include <QFont>
#include <QPrinter>

#include <functional>

class QPainter;

namespace tavo {

class QtPrinter : public ReportPrinter {
public:
    // `keepGoing` runs after each page painted; once it answers false the job stops and is
    // discarded.
    explicit QtPrinter(QPrinter& printer, std::function<bool()> keepGoing = {});

    void setFont(const QString& name, int points) override;
    void setBold(bool bold) override;
    void printLine(const QString& text) override;
    int page() const override;
    void newPage() override;
    bool end() override;
    void cancel() override;

    // Lines a page holds: the counted lines and the footer.
    static constexpr int linesPerPage = 66;

    // Whether a painter can start on the printer: a printer is chosen, or a file to print into.
    static bool canStart(const QPrinter& printer);

    // The font of that name and size, or a monospaced font of that size where the name is
    // missing: the columns of the reports are counted in characters.
    static QFont reportFont(const QString& name, int points, bool bold);

    // The distance between two lines: the font's own spacing, or the printable height shared
    // out among the lines of a page where the page cannot hold them at that spacing.
    static double linePitch(double fontSpacing, double printableHeight);

    // What the font's size is multiplied by so that the lines of a page lie at least a font size
    // apart (set solid, where the page cannot give them the font's own spacing) and the widest
    // line fits the printable width: 1 on common paper, less on small paper. Sizes and lengths
    // are in device pixels. The characters keep their columns, the font being monospaced.
    static double fontScale(double fontSize, double widestLine, double printableWidth,
                            double printableHeight);

    // Paints one page from the top left of the device's printable area.
    static void paintPage(QPainter& painter, const PrintedPage& page, const QFont& regular,
                          const QFont& bold, double pitch);

private:
    QPrinter& m_printer;
    std::function<bool()> m_keepGoing;
    PageRecorder m_pages;
};

} // namespace tavo
