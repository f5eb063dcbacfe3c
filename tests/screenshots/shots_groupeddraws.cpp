// The grouped-draws window after a full search, and the first page of its printed report.
#include "app/MDITavo.h"
#include "statistics/TirVerif.h"
#include "tests/screenshots/screenshots.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>

using namespace tavo;

namespace {

// The steps run in a fixed order in one window: the picture as opened, the search, then the report
// printed from its results. Without the window the shot ends early and saves nothing.
void groupedDrawsShots(MDITavo& window)
{
    auto* w = qobject_cast<TirVerif*>(screenshots::openThroughCommand(window, "TirVerif"));
    if (!w)
        return;
    screenshots::save(w->parentWidget(), "grouped-draws-opened");

    w->Text2->setText("3");
    w->Combo1->setCurrentIndex(w->Combo1->findText("Sorties"));
    w->Option2->setChecked(true);
    w->ChercheSorties->click();
    screenshots::save(w->parentWidget(), "grouped-draws-search");

    // The report goes into a PDF file, whose first page becomes a picture.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("rapport.pdf");
    // The printer is the main window's own and is held by reference, so its earlier output name is
    // kept and put back once the report is printed.
    QPrinter& printer = window.printer();
    const QString before = printer.outputFileName();
    printer.setOutputFileName(pdf);
    w->Imprimer->click();
    printer.setOutputFileName(before);

    // With -singlefile the tool writes page.png with no page number added, the name loaded below.
    // A tool that cannot start also makes waitForFinished return false.
    QProcess render;
    render.start("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", pdf,
                              dir.filePath("page")});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) {
        std::fprintf(stderr, "pdftoppm could not render the report (poppler-utils)\n");
        return;
    }
    // A label sized to the picture makes the saved image match the rendered page.
    QLabel page;
    const QPixmap picture(dir.filePath("page.png"));
    page.setPixmap(picture);
    page.resize(picture.size());
    screenshots::save(&page, "grouped-draws-report-page1");
}

TAVO_SCREENSHOT(300, groupedDrawsShots)

} // namespace
