// The pieces the two selection windows share: their backgrounds, the method box with its red
// marker strokes, the help shown as the pointer moves over a method, and the program's picture.
#pragma once

#include "widgets/controls.h"

#include <QColor>
#include <QFrame>
#include <QString>
#include <QStringList>

#include <vector>

class QLabel;
class QPushButton;

namespace tavo {

// The framed, centred result labels: red text on light yellow, in the font given.
QLabel* resultLabel(QWidget* parent, const QString& name, const QFont& font, int left, int top,
                    int width, int height);

extern const QColor lightYellow;

// The captions' font of both windows, small enough for their fixed layout.
QFont windowFont();

// A window's own ground: the main window's picture, blue-violet to light cyan.
class WindowGround : public QWidget {
public:
    explicit WindowGround(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A light blue panel with the working windows' soft gradient.
class Panel : public QFrame {
public:
    Panel(QWidget* parent, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The white box of method buttons, one above the other, each with a red stroke on its left and
// one on its right (Line1 and Line2 for the first button, and so on), hidden until the pointer
// moves over the button. While the box is disabled its buttons take neither clicks nor pointer
// moves.
class MethodBox : public QFrame {
    Q_OBJECT

public:
    // Button i (from 0) has names[i] and captions[i]; the box is `width` twips wide.
    MethodBox(QWidget* parent, const QStringList& names, const QStringList& captions,
              int widthInTwips);

    QPushButton* button(int i) const { return m_buttons.at(std::size_t(i)); }
    int buttonCount() const { return int(m_buttons.size()); }
    // Line k, from 1.
    QFrame* line(int k) const { return m_lines.at(std::size_t(k - 1)); }

    // Shows the two strokes of button i and hides every other one.
    void showLinesOf(int i);
    void hideLines();

signals:
    void chosen(int i);
    void pointerMoved(int i);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPushButton*> m_buttons;
    std::vector<QFrame*> m_lines;
};

// The two lines that describe one method.
struct MethodHelp {
    const char* first;
    const char* second;
};

// The window's ground and its two panels of one size: Picture2 on the left for the methods, the
// results' panel, named `rightName`, on the right.
void groundAndPanels(QWidget* window, const QString& rightName, QWidget*& left, QWidget*& right);

// "Votre Choix" over the method box, at the top of a window's left panel.
MethodBox* methodPanel(QWidget* parent, QLabel*& title, const QStringList& names,
                       const QStringList& captions);

// "Description des fonctions" with its two help lines below, hidden until a method is pointed at.
void helpPanel(QWidget* parent, int titleTop, int linesTop, int lineHeight, QLabel*& title,
               QLabel*& first, QLabel*& second);

// Marks method i in its box and shows its help in the two lines.
void showMethodHelp(MethodBox* box, int i, const MethodHelp& help, QLabel* first, QLabel* second);

// The program's picture between the two panels.
QLabel* programPicture(QWidget* parent);

} // namespace tavo
