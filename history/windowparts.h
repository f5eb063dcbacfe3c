// What the draw entry, correction and deletion windows share: the steps of their instruction
// panels, their date lists and grids of draws, and their message boxes.
#pragma once

#include "history/drawedit.h"
#include "history/notice.h"
#include "widgets/controls.h"

#include <QColor>
#include <QDate>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace tavo {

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

// A label in the colour and point size given, placed in pixels: the form the correction window
// lays its labels out in.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                  const QRect& geometry, double pointSize = 9.75, bool bold = false);

// A widget that fills its area with one colour.
inline void fillWith(QWidget* widget, const QColor& colour)
{
    setBackground(widget, colour);
}

// The date list of the correction and deletion windows: a list whose text can be typed but
// never becomes an entry; the windows act on a chosen entry only.
DateList* makeDateList(QWidget* parent, const QRect& geometry);

// Lists one entry per date (its long date, the date kept with it), with no entry current, then
// shows "Sélectionnez une date".
void fillDateList(DateList* list, std::vector<QDate> dates);

// The draws of one date in a grid of draws: one row each below the title row, numbered from 1.
void showDrawRows(Grid* grid, const std::vector<DrawRow>& draws);

// Shows the notice in a message box with an OK button and an empty title.
void showNotice(QWidget* parent, const Notice& notice);

} // namespace tavo
