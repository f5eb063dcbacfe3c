// The deletion window: a stored draw chosen by its date and its grid row, and deleted from the
// history.
#pragma once

#include "database/draws.h"
#include "widgets/datelist.h"

#include <QWidget>

#include <vector>

class QFrame;
class QLabel;
class QPushButton;

namespace tavo {

class Grid;
class MDITavo;

class TirSup : public QWidget {
    Q_OBJECT

public:
    explicit TirSup(MDITavo& main);

    // Fills the date list with the date of every stored draw, then shows "Sélectionnez une date".
    void RemplitFenetre();

    // The choice of entry `index` of the date list: its draws fill the grid.
    void Combo1_Click(int index);

    // The draws of the date last chosen, one a grid row.
    const std::vector<DrawRow>& TirageDuJour() const { return m_tirageDuJour; }

    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label6;
    QFrame* Line1;
    QLabel* Label23;
    DateList* Combo1;
    Grid* Grille;
    QPushButton* MiseJour;
    QPushButton* Quitter;
    QLabel* Image6;

private:
    void createControls();
    void MiseJour_Click();

    MDITavo& m_main;
    std::vector<DrawRow> m_tirageDuJour;
};

} // namespace tavo
