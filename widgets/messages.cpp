/*
 * Shows modal message boxes that a waiting command can close, and opens links through the desktop,
 * falling back to a box when the link is empty or fails to open.
 */
#include "widgets/messages.h"

#include "widgets/nestedloops.h"

#include <QDesktopServices>
#include <QUrl>
#include <QWindow>

namespace tavo {

QString shownMessageText(const QString& text)
{
    QString shown = text;
    // "One\n\rTwo" becomes two lines; a lone line feed or carriage return is left alone.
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
        // windowHandle() is null until winId() has created the native window.
        box.windowHandle()->setTitle(QStringLiteral(" "));
    }
    loop.exec(box);
}

void openLink(QWidget* parent, const QString& url, const QString& missingText)
{
    if (url.isEmpty()) {
        MsgBox(parent, missingText, QMessageBox::Information);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl(url)))
        MsgBox(parent, QStringLiteral("Le lien %1 n'a pas pu être ouvert.").arg(url),
               QMessageBox::Warning);
}

} // namespace tavo
