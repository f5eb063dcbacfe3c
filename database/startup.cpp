/*
 * Prepares values for start-up: a folder path ready to have a file name appended, and the padded
 * texts of the status bar.
 */
#include "database/startup.h"

#include "core/textforms.h"

#include <QDir>

namespace tavo {

QString programFolder(const QString& folder)
{
    const QString separator = QDir::separator();
    // An empty folder becomes the separator alone.
    return folder.endsWith(separator) ? folder : folder + separator;
}

StatusPanels statusPanels(qint16 nbTirages, const QDate& latest, const QDate& today)
{
    const QString margin(5, QLatin1Char(' '));
    return {margin + QStringLiteral("Nombre de Tirages  :  ") + signedText(nbTirages) + margin,
            margin + QStringLiteral("Dernière mise à jour  :  ") + longDate(latest) + margin,
            margin + longDate(today) + margin};
}

} // namespace tavo
