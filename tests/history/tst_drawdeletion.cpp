// The deletion window driven through its date list, its grid and its delete button.
#include "history/TirSup.h"
#include "tests/dialogs.h"
#include "tests/history/drawwindows.h"
#include "tests/testmain.h"

#include <QFrame>
#include <QLineEdit>
#include <QMdiArea>
#include <QStatusBar>
#include <QToolBar>

using namespace tavo;
using testing::DrawWindows;
using testing::MessageCatcher;

namespace {

// Two draws share 26 March 2012, so a test can tell the choice of a date from the choice of a
// draw. Three of the draws hold unsorted numbers, which makes a changed order visible in the texts
// compared below.
const Draw march24{QDate(2012, 3, 24), {48, 8, 18, 13, 11}, 8};
const Draw march26a{QDate(2012, 3, 26), {36, 14, 49, 29, 13}, 6};
const Draw march26b{QDate(2012, 3, 26), {1, 2, 3, 4, 5}, 1};
const Draw october6{QDate(2008, 10, 6), {19, 33, 41, 24, 27}, 9};

// Each stored draw as one text, in rowid order.
QStringList stored(Database& db)
{
    // The numbers stay in slot order and are not padded: march24 becomes "2012-03-24 48,8,18,13,11
    // / 8".
    QStringList texts;
    for (const Draw& draw : testing::storedDraws(db)) {
        QStringList numbers;
        for (int n : draw.numeros)
            numbers << QString::number(n);
        texts << draw.DateTirage.toString(Qt::ISODate) + " " + numbers.join(",") + " / " +
                     QString::number(draw.NumeroChance);
    }
    return texts;
}

QStringList panelTexts(MDITavo& main)
{
    QStringList texts;
    for (int i = 1; i <= 3; ++i)
        texts << main.findChild<QLabel*>(QStringLiteral("Panel%1").arg(i))->text();
    return texts;
}

} // namespace

// Drives the window as a user would, then checks the rows left in the database, the list and grid
// shown, and whether the delete button is enabled. Qt Test runs init before and cleanup after each
// test and data row, so a deletion made by one does not reach the next. With the draws stored by
// init, list entry 0 is 6 October 2008, entry 1 is 24 March 2012, and entries 2 and 3 are both 26
// March 2012.
class TestTirSup : public QObject {
    Q_OBJECT

private:
    // Owns the fixture. m_removal is a plain pointer that init sets again for each test; nothing
    // here deletes it.
    std::unique_ptr<DrawWindows> m_windows;
    TirSup* m_removal = nullptr;
    QStringList m_before;

private slots:
    void init()
    {
        // The draws go in out of date order, so the chronological list expected in openingState
        // cannot come from the rowid order. The two draws of 26 March are not adjacent either.
        m_windows =
            std::make_unique<DrawWindows>(std::vector<Draw>{march26a, march24, march26b, october6});
        m_before = stored(m_windows->db());
        m_removal = m_windows->open<TirSup>("TirSup");
        // A failed check in init makes Qt Test skip the test function, so the tests can use
        // m_removal without testing it for null.
        QVERIFY(m_removal);
    }
    void cleanup() { m_windows.reset(); }

    void textsAreNotCutOff() { QCOMPARE(testing::cutOffLabels(m_removal), QStringList()); }

