// The deletion window; see TirSup.h.
#include "history/TirSup.h"

#include "app/MDITavo.h"
#include "database/drawdates.h"
#include "history/drawedit.h"
#include "history/windowparts.h"
#include "widgets/controls.h"
#include "widgets/datelist.h"
#include "widgets/Grid.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace tavo {

// Deletes a stored draw in steps that open one another: choosing a date fills the grid and
// m_tirageDuJour and turns on the grid's clicks, a row click enables MiseJour, and MiseJour_Click
// passes the loaded draws and the row's texts to deleteChosen. After a deletion the grid is
// emptied, the dates are read again and the steps start over. The constructor needs the controls
// built before it connects them, and fills the date list last.
TirSup::TirSup(MDITavo& main)
    : m_main(main)
{
    setWindowTitle(QStringLiteral("Supprimer un Tirage"));
    setWindowIcon(QIcon(":/tavo.svg"));
    setFixedSize(twips(4575), twips(5430));
    setBackground(this, Qt::black);
    createControls();

    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &TirSup::Combo1_Click);
    connect(Grille, &Grid::rowClicked, this, [this] { MiseJour->setEnabled(true); });
    connect(MiseJour, &QPushButton::clicked, this, &TirSup::MiseJour_Click);
    connect(Quitter, &QPushButton::clicked, this, [this] { closeWorkingWindow(this); });
    RemplitFenetre();
}

void TirSup::createControls()
{
    Label1 = stepDigit(this, "Label1", "1", 180, 120);
    Label4 = stepDigit(this, "Label4", "2", 180, 450);
    Label5 = stepDigit(this, "Label5", "3", 180, 780);
    Label2 = stepText(this, "Label2", "Sélectionnez la date du tirage", 180, 120, 3150);
    Label3 = stepText(this, "Label3", "puis le tirage", 180, 450, 3150);
    Label6 = stepText(this, "Label6", "et cliquez sur Supprimer", 180, 780, 3150);

    Image6 = programIcon(this, "Image6", 3780, 180, 615);

    Line1 = line(this, "Line1", Qt::white);
    place(Line1, 0, 1260, 4575, 45);

    Label23 = colouredLabel(this, "Label23", "Date du Tirage", stepTextColour, 180, 1470, 3000, 300,
                            9.75, true);
    Combo1 = dateList(this, 180, 1800, 3000, 390);

    Grille = drawGrid(this, 8, "n° |  1 |  2 |  3 |  4 |  5 | Chance", 495, 795);
    place(Grille, 180, 2370, 4215, 2190);
    Grille->setColWidth(7, 300);
    // No draw is loaded yet, and a row click would enable the deletion. Combo1_Click turns the
    // clicks on once the draws of a date are shown.
    Grille->setClicksEnabled(false);

    MiseJour = button(this, "MiseJour", "&Supprimer", 180, 4770, 1950, 480);
    MiseJour->setEnabled(false);
    Quitter = button(this, "Quitter", "&Retour au menu", 2445, 4770, 1950, 480);

    setTabOrder(Combo1, Grille);
    setTabOrder(Grille, MiseJour);
    setTabOrder(MiseJour, Quitter);
}

void TirSup::RemplitFenetre()
{
    try {
        fillDateList(Combo1, drawDates(*m_main.module().BaseDonnees));
    } catch (const Error& error) {
        // The list is emptied rather than left as it was: after a deletion, the old entries could
        // still offer the date of the draw just removed.
        fillDateList(Combo1, {});
        showNotice(this, failureNotice("Les dates des tirages n'ont pas pu être lues.", error));
    }
}

void TirSup::Combo1_Click(int index)
{
    if (showDrawsOfEntry(this, *m_main.module().BaseDonnees, Combo1, index, Grille, m_tirageDuJour))
        Grille->setClicksEnabled(true);
}

void TirSup::MiseJour_Click()
{
    const QStringList current = currentDrawTexts(Grille, m_tirageDuJour);
    // If the deletion is refused or fails, the grid and the button stay as they are and the user
    // can try again or choose another row.
    if (!historyChanged(this, "Le tirage n'a pas pu être supprimé.", [&] {
            return deleteChosen(*m_main.module().BaseDonnees, m_tirageDuJour, current);
        }))
        return;
    Grille->setClicksEnabled(false);
    // Rows 0 and 1 remain, and row 1 is blanked from the draw's number in column 0 to the chance
    // number in column 6.
    Grille->setRows(2);
    for (int c = 0; c <= 6; ++c)
        Grille->setTextMatrix(1, c, QString());
    // The deleted draw may have been the only one of its date, which must then leave the list.
    RemplitFenetre();
    MiseJour->setEnabled(false);
}

} // namespace tavo
