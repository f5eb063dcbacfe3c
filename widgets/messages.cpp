#include "widgets/messages.h"

namespace tavo {

void MsgBox(QWidget* parent, const QString& text, QMessageBox::Icon icon)
{
    QString shown = text;
    shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    QMessageBox box(icon, QString(), shown, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace tavo
