// The correction window: a stored draw chosen by its date and its grid row, its numbers changed
// through six labels and the number picker used as a keypad, and rewritten in the history.
#pragma once

#include "database/draws.h"
#include "history/drawedit.h"
#include "widgets/datelist.h"

#include <QWidget>

#include <array>
#include <vector>

class QLabel;
class QPushButton;

namespace tavo {

class Grid;
class MDITavo;
class NumberPicker;

class TirModi : public QWidget {
    Q_OBJECT

public:
    explicit TirModi(MDITavo& main);

    const CorrectionLabels& labels() const { return m_labels; }
    // The draws of the date last chosen, one a grid row.
    const std::vector<DrawRow>& TirageDuJour() const { return m_tirageDuJour; }

    QWidget* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label8;
    QLabel* Label7;
    QLabel* Label23;
    DateList* Combo1;
    Grid* Grille;
    QWidget* Picture2;
    QLabel* Label19;
    std::array<QLabel*, 6> titles{}; // Label9 to Label13, Label15
    std::array<QLabel*, 6> Label16{};
    NumberPicker* Toolbar1;
    QPushButton* Annuler;
    QPushButton* MiseAJour;
    QPushButton* Quitter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void showLabels();
    void ReinitialiseModif();
    void Combo1_Click(int index);
    void Grille_Click();
    void ChangeNumero(int n);
    void MiseAJour_Click();

    MDITavo& m_main;
    std::vector<DrawRow> m_tirageDuJour;
    CorrectionLabels m_labels;
};

} // namespace tavo
