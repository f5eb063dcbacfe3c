// The two selection windows, each after a generation over the database the pictures show.
#include "app/MDITavo.h"
#include "tests/screenshots/screenshots.h"
#include "widgets/NumberPicker.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

using namespace tavo;

namespace {

// The pointer passes over a method button: its help and its red strokes show.
void pointerOver(QWidget* button)
{
    // The move is sent as an event with no button held, so the real pointer need not be over the
    // window.
    const QPointF centre = QRectF(button->rect()).center();
    QMouseEvent move(QEvent::MouseMove, centre, button->mapToGlobal(centre), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &move);
}

template <typename T> T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

// The first picture shows the window as it opens, the second the result of JePense from a later
// start date.
void aleaBaseShots(MDITavo& window)
{
    QWidget* alea = screenshots::openThroughCommand(window, "AleaBase");
    if (!alea)
        return;
    screenshots::save(alea->parentWidget(), "alea-base-opened");
    auto* combo = child<QComboBox>(alea, "Combo1");
    // A start date a quarter of the way into the history, picked as the user would.
    if (combo->count() > 0) {
        // With 200 dates this is entry 50; with fewer than four it is entry 0.
        const int index = combo->count() / 4;
        combo->setCurrentIndex(index);
        // Setting the index in code does not emit activated, which Qt keeps for a choice by the
        // user, so it is emitted here.
        emit combo->activated(index);
    }
    pointerOver(child<QPushButton>(alea, "JePense"));
    child<QPushButton>(alea, "JePense")->click();
    child<QPushButton>(alea, "Generer")->click();
    screenshots::save(alea->parentWidget(), "alea-base-generated");
}

// Three methods are shown in one window, with Annuler clicked before each change of method. The
// last, Zone, is pictured as chosen, without a generation.
void aleaOrdiShots(MDITavo& window)
{
    QWidget* alea = screenshots::openThroughCommand(window, "AleaOrdi");
    if (!alea)
        return;
    pointerOver(child<QPushButton>(alea, "Pairs"));
    child<QPushButton>(alea, "Pairs")->click();
    child<QLineEdit>(alea, "Text1")->setText("2");
    child<QPushButton>(alea, "Generer")->click();
    screenshots::save(alea->parentWidget(), "alea-ordi-pairs");

    child<QPushButton>(alea, "Annuler")->click();
    pointerOver(child<QPushButton>(alea, "Predefinis"));
    child<QPushButton>(alea, "Predefinis")->click();
    // The temporary Latin-1 bytes live until the end of the whole statement, long enough for child
    // to make its own string of the name.
    for (int n : {7, 23, 41})
        child<QToolButton>(alea, QStringLiteral("N%1").arg(n).toLatin1().constData())->click();
    child<QPushButton>(alea, "Generer")->click();
    screenshots::save(alea->parentWidget(), "alea-ordi-favourites");

    child<QPushButton>(alea, "Annuler")->click();
    pointerOver(child<QPushButton>(alea, "Zone"));
    child<QPushButton>(alea, "Zone")->click();
    screenshots::save(alea->parentWidget(), "alea-ordi-zone");
}

} // namespace

// The lower order runs first, so the history selection is pictured before the other one.
TAVO_SCREENSHOT(40, aleaBaseShots)
TAVO_SCREENSHOT(41, aleaOrdiShots)
