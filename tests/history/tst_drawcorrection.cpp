// The correction of a stored draw: the date list, the checks and the rewrite of the draw that the
// grid's current row shows, then the correction window driven through its list, its grid, its
// labels and its keypad.
#include "core/textforms.h"
#include "database/drawdates.h"
#include "history/drawedit.h"
#include "history/TirModi.h"
#include "tests/dialogs.h"
#include "tests/history/drawwindows.h"
#include "tests/testmain.h"

using namespace tavo;
using testing::DrawWindows;
using testing::MessageCatcher;

// Makes NoticeIcon usable as a test data column, since addColumn and QFETCH pass values through
// Qt's metatype system. The macro has to stand at global scope, ahead of the first use of the
// type, so it cannot move into the namespaces below.
Q_DECLARE_METATYPE(tavo::NoticeIcon)

namespace {

// The expected messages keep the "\n\r" pair that the notices carry. Tests of checkCorrection
// compare them raw, while tests of the window pass them through shown() first.
const QString chanceMessage = "La numéro de la chance doit être \n\rcompris entre 1 et 10 inclus";
const QString equalMessage =
    "Au moins 2 numèros identiques dans la sélection\n\rCorrigez avant de continuer";
const QString rangeMessage =
    "Chaque numéro doit être compris entre 1 et 49\n\rCorrigez avant de continuer";

// As the message box shows them: one line feed between lines.
QString shown(const QString& text)
{
    // Works on a copy because replace() changes the string in place: "a\n\rb" becomes "a\nb".
    return QString(text).replace("\n\r", "\n");
}

// Date, five main numbers, chance number. Here 8 is both a main number and the chance number,
// which the checks have to allow.
const Draw march24{QDate(2012, 3, 24), {48, 8, 18, 13, 11}, 8};
// Shares its date with march26b, so a date alone does not identify either draw and the grid row
// has to decide.
const Draw march26a{QDate(2012, 3, 26), {36, 14, 49, 29, 13}, 6};
const Draw march26b{QDate(2012, 3, 26), {1, 2, 3, 4, 5}, 1};
// The oldest date, yet init() stores it last, so that storage order and date order differ.
const Draw october6{QDate(2008, 10, 6), {19, 33, 41, 24, 27}, 9};

bool sameDraw(const Draw& a, const Draw& b)
{
    // The main numbers are compared position by position: the same five numbers in another order
    // count as a different draw.
    return a.DateTirage == b.DateTirage && a.numeros == b.numeros &&
           a.NumeroChance == b.NumeroChance;
}

QString describe(const Draw& draw)
{
    // For march24 the result is "2012-03-24 48,8,18,13,11 / 8". The order of the numbers is kept,
    // so comparing two descriptions is as strict as sameDraw.
    QStringList numbers;
    for (int n : draw.numeros)
        numbers << QString::number(n);
    return draw.DateTirage.toString(Qt::ISODate) + " " + numbers.join(",") + " / " +
           QString::number(draw.NumeroChance);
}

void verifyStored(Database& db, const std::vector<Draw>& expected)
{
    // Compares in storage order, so a rewritten draw must also have kept its place. The size check
    // returns early on a mismatch and thereby keeps expected[i] in range. A failure leaves only
    // this helper: it is recorded, but the calling test runs on.
    const std::vector<Draw> stored = testing::storedDraws(db);
    QCOMPARE(stored.size(), expected.size());
    for (std::size_t i = 0; i < stored.size(); ++i)
        QVERIFY2(sameDraw(stored[i], expected[i]),
                 qPrintable(describe(stored[i]) + " instead of " + describe(expected[i])));
}

} // namespace

