// The affine numbers window: the user picks one to three numbers and the grid lists every number
// with how often it came out beside them, highest rate first.
#pragma once

#include "core/selectionslots.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace tavo {

class Grid;
class MDITavo;
class NumberPicker;
class SelectionCycle;

class NumerosAffines : public QWidget {
    Q_OBJECT

public:
    explicit NumerosAffines(MDITavo& main);

    QFrame* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Image6 = nullptr;
    NumberPicker* Toolbar1 = nullptr;
    QPushButton* Recherche = nullptr;
    QPushButton* Efface = nullptr;
    QPushButton* Quitter = nullptr;
    Grid* Grille = nullptr;
    std::array<QLabel*, 3> Label8{}; // the slots, below the visible area

private:
    void createControls();
    void Toolbar1_ButtonClick(int n);
    void Recherche_Click();
    void Efface_Click();
    void Quitter_Click();

    MDITavo& m_main;
    SlotSelection m_selection{3, 3, QString()};
    SelectionCycle* m_cycle = nullptr;
};

} // namespace tavo
