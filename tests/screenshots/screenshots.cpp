// Shows each window of the program on the offscreen platform and saves what the user would see as
// PNG files: tavo-screenshots [Tavo.Mdb | results.csv] <output folder>.
#include "tests/screenshots/screenshots.h"

#include "app/Avance.h"
#include "app/MDITavo.h"
#include "app/Propos.h"
#include "core/errors.h"
#include "database/database.h"
#include "history/import.h"
#include "program/windows.h"
#include "widgets/NumberPicker.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <map>
#include <vector>

using namespace tavo;

namespace tavo::screenshots {

namespace {

QString outputFolder;

std::multimap<int, Shot>& shots()
{
    static std::multimap<int, Shot> registered;
    return registered;
}

} // namespace

Registration::Registration(int order, Shot shot)
{
    shots().emplace(order, std::move(shot));
}

void save(QWidget* widget, const QString& name)
{
    QCoreApplication::processEvents();
    const QString path = QDir(outputFolder).filePath(name + ".png");
    if (widget->grab().save(path))
        std::printf("%s\n", qPrintable(path));
    else
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

void saveMainWindow(MDITavo& window, const QString& name)
{
    save(&window, name);
}

QWidget* openThroughCommand(MDITavo& window, const QString& name)
{
    QAction* command = window.commandFor(name);
    if (!command || !command->isEnabled()) {
        std::fprintf(stderr, "the command of %s is not available\n", qPrintable(name));
        return nullptr;
    }
    command->trigger();
    QCoreApplication::processEvents();
    return window.openWindow(name);
}

} // namespace tavo::screenshots

namespace {

void mainWindowShots(MDITavo& window)
{
    screenshots::save(&window, "main-window");

    window.Depart("Preparation de la base de données", 100, 1);
    for (int i = 0; i < 40; ++i)
        window.Increment();
    screenshots::save(&window, "progress-window");
    window.closeProgress();
    window.defaultPointer();

    Propos* about = Propos::showModeless(&window);
    for (int tick = 0; tick < 3; ++tick)
        about->Timer1_Timer();
    screenshots::save(about, "about-window");
    about->findChild<QPushButton*>("Ok")->click();

    QWidget pickers;
    auto* layout = new QHBoxLayout(&pickers);
    auto* numbers = new NumberPicker(49, true, TileSet::Standard);
    auto* chance = new NumberPicker(10, false, TileSet::Standard);
    auto* preferred = new NumberPicker(49, false, TileSet::NumPref);
    auto* preferredChance = new NumberPicker(10, false, TileSet::NumPref);
    preferredChance->setPickerWidth(1755);
    for (int n : {7, 12, 30, 41})
        numbers->pick(n);
    chance->pick(3);
    for (int n : {5, 18, 44})
        preferred->pick(n);
    preferredChance->pick(9);
    for (QWidget* picker :
         {static_cast<QWidget*>(numbers), static_cast<QWidget*>(chance),
          static_cast<QWidget*>(preferred), static_cast<QWidget*>(preferredChance)})
        layout->addWidget(picker, 0, Qt::AlignTop);
    pickers.show();
    screenshots::save(&pickers, "number-pickers");
}

TAVO_SCREENSHOT(0, mainWindowShots)

// A results file in the operator's format, staged into a new database through the import's own
// passes, so that the start-up rebuilds the history from it; the file itself is not changed.
bool stageResultsFile(const QString& file, const QString& database)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    try {
        SilentHost host;
        const std::vector<QByteArray> lines =
            dataLines(secondPass(firstPass(input.readAll(), host)));
        Database db(database);
        Transaction transaction(db);
        stageFileLines(db, lines);
        transaction.commit();
    } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tavo");
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.size() > 2) {
        std::fprintf(stderr, "usage: tavo-screenshots [Tavo.Mdb | results.csv] <output folder>\n");
        return 2;
    }
    screenshots::outputFolder = args.last();
    QDir().mkpath(screenshots::outputFolder);

    // The program reads its database from its own folder: a copy goes into a folder of its own,
    // so that the given file is never changed.
    QTemporaryDir folder;
    const QString database = folder.filePath("Tavo.Mdb");
    const bool resultsFile = args.size() == 2 && args.first().endsWith(".csv", Qt::CaseInsensitive);
    if (resultsFile && !stageResultsFile(args.first(), database)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.first()));
        return 1;
    }
    if (args.size() == 2 && !resultsFile && !QFile::copy(args.first(), database)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.first()));
        return 1;
    }

    MDITavo window;
    registerWorkingWindows(window);
    if (!window.Load(folder.path()))
        return 1;
    window.showMaximized();

    // A box that no shot answers (a message over an empty history, say) is answered once it has
    // stood for a second, as a user would, so that the pictures after it are still taken.
    QTimer answerer;
    std::vector<QPointer<QMessageBox>> standing;
    QObject::connect(&answerer, &QTimer::timeout, [&standing] {
        for (const QPointer<QMessageBox>& box : standing) {
            if (box && box->isVisible())
                box->button(QMessageBox::Ok)->click();
        }
        standing.clear();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                standing.emplace_back(box);
        }
    });
    answerer.start(1000);

    for (const auto& [order, shot] : screenshots::shots()) {
        shot(window);
        window.FermeFenetres();
        QCoreApplication::processEvents();
    }
    return 0;
}
