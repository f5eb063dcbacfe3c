// The window that proposes numbers from the statistics of the draws since a chosen start date.
#pragma once

#include "database/draws.h"
#include "selection/historyselection.h"
#include "widgets/datelist.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace tavo {

class MDITavo;
class MethodBox;
struct Module1;

// Holds the state between three user steps: a start date fills m_TirSelection, a method box sets
// m_TypeTirage, and Generer_Click uses both. The slots are private and connected by member pointer
// inside the class.
class AleaBase : public QWidget {
    Q_OBJECT

public:
    explicit AleaBase(MDITavo& window);
    // The reference is kept, not copied: a generation rewrites the module's StatNumeros and
    // StatChance.
    explicit AleaBase(Module1& module, QWidget* parent = nullptr);

    qint16 TypeTirage() const { return m_TypeTirage; }
    // The draws a generation now uses.
    const std::vector<Draw>& TirSelection() const { return m_TirSelection; }

private:
    void createControls();
    void Form_Load();
    // Replaces the selection, or empties it when the draws cannot be read.
    void openSelection(const QDate& start);
    void showFirstDate();
    void Combo1_Click(int index);
    void Methode_Click(int i);
    void Methode_MouseMove(int i);
    void Generer_Click();
    void Annuler_Click();
    void Quitter_Click();
    void showProposition(const Proposition& proposition);
    // Clears the labels only; m_TirSelection and m_TypeTirage keep their values.
    void emptyResults();

    Module1& m_module;
    std::vector<Draw> m_TirSelection;
    // AucuneMethode until a box is chosen, then the box position plus 1.
    qint16 m_TypeTirage = AucuneMethode;

    QWidget* Picture2 = nullptr;
    QWidget* Picture4 = nullptr;
    QLabel* Label1 = nullptr;
    MethodBox* Picture1 = nullptr;
    QLabel* Label2 = nullptr;
    DateList* Combo1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Annuler = nullptr;
    QPushButton* Generer = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label25 = nullptr;
    // In these three arrays, indexes 0 to 4 are the main numbers and index 5 is the chance number.
    // One index across the three gives the number, its count and its rate.
    std::array<QLabel*, 6> Label20{};
    std::array<QLabel*, 6> Label21{};
    std::array<QLabel*, 6> Label22{};
    QPushButton* Quitter = nullptr;
    QLabel* Image6 = nullptr;
};

} // namespace tavo