    void openingState()
    {
        QCOMPARE(m_removal->windowTitle(), QString("Supprimer un Tirage"));
        QCOMPARE(m_removal->size(), QSize(305, 362));
        const QList<QPair<const char*, QString>> captions = {
            {"Label1", "1"},
            {"Label4", "2"},
            {"Label5", "3"},
            {"Label2", "Sélectionnez la date du tirage"},
            {"Label3", "puis le tirage"},
            {"Label6", "et cliquez sur Supprimer"},
            {"Label23", "Date du Tirage"},
        };
        for (const auto& [name, text] : captions) {
            auto* label = m_removal->findChild<QLabel*>(name);
            QVERIFY2(label, name);
            QCOMPARE(label->text(), text);
        }
        QCOMPARE(m_removal->Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(m_removal->Label2->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(m_removal->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(m_removal->findChild<QFrame*>("Line1"));
        QVERIFY(m_removal->findChild<QLabel*>("Image6"));
        QCOMPARE(m_removal->MiseJour->text(), QString("&Supprimer"));
        QCOMPARE(m_removal->Quitter->text(), QString("&Retour au menu"));
        QVERIFY(!m_removal->MiseJour->isEnabled());
        // One entry per draw, not per date: 26 March 2012 stands twice because two draws carry
        // that date.
        QCOMPARE(testing::entryTexts(m_removal->Combo1),
                 (QStringList{"06 octobre 2008", "24 mars 2012", "26 mars 2012", "26 mars 2012"}));
        QCOMPARE(m_removal->Combo1->currentText(), QString("Sélectionnez une date"));
        // The list is first in the tab order: the opened window gives it the focus.
        QTRY_VERIFY(m_removal->Combo1->hasFocus());
        // Eight columns: the row number, the five numbers, the chance number and a last one
        // without a title. The title row counts too, so two rows mean a single, still empty, row
        // below it.
        QCOMPARE(m_removal->Grille->cols(), 8);
        QCOMPARE(m_removal->Grille->rows(), 2);
        QCOMPARE(m_removal->Grille->rowTexts(0),
                 (QStringList{"n° ", "  1 ", "  2 ", "  3 ", "  4 ", "  5 ", " Chance", ""}));
    }

    void gridTakesNoClickBeforeADate()
    {
        testing::clickRow(m_removal->Grille, 1);
        QVERIFY(!m_removal->MiseJour->isEnabled());
    }

    void eitherEntryShowsBothDraws_data()
    {
        QTest::addColumn<int>("entry");
        QTest::newRow("first entry") << 2;
        QTest::newRow("second entry") << 3;
    }
    void eitherEntryShowsBothDraws()
    {
        QFETCH(int, entry);
        testing::chooseEntry(m_removal->Combo1, entry);
        // The title row plus two draws, in the order they were stored. Column 0 numbers them 1 and
        // 2 within the grid, although march24 was stored between them.
        QCOMPARE(m_removal->Grille->rows(), 3);
        QCOMPARE(testing::gridRow(m_removal->Grille, 1),
                 (QStringList{"1", "36", "14", "49", "29", "13", "6", ""}));
        QCOMPARE(testing::gridRow(m_removal->Grille, 2),
                 (QStringList{"2", "1", "2", "3", "4", "5", "1", ""}));
        QVERIFY(!m_removal->MiseJour->isEnabled());
    }

    void deleteRemovesTheClickedDraw_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("left");
        // Both cases choose list entry 3, so the case of row 1 shows that the clicked grid row
        // decides which draw goes, not the position of the list entry. Row 1 is march26a, row 2 is
        // march26b.
        QTest::newRow("row 1") << 1
                               << QStringList{"2012-03-24 48,8,18,13,11 / 8",
                                              "2012-03-26 1,2,3,4,5 / 1",
                                              "2008-10-06 19,33,41,24,27 / 9"};
        QTest::newRow("row 2") << 2
                               << QStringList{"2012-03-26 36,14,49,29,13 / 6",
                                              "2012-03-24 48,8,18,13,11 / 8",
                                              "2008-10-06 19,33,41,24,27 / 9"};
    }
    void deleteRemovesTheClickedDraw()
    {
        QFETCH(int, row);
        QFETCH(QStringList, left);
        MessageCatcher catcher;
        const QStringList groups = testing::groupCounts(m_windows->db());
        const QStringList panels = panelTexts(*m_windows->main);
        testing::chooseEntry(m_removal->Combo1, 3);
        testing::clickRow(m_removal->Grille, row);
        QVERIFY(m_removal->MiseJour->isEnabled());
        QTest::mouseClick(m_removal->MiseJour, Qt::LeftButton);

        QCOMPARE(stored(m_windows->db()), left);
        // The group tables and the status bar still count the deleted draw.
        QCOMPARE(testing::groupCounts(m_windows->db()), groups);
        QCOMPARE(panelTexts(*m_windows->main), panels);
        // Lets the event loop run for a moment, so that a message box shown with a delay would be
        // caught before the check that there was none.
        QTest::qWait(30);
        QVERIFY(catcher.messages().isEmpty());

        // The list starts again, the grid shows one empty row and takes no click.
        QCOMPARE(testing::entryTexts(m_removal->Combo1),
                 (QStringList{"06 octobre 2008", "24 mars 2012", "26 mars 2012"}));
        QCOMPARE(m_removal->Combo1->currentText(), QString("Sélectionnez une date"));
        QCOMPARE(m_removal->Grille->rows(), 2);
        QCOMPARE(testing::gridRow(m_removal->Grille, 1), QStringList(8, ""));
        QVERIFY(!m_removal->MiseJour->isEnabled());
        testing::clickRow(m_removal->Grille, 1);
        QVERIFY(!m_removal->MiseJour->isEnabled());

        // A new date must be chosen before another draw can be deleted.
        testing::chooseEntry(m_removal->Combo1, 0);
        // Entry 0 holds the single draw of 6 October 2008, on row 1. This second deletion leaves
        // two of the four draws.
        testing::clickRow(m_removal->Grille, 1);
        QVERIFY(m_removal->MiseJour->isEnabled());
        QTest::mouseClick(m_removal->MiseJour, Qt::LeftButton);
        QCOMPARE(stored(m_windows->db()).size(), 2);
        QVERIFY(!stored(m_windows->db()).contains("2008-10-06 19,33,41,24,27 / 9"));
    }

    // Once a row was clicked, a change of date does not disable the button. Row 2 of 26 March is
    // clicked first, but 24 March has a single draw, and the delete removes that one without a
    // further click: the date now shown counts. The other three draws must stay.
    void deleteButtonStaysEnabledOnAnotherDate()
    {
        testing::chooseEntry(m_removal->Combo1, 2);
        testing::clickRow(m_removal->Grille, 2);
        testing::chooseEntry(m_removal->Combo1, 1);
        QVERIFY(m_removal->MiseJour->isEnabled());
        QCOMPARE(m_removal->Grille->rows(), 2);
        QTest::mouseClick(m_removal->MiseJour, Qt::LeftButton);
        QVERIFY(!stored(m_windows->db()).contains("2012-03-24 48,8,18,13,11 / 8"));
        QCOMPARE(stored(m_windows->db()).size(), 3);
    }

    // The window holds the draw as it was read when the date was chosen. Changing its chance
    // number from 6 to 7 in the database makes the shown draw match no row, so the delete must
    // warn instead of taking the changed row or the other draw of that date.
    void drawGoneMeanwhileIsNotDeleted()
    {
        MessageCatcher catcher;
        testing::chooseEntry(m_removal->Combo1, 2);
        testing::clickRow(m_removal->Grille, 1);
        m_windows->db().execute("UPDATE Sorties SET NumeroChance = 7 WHERE numero1 = 36");
        const QStringList before = stored(m_windows->db());
        QTest::mouseClick(m_removal->MiseJour, Qt::LeftButton);
        QTRY_COMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text,
                 QString("Ce tirage n'est plus dans la base de données\n"
                         "Aucun tirage n'a été supprimé"));
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Warning);
        QCOMPARE(stored(m_windows->db()), before);
    }

