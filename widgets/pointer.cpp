#include "widgets/pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace tavo {

namespace {
// Whether this helper pushed the hourglass on the override stack; only one entry is ever pushed.
bool hourglassShown = false;
} // namespace

void Sablier()
{
    if (hourglassShown)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    hourglassShown = true;
}

void defaultPointer()
{
    // Empties the whole override stack, so that the default pointer returns whatever was set
    // before.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    hourglassShown = false;
}

} // namespace tavo
