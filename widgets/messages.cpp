#include "widgets/messages.h"

namespace tavo {

void MsgBox(QWidget* parent, const QString& text, QMessageBox::Icon icon, const QString& title)
{
    QString shown = text;
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    QMessageBox box(icon, title, shown, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace tavo
