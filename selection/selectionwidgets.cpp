#include "selection/selectionwidgets.h"

#include "widgets/background.h"
#include "widgets/controls.h"
#include "widgets/twips.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

namespace tavo {

namespace {

constexpr int lineLength = 240;
constexpr int lineMargin = 360;
constexpr int buttonHeight = 360;
constexpr int buttonGap = 60;
constexpr int boxTop = 90;

} // namespace

const QColor lightYellow(255, 255, 192);

QFont windowFont()
{
    QFont font;
    font.setPointSizeF(8.25);
    return font;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void underline(QLabel* label)
{
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
}

void resultLook(QLabel* label, const QFont& font)
{
    label->setFont(font);
    setTextColour(label, Qt::red);
    setBackground(label, lightYellow);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setAlignment(Qt::AlignCenter);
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
    painter.end();
    QFrame::paintEvent(event);
}

MethodBox::MethodBox(QWidget* parent, const QStringList& names, const QStringList& captions,
                     int widthInTwips)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(this, Qt::white);
    const int buttonWidth = widthInTwips - 2 * lineMargin;
    for (int i = 0; i < int(names.size()); ++i) {
        auto* button = new QPushButton(captions.at(i), this);
        button->setObjectName(names.at(i));
        const int top = boxTop + i * (buttonHeight + buttonGap);
        place(button, lineMargin, top, buttonWidth, buttonHeight);
        // The help follows the pointer without a mouse button held.
        button->setMouseTracking(true);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, i] { emit chosen(i); });
        m_buttons.push_back(button);

        const int middle = top + buttonHeight / 2 - 22;
        for (const int left : {(lineMargin - lineLength) / 2,
                               widthInTwips - lineMargin + (lineMargin - lineLength) / 2}) {
            auto* line = new QFrame(this);
            line->setObjectName(QStringLiteral("Line%1").arg(m_lines.size() + 1));
            setBackground(line, Qt::red);
            line->setGeometry(twips(left), twips(middle), twips(lineLength), 3);
            line->hide();
            m_lines.push_back(line);
        }
    }
    setFixedSize(twips(widthInTwips),
                 twips(boxTop + int(names.size()) * (buttonHeight + buttonGap) + 30));
}

void MethodBox::showLinesOf(int i)
{
    for (int k = 0; k < int(m_lines.size()); ++k)
        m_lines[k]->setVisible(k / 2 == i);
}

void MethodBox::hideLines()
{
    for (QFrame* line : m_lines)
        line->hide();
}

bool MethodBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && isEnabled()) {
        for (int i = 0; i < int(m_buttons.size()); ++i) {
            if (watched == m_buttons[i])
                emit pointerMoved(i);
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace tavo
