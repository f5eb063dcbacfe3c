/*
 * Paints a report on a printer or into a PDF file, but only once it is complete. The font, bold,
 * line and page calls are passed on to m_pages, and nothing reaches the device until end() walks
 * the recorded pages. There it checks the printer, picks the fonts and line pitch, and paints page
 * by page, asking m_keepGoing after each one. It returns true when finished and false when
 * stopped, and throws PrintError when the output cannot be started, written or completed.
 */
#include "widgets/reportprinter.h"

#include "statistics/report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QTemporaryFile>

#include <memory>

namespace tavo {

namespace {

// Puts the printer's file name back, whatever way the painting ends.
class OutputNameGuard {
public:
    OutputNameGuard(QPrinter& printer)
        : m_printer(printer)
        , m_name(printer.outputFileName())
        , m_format(printer.outputFormat())
    {
    }
    ~OutputNameGuard()
    {
        // The name goes back first, because setting it can switch the output format by itself; the
        // format set last then stands.
        m_printer.setOutputFileName(m_name);
        m_printer.setOutputFormat(m_format);
    }

private:
    QPrinter& m_printer;
    QString m_name;
    QPrinter::OutputFormat m_format;
};

} // namespace

QtPrinter::QtPrinter(QPrinter& printer, std::function<bool()> keepGoing)
    : m_printer(printer)
    , m_keepGoing(std::move(keepGoing))
{
}

void QtPrinter::setFont(const QString& name, int points)
{
    m_pages.setFont(name, points);
}

void QtPrinter::setBold(bool bold)
{
    m_pages.setBold(bold);
}

void QtPrinter::printLine(const QString& text)
{
    m_pages.printLine(text);
}

int QtPrinter::page() const
{
    return m_pages.page();
}

void QtPrinter::newPage()
{
    m_pages.newPage();
}

void QtPrinter::cancel()
{
    m_pages.cancel();
}

bool QtPrinter::canStart(const QPrinter& printer)
{
    // A PDF needs only a file name, so no installed printer is required for it.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid() && !printer.printerName().isEmpty();
}

QFont QtPrinter::reportFont(const QString& name, int points, bool bold)
{
    QFont font(name);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(points);
    // QFontInfo describes the font actually matched, so a missing or proportional font is caught
    // here and replaced by the system's fixed-width one.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(points);
    }
    font.setBold(bold);
    return font;
}

// Keeps the font's own spacing when linesPerPage lines fit the height; otherwise squeezes the
// lines so that exactly that many fill it.
double QtPrinter::linePitch(double fontSpacing, double printableHeight)
{
    return fontSpacing * linesPerPage <= printableHeight ? fontSpacing
                                                         : printableHeight / linesPerPage;
}

void QtPrinter::paintPage(QPainter& painter, const PrintedPage& page, const QFont& regular,
                          const QFont& bold, double pitch)
{
    const double ascent = QFontMetricsF(regular, painter.device()).ascent();
    bool boldSet = false;
    painter.setFont(regular);
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
        const PrintedLine& line = page.lines[i];
        // Skipping an empty line leaves its gap, since the position comes from the index.
        if (line.text.isEmpty())
            continue;
        if (line.bold != boldSet) {
            painter.setFont(line.bold ? bold : regular);
            boldSet = line.bold;
        }
        painter.drawText(QPointF(0, double(i) * pitch + ascent), line.text);
    }
}

bool QtPrinter::end()
{
    if (!canStart(m_printer))
        throw PrintError(noPrinterMessage());

    // A file is painted under a name of its own and takes the chosen name once complete: a stop
    // leaves no file, and a file of that name from before stays as it was.
    const bool toFile = m_printer.outputFormat() == QPrinter::PdfFormat;
    const QString target = m_printer.outputFileName();
    // Declared before the temporary file and the painter, so on any exit the painter goes first,
    // then the unfinished file, and the printer's settings are restored last.
    OutputNameGuard guard(m_printer);
    std::unique_ptr<QTemporaryFile> partial;
    if (toFile) {
        const QFileInfo info(target);
        partial = std::make_unique<QTemporaryFile>(info.absolutePath() +
                                                   QStringLiteral("/.tavo-XXXXXX.pdf"));
        if (!partial->open())
            throw PrintError(QStringLiteral("Le fichier %1 ne peut pas être écrit.")
                                 .arg(QDir::toNativeSeparators(target)));
        partial->close();
        m_printer.setOutputFileName(partial->fileName());
    }

    QPainter painter;
    if (!painter.begin(&m_printer))
        throw PrintError(noPrinterMessage());
    const QFont regular = reportFont(m_pages.fontName(), m_pages.fontPoints(), false);
    const QFont bold = reportFont(m_pages.fontName(), m_pages.fontPoints(), true);
    // Both measures are in the printer's device pixels, the units the painter draws in.
    const double pitch = linePitch(QFontMetricsF(regular, &m_printer).lineSpacing(),
                                   m_printer.pageRect(QPrinter::DevicePixel).height());

    const std::vector<PrintedPage>& pages = m_pages.pages();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0)
            m_printer.newPage();
        paintPage(painter, pages[i], regular, bold, pitch);
        // Asked after the last page as well, so a stop there still cancels. A print job must be
        // aborted, while an unfinished file is deleted by its QTemporaryFile.
        if (m_keepGoing && !m_keepGoing()) {
            if (!toFile)
                m_printer.abort();
            if (painter.isActive())
                painter.end();
            m_pages.cancel();
            return false;
        }
    }
    if (!painter.end())
        throw PrintError(QStringLiteral("L'impression n'a pas pu être terminée."));
    m_pages.end();
    if (toFile) {
        // Without this, resetting the pointer would delete the finished file.
        partial->setAutoRemove(false);
        const QString painted = partial->fileName();
        partial.reset();
        // QFile::rename() does not overwrite, so an existing file has to go first.
        if (QFile::exists(target))
            QFile::remove(target);
        if (!QFile::rename(painted, target)) {
            QFile::remove(painted);
            throw PrintError(QStringLiteral("Le fichier %1 ne peut pas être écrit.")
                                 .arg(QDir::toNativeSeparators(target)));
        }
    }
    return true;
}

} // namespace tavo
