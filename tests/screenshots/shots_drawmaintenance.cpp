// The draw entry, correction and deletion windows, opened through their commands; the correction
// and the deletion with the latest date chosen.
#include "app/MDITavo.h"
#include "history/TirModi.h"
#include "history/TirSais.h"
#include "history/TirSup.h"
#include "tests/screenshots/screenshots.h"
#include "widgets/Grid.h"
#include "widgets/NumberPicker.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QToolButton>

using namespace tavo;

namespace {

void clickNumber(NumberPicker* picker, int n)
{
    picker->findChild<QToolButton*>(QStringLiteral("N%1").arg(n))->click();
}

void pointerEnters(QWidget* widget)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QEnterEvent enter(centre, centre, widget->mapToGlobal(centre));
    QCoreApplication::sendEvent(widget, &enter);
}

// Chooses the last entry of a date list as the user would, which names the latest draw.
void chooseLatestDate(QComboBox* list)
{
    if (list->count() == 0)
        return;
    list->setCurrentIndex(list->count() - 1);
    emit list->activated(list->count() - 1);
}

void drawMaintenanceShots(MDITavo& window)
{
    if (auto* entry = qobject_cast<TirSais*>(screenshots::openThroughCommand(window, "TirSais"))) {
        screenshots::saveMainWindow(window, "draw-entry");
        for (int n : {7, 12, 30, 41, 5})
            clickNumber(entry->Toolbar1, n);
        clickNumber(entry->Toolbar2, 3);
        const QDate day = entry->Calendar1->selectedDate();
        emit entry->Calendar1->clicked(day);
        screenshots::saveMainWindow(window, "draw-entry-filled");
    }

    if (auto* edit = qobject_cast<TirModi*>(screenshots::openThroughCommand(window, "TirModi"))) {
        chooseLatestDate(edit->Combo1);
        if (edit->Grille->rows() > 1) {
            edit->Grille->setRow(1);
            emit edit->Grille->rowClicked(1);
            // One label corrected (yellow digits), one marked by the pointer (dark red).
            pointerEnters(edit->Label16[2]);
            clickNumber(edit->Toolbar1, 44);
            pointerEnters(edit->Label16[4]);
        }
        screenshots::saveMainWindow(window, "draw-correction");
    }

    if (auto* removal = qobject_cast<TirSup*>(screenshots::openThroughCommand(window, "TirSup"))) {
        chooseLatestDate(removal->Combo1);
        screenshots::saveMainWindow(window, "draw-deletion");
    }
}

} // namespace

TAVO_SCREENSHOT(20, drawMaintenanceShots)
