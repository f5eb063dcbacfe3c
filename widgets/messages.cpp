#include "widgets/messages.h"

#include "widgets/nestedloops.h"

#include <QWindow>

namespace tavo {

QString shownMessageText(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    return shown;
}

void MsgBox(QWidget* parent, const QString& text, QMessageBox::Icon icon, const QString& title)
{
    NestedLoop loop(parent);
    if (loop.endRequested())
        return;
    QMessageBox box(icon, title, shownMessageText(text), QMessageBox::Ok, parent);
    if (title.isEmpty()) {
        // The platform puts the program's name in place of an empty title: a blank is no name.
        box.winId();
        box.windowHandle()->setTitle(QStringLiteral(" "));
    }
    loop.exec(box);
}

} // namespace tavo