// Exercises the list, check and save functions directly on values and a temporary database,
// without opening a window.
class TestDrawEdit : public QObject {
    Q_OBJECT

private slots:
    void checkCorrection_data()
    {
        // Six texts per row: the five main numbers, then the chance number. Taken together the
        // rows fix the order of the checks: chance number first, then equal main numbers, then
        // their range.
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<NoticeIcon>("icon");
        // The icon given for an accepted row is only a filler, because checkCorrection() returns
        // before it compares icons.
        const auto row = [](const char* name, const QStringList& labels, const QString& message,
                            NoticeIcon icon) { QTest::newRow(name) << labels << message << icon; };
        row("a draw", {"36", "14", "49", "29", "13", "6"}, "", NoticeIcon::Information);
        // The 6 stands at index 0 and at index 5. Only the five main numbers are compared with one
        // another, so this is no duplicate.
        row("a main number equal to the chance number", {"6", "14", "49", "29", "13", "6"}, "",
            NoticeIcon::Information);
        // Six empty texts would also fail as equal main numbers; getting the chance message shows
        // which check comes first.
        row("every label empty", QStringList(6, ""), chanceMessage, NoticeIcon::Exclamation);
        row("chance number 11", {"36", "14", "49", "29", "13", "11"}, chanceMessage,
            NoticeIcon::Exclamation);
        row("chance number 0 before equal numbers", {"5", "5", "1", "2", "3", "0"}, chanceMessage,
            NoticeIcon::Exclamation);
        // The two 5s stand at the first and last main positions, so a comparison of neighbours
        // alone would miss them.
        row("equal numbers", {"5", "1", "2", "3", "5", "4"}, equalMessage, NoticeIcon::Critical);
        // Two empty texts count as equal to each other, and this is reported before the range is
        // looked at.
        row("two empty main numbers", {"", "", "49", "29", "13", "6"}, equalMessage,
            NoticeIcon::Critical);
        // A single empty text equals no other, so it gets past the duplicate check and is refused
        // as out of range.
        row("one empty main number", {"36", "14", "", "29", "13", "6"}, rangeMessage,
            NoticeIcon::Exclamation);
    }
    void checkCorrection()
    {
        QFETCH(QStringList, labels);
        QFETCH(QString, message);
        QFETCH(NoticeIcon, icon);
        // The qualifier is needed: inside the class, the slot of the same name hides the free
        // function.
        const std::optional<Notice> notice = tavo::checkCorrection(labels);
        if (message.isEmpty()) {
            // The conditional keeps an empty optional from being dereferenced if the failure text
            // is built although the check holds.
            QVERIFY2(!notice, qPrintable(notice ? notice->text : QString()));
            return;
        }
        // Returns from the test when there is no notice, which the two dereferences below rely on.
        QVERIFY(notice);
        QCOMPARE(notice->text, message);
        QCOMPARE(notice->icon, icon);
    }

    void loadedDrawFoundByItsValues()
    {
        // The result is a position in this vector, not the number paired with the draw: march24 is
        // found at 3, not 12. march26b stands at positions 1 and 2, and the first match wins.
        const std::vector<DrawRow> loaded = {
            {4, march26a}, {7, march26b}, {9, march26b}, {12, march24}};
        // mid(1) drops the leading row number, leaving the six value texts that the search
        // compares.
        QCOMPARE(findLoadedDraw(loaded, drawRowTexts(1, march26b).mid(1)), std::size_t(1));
        QCOMPARE(findLoadedDraw(loaded, drawRowTexts(1, march24).mid(1)), std::size_t(3));
        // Only the chance number differs from march26b, which is enough for no match.
        QCOMPARE(findLoadedDraw(loaded, {"1", "2", "3", "4", "5", "2"}), std::nullopt);
        // Five texts match nothing, even though they equal the main numbers of march26b; a missing
        // chance number is not ignored.
        QCOMPARE(findLoadedDraw(loaded, {"1", "2", "3", "4", "5"}), std::nullopt);
        QCOMPARE(findLoadedDraw({}, drawRowTexts(1, march24).mid(1)), std::nullopt);
    }

    // The dates read alone are those of the whole draws read in date order, row for row: equal
    // dates repeat, and a stored text that is no date reads as no date in both.
    void drawDatesAsTheDrawsInDateOrder()
    {
        // Declared before the database so that it is destroyed after it: the database object is
        // gone by the time the directory is removed.
        QTemporaryDir dir;
        Database db(dir.filePath("Tavo.Mdb"));
        QVERIFY(drawDates(db).empty());
        QCOMPARE(firstDrawDate(db), std::nullopt);
        // A fixed seed gives the same dates on every run, so a failure can be repeated.
        QRandomGenerator random(20241219);
        // 300 draws fall on at most 200 different dates, from 2029-06-16 to 2030-01-01, so dates
        // are bound to repeat.
        for (int i = 0; i < 300; ++i) {
            Draw draw = march24;
            draw.DateTirage = QDate(2030, 1, 1).addDays(-int(random.bounded(200)));
            appendDraw(db, draw);
        }
        // Month and day lack their leading zeros, so the text does not read as an ISO date, while
        // as text it still sorts before the dates starting with 20.
        db.execute("UPDATE Sorties SET DateTirage = '1999-1-5' WHERE rowid = 7");
        std::vector<QDate> expected;
        for (const Draw& draw : drawsInDateOrder(db))
            expected.push_back(draw.DateTirage);
        // Makes sure the unreadable date really is in the list and comes first; otherwise the
        // comparison below would not cover that case.
        QVERIFY(!expected.front().isValid());
        QVERIFY(drawDates(db) == expected);
        // With the unreadable row gone, the first date is a real one and can be compared with the
        // first whole draw.
        db.execute("DELETE FROM Sorties WHERE rowid = 7");
        QCOMPARE(firstDrawDate(db), drawsInDateOrder(db).front().DateTirage);
    }

