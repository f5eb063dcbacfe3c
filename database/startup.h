// What the start-up computes: the program folder and the three texts of the status bar.
#pragma once

#include <QDate>
#include <QString>

namespace tavo {

// The program folder with exactly one separator at its end.
QString programFolder(const QString& folder);

struct StatusPanels {
    QString panel1; // the number of draws
    QString panel2; // the date of the latest draw
    QString panel3; // today's date
};

StatusPanels statusPanels(qint16 nbTirages, const QDate& latest, const QDate& today);

} // namespace tavo
