// The window that generates numbers from the stored draws; see AleaBase.h.
#include "selection/AleaBase.h"

#include "app/MDITavo.h"
#include "core/errors.h"
#include "core/textforms.h"
#include "database/drawdates.h"
#include "database/module1.h"
#include "selection/selectionwidgets.h"
#include "widgets/datelist.h"
#include "widgets/messages.h"
#include "widgets/pointer.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tavo {

namespace {

// Indexed by the position of the method box, from 0 to 3, so the entries must stay in the order of
// the captions given to methodPanel. The two strings of an entry go to Label3 and Label4 as two
// lines of one sentence.
const MethodHelp helps[] = {
    {"Numéros possedant la frequence de sortie", "la plus forte depuis la date sélectionnée."},
    {"Numéros possedant la frequence de sortie", "la plus faible depuis la date sélectionnée."},
    {"Ces numéros ne sont jamais sortis depuis", "la date sélectionnée."},
    {"Je fais mon enquête et vous donne les", "résultats que je préfère. Bonne chance"},
};

} // namespace

// Takes only the module from the main window. The window itself is not passed on, so this widget
// starts without a parent.
AleaBase::AleaBase(MDITavo& window)
    : AleaBase(window.module())
{
}

// Needs no main window, only the module, which is kept by reference and must outlive this widget.
// createControls comes before Form_Load, because Form_Load writes into the labels and the list.
AleaBase::AleaBase(Module1& module, QWidget* parent)
    : QWidget(parent)
    , m_module(module)
{
    setWindowTitle(QStringLiteral("Numéros Générés  à partir de la Base de Données"));
    setWindowIcon(QIcon(QStringLiteral(":/tavo.svg")));
    setFixedSize(twips(9360), twips(4905));
    setFont(windowFont());
    createControls();
    Form_Load();
}

