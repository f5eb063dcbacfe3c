// The grouped-draws window; see TirVerif.h.
#include "statistics/TirVerif.h"

#include "app/MDITavo.h"
#include "core/textforms.h"
#include "statistics/reportprinter.h"
#include "widgets/controls.h"
#include "widgets/events.h"
#include "widgets/Grid.h"
#include "widgets/longloop.h"
#include "widgets/messages.h"
#include "widgets/pointer.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

namespace tavo {

namespace {

// One line of the instructions: a red step digit before a green text.
void instruction(QWidget* panel, int step, const QString& text, int top)
{
    // The digit spans 180 to 420 and the caption starts at 480, so the two labels of a step never
    // overlap. The step number also goes into both object names, which keeps them distinct within
    // the panel.
    QLabel* digit = label(panel, QStringLiteral("Picture1Step%1").arg(step), QString::number(step),
                          180, top, 240, 300);
    digit->setStyleSheet(QStringLiteral("color: #ff2020; font-weight: bold;"));
    QLabel* caption =
        label(panel, QStringLiteral("Picture1Text%1").arg(step), text, 480, top, 6300, 300);
    caption->setStyleSheet(QStringLiteral("color: #20e020;"));
}

// A value shown centred in a sunken panel, in the window's own colours.
QLabel* sunkenValue(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    QLabel* value = label(parent, name, QString(), left, top, width, height);
    value->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    value->setAlignment(Qt::AlignCenter);
    return value;
}

} // namespace

// The window keeps references to main and to its module, not copies, so both must outlive it.
// Text2 can take the focus only after createControls has made it.
TirVerif::TirVerif(MDITavo& main)
    : m_main(main)
    , m_module(main.module())
{
    setWindowTitle(QStringLiteral("Recherche des sorties groupées de numéros"));
    setFixedSize(twips(7200), twips(6750));
    createControls();
    Text2->setFocus();
}

void TirVerif::createControls()
{
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    place(Picture1, 120, 120, 6960, 1080);
    setBackground(Picture1, Qt::black);
    instruction(Picture1, 1, QStringLiteral("Sélectionnez le nombre   ( 2 à 5 )"), 90);
    instruction(Picture1, 2, QStringLiteral("puis le mode de classement ..."), 420);
    instruction(Picture1, 3, QStringLiteral("... et cliquez sur Recherche"), 750);

    Label2 = label(this, "Label2", QStringLiteral("Nombre de numéros"), 240, 1455, 2100, 300);
    Text2 = new QLineEdit(this);
    Text2->setObjectName("Text2");
    place(Text2, 2400, 1410, 750, 330);
    Label2->setBuddy(Text2);

    Label1 = label(this, "Label1", QStringLiteral("Classement par"), 240, 1905, 2100, 300);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    place(Combo1, 2400, 1860, 1500, 330);
    Label1->setBuddy(Combo1);
    Combo1->setEditable(false);
    Combo1->addItems({QStringLiteral("Numeros"), QStringLiteral("Sorties")});
    // Adding the first entry chooses it: the window opens with none chosen.
    Combo1->setCurrentIndex(-1);

    // The two buttons share a parent, so Qt makes them exclusive. The rest of the code asks only
    // whether Option1 is checked and takes anything else as descending.
    Option1 = new QRadioButton(QStringLiteral("Croisant"), this);
    Option1->setObjectName("Option1");
    place(Option1, 240, 2340, 1500, 300);
    Option1->setChecked(true);
    Option2 = new QRadioButton(QStringLiteral("Decroissant"), this);
    Option2->setObjectName("Option2");
    place(Option2, 1800, 2340, 1800, 300);

    Label5 = label(this, "Label5", QStringLiteral("Combinaisons possibles"), 240, 2880, 2250, 300);
    Label7 = sunkenValue(this, "Label7", 2550, 2850, 1350, 330);
    Label5->setBuddy(Label7);
    Label6 = label(this, "Label6", QStringLiteral("Réussites"), 240, 3330, 2250, 300);
    Label8 = sunkenValue(this, "Label8", 2550, 3300, 1350, 330);
    Label6->setBuddy(Label8);

    ChercheSorties =
        button(this, "ChercheSorties", QStringLiteral("&Recherche"), 240, 3930, 3660, 420);
    // This button has the same place and size as ChercheSorties: one is shown while the other is
    // hidden, so the search button seems to turn into a stop button and back.
    ArretRecherche = button(this, "ArretRecherche", QStringLiteral("Arrêter la recherche "), 240,
                            3930, 3660, 420);
    ArretRecherche->hide();
    Imprimer = button(this, "Imprimer", QStringLiteral("&Imprimer"), 240, 4470, 3660, 420);
    Imprimer->setEnabled(false);
    ArretImpression = button(this, "ArretImpression", QStringLiteral("Arrêter l'impression"), 240,
                             5010, 3660, 420);
    ArretImpression->hide();
    Quitter = button(this, "Quitter", QStringLiteral("<<  &Retour"), 240, 5700, 1800, 420);

    Image6 = label(this, "Image6", QString(), 2700, 5520, 960, 720);
    Image6->setPixmap(QIcon(QStringLiteral(":/toolbar/grouped-draws.svg")).pixmap(48, 48));
    Image6->setAlignment(Qt::AlignCenter);

    Grille = new Grid(this);
    Grille->setObjectName("Grille");
    place(Grille, 4200, 1380, 2880, 4860);
    Grille->setCols(2);
    Grille->setFocusPolicy(Qt::ClickFocus);
    Grille->hide();

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName("Gauge1");
    place(Gauge1, 120, 6360, 6960, 270);
    Gauge1->setTextVisible(false);

    setTabOrder(Text2, Combo1);
    setTabOrder(Combo1, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, ChercheSorties);
    setTabOrder(ChercheSorties, Imprimer);
    setTabOrder(Imprimer, ArretRecherche);
    setTabOrder(ArretRecherche, ArretImpression);
    setTabOrder(ArretImpression, Quitter);

    // qOverload picks the setFocus without arguments, since QWidget also has one that takes a
    // reason. Enter in Text2 thus moves on to the sort list and does not start the search.
    connect(Text2, &QLineEdit::returnPressed, Combo1, qOverload<>(&QWidget::setFocus));
    connect(ChercheSorties, &QPushButton::clicked, this, &TirVerif::ChercheSorties_Click);
    connect(ArretRecherche, &QPushButton::clicked, this, &TirVerif::ArretRecherche_Click);
    connect(Imprimer, &QPushButton::clicked, this, &TirVerif::Imprimer_Click);
    connect(ArretImpression, &QPushButton::clicked, this, &TirVerif::ArretImpression_Click);
    connect(Quitter, &QPushButton::clicked, this, &TirVerif::Quitter_Click);
}

// The events handled here can set Arret or close the window, so the caller must ask its LoopWatch
// before it touches a member again.
void TirVerif::Increment()
{
    Gauge1->setValue(Gauge1->value() + 1);
    tavo::TraiteEvenements();
}

void TirVerif::IncrementImpression()
{
    tavo::TraiteEvenements();
}

void TirVerif::DebutPage()
{
    if (m_report)
        m_report->DebutPage();
}

void TirVerif::Imprimeligne(const QString& text, bool bold)
{
    if (m_report)
        m_report->Imprimeligne(text, bold);
}

// Checks the entries, locks the buttons, reads all rows, then fills the grid row by row while
// events run. Once m_loop is set, each way out goes through endSearch, provided the window object
// still exists; an exit without it would leave the buttons locked.
void TirVerif::ChercheSorties_Click()
{
    // Both loops let events run, so a click can arrive here in the middle of one. Going on would
    // replace m_RsGroupe while the running loop holds references into it.
    if (m_loop != Loop::None)
        return;
    m_NbBoules = 49;
    // checkSearch fills either problem or request, so request can be read without a test once
    // problem is ruled out.
    const SearchCheck check = checkSearch(Text2->text(), Combo1->currentText());
    if (check.problem) {
        MsgBox(this, check.problem->message, QMessageBox::Warning);
        if (check.problem->focus == SearchProblem::Control::Text2)
            Text2->setFocus();
        else
            Combo1->setFocus();
        return;
    }
    m_TailleGroupe = check.request->TailleGroupe;

    // Neither a print nor a second search, nor the way out, while the rows are read and shown.
    m_loop = Loop::Search;
    ArretRecherche->show();
    ChercheSorties->hide();
    Quitter->setEnabled(false);
    Imprimer->setEnabled(false);

    // This total comes from the group size alone, 1176 for pairs, and goes to Label7. Label8 gets
    // the number of rows actually read.
    m_NbCombinaisons = NombreCombinaisons(m_TailleGroupe);
    Grille->setRows(1);
    Grille->clear();
    Grille->setTextMatrix(0, 0, QStringLiteral("Numéros"));
    Grille->setTextMatrix(0, 1, QStringLiteral("Scores"));
    Grille->setColWidth(0, 1500);
    Grille->setColWidth(1, 700);
    Grille->show();

    try {
        m_RsGroupe =
            ListeGroupes(*m_module.BaseDonnees, m_TailleGroupe, check.request->field,
                         Option1->isChecked() ? Direction::Ascending : Direction::Descending);
    } catch (const Error& error) {
        // The failed assignment left the rows of the previous search in place. They are dropped
        // because m_TailleGroupe already belongs to the new one. The window is put back in order
        // before the message box opens, as the box runs its own event loop.
        m_RsGroupe.clear();
        endSearch(false);
        MsgBox(this, error.message(), QMessageBox::Critical);
        return;
    }

    const int count = int(m_RsGroupe.size());
    // Row 0 holds the headings, so result i goes to grid row i + 1 and the grid needs one row more
    // than there are results.
    Grille->setRows(count + 1);
    Label8->setText(plainText(count));
    Label7->setText(plainText(m_NbCombinaisons));
    Label8->repaint();
    Label7->repaint();

    Sablier();
    // With no rows the maximum is 1 and not 0, which QProgressBar would show as a busy indicator.
    Gauge1->setMaximum(count + 1);
    Gauge1->setValue(0);
    Gauge1->show();
    // The events may close this window or end the program: after each step the watch says so,
    // and the loop then leaves without touching the window.
    LoopWatch watch(this);
    // A closed window may still be there, deleted later (the program ends, for one): it is then
    // left as after a stopped run.
    const QPointer<TirVerif> self(this);
    // The pointer is restored first and in any case, because endSearch, which also does it, cannot
    // be called once the window object is gone.
    const auto leave = [&self] {
        defaultPointer();
        if (self)
            self->endSearch(false);
    };
    runPendingEvents();
    if (!watch.windowOpen()) {
        leave();
        return;
    }
    Module1& module = m_module;
    // Arret is shared with the print loop. Without this reset, a stop left over from an earlier
    // run would end this one after its first row.
    module.Arret = false;
    bool stopped = false;
    for (int i = 0; i < count; ++i) {
        const GroupRow& row = m_RsGroupe[std::size_t(i)];
        Grille->setRowTexts(i + 1, {row.Numeros, plainText(row.Sorties)});
        Increment();
        if (!watch.windowOpen()) {
            leave();
            return;
        }
        // A click on the stop button is handled inside Increment, so the flag is seen right after
        // the row just written.
        if (module.Arret) {
            stopped = true;
            break;
        }
    }
    endSearch(!stopped);
}

// A stopped or failed search hides the half-filled grid and leaves printing disabled, even though
// m_RsGroupe may hold all its rows. Only a complete run makes the list printable.
void TirVerif::endSearch(bool complete)
{
    if (complete) {
        Imprimer->setEnabled(true);
    } else {
        Grille->hide();
        Imprimer->setEnabled(false);
    }
    Quitter->setEnabled(true);
    Gauge1->hide();
    ChercheSorties->show();
    ArretRecherche->hide();
    defaultPointer();
    m_loop = Loop::None;
}

// This only raises the flag; the search loop ends itself at its next test. The check on m_loop
// keeps a stray call from stopping a print, which reads the same flag.
void TirVerif::ArretRecherche_Click()
{
    if (m_loop == Loop::Search)
        m_module.Arret = true;
}

ReportHeading TirVerif::heading() const
{
    return {Text2->text(), Label7->text(), Label8->text(), Combo1->currentText(),
            Option1->isChecked()};
}

void TirVerif::Imprimer_Click()
{
    // The slot is public, so the button's state is tested too: it stands for a finished search
    // whose rows can be printed.
    if (m_loop != Loop::None || !Imprimer->isEnabled())
        return;
    QPrinter& printer = m_main.printer();
    // Known before the rows are walked: no printer, and no file chosen to print into.
    if (!QtPrinter::canStart(printer)) {
        MsgBox(this, noPrinterMessage(), QMessageBox::Critical);
        return;
    }

    m_loop = Loop::Print;
    ArretImpression->show();
    Imprimer->setEnabled(false);
    ChercheSorties->setEnabled(false);
    Quitter->setEnabled(false);

    Module1& module = m_module;
    LoopWatch watch(this);
    // The pages are painted once the last row is in; a stop meanwhile still discards the job.
    QtPrinter device(printer, [&watch, &module] {
        tavo::TraiteEvenements();
        return watch.windowOpen() && !module.Arret;
    });
    GroupedDrawsReport report(device);
    // The member points to a local object, so endPrint must clear it before this method returns.
    m_report = &report;
    // A closed window may still be there, deleted later: it is then left as after a print.
    const QPointer<TirVerif> self(this);
    // The job is cancelled through the local device, which works even without the window; the
    // window itself is reached only through self.
    const auto leave = [&self, &device] {
        device.cancel();
        if (self)
            self->endPrint();
    };
    report.begin(heading());
    runPendingEvents();
    if (!watch.windowOpen()) {
        leave();
        return;
    }
    module.Arret = false;
    // A reference is enough: ChercheSorties_Click returns at once while m_loop is Print, so the
    // rows cannot change under the loop.
    const std::vector<GroupRow>& rows = m_RsGroupe;
    bool stopped = false;
    for (const GroupRow& row : rows) {
        report.printRow(row);
        IncrementImpression();
        if (!watch.windowOpen()) {
            leave();
            return;
        }
        if (module.Arret) {
            device.cancel();
            stopped = true;
            break;
        }
    }
    if (!stopped) {
        // Painting calls the callback above, which runs events, so the window is checked again on
        // both the failing and the normal path before endPrint touches it.
        try {
            device.end();
        } catch (const PrintError& error) {
            if (!watch.windowOpen()) {
                leave();
                return;
            }
            // Nothing was printed: the result can still be printed once a printer is set up.
            endPrint();
            // This must follow endPrint, which disables the button.
            Imprimer->setEnabled(true);
            MsgBox(this, error.message(), QMessageBox::Critical);
            return;
        }
        if (!watch.windowOpen()) {
            leave();
            return;
        }
    }
    endPrint();
}

// Imprimer stays disabled after a finished or stopped print, so printing again takes a new search.
void TirVerif::endPrint()
{
    m_report = nullptr;
    ArretImpression->hide();
    Imprimer->setEnabled(false);
    ChercheSorties->setEnabled(true);
    Quitter->setEnabled(true);
    m_loop = Loop::None;
}

void TirVerif::ArretImpression_Click()
{
    if (m_loop == Loop::Print)
        m_module.Arret = true;
}

void TirVerif::Quitter_Click()
{
    // The way out is refused during a loop. Closings that come by another route are what the
    // LoopWatch tests in the loops catch.
    if (m_loop != Loop::None)
        return;
    closeWorkingWindow(this);
}

} // namespace tavo
