// The builders of the working windows' controls; see controls.h.
#include "widgets/controls.h"

#include "widgets/twips.h"

#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace tavo {

namespace {

// Hands back the same pointer with its own type, so that a builder can create, name and return a
// widget in one expression.
template <typename W> W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

template <typename W> W* placed(W* widget, int left, int top, int width, int height)
{
    place(widget, left, top, width, height);
    return widget;
}

} // namespace

void place(QWidget* widget, int left, int top, int width, int height)
{
    // Positions and sizes are given in twips, relative to the parent widget, and converted one by
    // one to pixels.
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void setColours(QWidget* widget, const QColor& text, const QColor& background)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    // An invalid colour means no background: the widget's own fill setting stays as it is and only
    // the text colour changes.
    if (background.isValid()) {
        palette.setColor(QPalette::Window, background);
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

void setForeground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    // Labels draw with WindowText, while entry fields and lists draw with Text; setting both lets
    // one call serve either kind.
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without this a plain child widget does not fill itself, and the parent's background would
    // show instead of the colour.
    widget->setAutoFillBackground(true);
}

QLabel* label(QWidget* parent, const QString& name, const QString& text)
{
    return named(new QLabel(text, parent), name);
}

QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top,
              int width, int height)
{
    return placed(label(parent, name, text), left, top, width, height);
}

QLabel* colouredLabel(QWidget* parent, const QString& name, const QString& text,
                      const QColor& colour, int left, int top, int width, int height,
                      double pointSize, bool bold)
{
    QLabel* created = label(parent, name, text, left, top, width, height);
    // Starts from the label's own font, so the family stays and only size and weight change.
    created->setFont(resizedFont(created->font(), pointSize, bold));
    setColours(created, colour);
    return created;
}

QLabel* valueLabel(QWidget* parent, const QString& name)
{
    // Created without a geometry: the caller has to place the label or put it in a layout. The
    // same holds for boxedLabel, line and panel.
    QLabel* created = label(parent, name);
    created->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    created->setAlignment(Qt::AlignCenter);
    setColours(created, Qt::black, Qt::white);
    return created;
}

QLabel* boxedLabel(QWidget* parent, const QString& name, const QColor& background,
                   const QString& text)
{
    QLabel* created = label(parent, name, text);
    created->setFrameStyle(QFrame::Box | QFrame::Plain);
    created->setAlignment(Qt::AlignCenter);
    setBackground(created, background);
    return created;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption)
{
    return named(new QPushButton(caption, parent), name);
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                    int width, int height)
{
    return placed(button(parent, name, caption), left, top, width, height);
}

QFrame* line(QWidget* parent, const QString& name, const QColor& colour)
{
    QFrame* created = named(new QFrame(parent), name);
    // The line is a filled rectangle, not a drawn frame, so its thickness and direction come from
    // the geometry it is given.
    created->setFrameShape(QFrame::NoFrame);
    setBackground(created, colour);
    return created;
}

QFrame* panel(QWidget* parent, const QString& name, const QColor& background, const QColor& text)
{
    QFrame* created = named(new QFrame(parent), name);
    // Without a valid text colour the panel keeps the one its palette already has.
    if (text.isValid())
        setColours(created, text, background);
    else
        setBackground(created, background);
    return created;
}

QFont pointFont(double pointSize)
{
    QFont font;
    font.setPointSizeF(pointSize);
    return font;
}

QFont boldFont(double pointSize)
{
    QFont font;
    font.setBold(true);
    // A size of 0 or less keeps the size of the application's default font; Qt accepts only sizes
    // above 0.
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    return font;
}

// The font is taken by value, so the caller's font is not changed.
QFont resizedFont(QFont font, double pointSize, bool bold)
{
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont fixedFont(double pointSize)
{
    QFont font(QStringLiteral("Courier New"));
    // Where Courier New is not installed, the hint leads Qt to another typewriter font, which
    // keeps columns of text aligned.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(pointSize);
    return font;
}

void underline(QLabel* label)
{
    // A widget's font can only be read in place, so a copy is changed and set back.
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

void closeWorkingWindow(QWidget* window)
{
    // In an MDI area the window's parent is its frame, and closing the frame takes both away. A
    // window without a parent, or with one of another kind, is closed itself; the cast gives null
    // in both cases.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

QLabel* programIcon(QWidget* parent, const QString& name, int left, int top, int side)
{
    QLabel* created = label(parent, name, QString(), left, top, side, side);
    created->setPixmap(QIcon(QStringLiteral(":/tavo.svg")).pixmap(twips(side), twips(side)));
    // An icon may return a pixmap smaller than asked for; scaling makes it fill the square label
    // all the same.
    created->setScaledContents(true);
    return created;
}

} // namespace tavo