// Builds the controls in code, with positions and sizes in twips. Each one gets a panel or the
// window as its parent, and Qt deletes it with that parent, so the member pointers own nothing.
void AleaBase::createControls()
{
    groundAndPanels(this, QStringLiteral("Picture4"), Picture2, Picture4);

    Picture1 = methodPanel(
        Picture2, Label1, {"Chauds", "Froids", "SansReus", "JePense"},
        {QStringLiteral("Numéros CHAUDS depuis..."), QStringLiteral("Numéros FROIDS depuis..."),
         QStringLiteral("Sans réussite depuis..."), QStringLiteral("Les Numéros que je pense")});
    connect(Picture1, &MethodBox::chosen, this, &AleaBase::Methode_Click);
    connect(Picture1, &MethodBox::pointerMoved, this, &AleaBase::Methode_MouseMove);

    Label2 = label(Picture2, "Label2", QStringLiteral("Sélection de Date"), 120, 2175, 3375, 225);
    Combo1 = new DateList(Picture2);
    Combo1->setMaxVisibleItems(12);
    place(Combo1, 120, 2400, 3375, 330);
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &AleaBase::Combo1_Click);

    // Each row holds the addresses of two member pointers, so the loop below can create the labels
    // and store them in the members. A new line of figures needs one more row here and no further
    // placing code.
    const struct {
        QLabel** caption;
        const char* captionName;
        const char* text;
        QLabel** value;
        const char* valueName;
    } rows[] = {
        {&Label8, "Label8", "Date début", &Label6, "Label6"},
        {&Label5, "Label5", "Date finale", &Label9, "Label9"},
        {&Label10, "Label10", "Total Tirages ", &Label11, "Label11"},
        {&Label12, "Label12", "Tirages sélectionnés", &Label13, "Label13"},
    };
    int top = 2790;
    for (const auto& row : rows) {
        *row.caption =
            label(Picture2, row.captionName, QString::fromUtf8(row.text), 120, top, 1680, 240);
        *row.value = label(Picture2, row.valueName, QString(), 1860, top, 1635, 240);
        top += 240;
    }

    helpPanel(Picture2, 3780, 4005, 210, Label7, Label3, Label4);

    Annuler =
        button(Picture4, "Annuler", QStringLiteral("Annuler l'opération"), 120, 120, 1620, 390);
    connect(Annuler, &QPushButton::clicked, this, &AleaBase::Annuler_Click);
    Generer = button(Picture4, "Generer", QStringLiteral("Générér"), 1875, 120, 1620, 390);
    // Stays disabled until Methode_Click has set a method.
    Generer->setEnabled(false);
    connect(Generer, &QPushButton::clicked, this, &AleaBase::Generer_Click);

    Label15 = label(Picture4, "Label15", QStringLiteral("Numéros générés"), 120, 600, 2025, 225);
    Label14 = resultLabel(Picture4, "Label14", pointFont(9.75), 120, 825, 2025, 330);
    Label23 = label(Picture4, "Label23", QStringLiteral("Numéro Chance"), 2190, 600, 1365, 225);
    Label24 = resultLabel(Picture4, "Label24", pointFont(9.75), 2235, 825, 1260, 330);

    Label16 = label(Picture4, "Label16", QStringLiteral("Détails"), 120, 1275, 1500, 225);
    underline(Label16);
    const int columns[] = {120, 1275, 2430};
    Label17 = label(Picture4, "Label17", QStringLiteral("Numéro"));
    Label18 = label(Picture4, "Label18", QStringLiteral("Sorties"));
    Label19 = label(Picture4, "Label19", QStringLiteral("Réussite %"));
    for (int c = 0; c < 3; ++c) {
        QLabel* title = std::array<QLabel*, 3>{Label17, Label18, Label19}[c];
        title->setAlignment(Qt::AlignCenter);
        place(title, columns[c], 1530, 1065, 225);
    }
    Label25 = label(Picture4, "Label25", QStringLiteral("Numéro Chance"), 120, 3210, 3375, 225);
    Label25->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 6; ++i) {
        // Rows 0 to 4 hold the main numbers at 1770, 2040, 2310, 2580 and 2850 twips. Row 5 holds
        // the chance number and sits apart at 3450, below its title at 3210.
        const int rowTop = i < 5 ? 1770 + i * 270 : 3450;
        Label20[i] = boxedLabel(Picture4, QStringLiteral("Label20(%1)").arg(i), Qt::white);
        Label21[i] = boxedLabel(Picture4, QStringLiteral("Label21(%1)").arg(i), Qt::white);
        Label22[i] = boxedLabel(Picture4, QStringLiteral("Label22(%1)").arg(i), Qt::white);
        place(Label20[i], columns[0], rowTop, 1065, 255);
        place(Label21[i], columns[1], rowTop, 1065, 255);
        place(Label22[i], columns[2], rowTop, 1065, 255);
    }

    Image6 = programPicture(this);
    Quitter = button(this, "Quitter", QStringLiteral("<< &Retour"), 3855, 4125, 1650, 420);
    connect(Quitter, &QPushButton::clicked, this, &AleaBase::Quitter_Click);
}

// Fills the list and the figures when the window is built. If the dates cannot be read, the
// message is shown and the window still opens, with an empty list, a total of 0 and no selection.
void AleaBase::Form_Load()
{
    std::vector<QDate> dates;
    try {
        dates = drawDates(*m_module.BaseDonnees);
    } catch (const Error& error) {
        MsgBox(this, error.message(), QMessageBox::Critical);
    }
    // The count and the two end dates are taken before setDates receives the vector by move; after
    // that its content can no longer be relied on.
    const qsizetype total = qsizetype(dates.size());
    const QString first = dates.empty() ? QString() : longDate(dates.front());
    Label9->setText(dates.empty() ? QString() : longDate(dates.back()));
    Combo1->setDates(std::move(dates), first);
    Label6->setText(Combo1->currentText());
    Label11->setText(plainText(double(total)));
    // dateAt(0) needs at least one entry. The first date is opened at once, so a generation works
    // even if the user never touches the list.
    if (total > 0)
        openSelection(Combo1->dateAt(0));
    Label13->setText(plainText(double(total)));
    m_TypeTirage = AucuneMethode;
}

// Brings the list text, the start date label and the selection back to the first stored draw. With
// no draw, or after a failed read, all three become empty.
void AleaBase::showFirstDate()
{
    // The first stored draw is read again: an import beside this window may have changed it.
    std::optional<QDate> first;
    try {
        first = firstDrawDate(*m_module.BaseDonnees);
    } catch (const Error& error) {
        MsgBox(this, error.message(), QMessageBox::Critical);
    }
    Combo1->showText(first ? longDate(*first) : QString());
    Label6->setText(Combo1->currentText());
    // What the window shows is what a generation uses: the selection since the first date.
    if (first)
        openSelection(*first);
    else
        m_TirSelection.clear();
}

