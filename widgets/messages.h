// The program's message boxes: an OK button, the icon given and, as a rule, an empty title.
#pragma once

#include <QMessageBox>
#include <QString>

namespace tavo {

// Shows a message and waits for OK. Lines separated by a line feed and a carriage return, as the
// program writes its messages, are shown as separate lines. The title is empty unless given.
void MsgBox(QWidget* parent, const QString& text, QMessageBox::Icon icon,
            const QString& title = QString());

} // namespace tavo
