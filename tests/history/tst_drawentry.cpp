// The entry of a new draw: the completeness rule and the save in one transaction, then the entry
// window driven through its pickers, its calendar and its buttons.
#include "core/textforms.h"
#include "database/groups.h"
#include "history/drawentry.h"
#include "history/TirSais.h"
#include "tests/dialogs.h"
#include "tests/history/drawwindows.h"
#include "tests/testmain.h"

#include <QCalendarWidget>
#include <QTableView>

using namespace tavo;
using testing::DrawWindows;
using testing::MessageCatcher;

namespace {

// Makes every new key of Groupe5 fail, so that a save fails after its row was added.
void breakGroupTables(Database& db)
{
    // RAISE(ABORT) undoes just the failing statement and leaves an open transaction open, so
    // taking back the draw's row and its smaller groups is up to the save. The text 'disque plein'
    // is what failedSaveKeepsTheEntry looks for in the message.
    db.execute("CREATE TRIGGER refuse BEFORE INSERT ON Groupe5 "
               "BEGIN SELECT RAISE(ABORT, 'disque plein'); END");
}

QStringList slotTexts(const TirSais* window)
{
    // Label12 holds six slots: indexes 0 to 4 for the main numbers and 5 for the chance number. A
    // free slot shows "?". The date stands in Label19 and is not part of this list.
    QStringList texts;
    for (const QLabel* label : window->Label12)
        texts << label->text();
    return texts;
}

QWidget* calendarDays(QCalendarWidget* calendar)
{
    // This is the object name Qt gives the day table inside a QCalendarWidget, which has no public
    // accessor for it. The palette that colours the days is read from it.
    return calendar->findChild<QTableView*>("qt_calendar_calendarview");
}

// Clicks day `day` of the month the calendar shows, as the user does, and returns that date.
QDate clickDay(QCalendarWidget* calendar, int day)
{
    // Days 15 to 28 stand once in the six weeks shown: only in the month itself.
    auto* view = calendar->findChild<QTableView*>("qt_calendar_calendarview");
    if (!view || day < 15 || day > 28)
        return {};
    // Built from the page shown, not from the selected date, so a caller that needs a given month
    // has to call setCurrentPage first.
    const QDate date(calendar->yearShown(), calendar->monthShown(), day);
    QAbstractItemModel* model = view->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c) {
            const QModelIndex cell = model->index(r, c);
            if (model->data(cell).toString() == QString::number(day)) {
                // An item view takes mouse events in its viewport, and visualRect gives the cell
                // in viewport coordinates.
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->visualRect(cell).center());
                return date;
            }
        }
    }
    return {};
}

} // namespace

// Tests the rule and the save without a window. The tests that save open a database file of their
// own in a temporary folder, so their counts start from nothing.
class TestDrawEntry : public QObject {
    Q_OBJECT

private slots:
    void entryComplete_data()
    {
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("complete");
        // Five main numbers, the chance number and the date, in that order. The loop replaces one
        // at a time by "?", which gives seven incomplete rows beside the full one: i = 5 is a
        // missing chance number, i = 6 a missing date.
        const QStringList full{"7", "12", "30", "41", "5", "3", "24/03/2012"};
        QTest::newRow("all seven") << full << true;
        for (int i = 0; i < full.size(); ++i) {
            QStringList labels = full;
            labels[i] = "?";
            QTest::newRow(qPrintable(QStringLiteral("label %1 missing").arg(i))) << labels << false;
        }
    }
    void entryComplete()
    {
        QFETCH(QStringList, labels);
        QFETCH(bool, complete);
        // The tavo:: prefix is needed because the test slot of the same name hides the function
        // inside this class.
        QCOMPARE(tavo::entryComplete(labels), complete);
    }

    void drawTextFollowsSlotOrder()
    {
        // The 5 in the last slot stays last, in the draw as well as in its text, where it is
        // padded to 05. Group keys are sorted instead, as saveAppendsAndCounts shows.
        const Draw draw = entryDraw({"7", "18", "30", "41", "5"}, "3", QDate(2012, 3, 24));
        QCOMPARE(draw.numeros, (std::array<int, 5>{7, 18, 30, 41, 5}));
        QCOMPARE(draw.NumeroChance, 3);
        QCOMPARE(draw.DateTirage, QDate(2012, 3, 24));
        QCOMPARE(TexteTirage(draw.numeros), QString("07,18,30,41,05"));
    }

