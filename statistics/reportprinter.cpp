/*
 * Records a report in memory and paints it onto a QPrinter in one go. The font, bold, line and
 * page calls only feed a PageRecorder; end() then picks the resolution, the fonts, one scale for
 * the whole job and the line pitch, and paints page after page, asking the callback after each one
 * whether to go on. PDF output is painted into a temporary file beside the target and renamed
 * last. The printer belongs to the caller, so end() holds a guard that puts its settings back.
 */
#include "statistics/reportprinter.h"

#include "statistics/report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <memory>

namespace tavo {

namespace {

// Puts the printer's file name and resolution back, whatever way the painting ends.
class PrinterStateGuard {
public:
    PrinterStateGuard(QPrinter& printer)
        : m_printer(printer)
        , m_name(printer.outputFileName())
        , m_format(printer.outputFormat())
        , m_resolution(printer.resolution())
    {
    }
    ~PrinterStateGuard()
    {
        // The format follows the name because QPrinter::setOutputFileName can change the output
        // format by itself.
        m_printer.setOutputFileName(m_name);
        m_printer.setOutputFormat(m_format);
        m_printer.setResolution(m_resolution);
    }

private:
    QPrinter& m_printer;
    QString m_name;
    QPrinter::OutputFormat m_format;
    int m_resolution;
};

// The resolution the printer (or the PDF file) works at of its own: at a screen's resolution the
// type would be rounded to whole screen pixels, 11 points becoming 11.25.
int ownResolution(const QPrinter& printer)
{
    QPrinter own(QPrinter::HighResolution);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        own.setOutputFormat(QPrinter::PdfFormat);
    else
        own.setPrinterName(printer.printerName());
    // The larger value wins, so a resolution already set higher by the caller is not lowered: 1200
    // against 96 gives 1200.
    return std::max(own.resolution(), printer.resolution());
}

// The advance of the widest line of the job, each line in its own font.
double widestLine(const std::vector<PrintedPage>& pages, const QFont& regular, const QFont& bold,
                  QPaintDevice& device)
{
    // Measured on the device, so the widths are in its pixels and hold only for the resolution set
    // at that moment.
    const QFontMetricsF regularMetrics(regular, &device);
    const QFontMetricsF boldMetrics(bold, &device);
    double widest = 0.0;
    for (const PrintedPage& page : pages) {
        for (const PrintedLine& line : page.lines) {
            const QFontMetricsF& metrics = line.bold ? boldMetrics : regularMetrics;
            widest = std::max(widest, metrics.horizontalAdvance(line.text));
        }
    }
    // A job without text gives 0, which fontScale treats as fitting any width.
    return widest;
}

// The file a report is painted into before it takes its chosen name, beside it. It is created as
// any new file is, its mode being 0666 less the umask; it is removed unless kept.
class PartialFile {
public:
    explicit PartialFile(const QString& target)
    {
        const QString folder = QFileInfo(target).absolutePath();
        for (int attempt = 0; attempt < 100 && m_name.isEmpty(); ++attempt) {
            // The number is padded to eight hexadecimal digits: 0x1a2b gives ".tavo-00001a2b.pdf".
            const QString name =
                folder + QStringLiteral("/.tavo-%1.pdf")
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
            QFile file(name);
            // NewOnly refuses a name already in use, and the loop then draws another. A failure
            // with no such file present comes from the folder itself, so further names are not
            // tried and the object stays invalid.
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                m_name = name;
            else if (!file.exists())
                break;
        }
    }
    ~PartialFile()
    {
        if (!m_name.isEmpty() && !m_kept)
            QFile::remove(m_name);
    }
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;

    bool isValid() const { return !m_name.isEmpty(); }
    const QString& name() const { return m_name; }
    void keep() { m_kept = true; }

private:
    QString m_name;
    bool m_kept = false;
};

} // namespace

// Only a reference to the printer is kept: it must outlive this object. An empty keepGoing means
// the job is not interrupted.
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
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return printer.isValid() && !printer.printerName().isEmpty();
}

QFont QtPrinter::reportFont(const QString& name, int points, bool bold)
{
    QFont font(name);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(points);
    // QFontInfo describes the font really matched, which may be a substitute for the name asked
    // for. The system font comes with its own size, so the size is set again, and bold is set last
    // to apply to either font.
    if (!QFontInfo(font).fixedPitch()) {
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(points);
    }
    font.setBold(bold);
    return font;
}

double QtPrinter::linePitch(double fontSpacing, double printableHeight)
{
    // With a spacing of 16 and a height of 990, 66 lines would need 1056, so the pitch becomes 990
    // / 66 = 15.
    return fontSpacing * linesPerPage <= printableHeight ? fontSpacing
                                                         : printableHeight / linesPerPage;
}

