// Answers the message boxes a window test provokes: records each one's text and icon, then
// presses its OK button, so that the test goes on as a user would.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

namespace tavo::testing {

class MessageCatcher : public QObject {
public:
    struct Message {
        QString text;
        QString title;
        QMessageBox::Icon icon;
        QString shownTitle; // what the platform's title bar is given
        int textHeight;     // the height of the box's text, in pixels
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
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            m_messages.append({box->text(), box->windowTitle(), box->icon(),
                               box->windowHandle() ? box->windowHandle()->title() : QString(),
                               label ? label->height() : -1});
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
