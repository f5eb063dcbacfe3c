// Tavo: keeps the history of the lottery draws and computes their statistics.
#include "app/MDITavo.h"
#include "program/windows.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tavo");

    // The standard dialogs and buttons speak the user's language.
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);

    tavo::MDITavo window;
    tavo::registerWorkingWindows(window);
    if (!window.Load(QCoreApplication::applicationDirPath()))
        return 1;
    window.showMaximized();
    return app.exec();
}