double QtPrinter::fontScale(double fontSize, double widestLine, double printableWidth,
                            double printableHeight)
{
    double scale = 1.0;
    if (fontSize * linesPerPage > printableHeight)
        scale = printableHeight / (fontSize * linesPerPage);
    // The width is compared after the height's reduction, but the new scale starts from the
    // unscaled width and so replaces the first one. Size 20 on a height of 990 gives 990 / 1320 =
    // 0.75; a line of 800 is then 600 wide, and on a width of 480 the result is 480 / 800 = 0.6.
    if (widestLine * scale > printableWidth)
        scale = printableWidth / widestLine;
    return scale;
}

void QtPrinter::paintPage(QPainter& painter, const PrintedPage& page, const QFont& regular,
                          const QFont& bold, double pitch)
{
    const double ascent = QFontMetricsF(regular, painter.device()).ascent();
    bool boldSet = false;
    painter.setFont(regular);
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
        const PrintedLine& line = page.lines[i];
        // An empty line draws nothing but keeps its place, as the position comes from the index.
        if (line.text.isEmpty())
            continue;
        if (line.bold != boldSet) {
            painter.setFont(line.bold ? bold : regular);
            boldSet = line.bold;
        }
        // drawText places the baseline, hence the ascent: with a pitch of 15 and an ascent of 12,
        // the third line's baseline is at 42.
        painter.drawText(QPointF(0, double(i) * pitch + ascent), line.text);
    }
}

// Returns true once the job is complete and false when keepGoing stopped it; it throws PrintError
// when the job cannot start or finish.
bool QtPrinter::end()
{
    if (!canStart(m_printer))
        throw PrintError(noPrinterMessage());

    // A file is painted under a name of its own and takes the chosen name once complete: a stop
    // leaves no file, and a file of that name from before stays as it was.
    const bool toFile = m_printer.outputFormat() == QPrinter::PdfFormat;
    const QString target = m_printer.outputFileName();
    // Guard, partial file and painter are declared in this order so that leaving early ends the
    // painter first, then removes the file, then restores the printer.
    PrinterStateGuard guard(m_printer);
    std::unique_ptr<PartialFile> partial;
    if (toFile) {
        partial = std::make_unique<PartialFile>(target);
        if (!partial->isValid())
            throw PrintError(QStringLiteral("Le fichier %1 ne peut pas être écrit.")
                                 .arg(QDir::toNativeSeparators(target)));
        m_printer.setOutputFileName(partial->name());
    }
    // Must come before the painter begins, since QPrinter ignores a change of resolution during a
    // job.
    m_printer.setResolution(ownResolution(m_printer));

    QPainter painter;
    if (!painter.begin(&m_printer))
        throw PrintError(noPrinterMessage());
    QFont regular = reportFont(m_pages.fontName(), m_pages.fontPoints(), false);
    QFont bold = reportFont(m_pages.fontName(), m_pages.fontPoints(), true);
    const std::vector<PrintedPage>& pages = m_pages.pages();
    const QRectF area = m_printer.pageRect(QPrinter::DevicePixel);
    // A point is 1/72 inch: 11 points at 1200 dots per inch make about 183 pixels.
    const double fontSize = regular.pointSizeF() * m_printer.resolution() / 72.0;
    const double scale = fontScale(fontSize, widestLine(pages, regular, bold, m_printer),
                                   area.width(), area.height());
    if (scale < 1.0) {
        regular.setPointSizeF(regular.pointSizeF() * scale);
        bold.setPointSizeF(bold.pointSizeF() * scale);
    }
    // Measured after the scaling, so the pitch belongs to the size really painted.
    const double pitch = linePitch(QFontMetricsF(regular, &m_printer).lineSpacing(), area.height());

    for (std::size_t i = 0; i < pages.size(); ++i) {
        // begin() has already opened the first page.
        if (i > 0)
            m_printer.newPage();
        paintPage(painter, pages[i], regular, bold, pitch);
        // Asked after the last page too, so even a fully painted job can still be discarded here.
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
        // A copy, because the reset below destroys the object that owns the name. keep() has to
        // precede that reset, or the destructor would delete the finished report.
        const QString painted = partial->name();
        partial->keep();
        partial.reset();
        // A file replaced keeps its own mode.
        if (QFile::exists(target)) {
            QFile::setPermissions(painted, QFile::permissions(target));
            // QFile::rename does not overwrite, so the old file has to go first, after its
            // permissions have been read.
            QFile::remove(target);
        }
        if (!QFile::rename(painted, target)) {
            // The partial file's owner is gone by now, so the painted file is removed by hand.
            QFile::remove(painted);
            throw PrintError(QStringLiteral("Le fichier %1 ne peut pas être écrit.")
                                 .arg(QDir::toNativeSeparators(target)));
        }
    }
    return true;
}

} // namespace tavo
