// The import window as the user drives it: what it shows, the import of a results file from its
// button, the files it refuses without losing anything, and a window closed during an import.
#include "app/Avance.h"
#include "app/MDITavo.h"
#include "core/textforms.h"
#include "database/draws.h"
#include "database/rebuild.h"
#include "database/schema.h"
#include "history/ChargeMiseJour.h"
#include "history/import.h"
#include "program/windows.h"
#include "tests/dialogs.h"
#include "tests/fixtures/resultsfile.h"
#include "tests/testmain.h"
#include "tests/urlrecorder.h"
#include "tests/writefile.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>

#include <map>
#include <memory>

using namespace tavo;
using fixtures::fileBytes;
using tavo::testing::writeFile;
using testing::MessageCatcher;
using testing::UrlRecorder;

namespace {

// Every table of the database, row by row, in a stable order.
QStringList snapshot(Database& db)
{
    // Tests take this before and after an action and compare the two lists, so one lost, added or
    // altered row in these seven tables shows up, staging rows included.
    QStringList rows;
    // The group tables are read by key, so the order in which their rows were written makes no
    // difference. The other three are read by rowid, so there a change of order counts as a
    // change.
    const QList<QPair<QString, QString>> tables = {{"Sorties", "rowid"},   {"MesNumeros", "rowid"},
                                                   {"Tavo", "rowid"},      {"Groupe2", "Numeros"},
                                                   {"Groupe3", "Numeros"}, {"Groupe4", "Numeros"},
                                                   {"Groupe5", "Numeros"}};
    for (const auto& [table, order] : tables) {
        QSqlQuery query = db.execute("SELECT * FROM " + table + " ORDER BY " + order);
        while (query.next()) {
            QStringList values;
            // NULL and an empty text would both read as an empty string; the marker keeps them
            // apart.
            for (int i = 0; i < query.record().count(); ++i)
                values << (query.isNull(i) ? "(null)" : query.value(i).toString());
            rows << table + ": " + values.join('|');
        }
    }
    return rows;
}

// The group counts that the draws of these lines give, counted on their own.
std::map<QString, int> expectedGroups(const std::vector<QStringList>& lines)
{
    std::map<QString, int> counts;
    for (const QStringList& line : lines) {
        // Fields 4 to 8 of a line are the five main numbers, in the order drawn; field 2 is the
        // date and field 9 the chance number.
        QList<int> balls;
        for (int i = 4; i < 9; ++i)
            balls << line[i].toInt();
        // Sorted as numbers before they become text, because the keys of the group tables are in
        // ascending order whatever the order of the draw.
        std::sort(balls.begin(), balls.end());
        // Each value of mask stands for one subset of the five sorted numbers, bit i taking
        // balls[i]. For 8, 11, 13, 18, 48 the mask 19 (bits 0, 1 and 4) gives the key "08,11,48".
        for (int mask = 0; mask < 32; ++mask) {
            QStringList key;
            for (int i = 0; i < 5; ++i) {
                if (mask & (1 << i))
                    key << QString::number(balls[i]).rightJustified(2, '0');
            }
            // The empty subset and the five single numbers have no group table. That leaves 10
            // pairs, 10 triples, 5 fours and 1 five: 26 keys counted for each draw.
            if (key.size() >= 2)
                ++counts[key.join(',')];
        }
    }
    return counts;
}

std::map<QString, int> storedGroups(Database& db)
{
    // The four tables go into one map, like the one expectedGroups() builds, so that a single
    // comparison covers them all. Groups of different sizes cannot share a key, since a group of k
    // numbers has k - 1 commas.
    std::map<QString, int> counts;
    for (int k = 2; k <= 5; ++k) {
        QSqlQuery query =
            db.execute(QStringLiteral("SELECT Numeros, Sorties FROM Groupe%1").arg(k));
        while (query.next())
            counts[query.value(0).toString()] = query.value(1).toInt();
    }
    return counts;
}

// The file as a successful import leaves it: each line one character shorter, ended by CR LF.
QByteArray normalisedText(const QByteArray& file)
{
    QByteArray text;
    QList<QByteArray> lines = file.split('\n');
    // The text ends with a line feed, so the split leaves an empty last piece; kept, it would add
    // a lone CR LF at the end.
    lines.removeLast();
    // A generated line "...eur;" becomes "...eur" and CR LF. A line that already ends with CR LF
    // loses its CR here and gets it back, so normalising a second time changes nothing.
    for (const QByteArray& line : lines)
        text += line.chopped(1) + "\r\n";
    return text;
}

// The failure message as the box shows it: its lines as lines, without the carriage returns.
QString shownFailureText()
{
    return importFailureText().replace("\n\r", "\n");
}

QStringList panelTexts(MDITavo& window)
{
    QStringList texts;
    for (int i = 1; i <= 3; ++i)
        texts << window.findChild<QLabel*>(QStringLiteral("Panel%1").arg(i))->text();
    return texts;
}

QByteArray goodFile(int draws, quint32 seed)
{
    return fixtures::resultsFileText(fixtures::generateResults(draws, seed));
}

// A generated file with one line replaced by a field changed.
QByteArray fileWithField(int field, const QString& value)
{
    // The fourth of six draws is the one altered: good lines stand before and after it, so a
    // refusal must also take back what was read before the fault.
    auto lines = fixtures::generateResults(6, 77);
    lines[3][field] = value;
    return fixtures::resultsFileText(lines);
}

} // namespace

