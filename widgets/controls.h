// Small helpers the working windows lay out and colour their controls with.
#pragma once

#include <QColor>

class QWidget;

namespace tavo {

// Places a control at a position and size given in twips, as the windows were laid out.
void place(QWidget* widget, int left, int top, int width, int height);

// The text colour of a control and, when given, the colour its whole area is filled with.
void setColours(QWidget* widget, const QColor& text, const QColor& background = QColor());

} // namespace tavo