    void nothingChosenNothingRewritten()
    {
        QTemporaryDir dir;
        Database db(dir.filePath("Tavo.Mdb"));
        appendDraw(db, march24);
        // These values pass all the checks, so the refusal below can only come from the missing
        // draw.
        const QStringList labels{"1", "2", "3", "4", "5", "6"};
        const EditOutcome none = saveCorrection(db, {}, {}, labels);
        QVERIFY(!none.done);
        QVERIFY(none.notice);
        QCOMPARE(none.notice->text.section("\n\r", 0, 0), QString("Aucun tirage n'est choisi"));
        // The texts match the stored draw, but the list of loaded draws is empty, so there is
        // nothing to delete.
        const EditOutcome gone = deleteChosen(db, {}, drawRowTexts(1, march24).mid(1));
        QVERIFY(!gone.done);
        verifyStored(db, {march24});
    }
};

// Drives the real window. init() builds a new database and window for each test, so no test sees
// the changes of another.
class TestTirModi : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DrawWindows> m_windows;
    // Obtained from m_windows and not deleted here. It is not usable after cleanup() until the
    // next init() sets it again.
    TirModi* m_edit = nullptr;
    std::vector<Draw> m_draws;
    // Group counts taken before a test acts, to show that saving a correction leaves them alone.
    QStringList m_groups;

    QStringList labelTexts() const
    {
        QStringList texts;
        for (const QLabel* label : m_edit->Label16)
            texts << label->text();
        return texts;
    }
    QColor background(int i) const { return m_edit->Label16[i]->palette().color(QPalette::Window); }
    QColor digits(int i) const { return m_edit->Label16[i]->palette().color(QPalette::WindowText); }
    // Moving the pointer over a label is enough to mark it; no button is pressed.
    void markLabel(int i) { QTest::mouseMove(m_edit->Label16[i]); }
    void setLabel(int i, int n)
    {
        // The mark has to come first, since the keypad writes into the label marked last. Label i
        // is still marked afterwards, so a further number click would overwrite it.
        markLabel(i);
        testing::clickNumber(m_edit->Toolbar1, n);
    }

