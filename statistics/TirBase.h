// The history view: every stored draw, the count and rate of each main and chance number over the
// whole history, and the rate chart below the lists.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace tavo {

class ChartPicture;
class Grid;
class MDITavo;
struct Module1;

class TirBase : public QWidget {
    Q_OBJECT
public:
    explicit TirBase(MDITavo& main);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // True once the load has filled the lists.
    bool loaded() const { return m_loaded; }
    // The chart's scale: 0 until the chart first opens.
    qint16 echelle() const { return Echelle; }

    QLabel* Label1;
    Grid* Liste1;
    QLabel* Label5;
    Grid* Liste2;
    QLabel* Label2;
    Grid* Liste4;
    QLabel* Label3;
    Grid* Liste3;
    QPushButton* Quitter;
    QPushButton* GraphiquePlus;
    QPushButton* GraphiqueMoins;
    ChartPicture* Picture1;
    QFrame* Picture2;
    QPushButton* Plus;
    QPushButton* Moins;
    QLabel* Label4;
    QLabel* Image6;

signals:
    void loadFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    void Quitter_Click();
    void GraphiquePlus_Click();
    void GraphiqueMoins_Click();
    void Plus_Click();
    void Moins_Click();
    void Picture1_MouseDown(float x, float y);

    void setOuterHeight(int heightInTwips);
    void DessineGraphique();

    MDITavo& m_main;
    Module1& m_module;
    qint16 Echelle = 0;
    float HauteurUtile = 0;
    bool m_shown = false;
    bool m_loaded = false;
    bool m_chartAsked = false; // the chart button was pressed while the load still ran
};

} // namespace tavo
