// The window that generates combinations at random: without constraint, by parity, within a zone
// or around favourite numbers.
#pragma once

#include "core/selectionslots.h"
#include "selection/randomgeneration.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavo {

class MDITavo;
class MethodBox;
class NumberPicker;
class SelectionCycle;
struct Module1;

class AleaOrdi : public QWidget {
    Q_OBJECT

public:
    explicit AleaOrdi(MDITavo& window);
    // mainWindow is the window the About window hides while it is open; it may be null.
    AleaOrdi(Module1& module, QWidget* mainWindow, QWidget* parent = nullptr);

    qint16 TypeTirage() const { return m_TypeTirage; }
    qint16 NbSelection() const { return m_slots.NbSelection(); }
    // The zone whose label is yellow, or noZone.
    int chosenZone() const;

    static const QColor startColour;
    static const QColor chosenColour;
    static const QColor otherColour;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void Mode_Click(int i);
    void Mode_MouseMove(int i);
    void Groupe_Click(int zone);
    void Generer_Click();
    void Annuler_Click();
    void Quitter_Click();
    void showSlots();

    Module1& m_module;
    QPointer<QWidget> m_mainWindow;
    qint16 m_TypeTirage = AucunMode;
    SlotSelection m_slots{5, 5, QString()};

    QWidget* Picture2 = nullptr;
    QWidget* Picture5 = nullptr;
    QLabel* Label1 = nullptr;
    MethodBox* Picture1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Annuler = nullptr;
    QPushButton* Generer = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    NumberPicker* Toolbar1 = nullptr;
    SelectionCycle* m_cycle = nullptr;
    std::array<QLabel*, 5> Label5{};
    QFrame* Picture3 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QFrame* Picture4 = nullptr;
    std::array<QLabel*, 3> m_zones{}; // Groupe16, Groupe32, Groupe49
    QPushButton* Quitter = nullptr;
    QLabel* Image6 = nullptr;
};

} // namespace tavo