private slots:
    void init()
    {
        // This is the storage order. The date list sorts the draws, so its entries are 0 for 6
        // October 2008, 1 for 24 March 2012, and 2 and 3 for 26 March 2012. Tests use these
        // indexes.
        m_draws = {march26a, march24, march26b, october6};
        m_windows = std::make_unique<DrawWindows>(m_draws);
        m_groups = testing::groupCounts(m_windows->db());
        m_edit = m_windows->open<TirModi>("TirModi");
        // A failure in init() makes Qt Test skip the test function, so the tests can use m_edit
        // without checking it.
        QVERIFY(m_edit);
    }
    void cleanup() { m_windows.reset(); }

    void textsAreNotCutOff() { QCOMPARE(testing::cutOffLabels(m_edit), QStringList()); }

    void openingState()
    {
        QCOMPARE(m_edit->windowTitle(), QString("Modification d'un tirage"));
        QCOMPARE(m_edit->size(), QSize(624, 359));
        const QList<QPair<const char*, QString>> captions = {
            {"Label1", "1"},
            {"Label2", "Sélectionnez la date du tirage"},
            {"Label4", "2"},
            {"Label3", "puis le tirage"},
            {"Label5", "3"},
            {"Label6", "Modifiez les numéros ..."},
            {"Label17", "4"},
            {"Label18", "Cliquez sur le numèro à modifier, puis sur le nouveau numèro ..."},
            {"Label8", "5"},
            {"Label7", "... et en suite sur Mise à Jour"},
            {"Label23", "Date du Tirage"},
            {"Label19", "Liste des numèros à modifier"},
            {"Label9", "n°"},
            {"Label10", "n°"},
            {"Label11", "n°"},
            {"Label12", "n°"},
            {"Label13", "n°"},
            {"Label15", "Chance"},
        };
        for (const auto& [name, text] : captions) {
            auto* label = m_edit->findChild<QLabel*>(name);
            // Stops at a missing label, naming it, before the pointer is used.
            QVERIFY2(label, name);
            QCOMPARE(label->text(), text);
        }
        QCOMPARE(m_edit->Annuler->text(), QString("&Annuler"));
        QCOMPARE(m_edit->MiseAJour->text(), QString("&Mise à Jour"));
        QCOMPARE(m_edit->Quitter->text(), QString("<<  &Retour"));
        QVERIFY(m_edit->MiseAJour->isEnabled());
        // One entry per draw, not per date: 26 March appears twice because two draws carry it.
        QCOMPARE(testing::entryTexts(m_edit->Combo1),
                 (QStringList{"06 octobre 2008", "24 mars 2012", "26 mars 2012", "26 mars 2012"}));
        QCOMPARE(m_edit->Combo1->currentText(), QString("Sélectionnez une date"));
        QVERIFY(m_edit->Grille->isHidden());
        QCOMPARE(labelTexts(), QStringList(6, ""));
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(background(i), QColor(0, 128, 128));
            QCOMPARE(digits(i), QColor(255, 255, 255));
        }
        QCOMPARE(m_edit->Grille->rowTexts(0),
                 (QStringList{" N° ", " 1 ", " 2 ", " 3 ", " 4 ", " 5 ", " Chance"}));
    }

    void saveRightAfterOpeningShowsTheChanceMessage()
    {
        MessageCatcher catcher;
        // The labels are still empty here, so the first of the checks, the one on the chance
        // number, answers.
        QTest::mouseClick(m_edit->MiseAJour, Qt::LeftButton);
        // The message may arrive only after the click has returned; QTRY_COMPARE keeps the event
        // loop running until it does or the wait times out.
        QTRY_COMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, shown(chanceMessage));
        // NoticeIcon::Exclamation reaches the message box as the Warning icon.
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Warning);
        QCOMPARE(catcher.messages()[0].title, QString());
        verifyStored(m_windows->db(), m_draws);
    }

    void eitherEntryShowsBothDraws_data()
    {
        QTest::addColumn<int>("entry");
        // Entries 2 and 3 both read 26 March 2012, and each has to bring up the whole date, not
        // just one of its draws.
        QTest::newRow("first entry") << 2;
        QTest::newRow("second entry") << 3;
    }
    void eitherEntryShowsBothDraws()
    {
        QFETCH(int, entry);
        testing::chooseEntry(m_edit->Combo1, entry);
        QVERIFY(m_edit->Grille->isVisible());
        // The header counts as row 0, so two draws make three rows.
        QCOMPARE(m_edit->Grille->rows(), 3);
        QCOMPARE(testing::gridRow(m_edit->Grille, 1),
                 (QStringList{"1", "36", "14", "49", "29", "13", "6"}));
        QCOMPARE(testing::gridRow(m_edit->Grille, 2),
                 (QStringList{"2", "1", "2", "3", "4", "5", "1"}));
        // Choosing a date leaves the last draw's row current. A save without a row click therefore
        // aims at that draw.
        QCOMPARE(m_edit->Grille->row(), 2);
        // The labels are not touched by the choice of a date.
        QCOMPARE(labelTexts(), QStringList(6, ""));
    }

    void markNeedsThePointer()
    {
        testing::chooseEntry(m_edit->Combo1, 1);
        testing::clickRow(m_edit->Grille, 1);
        QCOMPARE(labelTexts(), (QStringList{"48", "8", "18", "13", "11", "8"}));
        QVERIFY(m_edit->MiseAJour->isEnabled());

        // No label marked: a number click changes nothing.
        testing::clickNumber(m_edit->Toolbar1, 44);
        QCOMPARE(labelTexts(), (QStringList{"48", "8", "18", "13", "11", "8"}));
        QCOMPARE(m_edit->Toolbar1->image(44), 44);

        // Marking changes the background alone; the digits stay white until a number arrives,
        // which turns the background teal again and the digits yellow.
        markLabel(2);
        QCOMPARE(background(2), QColor(192, 0, 0));
        QCOMPARE(digits(2), QColor(255, 255, 255));
        QCOMPARE(background(1), QColor(0, 128, 128));
        testing::clickNumber(m_edit->Toolbar1, 44);
        QCOMPARE(m_edit->Label16[2]->text(), QString("44"));
        QCOMPARE(background(2), QColor(0, 128, 128));
        QCOMPARE(digits(2), QColor(255, 255, 0));
        // The mark stays: the next number overwrites the same label. The buttons never change.
        testing::clickNumber(m_edit->Toolbar1, 45);
        QCOMPARE(labelTexts(), (QStringList{"48", "8", "45", "13", "11", "8"}));
        QCOMPARE(m_edit->Toolbar1->image(45), 45);

        // A label marked before stays dark red until it receives a number.
        markLabel(4);
        markLabel(0);
        QCOMPARE(background(4), QColor(192, 0, 0));
        QCOMPARE(background(0), QColor(192, 0, 0));
        testing::clickNumber(m_edit->Toolbar1, 2);
        // Labels 4 and 0 are both dark red, but the number goes to 0, the one marked last. The
        // colour alone does not tell where the next number lands.
        QCOMPARE(labelTexts(), (QStringList{"2", "8", "45", "13", "11", "8"}));
        QCOMPARE(background(4), QColor(192, 0, 0));
        QCOMPARE(digits(2), QColor(255, 255, 0));

        // A new row click starts afresh: the draw's values in white on teal, no label marked.
        testing::clickRow(m_edit->Grille, 1);
        QCOMPARE(labelTexts(), (QStringList{"48", "8", "18", "13", "11", "8"}));
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(background(i), QColor(0, 128, 128));
            QCOMPARE(digits(i), QColor(255, 255, 255));
        }
        testing::clickNumber(m_edit->Toolbar1, 30);
        QCOMPARE(labelTexts(), (QStringList{"48", "8", "18", "13", "11", "8"}));
    }

    void saveRewritesTheClickedDraw()
    {
        MessageCatcher catcher;
        // Entry 3 is used although row 1, march26a, is the target: the grid row decides which draw
        // is rewritten, not the entry picked in the list.
        testing::chooseEntry(m_edit->Combo1, 3);
        testing::clickRow(m_edit->Grille, 1);
        setLabel(0, 44);
        setLabel(5, 9);
        QTest::mouseClick(m_edit->MiseAJour, Qt::LeftButton);

        Draw corrected = march26a;
        corrected.numeros[0] = 44;
        corrected.NumeroChance = 9;
        // The corrected draw stays in first place: it is rewritten where it stands rather than
        // deleted and appended.
        verifyStored(m_windows->db(), {corrected, march24, march26b, october6});
        // The group tables still count the draw as it was.
        QCOMPARE(testing::groupCounts(m_windows->db()), m_groups);
        QVERIFY(!m_edit->MiseAJour->isEnabled());
        QCOMPARE(labelTexts(), QStringList(6, ""));
        QVERIFY(m_edit->Grille->isHidden());
        // Gives a late message time to show up, since the absence of one cannot be waited for in
        // any other way.
        QTest::qWait(30);
        QVERIFY(catcher.messages().isEmpty());

        // Chosen again, the date shows the corrected draw.
        testing::chooseEntry(m_edit->Combo1, 2);
        QCOMPARE(testing::gridRow(m_edit->Grille, 1),
                 (QStringList{"1", "44", "14", "49", "29", "13", "9"}));
    }

    // Two draws on one date: the row chosen by a click or moved to with the keys fills the
    // labels, and the save rewrites that draw and no other.
    void saveRewritesTheRowChosenByMouseOrKeys_data()
    {
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<bool>("changeFirstNumber");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("stored"); // every stored draw, in rowid order
        // The draws expected after a save that changed the first number to 44, one for each of the
        // two draws of the date.
        Draw a44 = march26a;
        a44.numeros[0] = 44;
        Draw b44 = march26b;
        b44.numeros[0] = 44;
        const QStringList aLabels{"36", "14", "49", "29", "13", "6"};
        const QStringList bLabels{"1", "2", "3", "4", "5", "1"};
        // Row 2 is already current once the date is chosen, so this case also shows that clicking
        // the current row fills the labels.
        QTest::newRow("mouse on the second draw")
            << 2 << QList<int>{} << true << bLabels
            << QStringList{describe(march26a), describe(march24), describe(b44),
                           describe(october6)};
        QTest::newRow("down to the second draw")
            << 1 << QList<int>{Qt::Key_Down} << true << bLabels
            << QStringList{describe(march26a), describe(march24), describe(b44),
                           describe(october6)};
        QTest::newRow("up to the first draw")
            << 2 << QList<int>{Qt::Key_Up} << true << aLabels
            << QStringList{describe(a44), describe(march24), describe(march26b),
                           describe(october6)};
        // Saving values that equal the stored ones is accepted without a message and leaves the
        // draws as they were.
        QTest::newRow("down, saved unchanged")
            << 1 << QList<int>{Qt::Key_Down} << false << bLabels
            << QStringList{describe(march26a), describe(march24), describe(march26b),
                           describe(october6)};
        QTest::newRow("down and back up")
            << 1 << QList<int>{Qt::Key_Down, Qt::Key_Up} << true << aLabels
            << QStringList{describe(a44), describe(march24), describe(march26b),
                           describe(october6)};
    }
    void saveRewritesTheRowChosenByMouseOrKeys()
    {
        QFETCH(int, clicked);
        QFETCH(QList<int>, keys);
        QFETCH(bool, changeFirstNumber);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, stored);
        MessageCatcher catcher;
        testing::chooseEntry(m_edit->Combo1, 3);
        testing::clickRow(m_edit->Grille, clicked);
        // The click comes first because it sets the row the keys start from. Down from row 1 gives
        // row 2, and the labels follow the row.
        for (int key : keys)
            QTest::keyClick(m_edit->Grille, Qt::Key(key));
        QCOMPARE(labelTexts(), labels);
        if (changeFirstNumber)
            setLabel(0, 44);
        QTest::mouseClick(m_edit->MiseAJour, Qt::LeftButton);
        QStringList now;
        for (const Draw& draw : testing::storedDraws(m_windows->db()))
            now << describe(draw);
        QCOMPARE(now, stored);
        QTest::qWait(30);
        QVERIFY(catcher.messages().isEmpty());
    }

    void refusals_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QMessageBox::Icon>("icon");
        // Label 1 holds 14 in march26a. Setting it to 36 gives 36, 36, 49, 29, 13, a duplicate of
        // label 0.
        QTest::newRow("a number the draw holds")
            << 1 << 36 << equalMessage << QMessageBox::Critical;
        // 11 is the first value above the limit of 10, and 49 is the highest that a main label
        // accepts. The keypad enters both into the chance label; the refusal comes only on saving.
        QTest::newRow("chance number 11") << 5 << 11 << chanceMessage << QMessageBox::Warning;
        QTest::newRow("chance number 49") << 5 << 49 << chanceMessage << QMessageBox::Warning;
    }
    void refusals()
    {
        QFETCH(int, label);
        QFETCH(int, number);
        QFETCH(QString, message);
        QFETCH(QMessageBox::Icon, icon);
        MessageCatcher catcher;
        testing::chooseEntry(m_edit->Combo1, 2);
        testing::clickRow(m_edit->Grille, 1);
        setLabel(label, number);
        // Read after the edit, so that the last checks show the refusal left the rejected number
        // in place.
        const QStringList entered = labelTexts();
        QTest::mouseClick(m_edit->MiseAJour, Qt::LeftButton);
        QTRY_COMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, shown(message));
        QCOMPARE(catcher.messages()[0].icon, icon);
        verifyStored(m_windows->db(), m_draws);
        // The labels keep their values, to be corrected.
        QCOMPARE(labelTexts(), entered);
        QVERIFY(m_edit->MiseAJour->isEnabled());
    }

    void mainNumberEqualToTheChanceNumberAccepted()
    {
        testing::chooseEntry(m_edit->Combo1, 2);
        testing::clickRow(m_edit->Grille, 1);
        // Gives 36, 14, 49, 29, 6 with chance number 6, the pair that the duplicate check leaves
        // out.
        setLabel(4, 6);
        QTest::mouseClick(m_edit->MiseAJour, Qt::LeftButton);
        Draw corrected = march26a;
        corrected.numeros[4] = 6;
        verifyStored(m_windows->db(), {corrected, march24, march26b, october6});
    }

    void rowClickThenAnotherDateRewritesItsLastDraw()
    {
        testing::chooseEntry(m_edit->Combo1, 1);
        testing::clickRow(m_edit->Grille, 1);
        // The new date replaces the grid and makes its last row, march26b, current, while the
        // labels keep the values of march24.
        testing::chooseEntry(m_edit->Combo1, 2);
        QCOMPARE(labelTexts(), (QStringList{"48", "8", "18", "13", "11", "8"}));
        QTest::mouseClick(m_edit->MiseAJour, Qt::LeftButton);
        // The save takes the numbers from the labels and the date from the current row's draw: 48,
        // 8, 18, 13, 11 / 8 ends up under 26 March, in the place of march26b.
        Draw rewritten = march24;
        rewritten.DateTirage = march26b.DateTirage;
        verifyStored(m_windows->db(), {march26a, march24, rewritten, october6});
    }

    void drawChangedMeanwhileIsNotRewritten_data()
    {
        QTest::addColumn<QString>("change");
        // march26a is the only stored draw whose first number is 36, so each change hits just the
        // draw chosen in the window: its row, one number or its date.
        QTest::newRow("deleted") << "DELETE FROM Sorties WHERE numero1 = 36";
        QTest::newRow("renumbered") << "UPDATE Sorties SET numero2 = 15 WHERE numero1 = 36";
        QTest::newRow("moved") << "UPDATE Sorties SET DateTirage = '2012-03-27' WHERE numero1 = 36";
    }
    void drawChangedMeanwhileIsNotRewritten()
    {
        QFETCH(QString, change);
        MessageCatcher catcher;
        testing::chooseEntry(m_edit->Combo1, 2);
        testing::clickRow(m_edit->Grille, 1);
        setLabel(0, 44);
        // Runs after the grid was filled, so the window still holds the draw as it was before the
        // change.
        m_windows->db().execute(change);
        // Read after the outside change, so the comparison below catches only what the save itself
        // might write.
        const std::vector<Draw> before = testing::storedDraws(m_windows->db());
        QTest::mouseClick(m_edit->MiseAJour, Qt::LeftButton);
        QTRY_COMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text,
                 QString("Ce tirage n'est plus dans la base de données\n"
                         "Aucune modification n'a été enregistrée"));
        verifyStored(m_windows->db(), before);
        // The correction, with its 44, stays in the labels after the refusal.
        QCOMPARE(labelTexts(), (QStringList{"44", "14", "49", "29", "13", "6"}));
    }

    void labelsFilledWithoutADraw()
    {
        MessageCatcher catcher;
        // After Annuler the labels are empty and the save stays enabled: the picker fills them.
        QTest::mouseClick(m_edit->Annuler, Qt::LeftButton);
        QVERIFY(m_edit->MiseAJour->isEnabled());
        // Labels 1 to 5 receive 2 to 6, so the chance number 6 is valid and no two main numbers
        // are equal. Label 0 is still empty, which leaves only the range check to object.
        for (int i = 1; i < 6; ++i)
            setLabel(i, i + 1);
        QTest::mouseClick(m_edit->MiseAJour, Qt::LeftButton);
        QTRY_COMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, shown(rangeMessage));

        // All six filled, but no date chosen: there is no draw to rewrite.
        setLabel(0, 40);
        QTest::mouseClick(m_edit->MiseAJour, Qt::LeftButton);
        // The catcher keeps the earlier message, so the new one is the second, at index 1.
        QTRY_COMPARE(catcher.messages().size(), 2);
        QCOMPARE(catcher.messages()[1].text,
                 QString("Aucun tirage n'est choisi\nSélectionnez la date, puis le tirage à "
                         "modifier"));
        verifyStored(m_windows->db(), m_draws);
    }

    void annulerEmptiesTheLabelsOnly()
    {
        testing::chooseEntry(m_edit->Combo1, 2);
        testing::clickRow(m_edit->Grille, 2);
        setLabel(3, 20);
        QTest::mouseClick(m_edit->Annuler, Qt::LeftButton);
        QCOMPARE(labelTexts(), QStringList(6, ""));
        // Label 3 had yellow digits after receiving 20; emptying the labels resets the colour as
        // well as the text.
        QCOMPARE(digits(3), QColor(255, 255, 255));
        QVERIFY(m_edit->Grille->isHidden());
        QVERIFY(m_edit->MiseAJour->isEnabled());
        // No label is marked any more.
        testing::clickNumber(m_edit->Toolbar1, 21);
        QCOMPARE(labelTexts(), QStringList(6, ""));
        verifyStored(m_windows->db(), m_draws);
    }

    void aboutButtonChangesNothing()
    {
        // Created before the click so that it is already in place when the about window appears.
        testing::AboutCloser closer;
        testing::chooseEntry(m_edit->Combo1, 2);
        testing::clickRow(m_edit->Grille, 1);
        // With label 0 marked, button 50 would overwrite the 36 if it were handled as a number.
        markLabel(0);
        testing::clickNumber(m_edit->Toolbar1, 50);
        QCOMPARE(closer.shown, 1);
        QCOMPARE(labelTexts(), (QStringList{"36", "14", "49", "29", "13", "6"}));
    }
    // The filled list has no current entry: the first Down key chooses the oldest date and shows
    // its draw.
    void firstDownChoosesTheOldestDate()
    {
        // The prompt is shown while no entry is current, and it is not an entry itself. That is
        // why Down moves from -1 to 0 and skips no date.
        QCOMPARE(m_edit->Combo1->currentIndex(), -1);
        QCOMPARE(m_edit->Combo1->currentText(), QString("Sélectionnez une date"));
        m_edit->Combo1->setFocus();
        QTest::keyClick(m_edit->Combo1, Qt::Key_Down);
        QCOMPARE(m_edit->Combo1->currentText(), QString("06 octobre 2008"));
        QVERIFY(m_edit->Grille->isVisible());
        QCOMPARE(m_edit->Grille->rows(), 2);
        QCOMPARE(testing::gridRow(m_edit->Grille, 1),
                 (QStringList{"1", "19", "33", "41", "24", "27", "9"}));
    }

    // A database failing under the window: the user is told which step failed, and the window
    // keeps the date and the correction it showed.
    void databaseFailuresAreReported_data()
    {
        QTest::addColumn<bool>("saving");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("reading a date's draws")
            << false << "Les tirages de cette date n'ont pas pu être lus.";
        QTest::newRow("saving the correction")
            << true << "La modification n'a pas pu être enregistrée.";
    }
    void databaseFailuresAreReported()
    {
        QFETCH(bool, saving);
        QFETCH(QString, firstLine);
        // Sets up a state worth losing: a date with two draws on show and an unsaved 44 in label
        // 0.
        testing::chooseEntry(m_edit->Combo1, 3);
        testing::clickRow(m_edit->Grille, 1);
        setLabel(0, 44);
        const QStringList typed = labelTexts();
        testing::failureReported(
            m_windows->db(),
            [&] {
                if (saving)
                    QTest::mouseClick(m_edit->MiseAJour, Qt::LeftButton);
                else
                    testing::chooseEntry(m_edit->Combo1, 1);
            },
            firstLine);
        // A check that fails inside the helper returns only from the helper, so the test has to
        // stop itself here.
        if (QTest::currentTestFailed())
            return;

        verifyStored(m_windows->db(), m_draws);
        QVERIFY(m_edit->Grille->isVisible());
        // Three rows means 26 March is still on show. Had the failed choice of 24 March taken
        // effect, its single draw would have left two.
        QCOMPARE(m_edit->Grille->rows(), 3);
        QCOMPARE(testing::gridRow(m_edit->Grille, 2),
                 (QStringList{"2", "1", "2", "3", "4", "5", "1"}));
        QCOMPARE(labelTexts(), typed);
        QVERIFY(m_edit->MiseAJour->isEnabled());
    }
};

