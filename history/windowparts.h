// What the draw entry, correction and deletion windows share: the steps of their instruction
// panels, their date lists and grids of draws, the changes they make, and their message boxes.
#pragma once

#include "history/drawedit.h"
#include "history/notice.h"
#include "widgets/controls.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace tavo {

class Database;
class DateList;
class Grid;

// The colours of the instruction panels.
inline const QColor stepDigitColour{255, 0, 0};
inline const QColor stepTextColour{0, 255, 0};

// The red digit of a numbered step, 12 points bold, its top left corner at (left, top) twips.
QLabel* stepDigit(QWidget* panel, const char* name, const QString& digit, int left, int top);

// The green text of a step, beside the digit placed at (digitLeft, top) twips.
QLabel* stepText(QWidget* panel, const char* name, const QString& text, int digitLeft, int top,
                 int width);

// A plain area filled with one colour and placed in twips: the ground a window lays its
// instructions and its choices on.
QWidget* filledArea(QWidget* parent, const char* name, const QColor& colour, int left, int top,
                    int width, int height);

// The date list of the correction and deletion windows, placed in twips: a list whose text can
// be typed but never becomes an entry; the windows act on a chosen entry only.
DateList* dateList(QWidget* parent, int left, int top, int width, int height);

// Lists one entry per date (its long date, the date kept with it), with no entry current, then
// shows "Sélectionnez une date".
void fillDateList(DateList* list, std::vector<QDate> dates);

// The grid of draws of the correction and deletion windows, named Grille and placed by the
// caller: the row numbers fixed on the left, then the five numbers and the chance number in the
// widths given in twips, and one empty row below the title row.
Grid* drawGrid(QWidget* parent, int columns, const QString& format, int numberWidth,
               int chanceWidth);

// The draws of one date in a grid of draws: one row each below the title row, numbered from 1.
void showDrawRows(Grid* grid, const std::vector<DrawRow>& draws);

// Reads the draws of the date of the list's entry `index` into `draws` and shows them in the
// grid. When they cannot be read, the window says so and both stay as they were.
bool showDrawsOfEntry(QWidget* window, Database& db, const DateList* list, int index, Grid* grid,
                      std::vector<DrawRow>& draws);

// The six numbers of the grid's current row, or none when no draw of `draws` is current.
QStringList currentDrawTexts(const Grid* grid, const std::vector<DrawRow>& draws);

// Runs a change of the history and returns whether it was made. A failure is shown with its
// first line `failure`, a refusal with the notice of the change.
bool historyChanged(QWidget* window, const QString& failure,
                    const std::function<EditOutcome()>& change);

// Shows the notice in a message box with an OK button and an empty title.
void showNotice(QWidget* parent, const Notice& notice);

} // namespace tavo