// Loads the draws from the start date on, and is the one place that fills m_TirSelection. After a
// failure the selection is emptied rather than kept; otherwise the next generation would use the
// draws of the previous date under the new one.
void AleaBase::openSelection(const QDate& start)
{
    try {
        m_TirSelection = drawsSince(*m_module.BaseDonnees, start);
    } catch (const Error& error) {
        m_TirSelection.clear();
        MsgBox(this, error.message(), QMessageBox::Critical);
    }
}

void AleaBase::Combo1_Click(int index)
{
    // An index outside the list changes nothing, so dateAt is never asked for an entry that does
    // not exist.
    if (index < 0 || index >= Combo1->count())
        return;
    // The date comes from the entry, never from its text.
    const QDate start = Combo1->dateAt(index);
    Label6->setText(Combo1->itemText(index));
    openSelection(start);
    Label13->setText(plainText(double(m_TirSelection.size())));
}

// Box positions count from 0 and methods from 1: the third box gives i = 2 and method 3. The boxes
// are then locked, so the method cannot change until Annuler_Click unlocks them.
void AleaBase::Methode_Click(int i)
{
    Picture1->setEnabled(false);
    m_TypeTirage = qint16(i + 1);
    Generer->setEnabled(true);
}

// i is used as an index without a check, so methodPanel must not have more boxes than helps has
// entries.
void AleaBase::Methode_MouseMove(int i)
{
    showMethodHelp(Picture1, i, helps[i], Label3, Label4);
}

// Runs one generation and shows either its numbers or its message. The statistics tables belong to
// the module, and GenereSelection rebuilds them here from the selection.
void AleaBase::Generer_Click()
{
    if (m_TypeTirage == AucuneMethode)
        return;
    Sablier();
    // The button is not enabled again here, whether the generation succeeds or fails. The way to
    // another one is Annuler_Click, then a new choice of method.
    Generer->setEnabled(false);
    try {
        const SelectionOutcome outcome =
            GenereSelection(m_TypeTirage, m_TirSelection, m_module.StatNumeros, m_module.StatChance,
                            fromSource(m_module.Aleatoire), Combo1->currentText());
        // The pointer is reset before a message box can open, so the user does not answer it under
        // the waiting pointer.
        defaultPointer();
        if (outcome.proposition)
            showProposition(*outcome.proposition);
        else
            MsgBox(this, outcome.message, QMessageBox::Information);
    } catch (const Error& error) {
        defaultPointer();
        MsgBox(this, error.message(), QMessageBox::Critical);
    }
    defaultPointer();
}

void AleaBase::showProposition(const Proposition& proposition)
{
    Label14->setText(proposition.numbersText);
    // The method of never drawn numbers can give fewer than five rows. With two, only rows 0 and 1
    // are written; the others are blank because Annuler_Click emptied them before this method
    // could be chosen.
    for (std::size_t j = 0; j < proposition.mainRows.size() && j < 5; ++j) {
        Label20[j]->setText(proposition.mainRows[j].numero);
        Label21[j]->setText(proposition.mainRows[j].sorties);
        Label22[j]->setText(proposition.mainRows[j].reussite);
    }
    Label20[5]->setText(proposition.chanceRow.numero);
    Label21[5]->setText(proposition.chanceRow.sorties);
    Label22[5]->setText(proposition.chanceRow.reussite);
    // The chance number appears twice, large here and in the details, and is copied from the
    // detail label so that both agree.
    Label24->setText(Label20[5]->text());
}

// Label13 is blanked with the results, although a selection may still be loaded; Combo1_Click
// writes the count again.
void AleaBase::emptyResults()
{
    Label13->clear();
    Label14->clear();
    Label24->clear();
    for (int i = 0; i < 6; ++i) {
        Label20[i]->clear();
        Label21[i]->clear();
        Label22[i]->clear();
    }
}

// Returns to the state before a method was chosen. The start date goes back to the first draw too,
// so a date picked earlier has to be picked again.
void AleaBase::Annuler_Click()
{
    Picture1->setEnabled(true);
    Picture1->hideLines();
    Generer->setEnabled(false);
    m_TypeTirage = AucuneMethode;
    showFirstDate();
    emptyResults();
}

void AleaBase::Quitter_Click()
{
    m_TypeTirage = AucuneMethode;
    closeWorkingWindow(this);
}

} // namespace tavo
