// What the tests of the draw entry, correction and deletion windows share: a main window over a
// Tavo.Mdb of their own holding the draws given, and the user's gestures on the windows' controls.
#pragma once

#include "app/MDITavo.h"
#include "app/Propos.h"
#include "database/draws.h"
#include "database/groups.h"
#include "program/windows.h"
#include "tests/dialogs.h"
#include "widgets/Grid.h"
#include "widgets/NumberPicker.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace tavo::testing {

class DrawWindows {
public:
    // A new database holding the draws, in that order, counted in the group tables, and the main
    // window started over it.
    explicit DrawWindows(const std::vector<Draw>& draws = {})
    {
        const QString path = m_dir.filePath("Tavo.Mdb");
        {
            Database db(path);
            for (const Draw& draw : draws) {
                appendDraw(db, draw);
                CompileGroupes(db, TexteTirage(draw.numeros));
            }
        }
        main = std::make_unique<MDITavo>();
        registerWorkingWindows(*main);
        if (main->Load(m_dir.path()))
            main->showMaximized();
    }

    // Opens a working window through its menu item, as the user does.
    template <typename Window> Window* open(const QString& name)
    {
        QAction* command = main->commandFor(name);
        if (!command || !command->isEnabled())
            return nullptr;
        command->trigger();
        auto* window = qobject_cast<Window*>(main->openWindow(name));
        if (window && !QTest::qWaitForWindowExposed(window->window()))
            return nullptr;
        return window;
    }

    Database& db() { return *main->module().BaseDonnees; }

    std::unique_ptr<MDITavo> main;

private:
    QTemporaryDir m_dir;
};

// Every stored draw in rowid order, as (date, five numbers, chance number).
inline std::vector<Draw> storedDraws(Database& db)
{
    QSqlQuery query = db.execute("SELECT DateTirage, numero1, numero2, numero3, numero4, numero5, "
                                 "NumeroChance FROM Sorties ORDER BY rowid");
    std::vector<Draw> draws;
    while (query.next()) {
        Draw draw;
        draw.DateTirage = QDate::fromString(query.value(0).toString(), Qt::ISODate);
        for (int i = 0; i < 5; ++i)
            draw.numeros[i] = query.value(i + 1).toInt();
        draw.NumeroChance = query.value(6).toInt();
        draws.push_back(draw);
    }
    return draws;
}

// Every key and count of the four group tables, as "Groupe3 01,02,03=2" lines.
inline QStringList groupCounts(Database& db)
{
    QStringList lines;
    for (int size = 2; size <= 5; ++size) {
        const QString table = QStringLiteral("Groupe%1").arg(size);
        QSqlQuery query = db.execute("SELECT Numeros, Sorties FROM " + table + " ORDER BY Numeros");
        while (query.next())
            lines << table + " " + query.value(0).toString() + "=" + query.value(1).toString();
    }
    return lines;
}

inline QToolButton* numberButton(NumberPicker* picker, int n)
{
    return picker->findChild<QToolButton*>(QStringLiteral("N%1").arg(n));
}

inline void clickNumber(NumberPicker* picker, int n)
{
    QToolButton* button = numberButton(picker, n);
    QVERIFY2(button, qPrintable(QStringLiteral("no button N%1").arg(n)));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Opens the date list and clicks its entry `index`.
inline void chooseEntry(QComboBox* list, int index)
{
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTRY_VERIFY(view->isVisible());
    const QModelIndex item = list->model()->index(index, 0);
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    QTRY_VERIFY(!view->isVisible());
}

inline QStringList entryTexts(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Clicks a cell of grid row `row` (1 and up).
inline void clickRow(Grid* grid, int row)
{
    const QModelIndex cell = grid->gridModel()->index(row - 1, 1);
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
}

inline QStringList gridRow(const Grid* grid, int row)
{
    return grid->rowTexts(row);
}

// The labels of a window whose one-line text does not fit its label or the window: the text is
// cut off on screen. Word-wrapped labels and pictures are left out.
inline QStringList cutOffLabels(QWidget* window)
{
    QStringList cut;
    const QRect inside = window->rect();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || label->wordWrap() || !label->isVisibleTo(window))
            continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        const QRect shown(label->mapTo(window, label->contentsRect().topLeft()),
                          label->contentsRect().size());
        if (needed > shown.width() || !inside.contains(shown))
            cut << label->objectName() + ": " + label->text();
    }
    return cut;
}

// Makes the gesture while the draws are out of the database's reach, then puts them back: the
// window must report the failure in one critical box whose first line is `firstLine`.
inline void failureReported(Database& db, const std::function<void()>& gesture,
                            const QString& firstLine)
{
    MessageCatcher catcher;
    db.execute("ALTER TABLE Sorties RENAME TO Ailleurs");
    gesture();
    db.execute("ALTER TABLE Ailleurs RENAME TO Sorties");
    QTRY_COMPARE(catcher.messages().size(), 1);
    QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
    QVERIFY2(catcher.messages()[0].text.startsWith(firstLine + "\n"),
             qPrintable(catcher.messages()[0].text));
}

// Presses Ok in the About window as soon as it shows; counts how often it showed.
class AboutCloser : public QObject {
public:
    AboutCloser()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* about = qobject_cast<Propos*>(widget);
                if (!about || !about->isVisible() || about->property("tavoClosed").toBool())
                    continue;
                about->setProperty("tavoClosed", true);
                ++shown;
                about->findChild<QPushButton*>("Ok")->click();
            }
        });
        m_timer.start(10);
    }
    int shown = 0;

private:
    QTimer m_timer;
};

} // namespace tavo::testing