// Each test has a folder, a database and a main window of its own, and drives the import by
// clicking the real buttons. The whole import runs inside the click, message box included, so a
// MessageCatcher must exist before the click, and most checks can follow it without waiting.
class TestChargeMiseJour : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MDITavo> m_window;
    std::vector<QStringList> m_before; // the history stored before each test
    // Read by the provider at the moment the import asks for a name, so a test may change it until
    // it clicks.
    QString m_file;                    // the results file the provider gives

    QString folder() const { return m_dir->path(); }
    // This is the connection of the main window, not of the import window, so it still serves
    // after the import window has been closed.
    Database& db() { return *m_window->module().BaseDonnees; }
    QStringList folderFiles() const
    {
        // Hidden files are listed too, so that a temporary file or a journal left behind makes the
        // comparison of names fail.
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }

    ChargeMiseJour* openImport()
    {
        // Goes through the menu command, then replaces the file dialog of the new window by a
        // function that answers m_file, as no one is there to answer a real dialog. Returns null
        // if the window did not open. A test that needs another provider sets it after this call.
        m_window->M_MiseJour->trigger();
        auto* window = qobject_cast<ChargeMiseJour*>(m_window->openWindow("ChargeMiseJour"));
        if (window)
            window->setFileNameProvider([this](QWidget*) { return m_file; });
        return window;
    }

