// The builders a working window makes its controls with: labels, buttons, lines, panels and the
// windows' fonts, each named by its object name and placed in twips.
#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace tavo {

// Places a control at a position and size given in twips, as the windows were laid out.
void place(QWidget* widget, int left, int top, int width, int height);

// The text colour of a control and, when given, the colour its whole area is filled with.
void setColours(QWidget* widget, const QColor& text, const QColor& background = QColor());

// The colour a control writes in: its caption and an edit field's text alike.
void setForeground(QWidget* widget, const QColor& colour);

// Fills the whole area of a control with one colour.
void setBackground(QWidget* widget, const QColor& colour);

// A label showing its caption.
QLabel* label(QWidget* parent, const QString& name, const QString& text = QString());
QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top,
              int width, int height);

// A label in the colour given, in its parent's font at the point size given, bold or not.
QLabel* colouredLabel(QWidget* parent, const QString& name, const QString& text,
                      const QColor& colour, int left, int top, int width, int height,
                      double pointSize = 9.75, bool bold = false);

// A value shown centred in a sunken panel, black on white.
QLabel* valueLabel(QWidget* parent, const QString& name);

// A value or a choice shown centred in a plain box on the colour given.
QLabel* boxedLabel(QWidget* parent, const QString& name, const QColor& background,
                   const QString& text = QString());

QPushButton* button(QWidget* parent, const QString& name, const QString& caption);
QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height);

// A straight line: a frameless strip filled with its colour, placed by the caller.
QFrame* line(QWidget* parent, const QString& name, const QColor& colour);

// A panel filled with its colour; when a text colour is given, the labels it holds write in it
// unless they say otherwise.
QFrame* panel(QWidget* parent, const QString& name, const QColor& background,
              const QColor& text = QColor());

// The desktop's font at the point size given.
QFont pointFont(double pointSize);

// The desktop's font in bold, at its own size or at the point size given.
QFont boldFont(double pointSize = 0);

// A font made from another at the point size given, bold or not.
QFont resizedFont(QFont font, double pointSize, bool bold);

// The results' fixed-width font: Courier New where it is installed, otherwise the desktop's
// fixed-width font.
QFont fixedFont(double pointSize);

// Underlines the caption of a label.
void underline(QLabel* label);

// Closes a working window through its frame in the main window (or itself, when it has none).
void closeWorkingWindow(QWidget* window);

// The program's icon drawn at the size of a square of `side` twips, and placed in that square.
QLabel* programIcon(QWidget* parent, const QString& name, int left, int top, int side);

} // namespace tavo
