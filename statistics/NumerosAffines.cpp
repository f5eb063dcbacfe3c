// The affine numbers window; see NumerosAffines.h.
#include "statistics/NumerosAffines.h"

#include "app/MDITavo.h"
#include "app/Propos.h"
#include "core/errors.h"
#include "statistics/affine.h"
#include "statistics/pickerparts.h"
#include "widgets/controls.h"
#include "widgets/Grid.h"
#include "widgets/messages.h"
#include "widgets/NumberPicker.h"
#include "widgets/pointer.h"
#include "widgets/twips.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace tavo {

namespace {

// Lets the user pick up to three numbers and lists the numbers drawn with them. A pick changes
// m_selection, and the cycle's signal then copies its slots into the hidden labels; a search reads
// those labels, not m_selection. The count works on the main window's shared StatNumeros table,
// and the grid rows are then built from that table. Erasing has to reset the selection, the labels
// and the grid together, since each holds its own copy.
const QColor teal(0, 128, 128);

} // namespace

NumerosAffines::NumerosAffines(MDITavo& main)
    : m_main(main)
{
    setWindowTitle(QStringLiteral("Numéros Affines"));
    setFixedSize(twips(8085), twips(6240));
    setColours(this, Qt::white, teal);
    createControls();
}

void NumerosAffines::createControls()
{
    Picture1 =
        stepsPanel(this, 7845, 1680, 340, 4000, QStringLiteral("Choisir les nombres (3 maximum)"),
                   QStringLiteral("... et cliquer Chercher"), Label1, Label2, Label4, Label7);
    Label3 = label(Picture1, "Label3",
                   QStringLiteral("Si Vous choisissez un seul numéro, vous aurez tous les numéros "
                                  "sortis avec lui ainsi que le nombre de sorties"),
                   120, 660, 7600, 480);
    Label5 = label(Picture1, "Label5",
                   QStringLiteral("En choisissant deux ou trois, vous aurez  les numéros qui "
                                  "seront  sortis avec l'ensemble de ceux sélectionnés."),
                   120, 1140, 7600, 480);
    for (QLabel* note : {Label3, Label5}) {
        note->setWordWrap(true);
        setColours(note, Qt::yellow);
    }

    Label6 = label(this, "Label6", QStringLiteral("Numéros Affines"), 120, 1920, 2900, 420);
    Label6->setFont(boldFont(14));
    setColours(Label6, Qt::white);
    Image6 = label(this, "Image6", QString(), 3195, 1920, 420, 420);
    Image6->setPixmap(QIcon(QStringLiteral(":/tavo.svg")).pixmap(twips(420), twips(420)));
    Image6->setScaledContents(true);

    // selectionPicker also hands back the cycle through m_cycle, which is null until then, so both
    // connections have to follow it.
    Toolbar1 = selectionPicker(this, 2460, m_selection, m_cycle);
    connect(m_cycle, &SelectionCycle::selectionChanged, this,
            &NumerosAffines::Toolbar1_ButtonClick);
    // The About window opens beside this one, which stays usable.
    connect(m_cycle, &SelectionCycle::aboutRequested, this,
            [this] { Propos::showModeless(&m_main); });

    Recherche = button(this, "Recherche", QStringLiteral("&Chercher"), 120, 4260, 3495, 420);
    Efface = button(this, "Efface", QStringLiteral("&Effacer la sélection"), 120, 4800, 3495, 420);
    Quitter = button(this, "Quitter", QStringLiteral("<<  &Quitter"), 120, 5700, 1800, 420);
    connect(Recherche, &QPushButton::clicked, this, &NumerosAffines::Recherche_Click);
    connect(Efface, &QPushButton::clicked, this, &NumerosAffines::Efface_Click);
    connect(Quitter, &QPushButton::clicked, this, &NumerosAffines::Quitter_Click);

    Grille = new Grid(this);
    Grille->setObjectName("Grille");
    Grille->setFormatString(QStringLiteral("Numéros | Sorties |   %  "));
    Grille->setCols(3);
    Grille->setFixedCols(1);
    // One title row and one blank row, the same empty state that Efface_Click restores.
    Grille->setRows(2);
    Grille->setColWidth(0, 1250);
    Grille->setColWidth(1, 1250);
    Grille->setColWidth(2, 1250);
    place(Grille, 3840, 1920, 4125, 4200);

    // Placed at 6500, past the fixed height of 6240, so the labels hold text without being seen.
    unseenSlots(this, Label8, "Label8", QString(), 6500);
}

// Copies all three slots whichever number changed, so the argument is unused and a released slot
// is overwritten too.
void NumerosAffines::Toolbar1_ButtonClick(int)
{
    for (int i = 0; i < int(Label8.size()); ++i)
        Label8[i]->setText(m_selection.slotText(i));
}

void NumerosAffines::Recherche_Click()
{
    if (m_selection.NbSelection() == 0) {
        MsgBox(this, QStringLiteral("Sélectionnez au moins un numéro"), QMessageBox::Information);
        return;
    }
    QStringList slotTexts;
    for (QLabel* slot : Label8)
        slotTexts << slot->text();

    Module1& module = m_main.module();
    bool searched = false;
    // The wait pointer is set before the count, so each way out below restores it, and does so
    // before a message opens. An error or a false result leaves the grid with its earlier rows.
    Sablier();
    try {
        searched = CompteAffines(chosenNumbers(slotTexts), *module.BaseDonnees, module.StatNumeros,
                                 module.NbTirages);
    } catch (const Error& error) {
        defaultPointer();
        MsgBox(this, error.message(), QMessageBox::Critical);
        return;
    }
    if (!searched) {
        defaultPointer();
        MsgBox(this, nothingToSearchText(), QMessageBox::Information);
        return;
    }
    const QList<QStringList> rows = affineRows(module.StatNumeros);
    // Row 0 holds the titles, so 49 result rows need 50 grid rows and result 0 goes to grid row 1.
    Grille->setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        Grille->setRowTexts(r + 1, rows[r]);
    defaultPointer();
}

void NumerosAffines::Efface_Click()
{
    m_cycle->RazSelection();
    for (QLabel* slot : Label8)
        slot->setText(QString());
    // Cutting to two rows can leave the first result in row 1, so its three cells are blanked one
    // by one.
    Grille->setRows(2);
    for (int c = 0; c < 3; ++c)
        Grille->setTextMatrix(1, c, QString());
}

void NumerosAffines::Quitter_Click()
{
    closeWorkingWindow(this);
}

} // namespace tavo
