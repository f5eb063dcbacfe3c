// Controls and helpers of the history windows; see windowparts.h.
#include "history/windowparts.h"

#include "widgets/datelist.h"
#include "widgets/Grid.h"
#include "widgets/messages.h"

#include <QLabel>

namespace tavo {

// Builds the shared controls of the history windows and carries draws between database, grid and
// user. A chosen date is read into the caller's vector, which then fills the grid; the grid's
// current row is later turned back into texts for a correction or deletion. Vector and grid must
// stay in step, because row i shows draws[i - 1]. Database errors and refusals end in showNotice.
QLabel* stepDigit(QWidget* panel, const char* name, const QString& digit, int left, int top)
{
    return colouredLabel(panel, name, digit, stepDigitColour, left, top, 270, 330, 12, true);
}

QLabel* stepText(QWidget* panel, const char* name, const QString& text, int digitLeft, int top,
                 int width)
{
    // For a digit at left 120, top 60, the text starts at 450, 90: 60 past the digit's 270 width,
    // with both bottoms at 390.
    return colouredLabel(panel, name, text, stepTextColour, digitLeft + 330, top + 30, width, 300);
}

QWidget* filledArea(QWidget* parent, const char* name, const QColor& colour, int left, int top,
                    int width, int height)
{
    auto* area = new QWidget(parent);
    area->setObjectName(name);
    place(area, left, top, width, height);
    setBackground(area, colour);
    return area;
}

DateList* dateList(QWidget* parent, int left, int top, int width, int height)
{
    auto* list = new DateList(parent);
    place(list, left, top, width, height);
    return list;
}

void fillDateList(DateList* list, std::vector<QDate> dates)
{
    list->setDates(std::move(dates), chooseDateText);
}

Grid* drawGrid(QWidget* parent, int columns, const QString& format, int numberWidth,
               int chanceWidth)
{
    auto* grid = new Grid(parent);
    grid->setObjectName("Grille");
    grid->setCols(columns);
    grid->setRows(2);
    grid->setFormatString(format);
    grid->setFixedCols(1);
    for (int c = 0; c < 6; ++c)
        grid->setColWidth(c, numberWidth);
    grid->setColWidth(6, chanceWidth);
    return grid;
}

void showDrawRows(Grid* grid, const std::vector<DrawRow>& draws)
{
    // Row 0 is the heading, hence one row more than there are draws; an empty vector leaves the
    // heading alone.
    grid->setRows(int(draws.size()) + 1);
    for (std::size_t i = 0; i < draws.size(); ++i)
        grid->setRowTexts(int(i) + 1, drawRowTexts(int(i) + 1, draws[i].draw));
}

bool showDrawsOfEntry(QWidget* window, Database& db, const DateList* list, int index, Grid* grid,
                      std::vector<DrawRow>& draws)
{
    const QDate date = list->itemData(index).toDate();
    try {
        // When drawsOn throws, the assignment never happens, so the vector still matches the rows
        // on show.
        draws = drawsOn(db, date);
    } catch (const Error& error) {
        showNotice(window,
                   failureNotice("Les tirages de cette date n'ont pas pu être lus.", error));
        return false;
    }
    showDrawRows(grid, draws);
    return true;
}

QStringList currentDrawTexts(const Grid* grid, const std::vector<DrawRow>& draws)
{
    const int row = grid->row();
    // The heading row, or a row beyond the draws, gives an empty list, which the edit functions
    // take as no draw chosen.
    if (row >= 1 && row <= int(draws.size()))
        return grid->rowTexts(row).mid(1, 6);
    return {};
}

bool historyChanged(QWidget* window, const QString& failure,
                    const std::function<EditOutcome()>& change)
{
    EditOutcome outcome;
    try {
        outcome = change();
    } catch (const Error& error) {
        showNotice(window, failureNotice(failure, error));
        return false;
    }
    if (!outcome.done) {
        // A change that returns done as false must also set its notice, since it is dereferenced
        // unchecked here.
        showNotice(window, *outcome.notice);
        return false;
    }
    return true;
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
