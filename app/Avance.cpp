// The progress window; see Avance.h.
#include "app/Avance.h"

#include "widgets/controls.h"
#include "widgets/events.h"
#include "widgets/pointer.h"
#include "widgets/twips.h"

#include <QIcon>
#include <QLabel>
#include <QProgressBar>

namespace tavo {

Avance::Avance(QWidget* parent)
    : QFrame(parent)
    , Label1(label(this, "Label1"))
    , Gauge1(new QProgressBar(this))
    , Image6(label(this, "Image6"))
{
    setObjectName("Avance");
    Gauge1->setObjectName("Gauge1");

    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setFixedSize(twips(8280), twips(630));

    const int icon = twips(615);
    Image6->setGeometry(2, (height() - icon) / 2, icon, icon);
    // Drawn once: the window is built anew for every task.
    static const QPixmap picture = QIcon(":/tavo.svg").pixmap(icon, icon);
    Image6->setPixmap(picture);
    Image6->setScaledContents(true);

    const int left = icon + 8;
    Label1->move(left, 2);
    Gauge1->setGeometry(left, height() / 2, width() - left - 6, height() / 2 - 4);
    Gauge1->setMinimum(0);
    Gauge1->setTextVisible(false);
}

void Avance::Depart(const QString& text, qint16 maximum, qint16 step)
{
    Label1->setText(text);
    Label1->adjustSize();
    Gauge1->setMaximum(maximum);
    Gauge1->setValue(0);
    m_value = 0;
    Pas = step;
    // Inside the main window the bar lives in a sub-window, which is what must be shown.
    if (QWidget* frame = parentWidget())
        frame->show();
    show();
    runPendingEvents();
    Sablier();
}

void Avance::Increment()
{
    const int next = m_value + Pas;
    if (next <= Gauge1->maximum()) {
        m_value = next;
        // Setting the bar redoes its text and style: it is set when events next run and so can
        // paint it, and at the last step of a task (its callers stop one step short of the
        // maximum), not on every step.
        if (next + Pas >= Gauge1->maximum())
            showValue();
        else if (!m_showPending) {
            m_showPending = true;
            QMetaObject::invokeMethod(this, &Avance::showValue, Qt::QueuedConnection);
        }
    }
    TraiteEvenements();
}

void Avance::showValue()
{
    m_showPending = false;
    Gauge1->setValue(m_value);
}

} // namespace tavo
