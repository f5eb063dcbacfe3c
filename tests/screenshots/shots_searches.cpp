// The group search and the affine numbers, each after a search, as the user sees them.
#include "app/MDITavo.h"
#include "statistics/NumerosAffines.h"
#include "statistics/TirGrou.h"
#include "tests/screenshots/screenshots.h"
#include "widgets/NumberPicker.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

using namespace tavo;

namespace {

// The buttons are found by object name, N7 for 7, so each number must be one that the picker
// shows.
void clickNumbers(NumberPicker* picker, std::initializer_list<int> numbers)
{
    for (int n : numbers)
        picker->findChild<QToolButton*>(QStringLiteral("N%1").arg(n))->click();
}

// The search runs on the pair 7 and 12, and the window is saved even when no date is found.
void groupSearchShot(MDITavo& window)
{
    auto* tirGrou = qobject_cast<TirGrou*>(screenshots::openThroughCommand(window, "TirGrou"));
    if (!tirGrou)
        return;
    clickNumbers(tirGrou->Toolbar1, {7, 12});
    tirGrou->Recherche->click();
    // A press on the first date found shows its numbers.
    QListWidget* list = tirGrou->Liste;
    if (list->count() > 0) {
        // The item's rectangle is in viewport coordinates, and an item view takes its mouse events
        // there, so both events go to the viewport and not to the list.
        const QPoint at = list->visualItemRect(list->item(0)).center();
        const QPointF global = list->viewport()->mapToGlobal(QPointF(at));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument is the state after the event: left held at the press, none at
            // the release.
            QMouseEvent event(type, QPointF(at), global, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(list->viewport(), &event);
        }
    }
    screenshots::save(tirGrou->parentWidget(), "group-search");
}

void affineNumbersShot(MDITavo& window)
{
    auto* affines =
        qobject_cast<NumerosAffines*>(screenshots::openThroughCommand(window, "NumerosAffines"));
    if (!affines)
        return;
    clickNumbers(affines->Toolbar1, {7});
    affines->Recherche->click();
    screenshots::save(affines->parentWidget(), "affine-numbers");
}

// The main loop closes the working windows between shots, so order 61 starts without this one.
TAVO_SCREENSHOT(60, groupSearchShot)
TAVO_SCREENSHOT(61, affineNumbersShot)

} // namespace
