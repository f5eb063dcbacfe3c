// What the draw entry, correction and deletion windows build their controls from: coloured
// labels and panels, their message boxes, and the way a working window closes itself.
#pragma once

#include "history/drawedit.h"
#include "history/notice.h"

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

// A label at a fixed place, its text in the colour and the point size given, on its parent's
// background.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QColor& colour,
                  const QRect& geometry, double pointSize = 9.75, bool bold = false);

// A widget that fills its area with one colour.
void fillWith(QWidget* widget, const QColor& colour);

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

// Closes a working window through its frame in the main window (or itself, when it has none).
void closeWorkingWindow(QWidget* window);

} // namespace tavo
