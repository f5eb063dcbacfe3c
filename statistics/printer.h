// What a printed report asks of a printer: a font, bold, lines, pages and the end or cancel of the
// job; and a printer that only keeps the pages, so that a report's layout can be read back.
#pragma once

#include "core/errors.h"

#include <QString>

#include <vector>

namespace tavo {

// A printer that cannot start or finish a job.
class PrintError : public Error {
public:
    using Error::Error;
};

struct PrintedLine {
    QString text;
    bool bold = false;
    bool operator==(const PrintedLine& other) const
    {
        return text == other.text && bold == other.bold;
    }
};

struct PrintedPage {
    std::vector<PrintedLine> lines;
};

class ReportPrinter {
public:
    virtual ~ReportPrinter() = default;

    virtual void setFont(const QString& name, int points) = 0;
    // Bold holds for the lines printed until it is switched off.
    virtual void setBold(bool bold) = 0;
    // One line of text below the last one; an empty text prints an empty line.
    virtual void printLine(const QString& text) = 0;
    // The number of the page being printed, from 1.
    virtual int page() const = 0;
    virtual void newPage() = 0;
    // Ends the job, which goes to the printer. False when it was stopped on its way there and
    // discarded; throws PrintError when the printer cannot take it.
    virtual bool end() = 0;
    // Discards the job: nothing of it reaches the printer.
    virtual void cancel() = 0;
};

// Keeps the pages of a job in memory.
class PageRecorder : public ReportPrinter {
public:
    void setFont(const QString& name, int points) override;
    void setBold(bool bold) override;
    void printLine(const QString& text) override;
    int page() const override;
    void newPage() override;
    bool end() override;
    void cancel() override;

    const std::vector<PrintedPage>& pages() const { return m_pages; }
    std::vector<PrintedPage> takePages();
    const QString& fontName() const { return m_fontName; }
    int fontPoints() const { return m_fontPoints; }
    bool ended() const { return m_ended; }
    bool cancelled() const { return m_cancelled; }

private:
    std::vector<PrintedPage> m_pages{PrintedPage{}};
    QString m_fontName;
    int m_fontPoints = 0;
    bool m_bold = false;
    bool m_ended = false;
    bool m_cancelled = false;
};

} // namespace tavo
