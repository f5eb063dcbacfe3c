// The grouped-draws window: lists the combinations of 2 to 5 numbers drawn together with their
// counts, and prints that list.
#pragma once

#include "statistics/groupeddraws.h"
#include "statistics/report.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace tavo {

class Grid;
class MDITavo;
struct Module1;

class TirVerif : public QWidget {
    Q_OBJECT
public:
    explicit TirVerif(MDITavo& main);

    // The report's lines while a print runs (they do nothing otherwise), then the search's step.
    void DebutPage();
    void Imprimeligne(const QString& text, bool bold);
    // Advances Gauge1 by one and lets pending events run: once after each row of the search.
    void Increment();
    // Lets pending events run: once after each line of the report.
    void IncrementImpression();

    // The rows of the last search, in its order: what the report prints.
    const std::vector<GroupRow>& RsGroupe() const { return m_RsGroupe; }
    qint16 TailleGroupe() const { return m_TailleGroupe; }
    qint32 NbCombinaisons() const { return m_NbCombinaisons; }

    QWidget* Picture1;
    QLabel* Label2;
    QLineEdit* Text2;
    QLabel* Label1;
    QComboBox* Combo1;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QPushButton* ChercheSorties;
    QPushButton* ArretRecherche;
    QPushButton* Imprimer;
    QPushButton* ArretImpression;
    QPushButton* Quitter;
    QLabel* Label5;
    QLabel* Label7;
    QLabel* Label6;
    QLabel* Label8;
    Grid* Grille;
    QProgressBar* Gauge1;
    QLabel* Image6;

public slots:
    void ChercheSorties_Click();
    void ArretRecherche_Click();
    void Imprimer_Click();
    void ArretImpression_Click();
    void Quitter_Click();

private:
    void createControls();
    ReportHeading heading() const;
    // Back from a search or a print that did not run to its end.
    void endSearch(bool complete);
    void endPrint();

    MDITavo& m_main;
    Module1& m_module;
    qint16 m_TailleGroupe = 0;
    qint16 m_NbBoules = 0;
    qint32 m_NbCombinaisons = 0;
    std::vector<GroupRow> m_RsGroupe;
    GroupedDrawsReport* m_report = nullptr; // while a print runs
    enum class Loop { None, Search, Print } m_loop = Loop::None;
};

} // namespace tavo