    // The button stays enabled from the click on 26 March, while the newly chosen date has no draw
    // to show. The delete must then ask for a choice, with a text different from the one for a
    // draw that has gone.
    void noDeleteWithoutADrawRow()
    {
        MessageCatcher catcher;
        testing::chooseEntry(m_removal->Combo1, 2);
        testing::clickRow(m_removal->Grille, 1);
        // The other date lost its draw meanwhile: its grid has the title row only.
        m_windows->db().execute("DELETE FROM Sorties WHERE DateTirage = '2012-03-24'");
        testing::chooseEntry(m_removal->Combo1, 1);
        QCOMPARE(m_removal->Grille->rows(), 1);
        QVERIFY(m_removal->MiseJour->isEnabled());
        const QStringList before = stored(m_windows->db());
        QTest::mouseClick(m_removal->MiseJour, Qt::LeftButton);
        QTRY_COMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text,
                 QString("Aucun tirage n'est choisi\nSélectionnez la date, puis le tirage à "
                         "supprimer"));
        QCOMPARE(stored(m_windows->db()), before);
    }

    // A database failing under the window: the user is told which step failed, and the window
    // keeps the date it showed, ready for the delete.
    void databaseFailuresAreReported_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("reading a date's draws")
            << false << "Les tirages de cette date n'ont pas pu être lus.";
        QTest::newRow("deleting the draw") << true << "Le tirage n'a pas pu être supprimé.";
    }
    void databaseFailuresAreReported()
    {
        QFETCH(bool, deleting);
        QFETCH(QString, firstLine);
        testing::chooseEntry(m_removal->Combo1, 3);
        testing::clickRow(m_removal->Grille, 2);
        testing::failureReported(
            m_windows->db(),
            [&] {
                if (deleting)
                    QTest::mouseClick(m_removal->MiseJour, Qt::LeftButton);
                else
                    testing::chooseEntry(m_removal->Combo1, 1);
            },
            firstLine);
        // A failed check inside the helper returns from the helper only, so the test has to look
        // for it and stop here itself.
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(stored(m_windows->db()), m_before);
        // Three rows are the title and the two draws of 26 March. A grid changed to 24 March would
        // have two, so this tells the kept date from the one whose reading failed.
        QCOMPARE(m_removal->Grille->rows(), 3);
        // mid(1, 6) drops the row number and the last empty column, which leaves the five numbers
        // and the chance number of march26b.
        QCOMPARE(testing::gridRow(m_removal->Grille, 2).mid(1, 6),
                 (QStringList{"1", "2", "3", "4", "5", "1"}));
        QVERIFY(m_removal->Grille->clicksEnabled());
        QVERIFY(m_removal->MiseJour->isEnabled());
    }

    void returnClosesTheWindow()
    {
        QTest::mouseClick(m_removal->Quitter, Qt::LeftButton);
        QTRY_VERIFY(!m_windows->main->openWindow("TirSup"));
    }

    void firstDownChoosesTheOldestDate_data()
    {
        QTest::addColumn<bool>("afterADeletion");
        QTest::newRow("after opening") << false;
        QTest::newRow("after a deletion") << true;
    }

    // After every fill the list has no current entry: the first Down key chooses the oldest date.
    void firstDownChoosesTheOldestDate()
    {
        QFETCH(bool, afterADeletion);
        if (afterADeletion) {
            // Deletes march24, which leaves 6 October 2008 as entry 0, so both cases expect the
            // same result. The count of 3 shows that the list was refilled.
            testing::chooseEntry(m_removal->Combo1, 1);
            testing::clickRow(m_removal->Grille, 1);
            QTest::mouseClick(m_removal->MiseJour, Qt::LeftButton);
            QCOMPARE(m_removal->Combo1->count(), 3);
        }
        // Index -1 means that no entry is current; the text shown is a prompt, not one of the
        // dates. From there Down moves to index 0, whereas a list already on entry 0 would go on
        // to entry 1.
        QCOMPARE(m_removal->Combo1->currentIndex(), -1);
        QCOMPARE(m_removal->Combo1->currentText(), QString("Sélectionnez une date"));
        m_removal->Combo1->setFocus();
        QTest::keyClick(m_removal->Combo1, Qt::Key_Down);
        QCOMPARE(m_removal->Combo1->currentText(), QString("06 octobre 2008"));
        QCOMPARE(m_removal->Grille->rows(), 2);
        QCOMPARE(testing::gridRow(m_removal->Grille, 1),
                 (QStringList{"1", "19", "33", "41", "24", "27", "9", ""}));
    }

    void typedTextChoosesNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a listed date") << "24 mars 2012";
        QTest::newRow("a listed date in capitals") << "24 MARS 2012";
        QTest::newRow("the start of a listed date") << "24 m";
    }

    // Only a choice in the list loads a date: typed text is not completed, and Enter on it, even
    // on a listed date, loads nothing.
    void typedTextChoosesNothing()
    {
        QFETCH(QString, typed);
        QLineEdit* edit = m_removal->Combo1->lineEdit();
        // The prompt is selected so that the typed text replaces it; otherwise currentText would
        // hold both.
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(m_removal->Combo1->currentText(), typed);
        QCOMPARE(m_removal->Combo1->currentIndex(), -1);
        QCOMPARE(m_removal->Grille->rows(), 2);
        QCOMPARE(testing::gridRow(m_removal->Grille, 1), QStringList(8, ""));
        testing::clickRow(m_removal->Grille, 1);
        QVERIFY(!m_removal->MiseJour->isEnabled());
    }
};