    void saveAppendsAndCounts()
    {
        // Declared before the database so that it is destroyed after it: the database object is
        // gone before its folder is removed.
        QTemporaryDir dir;
        Database db(dir.filePath("Tavo.Mdb"));
        const Draw draw{QDate(2012, 3, 24), {7, 18, 30, 41, 5}, 3};
        saveEntry(db, draw);
        // The same draw twice is legal: it must give a second row rather than replace the first or
        // be refused.
        saveEntry(db, draw);
        const std::vector<Draw> stored = testing::storedDraws(db);
        QCOMPARE(stored.size(), std::size_t(2));
        for (const Draw& row : stored) {
            QCOMPARE(row.DateTirage, draw.DateTirage);
            QCOMPARE(row.numeros, draw.numeros);
            QCOMPARE(row.NumeroChance, 3);
        }
        // 10 pairs, 10 triples, 5 quadruples and the quintuple, each counted twice.
        const QStringList counts = testing::groupCounts(db);
        // Twenty-six lines, not 52: the second save raises the counts of existing keys.
        QCOMPARE(counts.size(), 26);
        for (const QString& line : counts)
            QVERIFY2(line.endsWith("=2"), qPrintable(line));
        // The keys are in ascending order with two digits, so 7, 18, 30, 41, 5 is counted as
        // 05,07,18,30,41.
        QVERIFY(counts.contains("Groupe5 05,07,18,30,41=2"));
        QVERIFY(counts.contains("Groupe2 07,41=2"));
    }

    void failedSaveStoresNothing()
    {
        QTemporaryDir dir;
        Database db(dir.filePath("Tavo.Mdb"));
        // Saved before the trigger exists, so there is earlier data that the failed save must
        // leave alone. This draw shares just the number 5 with the failing one, hence no pair: a
        // count left behind would show as a new line in groupCounts.
        saveEntry(db, {QDate(2012, 3, 22), {1, 2, 3, 4, 5}, 1});
        const QStringList before = testing::groupCounts(db);
        breakGroupTables(db);
        QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                 saveEntry(db, {QDate(2012, 3, 24), {7, 18, 30, 41, 5}, 3}));
        // Neither the row nor the pairs, triples and quadruples counted before the failure stay.
        QCOMPARE(testing::storedDraws(db).size(), std::size_t(1));
        QCOMPARE(testing::groupCounts(db), before);
        // An entry that is no draw is refused the same way.
        QVERIFY_THROWS_EXCEPTION(DataError, saveEntry(db, {QDate(), {7, 18, 30, 41, 5}, 3}));
        QCOMPARE(testing::storedDraws(db).size(), std::size_t(1));
    }
};

// Drives the entry window through clicks and follows an entry from its empty slots to the stored
// row. The picker image tells a button's state: n when free, n + 50 when picked, so 30 shows 80
// and the chance number 3 shows 53. The save button is enabled while five numbers, a chance number
// and a clicked date are all present. Each test starts with a new window and no stored draw.
class TestTirSais : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DrawWindows> m_windows;
    TirSais* m_entry = nullptr;

