// The group search window: the user picks one to five numbers and the window lists the dates of
// the draws that hold them all, with their count and rate, and the numbers of a pressed date.
#pragma once

#include "core/selectionslots.h"

#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tavo {

class MDITavo;
class NumberPicker;
class SelectionCycle;

class TirGrou : public QWidget {
    Q_OBJECT

public:
    explicit TirGrou(MDITavo& main);

    QFrame* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label14 = nullptr;
    NumberPicker* Toolbar1 = nullptr;
    QPushButton* Recherche = nullptr;
    QPushButton* Efface = nullptr;
    QPushButton* Quitter = nullptr;
    QFrame* Picture2 = nullptr;
    QLabel* Label5 = nullptr;
    QListWidget* Liste = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label13 = nullptr;
    std::array<QLabel*, 5> Label3{}; // the slots, out of sight

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void Toolbar1_ButtonClick(int n);
    void Recherche_Click();
    void Liste_MouseDown(QListWidgetItem* item);
    void Efface_Click();
    void Quitter_Click();

    MDITavo& m_main;
    SlotSelection m_selection{5, 5, QStringLiteral("0")};
    SelectionCycle* m_cycle = nullptr;
};

} // namespace tavo
