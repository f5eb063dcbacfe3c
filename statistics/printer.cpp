/*
 * Keeps a print job in memory as pages of lines, each stored with the bold state in force when it
 * was printed. The list holds at least one page between calls, because printLine writes to the
 * last one.
 */
#include "statistics/printer.h"

namespace tavo {

void PageRecorder::setFont(const QString& name, int points)
{
    m_fontName = name;
    m_fontPoints = points;
}

void PageRecorder::setBold(bool bold)
{
    m_bold = bold;
}

void PageRecorder::printLine(const QString& text)
{
    m_pages.back().lines.push_back({text, m_bold});
}

int PageRecorder::page() const
{
    return int(m_pages.size());
}

void PageRecorder::newPage()
{
    m_pages.emplace_back();
}

bool PageRecorder::end()
{
    m_ended = true;
    return true;
}

void PageRecorder::cancel()
{
    m_cancelled = true;
    m_pages.assign(1, PrintedPage{});
}

std::vector<PrintedPage> PageRecorder::takePages()
{
    std::vector<PrintedPage> pages = std::move(m_pages);
    // A moved-from vector may be empty, so a blank page is put back for the next printLine.
    m_pages.assign(1, PrintedPage{});
    return pages;
}

} // namespace tavo
