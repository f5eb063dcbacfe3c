// Answers the message boxes a window test provokes: records each one's text and icon, then
// presses its OK button, so that the test goes on as a user would.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace tavo::testing {

class MessageCatcher : public QObject {
public:
    struct Message {
        QString text;
        QString title;
        QMessageBox::Icon icon;
    };

    MessageCatcher()
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, &MessageCatcher::answer);
        m_timer.start();
    }

    const QList<Message>& messages() const { return m_messages; }

private:
    void answer()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible() || box->property("tavoAnswered").toBool())
                continue;
            box->setProperty("tavoAnswered", true);
            m_messages.append({box->text(), box->windowTitle(), box->icon()});
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        }
    }

    QTimer m_timer;
    QList<Message> m_messages;
};

} // namespace tavo::testing
