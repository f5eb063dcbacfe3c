// Controls and helpers of the history windows; see windowparts.h.
#include "history/windowparts.h"

#include "widgets/datelist.h"
#include "widgets/Grid.h"
#include "widgets/messages.h"

#include <QLabel>

namespace tavo {

QLabel* stepDigit(QWidget* panel, const char* name, const QString& digit, int left, int top)
{
    return colouredLabel(panel, name, digit, stepDigitColour, left, top, 270, 330, 12, true);
}

QLabel* stepText(QWidget* panel, const char* name, const QString& text, int digitLeft, int top,
                 int width)
{
    return colouredLabel(panel, name, text, stepTextColour, digitLeft + 330, top + 30, width, 300);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                  const QRect& geometry, double pointSize, bool bold)
{
    QLabel* created = colouredLabel(parent, name, text, colour, 0, 0, 0, 0, pointSize, bold);
    created->setGeometry(geometry);
    return created;
}

DateList* makeDateList(QWidget* parent, const QRect& geometry)
{
    auto* list = new DateList(parent);
    list->setGeometry(geometry);
    return list;
}

void fillDateList(DateList* list, std::vector<QDate> dates)
{
    list->setDates(std::move(dates), chooseDateText);
}

void showDrawRows(Grid* grid, const std::vector<DrawRow>& draws)
{
    grid->setRows(int(draws.size()) + 1);
    for (std::size_t i = 0; i < draws.size(); ++i)
        grid->setRowTexts(int(i) + 1, drawRowTexts(int(i) + 1, draws[i].draw));
}

void showNotice(QWidget* parent, const Notice& notice)
{
    QMessageBox::Icon icon = QMessageBox::Information;
    if (notice.icon == NoticeIcon::Exclamation)
        icon = QMessageBox::Warning;
    else if (notice.icon == NoticeIcon::Critical)
        icon = QMessageBox::Critical;
    MsgBox(parent, notice.text, icon);
}

} // namespace tavo
