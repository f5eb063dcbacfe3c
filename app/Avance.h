// The progress window: the name of a long task and a bar that advances once per item.
#pragma once

#include <QFrame>

class QLabel;
class QProgressBar;

namespace tavo {

class Avance : public QFrame {
    Q_OBJECT
public:
    explicit Avance(QWidget* parent = nullptr);

    // Shows the task text, sets the bar to 0 of the maximum, keeps the step, shows the window,
    // lets pending events run and sets the hourglass.
    void Depart(const QString& text, qint16 maximum, qint16 step);

    // Advances by the step unless that passes the maximum, then lets pending events run; the bar
    // shows the new value once events run, and at once at the last step before the maximum.
    void Increment();

    QLabel* Label1;
    QProgressBar* Gauge1;
    QLabel* Image6;

private:
    void showValue();

    qint16 Pas = 0;
    int m_value = 0;
    bool m_showPending = false;
};

} // namespace tavo
