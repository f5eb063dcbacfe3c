// The pieces the two selection windows share; see selectionwidgets.h.
#include "selection/selectionwidgets.h"

#include "widgets/background.h"
#include "widgets/controls.h"
#include "widgets/twips.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace tavo {

namespace {

// These lengths are in twips. A stroke of 240 centred in a margin of 360 leaves 60 on either side.
constexpr int lineLength = 240;
constexpr int lineMargin = 360;
constexpr int buttonHeight = 360;
constexpr int buttonGap = 60;
constexpr int boxTop = 90;

} // namespace

// The extern declaration in the header gives this constant external linkage; without it a const at
// namespace scope would be local to this file.
const QColor lightYellow(255, 255, 192);

QFont windowFont()
{
    return pointFont(8.25);
}

QLabel* resultLabel(QWidget* parent, const QString& name, const QFont& font, int left, int top,
                    int width, int height)
{
    QLabel* result = boxedLabel(parent, name, lightYellow);
    place(result, left, top, width, height);
    result->setFont(font);
    setForeground(result, Qt::red);
    return result;
}

WindowGround::WindowGround(QWidget* parent)
    : QWidget(parent)
{
}

void WindowGround::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter, *this);
}

Panel::Panel(QWidget* parent, const QString& name)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(this, QColor(192, 224, 255));
}

void Panel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, QColor(214, 236, 255));
    gradient.setColorAt(1, QColor(170, 206, 245));
    painter.fillRect(rect(), gradient);
    // The painter must end before the base class paints, since a widget takes one active painter
    // at a time. The base call comes last so that the frame lies over the gradient.
    painter.end();
    QFrame::paintEvent(event);
}

// Names and captions are read by the same index, so captions needs at least as many entries as
// names. Button i owns strokes 2 * i and 2 * i + 1 of m_lines, the pairing showLinesOf relies on.
MethodBox::MethodBox(QWidget* parent, const QStringList& names, const QStringList& captions,
                     int widthInTwips)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(this, Qt::white);
    const int buttonWidth = widthInTwips - 2 * lineMargin;
    for (int i = 0; i < int(names.size()); ++i) {
        const int top = boxTop + i * (buttonHeight + buttonGap);
        // The tavo:: prefix is needed here and for line below: inside the class the member
        // accessors of the same names hide the free functions.
        QPushButton* method = tavo::button(this, names.at(i), captions.at(i), lineMargin, top,
                                           buttonWidth, buttonHeight);
        // The help follows the pointer without a mouse button held.
        method->setMouseTracking(true);
        // Mouse moves go to the button under the pointer, not to the box, so the box has to watch
        // its buttons.
        method->installEventFilter(this);
        connect(method, &QPushButton::clicked, this, [this, i] { emit chosen(i); });
        m_buttons.push_back(method);

        // The top of the strokes, a little above the button's middle to allow for their thickness:
        // 90 + 180 - 22 = 248 for the first button.
        const int middle = top + buttonHeight / 2 - 22;
        // In a box 3375 wide the strokes start at 60 and at 3375 - 360 + 60 = 3075.
        for (const int left : {(lineMargin - lineLength) / 2,
                               widthInTwips - lineMargin + (lineMargin - lineLength) / 2}) {
            QFrame* stroke =
                tavo::line(this, QStringLiteral("Line%1").arg(m_lines.size() + 1), Qt::red);
            stroke->setGeometry(twips(left), twips(middle), twips(lineLength), 3);
            stroke->hide();
            m_lines.push_back(stroke);
        }
    }
    // Four buttons, for example, need 90 + 4 * 420 + 30 = 1800 twips of height.
    setFixedSize(twips(widthInTwips),
                 twips(boxTop + int(names.size()) * (buttonHeight + buttonGap) + 30));
}

void MethodBox::showLinesOf(int i)
{
    // Integer division maps strokes 0 and 1 to button 0, strokes 2 and 3 to button 1. An index
    // that matches no button hides them all.
    for (int k = 0; k < int(m_lines.size()); ++k)
        m_lines[k]->setVisible(k / 2 == i);
}

void MethodBox::hideLines()
{
    for (QFrame* stroke : m_lines)
        stroke->hide();
}

bool MethodBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && isEnabled()) {
        for (int i = 0; i < int(m_buttons.size()); ++i) {
            if (watched == m_buttons[i])
                emit pointerMoved(i);
        }
    }
    // The move is passed on rather than consumed, so the button still handles it.
    return QFrame::eventFilter(watched, event);
}

// The ground is created first so that the panels stack above it. It takes the window's size at
// this moment and does not follow later changes, so the window must be sized before the call.
void groundAndPanels(QWidget* window, const QString& rightName, QWidget*& left, QWidget*& right)
{
    auto* ground = new WindowGround(window);
    ground->setGeometry(window->rect());
    left = new Panel(window, QStringLiteral("Picture2"));
    place(left, 120, 120, 3615, 4455);
    right = new Panel(window, rightName);
    place(right, 5625, 120, 3615, 4455);
}

MethodBox* methodPanel(QWidget* parent, QLabel*& title, const QStringList& names,
                       const QStringList& captions)
{
    title =
        label(parent, QStringLiteral("Label1"), QStringLiteral("Votre Choix"), 120, 60, 2000, 240);
    underline(title);
    // 3375 wide with 120 on each side fills the 3615 of the panel.
    auto* box = new MethodBox(parent, names, captions, 3375);
    box->move(twips(120), twips(330));
    return box;
}

void helpPanel(QWidget* parent, int titleTop, int linesTop, int lineHeight, QLabel*& title,
               QLabel*& first, QLabel*& second)
{
    title = label(parent, QStringLiteral("Label7"), QStringLiteral("Description des fonctions"),
                  120, titleTop, 3375, 225);
    underline(title);
    first = label(parent, QStringLiteral("Label3"), QString(), 60, linesTop, 3495, lineHeight);
    second = label(parent, QStringLiteral("Label4"), QString(), 60, linesTop + lineHeight, 3495,
                   lineHeight);
    for (QLabel* help : {first, second}) {
        help->setFont(pointFont(7.5));
        help->hide();
    }
}

// The index and the help text are not checked against each other: the caller passes the help that
// belongs to button i.
void showMethodHelp(MethodBox* box, int i, const MethodHelp& help, QLabel* first, QLabel* second)
{
    box->showLinesOf(i);
    first->setText(QString::fromUtf8(help.first));
    first->show();
    second->setText(QString::fromUtf8(help.second));
    second->show();
}

QLabel* programPicture(QWidget* parent)
{
    QLabel* picture = label(parent, QStringLiteral("Image6"));
    picture->setPixmap(QIcon(QStringLiteral(":/tavo.svg")).pixmap(QSize(64, 64)));
    picture->setScaledContents(true);
    // Centred between the panels: the gap runs from 3735 to 5625, and its middle, 4680, is 4200
    // plus half of 960.
    place(picture, 4200, 2640, 960, 960);
    return picture;
}

} // namespace tavo