// Two draws of one date holding the same six numbers: the first of them is rewritten.
class TestTirModiTwins : public QObject {
    Q_OBJECT

private slots:
    void firstOfTwoIdenticalDrawsRewritten()
    {
        // In date order march24 is entry 0 and the twins are entries 1 and 2.
        DrawWindows windows({march26a, march26a, march24});
        auto* edit = windows.open<TirModi>("TirModi");
        QVERIFY(edit);
        testing::chooseEntry(edit->Combo1, 2);
        // Row 2 is the second twin, yet the first stored one changes: the draw is looked up by its
        // values, and both match. Only the storage order in the final check tells the two outcomes
        // apart.
        testing::clickRow(edit->Grille, 2);
        QTest::mouseMove(edit->Label16[0]);
        testing::clickNumber(edit->Toolbar1, 44);
        QTest::mouseClick(edit->MiseAJour, Qt::LeftButton);
        Draw corrected = march26a;
        corrected.numeros[0] = 44;
        verifyStored(windows.db(), {corrected, march26a, march24});
    }

    void emptyHistoryGivesAnEmptyList()
    {
        // No draws are passed, so the history is empty; the prompt must show even though the list
        // has no entries.
        DrawWindows windows;
        auto* edit = windows.open<TirModi>("TirModi");
        QVERIFY(edit);
        QCOMPARE(edit->Combo1->count(), 0);
        QCOMPARE(edit->Combo1->currentText(), QString("Sélectionnez une date"));
    }
};

// The classes with Q_OBJECT are defined in this .cpp file, so their meta-object code comes from
// the .moc include below, which has to follow the class definitions.
TAVO_TEST(TestDrawEdit)
TAVO_TEST(TestTirModi)
TAVO_TEST(TestTirModiTwins)

#include "tst_drawcorrection.moc"
