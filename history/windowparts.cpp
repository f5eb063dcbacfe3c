// Controls and helpers of the history windows; see windowparts.h.
#include "history/windowparts.h"

#include "widgets/datelist.h"
#include "widgets/Grid.h"
#include "widgets/messages.h"

#include <QLabel>
#include <QMdiSubWindow>

namespace tavo {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                  const QRect& geometry, double pointSize, bool bold)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setGeometry(geometry);
    return label;
}

void fillWith(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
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

void closeWorkingWindow(QWidget* window)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

} // namespace tavo
