// The program's message boxes: an OK button, the icon given and, as a rule, an empty title.
#pragma once

#include <QMessageBox>
#include <QString>

namespace tavo {

// The text as the box shows it: lines separated by a line feed and a carriage return, as the
// program writes its messages, become lines; a message that ends with the pair ends with an empty
// line.
QString shownMessageText(const QString& text);

// Shows a message and waits for OK. The title is empty unless given, and an empty title leaves
// the title bar blank: the program's name stands only in the boxes that pass it.
// The box is a nested loop of the parent's main window: a command chosen while it is open
// closes it and runs once the box has returned, and no box opens while such a command waits.
void MsgBox(QWidget* parent, const QString& text, QMessageBox::Icon icon,
            const QString& title = QString());

// Opens a link with the desktop. With no link to open, it shows `missingText` instead; a link the
// desktop cannot open is named in a warning.
void openLink(QWidget* parent, const QString& url, const QString& missingText);

} // namespace tavo