private slots:
    void init()
    {
        m_windows = std::make_unique<DrawWindows>();
        m_entry = m_windows->open<TirSais>("TirSais");
        QVERIFY(m_entry);
    }
    void cleanup() { m_windows.reset(); }

    void textsAreNotCutOff() { QCOMPARE(testing::cutOffLabels(m_entry), QStringList()); }

    void openingState()
    {
        QCOMPARE(m_entry->windowTitle(), QString("Saisie d'un Tirage"));
        QCOMPARE(m_entry->size(), QSize(725, 364));
        const QList<QPair<const char*, QString>> captions = {
            {"Label1", "1"},
            {"Label2", "Sélectionnez les 5 numéros"},
            {"Label4", "2"},
            {"Label3", "puis le numéro de la chance"},
            {"Label13", "(entre 1 et 10)"},
            {"Label5", "3"},
            {"Label6", "... et la date du tirage"},
            {"Label8", "4"},
            {"Label7", "Cliquez ensuite sur Mise à Jour"},
            {"Label9", "Numéros"},
            {"Label10", "Numéro de la chance"},
            {"Label11", "Date"},
            {"Label15", "Numéros de 1 à 5"},
            {"Label14", "Numéro de la chance"},
        };
        for (const auto& [name, text] : captions) {
            auto* label = m_entry->findChild<QLabel*>(name);
            QVERIFY2(label, name);
            QCOMPARE(label->text(), text);
        }
        const QList<QPair<const char*, QString>> buttons = {
            {"MiseJour", "&Mise à Jour"},
            {"EffaceNumeros", "&Effacer ces numéros"},
            {"Quitter", "<<  &Retour"},
        };
        for (const auto& [name, text] : buttons) {
            auto* button = m_entry->findChild<QPushButton*>(name);
            QVERIFY2(button, name);
            QCOMPARE(button->text(), text);
        }
        QCOMPARE(slotTexts(m_entry), QStringList(6, "?"));
        QCOMPARE(m_entry->findChild<QLabel*>("Label19")->text(), QString("?"));
        QVERIFY(!m_entry->MiseJour->isEnabled());
        QCOMPARE(m_entry->NbSelection(), qint16(0));
        QVERIFY(!m_entry->chosenDate().isValid());
        QVERIFY(numberButtonsFree());
        // The calendar shows today's month, and no day looks chosen.
        QCOMPARE(m_entry->Calendar1->monthShown(), QDate::currentDate().month());
        // A QCalendarWidget has a selected date from the start. With the highlight in the
        // background colour it does not look chosen, and chosenDate stays invalid until a day is
        // clicked.
        const QPalette days = calendarDays(m_entry->Calendar1)->palette();
        QCOMPARE(days.color(QPalette::Highlight), days.color(QPalette::Base));
        // Button 50 of the main picker is the About button, not a number, which is why
        // numberButtonsFree stops at 49.
        QCOMPARE(numberButtonOf(m_entry->Toolbar1, 50)->accessibleName(), QString("A Propos"));
        QCOMPARE(numberButtonOf(m_entry->Toolbar2, 7)->accessibleName(), QString("7"));
    }

    void sixthNumberRefused()
    {
        MessageCatcher catcher;
        for (int n : {7, 12, 30, 41, 5})
            testing::clickNumber(m_entry->Toolbar1, n);
        // The five main slots are taken by now. The sixth click must leave the slots, the count
        // and the button's own image as they were: 22 is still free, while 30 is still picked.
        testing::clickNumber(m_entry->Toolbar1, 22);
        QCOMPARE(slotTexts(m_entry), (QStringList{"7", "12", "30", "41", "5", "?"}));
        QCOMPARE(m_entry->NbSelection(), qint16(5));
        QCOMPARE(m_entry->Toolbar1->image(22), 22);
        QCOMPARE(m_entry->Toolbar1->image(30), 80);
        QTest::qWait(30);
        QVERIFY(catcher.messages().isEmpty());
    }

    void chanceNumberRules()
    {
        for (int n : {7, 12, 30, 41, 5})
            testing::clickNumber(m_entry->Toolbar1, n);
        m_entry->Calendar1->setCurrentPage(2012, 3);
        QCOMPARE(clickDay(m_entry->Calendar1, 24), QDate(2012, 3, 24));
        QVERIFY(!m_entry->MiseJour->isEnabled());

        // The chance number picked last completes the entry at once.
        testing::clickNumber(m_entry->Toolbar2, 3);
        QCOMPARE(m_entry->Label12[5]->text(), QString("3"));
        QCOMPARE(m_entry->Toolbar2->image(3), 53);
        QVERIFY(m_entry->MiseJour->isEnabled());

        // Another chance button while one is picked changes nothing.
        testing::clickNumber(m_entry->Toolbar2, 8);
        QCOMPARE(m_entry->Label12[5]->text(), QString("3"));
        QCOMPARE(m_entry->Toolbar2->image(8), 8);
        QCOMPARE(m_entry->Toolbar2->image(3), 53);

        // The picked one is released, and the entry is incomplete again.
        testing::clickNumber(m_entry->Toolbar2, 3);
        QCOMPARE(m_entry->Label12[5]->text(), QString("?"));
        QCOMPARE(m_entry->Toolbar2->image(3), 3);
        QVERIFY(!m_entry->MiseJour->isEnabled());

        testing::clickNumber(m_entry->Toolbar2, 8);
        QCOMPARE(m_entry->Label12[5]->text(), QString("8"));
        QVERIFY(m_entry->MiseJour->isEnabled());
        // A main number released after the entry was complete disables the save.
        testing::clickNumber(m_entry->Toolbar1, 41);
        QVERIFY(!m_entry->MiseJour->isEnabled());
    }

    void releaseLeavesAHoleAndTheSaveKeepsSlotOrder()
    {
        for (int n : {7, 12, 30, 41, 5})
            testing::clickNumber(m_entry->Toolbar1, n);
        // A click on a picked number releases it. The slot of 12, index 1, stays open and the
        // later slots do not move up, so 18 clicked next fills this hole instead of going to the
        // end.
        testing::clickNumber(m_entry->Toolbar1, 12);
        QCOMPARE(slotTexts(m_entry), (QStringList{"7", "?", "30", "41", "5", "?"}));
        testing::clickNumber(m_entry->Toolbar1, 18);
        testing::clickNumber(m_entry->Toolbar2, 4);
        QCOMPARE(slotTexts(m_entry), (QStringList{"7", "18", "30", "41", "5", "4"}));
        m_entry->Calendar1->setCurrentPage(2012, 3);
        const QDate day = clickDay(m_entry->Calendar1, 24);
        QCOMPARE(m_entry->findChild<QLabel*>("Label19")->text(), plainText(day));
        const QPalette days = calendarDays(m_entry->Calendar1)->palette();
        QVERIFY(days.color(QPalette::Highlight) != days.color(QPalette::Base));
        QVERIFY(m_entry->MiseJour->isEnabled());

        QTest::mouseClick(m_entry->MiseJour, Qt::LeftButton);
        const std::vector<Draw> stored = testing::storedDraws(m_windows->db());
        QCOMPARE(stored.size(), std::size_t(1));
        QCOMPARE(stored[0].DateTirage, QDate(2012, 3, 24));
        QCOMPARE(stored[0].numeros, (std::array<int, 5>{7, 18, 30, 41, 5}));
        QCOMPARE(stored[0].NumeroChance, 4);
        QVERIFY(testing::groupCounts(m_windows->db()).contains("Groupe5 05,07,18,30,41=1"));

        // Back to an empty entry; the calendar still shows the day clicked.
        QCOMPARE(slotTexts(m_entry), QStringList(6, "?"));
        QCOMPARE(m_entry->findChild<QLabel*>("Label19")->text(), QString("?"));
        QVERIFY(!m_entry->MiseJour->isEnabled());
        QCOMPARE(m_entry->NbSelection(), qint16(0));
        QVERIFY(numberButtonsFree());
        QCOMPARE(m_entry->Calendar1->selectedDate(), QDate(2012, 3, 24));
        // The date counts again only once a day is clicked.
        for (int n : {1, 2, 3, 4, 5})
            testing::clickNumber(m_entry->Toolbar1, n);
        testing::clickNumber(m_entry->Toolbar2, 1);
        QVERIFY(!m_entry->MiseJour->isEnabled());
        // The 24th is already selected, so this click changes no selection. It has to count all
        // the same, which a handler of selectionChanged would miss.
        clickDay(m_entry->Calendar1, 24);
        QVERIFY(m_entry->MiseJour->isEnabled());
    }

    void twoIdenticalSavesCountTwice()
    {
        // The second round clicks a day that is still selected from the first, and the window has
        // to accept it. A round that was not saved would leave one stored row and counts of 1.
        for (int round = 0; round < 2; ++round) {
            for (int n : {48, 8, 18, 13, 11})
                testing::clickNumber(m_entry->Toolbar1, n);
            testing::clickNumber(m_entry->Toolbar2, 8);
            m_entry->Calendar1->setCurrentPage(2012, 3);
            clickDay(m_entry->Calendar1, 17);
            QTest::mouseClick(m_entry->MiseJour, Qt::LeftButton);
        }
        const std::vector<Draw> stored = testing::storedDraws(m_windows->db());
        QCOMPARE(stored.size(), std::size_t(2));
        QCOMPARE(stored[1].numeros, (std::array<int, 5>{48, 8, 18, 13, 11}));
        const QStringList counts = testing::groupCounts(m_windows->db());
        QCOMPARE(counts.size(), 26);
        QVERIFY(counts.contains("Groupe5 08,11,13,18,48=2"));
        for (const QString& line : counts)
            QVERIFY2(line.endsWith("=2"), qPrintable(line));
    }

    void clearButtonClearsTheDateToo()
    {
        for (int n : {7, 12, 30, 41, 5})
            testing::clickNumber(m_entry->Toolbar1, n);
        testing::clickNumber(m_entry->Toolbar2, 2);
        clickDay(m_entry->Calendar1, 20);
        QVERIFY(m_entry->MiseJour->isEnabled());
        QTest::mouseClick(m_entry->EffaceNumeros, Qt::LeftButton);
        QCOMPARE(slotTexts(m_entry), QStringList(6, "?"));
        QCOMPARE(m_entry->findChild<QLabel*>("Label19")->text(), QString("?"));
        QVERIFY(!m_entry->chosenDate().isValid());
        QVERIFY(!m_entry->MiseJour->isEnabled());
        QVERIFY(numberButtonsFree());
        // The first number after clearing goes to index 0, so no slot is still taken behind its
        // "?".
        testing::clickNumber(m_entry->Toolbar1, 9);
        QCOMPARE(m_entry->Label12[0]->text(), QString("9"));
        QVERIFY(testing::storedDraws(m_windows->db()).empty());
    }

    void failedSaveKeepsTheEntry()
    {
        MessageCatcher catcher;
        breakGroupTables(m_windows->db());
        for (int n : {7, 12, 30, 41, 5})
            testing::clickNumber(m_entry->Toolbar1, n);
        testing::clickNumber(m_entry->Toolbar2, 2);
        m_entry->Calendar1->setCurrentPage(2012, 3);
        clickDay(m_entry->Calendar1, 24);
        QTest::mouseClick(m_entry->MiseJour, Qt::LeftButton);
        QTRY_COMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
        QCOMPARE(catcher.messages()[0].title, QString());
        QVERIFY2(catcher.messages()[0].text.startsWith("Le tirage n'a pas pu être enregistré.\n"),
                 qPrintable(catcher.messages()[0].text));
        QVERIFY(catcher.messages()[0].text.contains("disque plein"));
        QVERIFY(testing::storedDraws(m_windows->db()).empty());
        // The database was empty at the start, so no group counts here means that the smaller
        // groups were taken back too.
        QVERIFY(testing::groupCounts(m_windows->db()).isEmpty());
        // The slots, the date and the save button must survive the failure, so the user can try
        // again without picking anew.
        QCOMPARE(slotTexts(m_entry), (QStringList{"7", "12", "30", "41", "5", "2"}));
        QCOMPARE(m_entry->findChild<QLabel*>("Label19")->text(), plainText(QDate(2012, 3, 24)));
        QVERIFY(m_entry->MiseJour->isEnabled());

        // Once the failure is gone, the same entry saves.
        m_windows->db().execute("DROP TRIGGER refuse");
        QTest::mouseClick(m_entry->MiseJour, Qt::LeftButton);
        QCOMPARE(testing::storedDraws(m_windows->db()).size(), std::size_t(1));
        // Still the one message of the first attempt: the second ran without an error.
        QCOMPARE(catcher.messages().size(), 1);
    }

    void aboutButtonChangesNothing()
    {
        // Must exist before the click on button 50: it deals with the About window that opens, and
        // counts it in shown.
        testing::AboutCloser closer;
        testing::clickNumber(m_entry->Toolbar1, 7);
        testing::clickNumber(m_entry->Toolbar1, 50);
        QCOMPARE(closer.shown, 1);
        QCOMPARE(slotTexts(m_entry), (QStringList{"7", "?", "?", "?", "?", "?"}));
        QCOMPARE(m_entry->NbSelection(), qint16(1));
        // 50 is the free image; a button treated as a picked number would show 100.
        QCOMPARE(m_entry->Toolbar1->image(50), 50);
    }

    void returnClosesTheWindow()
    {
        QTest::mouseClick(m_entry->Quitter, Qt::LeftButton);
        QTRY_VERIFY(!m_windows->main->openWindow("TirSais"));
    }

private:
    // Declared under private, not private slots, so Qt Test does not run these helpers as tests.
    static QToolButton* numberButtonOf(NumberPicker* picker, int n)
    {
        return testing::numberButton(picker, n);
    }

    // Free means that each image equals its own number, for 1 to 49 in the main picker and 1 to 10
    // in the chance picker. One picked button, such as 12 showing 62, makes the result false.
    bool numberButtonsFree() const
    {
        for (int n = 1; n <= 49; ++n) {
            if (m_entry->Toolbar1->image(n) != n)
                return false;
        }
        for (int n = 1; n <= 10; ++n) {
            if (m_entry->Toolbar2->image(n) != n)
                return false;
        }
        return true;
    }
};

TAVO_TEST(TestDrawEntry)
TAVO_TEST(TestTirSais)

#include "tst_drawentry.moc"
