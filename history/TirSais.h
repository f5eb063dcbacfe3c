// The entry window: a new draw picked on the number and chance pickers and a calendar, appended
// to the history and counted in the group tables.
#pragma once

#include "core/selectionslots.h"

#include <QDate>
#include <QPalette>
#include <QWidget>

#include <array>

class QCalendarWidget;
class QLabel;
class QPushButton;

namespace tavo {

class MDITavo;
class NumberPicker;
class SelectionCycle;

class TirSais : public QWidget {
    Q_OBJECT

public:
    explicit TirSais(MDITavo& main);

    // Enables the save exactly when every value label holds a value.
    void ControlToutFait();

    qint16 NbSelection() const { return m_numbers.NbSelection(); }
    // The day last clicked on the calendar; invalid until one is clicked after the last reset.
    QDate chosenDate() const { return m_date; }

    QWidget* Panel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label3;
    QLabel* Label13;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label8;
    QLabel* Label7;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    std::array<QLabel*, 6> Label12{};
    QLabel* Label19;
    QPushButton* MiseJour;
    QPushButton* EffaceNumeros;
    QPushButton* Quitter;
    QLabel* Label15;
    NumberPicker* Toolbar1;
    QLabel* Label14;
    NumberPicker* Toolbar2;
    QCalendarWidget* Calendar1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void showSlots();
    void RazSelection();
    void Calendar1_Click(const QDate& date);
    void MiseJour_Click();

    MDITavo& m_main;
    SlotSelection m_numbers;
    SlotSelection m_chance;
    SelectionCycle* m_numberCycle = nullptr;
    SelectionCycle* m_chanceCycle = nullptr;
    QDate m_date;
    QPalette m_calendarPalette; // the calendar's look once a day was chosen
};

} // namespace tavo
