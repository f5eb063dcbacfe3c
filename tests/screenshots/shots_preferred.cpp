// The preferred-combinations window with a few stored combinations, and its comparison report.
#include "app/MDITavo.h"
#include "tests/screenshots/screenshots.h"
#include "widgets/Grid.h"
#include "widgets/NumberPicker.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace tavo;

namespace {

// A left click at a point of a widget, as the mouse gives it.
void clickAt(QWidget* widget, const QPoint& point)
{
    const QPointF local(point);
    const QPointF global(widget->mapToGlobal(point));
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
}

void clickNumber(QWidget* window, const char* picker, int n)
{
    auto* bar = window->findChild<NumberPicker*>(picker);
    if (auto* button = bar->findChild<QToolButton*>(QStringLiteral("N%1").arg(n)))
        button->click();
}

// Picks a combination as the user does, on both pickers.
void pickCombination(QWidget* window, std::initializer_list<int> numbers, int chance)
{
    for (int n : numbers)
        clickNumber(window, "Toolbar1", n);
    if (chance)
        clickNumber(window, "Toolbar2", chance);
}

void preferredShots(MDITavo& main)
{
    QWidget* window = screenshots::openThroughCommand(main, "NumPref");
    if (!window)
        return;
    auto* saisir = window->findChild<QPushButton*>("Saisir");
    pickCombination(window, {3, 12, 25, 33, 41}, 7);
    saisir->click();
    pickCombination(window, {5, 12, 20, 33, 40}, 2);
    saisir->click();
    pickCombination(window, {30, 4, 17, 8, 22}, 3);
    saisir->click();

    // A row clicked and a draw being picked.
    auto* grid = window->findChild<Grid*>("Grille");
    clickAt(grid->viewport(), grid->visualRect(grid->model()->index(1, 2)).center());
    pickCombination(window, {5, 12, 21, 33, 41}, 7);
    screenshots::save(window->parentWidget(), "preferred-window");
    screenshots::saveMainWindow(main, "preferred-in-main-window");

    // The report box is modal: it is saved and closed from the event loop it runs.
    QTimer::singleShot(200, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) {
                screenshots::save(box, "preferred-compare");
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    window->findChild<QPushButton*>("Compare")->click();
}

} // namespace

TAVO_SCREENSHOT(3106, preferredShots)