private slots:
    // Runs once, before the first init(), so each main window is built under the French locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

    // Runs before each test and before each row of a test with data, so that no row sees what an
    // earlier one imported.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // A history already stored: the draws of an earlier file, their staging rows, the group
        // tables and a preferred combination.
        m_before = fixtures::generateResults(5, 11, QDate(2012, 3, 26));
        {
            // This connection lives only in the inner block: it is closed before the main window
            // opens the same file.
            Database db(m_dir->filePath("Tavo.Mdb"));
            fixtures::stageLines(db, m_before);
            SilentHost host;
            PrepareBase(db, host);
            // The rebuild does not supply this row. It lets the tests see that an import leaves
            // the preferred combinations alone.
            db.execute("INSERT INTO MesNumeros VALUES (1, 2, 3, 4, 5, 6)");
        }
        m_window = std::make_unique<MDITavo>();
        registerWorkingWindows(*m_window);
        QVERIFY(m_window->Load(folder()));
        m_window->showMaximized();
        m_file = m_dir->filePath("Tavo.csv");
    }
    void cleanup()
    {
        // The window goes before the folder, because it holds the database file open in there.
        m_window.reset();
        m_dir.reset();
        // An import that ended on any path without restoring the cursor would leave an override
        // cursor, and fails here whichever test ran it.
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    void windowAsTheUserSeesIt()
    {
        QVERIFY(m_window->M_MiseJour->isEnabled());
        ChargeMiseJour* window = openImport();
        QVERIFY(window);
        // The title belongs to the frame around the window, which is its parent widget; the size
        // checked next is that of the content alone.
        QCOMPARE(window->parentWidget()->windowTitle(),
                 "Chargement fichier et mise à jour de la Base de données");
        QCOMPARE(window->size(), QSize(766, 448));
        QCOMPARE(window->Text1->objectName(), "Text1");

        QString shown = window->Text1->toPlainText();
        // Twenty lines each ended by a line feed split into 21 pieces, the last one empty.
        QStringList lines = shown.split('\n');
        // Every line, the last included, ends with a line end.
        QCOMPARE(lines.size(), 21);
        QCOMPARE(lines.last(), QString());
        lines.removeLast();
        // The text box gives back plain line feeds, whereas the instructions are written with CR
        // LF; the line ends are restored before comparing.
        QCOMPARE(lines.join("\r\n") + "\r\n", importInstructions());
        QCOMPARE(lines[0], "La récupération de tous les tirages se fait en deux étapes");
        QCOMPARE(lines[4], "         Cliquer sur le bouton 'Importer le fichier d'internet '");
        QCOMPARE(lines[19], "         contactez moi à mon courriel (adresse dans 'A propos')");
        QCOMPARE(window->Text1->palette().color(QPalette::Base), QColor(255, 255, 192));
        QCOMPARE(window->Text1->font().pointSize(), 12);
        // For a width of 766 the limit is 510 + 10 = 520 pixels, which keeps the text within about
        // the left two thirds.
        QVERIFY(window->Text1->geometry().right() < window->width() * 2 / 3 + 10);

        const QMap<QString, QString> captions = {
            {"ImportFichier", "Importer le fichier d'internet"},
            {"Cmd_Importation", "Mise à jour de la base de données"},
            {"Quitter", "<< Retour"}};
        for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
            auto* button = window->findChild<QPushButton*>(it.key());
            QVERIFY2(button, qPrintable(it.key()));
            QCOMPARE(button->text(), it.value());
            QVERIFY(button->isEnabled());
        }
        // The update button has the focus first, and the next widget in the focus chain is the
        // button that opens the web page.
        QCOMPARE(window->focusWidget(), window->Cmd_Importation);
        QCOMPARE(window->Cmd_Importation->nextInFocusChain(), window->ImportFichier);

        // The frame around the two action buttons: red at the top and the bottom.
        QRect frame;
        for (int i = 0; i < 4; ++i) {
            QFrame* line = window->findChild<QFrame*>(QStringLiteral("Line%1").arg(i + 1));
            QVERIFY(line);
            // Uniting the four lines gives the rectangle they enclose, used below to tell which
            // buttons lie inside the frame.
            frame |= line->geometry();
            // The smaller side is the thickness, whether the line is horizontal or vertical.
            QCOMPARE(qMin(line->width(), line->height()), 5);
            const bool red = line->palette().color(QPalette::Window) == QColor(255, 0, 0);
            QCOMPARE(red, i < 2);
        }
        QVERIFY(frame.contains(window->ImportFichier->geometry()));
        QVERIFY(frame.contains(window->Cmd_Importation->geometry()));
        QVERIFY(!frame.intersects(window->Quitter->geometry()));
        QVERIFY(!window->findChild<QLabel*>("Image6")->pixmap().isNull());
    }

    void openedBesideTheOtherWindowsAndClosedByItsButton()
    {
        bool built = false;
        // Takes the place of the builder registered in init(); `built` proves that the command
        // used this one. The builder refers to a local variable, so the window must not be built
        // again once this test has returned.
        m_window->registerWindow("TirBase", [&built](MDITavo&) {
            built = true;
            return new QWidget;
        });
        m_window->M_StatToutes->trigger();
        QVERIFY(built);
        ChargeMiseJour* window = openImport();
        QVERIFY(window);
        QVERIFY(m_window->openWindow("TirBase"));
        // A QPointer turns null when the widget is deleted, so a frame that was merely hidden
        // would not pass the check below.
        QPointer<QWidget> frame = window->parentWidget();
        QTest::mouseClick(window->Quitter, Qt::LeftButton);
        // Lets the events posted by the closing run before looking.
        QTest::qWait(0);
        QVERIFY(!frame);
        QVERIFY(!m_window->openWindow("ChargeMiseJour"));
        QVERIFY(m_window->openWindow("TirBase"));
    }

    void cancelledDialogChangesNothing()
    {
        // The file is a good one: had the import gone on in spite of the cancelled dialog, the
        // tables and the file would have changed.
        writeFile(m_file, goodFile(8, 3));
        const QByteArray file = fileBytes(m_file);
        const QStringList tables = snapshot(db());
        ChargeMiseJour* window = openImport();
        bool asked = false;
        // An empty name is what a cancelled dialog gives. `asked` shows that the click got as far
        // as the question, without which the test would prove nothing.
        window->setFileNameProvider([&asked](QWidget*) {
            asked = true;
            return QString();
        });
        MessageCatcher catcher;
        QTest::mouseClick(window->Cmd_Importation, Qt::LeftButton);
        // Three ticks of the catcher's 10 ms timer, enough for a box shown late to be recorded.
        QTest::qWait(30);
        QVERIFY(asked);
        QVERIFY(catcher.messages().isEmpty());
        QCOMPARE(snapshot(db()), tables);
        QCOMPARE(fileBytes(m_file), file);
        QCOMPARE(folderFiles(), (QStringList{"Tavo.Mdb", "Tavo.csv"}));
    }

    void importReplacesTheWholeHistory()
    {
        const auto lines = fixtures::generateResults(40, 5);
        const QByteArray file = fixtures::resultsFileText(lines);
        writeFile(m_file, file);
        writeFile(m_dir->filePath("Tavo.csvtxt"), "left by an import that stopped\n");
        const QStringList panels = panelTexts(*m_window);
        ChargeMiseJour* window = openImport();

        // Watches the window while the rebuild lets events run.
        bool progressSeen = false;
        // Starts true and can only fall to false, so it would also hold if the watcher never ran
        // during the rebuild; progressSeen rules that out.
        bool buttonsDisabled = true;
        QTimer watcher;
        // With an interval of 0 the timer fires whenever events are run, which during the click
        // happens inside the import.
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, [&] {
            if (m_window->progressWindow()) {
                progressSeen = true;
                for (QPushButton* button :
                     {window->ImportFichier, window->Cmd_Importation, window->Quitter})
                    buttonsDisabled = buttonsDisabled && !button->isEnabled();
            }
        });
        watcher.start();
        MessageCatcher catcher;
        QTest::mouseClick(window->Cmd_Importation, Qt::LeftButton);
        watcher.stop();

        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, importSuccessText());
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Information);
        QCOMPARE(catcher.messages()[0].title, QString());
        QVERIFY(progressSeen);
        QVERIFY(buttonsDisabled);
        QVERIFY(window->Cmd_Importation->isEnabled());
        QVERIFY(!m_window->progressWindow());

        // Staged by position, in file order; the draws and their groups rebuilt from them.
        QCOMPARE(db().rowCount("Tavo"), 40);
        QSqlQuery staged = db().execute("SELECT * FROM Tavo ORDER BY rowid LIMIT 1");
        QVERIFY(staged.next());
        // A good line has 25 fields. The first 24 are stored as they stand in the file; the last
        // is checked by itself.
        for (int k = 0; k < 24; ++k)
            QCOMPARE(staged.value(k).toString(), lines[0][k]);
        QCOMPARE(staged.value(24).toString(), "eur"); // the final ";" was the character dropped
        QCOMPARE(drawCount(db()), 40);
        QCOMPARE(latestDraw(db())->DateTirage, QDate(2024, 3, 25));
        QVERIFY(storedGroups(db()) == expectedGroups(lines));
        QCOMPARE(db().rowCount("MesNumeros"), 1);

        QCOMPARE(fileBytes(m_file), normalisedText(file));
        // The import writes no file of that name: one found there is the user's, and stays.
        QCOMPARE(folderFiles(), (QStringList{"Tavo.Mdb", "Tavo.csv", "Tavo.csvtxt"}));
        QCOMPARE(fileBytes(m_dir->filePath("Tavo.csvtxt")), "left by an import that stopped\n");
        // Nothing refreshes the status bar after an import.
        QCOMPARE(panelTexts(*m_window), panels);
    }

    // Each row departs from a good file in a single respect, so that the refusal can come from
    // that alone. The field numbers are 2 for the date, 4 to 8 for the main numbers and 9 for the
    // chance number.
    void refusedFilesLoseNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("file");

        const QByteArray good = goodFile(6, 77);
        QTest::newRow("no line feed") << "Tavo.csv" << QByteArray(good).replace('\n', ' ');
        QTest::newRow("already imported") << "Tavo.csv" << normalisedText(good);
        // The empty line goes right after the header, before the first draw.
        QTest::newRow("an empty line")
            << "Tavo.csv" << QByteArray(good).insert(good.indexOf('\n') + 1, "\n");
        QTest::newRow("a header alone") << "Tavo.csv" << good.left(good.indexOf('\n') + 1);
        // Once its last character is dropped, such a line gives 26 fields instead of 25.
        QTest::newRow("more fields than columns")
            << "Tavo.csv" << QByteArray(good).replace("eur;\n", "eur;extra;\n");
        // The length is given because the text contains a zero byte, at which it would otherwise
        // end after "LU".
        QTest::newRow("binary bytes")
            << "Tavo.csv" << QByteArray(good).replace("LUNDI", QByteArray("LU\0DI", 5));
        QTest::newRow("no such date") << "Tavo.csv" << fileWithField(2, "20120231");
        QTest::newRow("date not yyyymmdd") << "Tavo.csv" << fileWithField(2, "26/03/2012");
        // One more than 49, a number that the last draw of the real results file holds.
        QTest::newRow("main number 50") << "Tavo.csv" << fileWithField(6, "50");
        QTest::newRow("main number 0") << "Tavo.csv" << fileWithField(4, "0");
        QTest::newRow("main number not whole") << "Tavo.csv" << fileWithField(5, "7.5");
        QTest::newRow("main number missing") << "Tavo.csv" << fileWithField(8, "");
        QTest::newRow("chance number 11") << "Tavo.csv" << fileWithField(9, "11");
        QTest::newRow("chance number is text") << "Tavo.csv" << fileWithField(9, "x");
        {
            auto lines = fixtures::generateResults(6, 77);
            // The fourth number repeats the first. Both are in range, so only the check for
            // distinct numbers can refuse the line.
            lines[2][7] = lines[2][4];
            QTest::newRow("numbers not distinct") << "Tavo.csv" << fixtures::resultsFileText(lines);
        }
        // The contents are good; the name alone is the reason to refuse.
        QTest::newRow("not a .csv name") << "Tavo.txt" << good;
        {
            // One more draw than the rebuild can count, in short lines.
            QByteArray many = "h;\n";
            // Counting from 0 up to and including the maximum writes one line too many. Each has a
            // valid date and valid numbers at their usual positions, so nothing but the count is
            // wrong.
            for (qint64 i = 0; i <= maximumStagedDraws; ++i)
                many += ";;20120326;;1;2;3;4;5;6;\n";
            QTest::newRow("more draws than can be counted") << "Tavo.csv" << many;
        }
    }
    void refusedFilesLoseNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, file);
        m_file = m_dir->filePath(name);
        writeFile(m_file, file);
        const QStringList tables = snapshot(db());
        const QStringList files = folderFiles();
        ChargeMiseJour* window = openImport();
        MessageCatcher catcher;
        QTest::mouseClick(window->Cmd_Importation, Qt::LeftButton);

        // The user gets the same text whatever the reason for the refusal.
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, shownFailureText());
        QCOMPARE(catcher.messages()[0].icon, QMessageBox::Critical);
        QCOMPARE(catcher.messages()[0].title, QString());
        // The snapshot includes the staging table: rows staged before the fault was met must be
        // gone as well, and the earlier ones back.
        QCOMPARE(snapshot(db()), tables);
        QCOMPARE(fileBytes(m_file), file);
        QCOMPARE(folderFiles(), files);
        QVERIFY(!m_window->progressWindow());
        QVERIFY(window->Cmd_Importation->isEnabled());
    }

    void databaseHeldByAnotherProgram()
    {
        const QByteArray file = goodFile(30, 4);
        writeFile(m_file, file);
        const QStringList tables = snapshot(db());
        ChargeMiseJour* window = openImport();
        MessageCatcher catcher;
        {
            // A reader holds a transaction: the import's commit cannot get the file.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other-program");
            other.setDatabaseName(db().path());
            QVERIFY(other.open());
            QSqlQuery read(other);
            // A plain BEGIN takes no lock yet. The SELECT takes the shared lock, and the open
            // transaction keeps it after finish() until the ROLLBACK.
            QVERIFY(read.exec("BEGIN"));
            QVERIFY(read.exec("SELECT COUNT(*) FROM Sorties"));
            read.finish();
            QTest::mouseClick(window->Cmd_Importation, Qt::LeftButton);
            QSqlQuery(other).exec("ROLLBACK");
            other.close();
        }
        // The connection may be removed only when no QSqlDatabase or QSqlQuery uses it any more,
        // hence the block that ends just above.
        QSqlDatabase::removeDatabase("other-program");
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, shownFailureText());
        QCOMPARE(snapshot(db()), tables);
        // The file is replaced only after the commit, which did not happen.
        QCOMPARE(fileBytes(m_file), file);
        QCOMPARE(folderFiles(), (QStringList{"Tavo.Mdb", "Tavo.csv"}));
        // Once the other program has let go, the same file imports.
        QTest::mouseClick(window->Cmd_Importation, Qt::LeftButton);
        // The same catcher serves both clicks and keeps its list, so the second answer is entry 1.
        QCOMPARE(catcher.messages().size(), 2);
        QCOMPARE(catcher.messages()[1].text, importSuccessText());
        QCOMPARE(drawCount(db()), 30);
    }

    // The import's transaction is open while events run: a draw saved beside it would be lost
    // with it on a rollback, so the other working windows take no input until it ends.
    void otherWindowsTakeNoInputDuringAnImport()
    {
        writeFile(m_file, fixtures::resultsFileText(fixtures::generateResults(200, 3)));
        m_window->M_GestionSaisie->trigger();
        // If the import closed this window instead of disabling it, the pointer would turn null
        // and the checks after the import would fail rather than use a deleted widget.
        QPointer<QWidget> entry = m_window->openWindow("TirSais");
        QVERIFY(entry);
        ChargeMiseJour* window = openImport();
        QVERIFY(entry); // the import window opens beside it

        bool progressSeen = false;
        bool entryLocked = true;
        QTimer watcher;
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, [&] {
            if (m_window->progressWindow()) {
                progressSeen = true;
                // isEnabled() is also false when a parent is disabled, so it does not matter
                // whether the window or its frame is locked.
                entryLocked = entryLocked && !entry->isEnabled();
            }
        });
        watcher.start();
        MessageCatcher catcher;
        QTest::mouseClick(window->Cmd_Importation, Qt::LeftButton);
        watcher.stop();

        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, importSuccessText());
        QVERIFY(progressSeen);
        QVERIFY(entryLocked);
        QVERIFY(entry);
        // The lock must be lifted once the import is over, or the entry window would stay
        // unusable.
        QVERIFY(entry->isEnabled());
        QVERIFY(window->isEnabled());
    }

    void windowClosedDuringAnImport_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::addColumn<bool>("duringRebuild");
        QTest::newRow("a command, in the first pass") << false << false;
        QTest::newRow("the program quits, in the first pass") << true << false;
        QTest::newRow("a command, in the rebuild") << false << true;
    }
    void windowClosedDuringAnImport()
    {
        QFETCH(bool, quit);
        QFETCH(bool, duringRebuild);
        // In the first pass the file is one that the second pass would refuse with a message:
        // only a stop in the first pass shows none.
        const QByteArray good = goodFile(duringRebuild ? 300 : 3000, 9);
        const QByteArray file = duringRebuild ? good : normalisedText(good);
        writeFile(m_file, file);
        const QStringList tables = snapshot(db());
        ChargeMiseJour* window = openImport();
        QPointer<QWidget> frame = window->parentWidget();

        // Starts false and is set only in closeWindow, so its check after the click also proves
        // that the window was closed during the import.
        bool buttonsDisabled = false;
        bool progressSeen = false;
        const auto closeWindow = [&] {
            // Read before closing, while the buttons are sure to exist.
            buttonsDisabled = !window->Cmd_Importation->isEnabled() &&
                              !window->ImportFichier->isEnabled() && !window->Quitter->isEnabled();
            if (quit)
                m_window->M_FichierQuitter->trigger();
            else
                m_window->FermeFenetres();
        };
        QTimer watcher;
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, [&] {
            // Once closing has hidden or deleted the frame this no longer holds, so later ticks
            // neither close twice nor touch the window.
            if (frame && !frame->isHidden() && m_window->progressWindow()) {
                progressSeen = true;
                closeWindow();
            }
        });
        // The provider is called after the click and before the file is read: the right moment to
        // arm the closing, which then takes effect the first time the import lets events run.
        window->setFileNameProvider([&](QWidget*) {
            if (duringRebuild) {
                // Started only for the rebuild row: the watcher waits until the progress window is
                // there. In the other rows it never runs, so progressSeen stays false.
                watcher.start();
            } else {
                QTimer::singleShot(0, closeWindow);
                // Past the helper's minimum gap, so that the first pass's first call runs events.
                QThread::msleep(20);
            }
            return m_file;
        });
        MessageCatcher catcher;
        QTest::mouseClick(window->Cmd_Importation, Qt::LeftButton);
        watcher.stop();
        // Leaves time for the frame to be deleted and for the catcher to see a box shown late.
        QTest::qWait(20);

        QVERIFY(buttonsDisabled);
        QCOMPARE(progressSeen, duringRebuild);
        // An import stopped by closing its window reports neither success nor failure.
        QVERIFY(catcher.messages().isEmpty());
        QVERIFY(!frame);
        // The tables are as before in each case, even when the rebuild had already begun to
        // replace them.
        QCOMPARE(snapshot(db()), tables);
        QCOMPARE(fileBytes(m_file), file);
        QCOMPARE(folderFiles(), (QStringList{"Tavo.Mdb", "Tavo.csv"}));
        QVERIFY(!m_window->progressWindow());
    }

    // A command chosen during the import's rebuild, when Sorties holds the new draws inside the
    // import's open transaction: its window opens once the import has rolled back, and lists
    // the history the tables hold.
    void commandDuringAnImportOpensOnTheRestoredHistory_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("correction") << "M_GestionModif"
                                    << "TirModi";
        QTest::newRow("deletion") << "M_GestionSupprimer"
                                  << "TirSup";
        QTest::newRow("selection from the history") << "M_AleatoireBase"
                                                    << "AleaBase";
    }
    void commandDuringAnImportOpensOnTheRestoredHistory()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        writeFile(m_file, goodFile(3000, 9));
        const QStringList tables = snapshot(db());
        ChargeMiseJour* import = openImport();
        QPointer<QWidget> frame = import->parentWidget();
        bool chosen = false;
        QTimer watcher;
        watcher.setInterval(0);
        connect(&watcher, &QTimer::timeout, [&] {
            Avance* avance = m_window->progressWindow();
            // The compile phase starts once Sorties holds every new draw; its start lets events
            // run whatever the time since the last run.
            if (chosen || !avance || avance->Label1->text() != "Compilation des Tables des Sorties")
                return;
            // Set before the trigger, so that a tick of the watcher while the command runs does
            // not choose it a second time.
            chosen = true;
            m_window->findChild<QAction*>(command)->trigger();
        });
        watcher.start();
        MessageCatcher catcher;
        QTest::mouseClick(import->Cmd_Importation, Qt::LeftButton);
        watcher.stop();
        QVERIFY(chosen);
        // The wait is needed because the command is held back until the import has rolled back;
        // its window need not exist when the click returns.
        QTRY_VERIFY(m_window->openWindow(window));
        auto* list = m_window->openWindow(window)->findChild<QComboBox*>("Combo1");
        QVERIFY(list);
        QStringList listed;
        for (int i = 0; i < list->count(); ++i)
            listed << list->itemText(i);
        QStringList stored;
        for (const Draw& draw : drawsInDateOrder(db()))
            stored << longDate(draw.DateTirage);
        // The five draws from init(). Without this check the two lists could agree on the 3000
        // draws of the stopped import.
        QCOMPARE(stored.size(), 5);
        QCOMPARE(listed, stored);
        QCOMPARE(snapshot(db()), tables);
        QVERIFY(catcher.messages().isEmpty());
        // The command closed the import window, which is what stopped the import.
        QVERIFY(!frame);
    }

    void theRealResultsFile()
    {
        const QString csv =
            QStringLiteral(TAVO_SOURCE_DIR) + "/../shared/data/resultats-2008-2012.csv";
        if (!QFile::exists(csv))
            QSKIP("the shared data folder beside the project is absent");
        // The import rewrites the file it reads, so it works on a copy.
        QVERIFY(QFile::copy(csv, m_file));
        const QByteArray file = fileBytes(m_file);
        std::vector<QStringList> lines;
        // Dropping the first piece skips the header. Each remaining line still ends with a CR,
        // which chopped(1) removes before the split into fields; the empty piece after the last
        // line end is skipped.
        for (const QByteArray& line : normalisedText(file).split('\n').mid(1)) {
            if (!line.isEmpty())
                lines.push_back(QString::fromLatin1(line.chopped(1)).split(';'));
        }
        QCOMPARE(lines.size(), size_t(544));

        ChargeMiseJour* window = openImport();
        MessageCatcher catcher;
        QTest::mouseClick(window->Cmd_Importation, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, importSuccessText());

        QCOMPARE(drawCount(db()), 544);
        const auto draws = drawsInDateOrder(db());
        QCOMPARE(draws.front().DateTirage, QDate(2008, 10, 6));
        QCOMPARE(draws.back().DateTirage, QDate(2012, 3, 26));
        // A draw keeps its numbers in the order drawn, here 36, 14, 49, 29, 13, while its key in
        // Groupe5 is sorted: "13,14,29,36,49".
        QCOMPARE(draws.back().numeros, (std::array<int, 5>{36, 14, 49, 29, 13}));
        QVERIFY(storedGroups(db()) == expectedGroups(lines));
        QCOMPARE(fileBytes(m_file), normalisedText(file));

        // Imported once, the file now ends its lines with CR LF: a second import refuses it.
        QTest::mouseClick(window->Cmd_Importation, Qt::LeftButton);
        QCOMPARE(catcher.messages().size(), 2);
        QCOMPARE(catcher.messages()[1].text, shownFailureText());
        QCOMPARE(drawCount(db()), 544);
    }

    void resultsPage_data()
    {
        // A row gives either the address to open or the message to show, never both; the page's
        // path is added to the configured site.
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("message");
        QTest::newRow("configured site")
            << "https://www.example.org"
            << "https://www.example.org/jeux/tavo/tavo_s_historiques.php" << QString();
        QTest::newRow("no site configured")
            << "" << QString()
            << "Aucun site de l'opérateur n'est configuré pour cette installation.";
    }
    void resultsPage()
    {
        QFETCH(QString, site);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        UrlRecorder recorder;
        // Addresses in https now go to the recorder instead of a browser.
        QDesktopServices::setUrlHandler("https", &recorder, "open");
        ChargeMiseJour* window = openImport();
        window->setOperatorSite(site);
        MessageCatcher catcher;
        QTest::mouseClick(window->ImportFichier, Qt::LeftButton);
        // Done before the checks: a failing one returns at once, and the handler would then still
        // point to a recorder that no longer exists.
        QDesktopServices::unsetUrlHandler("https");
        // An empty expectation means none at all: without a site no address is opened, and with
        // one no box appears.
        QCOMPARE(recorder.urls.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(recorder.urls[0].toString(), opened);
        QCOMPARE(catcher.messages().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(catcher.messages()[0].text, message);
            QCOMPARE(catcher.messages()[0].icon, QMessageBox::Information);
        }
    }
};

TAVO_TEST(TestChargeMiseJour)
#include "tst_chargemisejour.moc"