// Checks that the three draw windows can be reached from the toolbar as well as from the menu, and
// that a second command leaves one window, not two. There is no init here: the test builds its own
// windows for each data row.
class TestDrawCommands : public QObject {
    Q_OBJECT

private slots:
    void menuItemAndToolbarButtonOpenTheWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("title");
        QTest::newRow("entry") << "TirSais" << 0 << "Saisie d'un Tirage";
        QTest::newRow("correction") << "TirModi" << 1 << "Modification d'un tirage";
        QTest::newRow("deletion") << "TirSup" << 2 << "Supprimer un Tirage";
    }
    void menuItemAndToolbarButtonOpenTheWindow()
    {
        QFETCH(QString, name);
        QFETCH(int, button);
        QFETCH(QString, title);
        DrawWindows windows({march24});
        MDITavo& main = *windows.main;
        const QList<QAction*> actions = main.Toolbar2->actions();
        // An action is not itself a widget that can be clicked, so the toolbar is asked for the
        // one it made. The cast gives null if that is not a tool button.
        auto* tool = qobject_cast<QToolButton*>(main.Toolbar2->widgetForAction(actions[button]));
        QVERIFY(tool);
        QTest::mouseClick(tool, Qt::LeftButton);
        QWidget* fromButton = main.openWindow(name);
        QVERIFY(fromButton);
        QCOMPARE(fromButton->windowTitle(), title);
        QCOMPARE(fromButton->parentWidget()->windowTitle(), title);

        // The menu item closes it and opens it afresh.
        main.commandFor(name)->trigger();
        QWidget* fromMenu = main.openWindow(name);
        QVERIFY(fromMenu);
        // A single sub-window shows that the first one was closed, not just covered by the second.
        QCOMPARE(main.area()->subWindowList().size(), 1);
    }
};

TAVO_TEST(TestTirSup)
TAVO_TEST(TestDrawCommands)

#include "tst_drawdeletion.moc"
