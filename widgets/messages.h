// The program's message boxes: an OK button, an empty title and the icon given.
#pragma once

#include <QMessageBox>
#include <QString>

namespace tavo {

// Shows a message and waits for OK. Lines separated by a line feed and a carriage return, as the
// program writes its messages, are shown as separate lines.
void MsgBox(QWidget* parent, const QString& text, QMessageBox::Icon icon);

} // namespace tavo
