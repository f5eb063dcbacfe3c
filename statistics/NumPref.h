// The preferred-combinations window: the stored combinations in a grid, a combination picked on
// the two red-tile pickers stored or compared with them, the clicked one deleted.
#pragma once

#include "core/selectionslots.h"

#include <QStringList>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QPushButton;

namespace tavo {

class Database;
class Grid;
class MDITavo;
class NumberPicker;
class SelectionCycle;

class NumPref : public QWidget {
    Q_OBJECT

public:
    explicit NumPref(MDITavo& mainWindow);

    // Enables "&Saisir" exactly when the five main numbers and the chance number are picked.
    void ControlToutFait();

private:
    void createControls();
    void Form_Load();
    void RazSelection();
    void copySlots();
    QStringList slotTexts() const;

    void Grille_Click(int row);
    void Saisir_Click();
    void Supprime_Click();
    void Compare_Click();
    void Retour_Click();

    Database& m_db;
    SlotSelection m_numbers{5, 5, QString()};
    SlotSelection m_chance{1, 1, QString()};

    // The combinations the grid lists; 0 while it shows its blank row.
    int m_listed = 0;
    QStringList CleLigne;
    qint16 LigneChoisie = 0;

    QFrame* Panel1 = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* Line2 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Image6 = nullptr;
    Grid* Grille = nullptr;
    NumberPicker* Toolbar1 = nullptr;
    NumberPicker* Toolbar2 = nullptr;
    SelectionCycle* m_numberCycle = nullptr;
    SelectionCycle* m_chanceCycle = nullptr;
    std::array<QLabel*, 6> Label3{};
    QPushButton* Retour = nullptr;
    QPushButton* Supprime = nullptr;
    QPushButton* Saisir = nullptr;
    QPushButton* Compare = nullptr;
};

} // namespace tavo
