// The deletion window; see TirSup.h.
#include "history/TirSup.h"

#include "app/MDITavo.h"
#include "database/drawdates.h"
#include "history/drawedit.h"
#include "history/windowparts.h"
#include "widgets/datelist.h"
#include "widgets/Grid.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace tavo {

TirSup::TirSup(MDITavo& main)
    : m_main(main)
{
    setWindowTitle(QStringLiteral("Supprimer un Tirage"));
    setWindowIcon(QIcon(":/tavo.svg"));
    setFixedSize(twips(4575), twips(5430));
    fillWith(this, Qt::black);
    createControls();

    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &TirSup::Combo1_Click);
    connect(Grille, &Grid::rowClicked, this, [this] { MiseJour->setEnabled(true); });
    connect(MiseJour, &QPushButton::clicked, this, &TirSup::MiseJour_Click);
    connect(Quitter, &QPushButton::clicked, this, [this] { closeWorkingWindow(this); });
    RemplitFenetre();
}

void TirSup::createControls()
{
    const auto step = [this](const char* name, const QString& digit, int y) {
        return makeLabel(this, name, digit, stepDigitColour, QRect(12, y, 18, 22), 12, true);
    };
    const auto text = [this](const char* name, const QString& caption, int y) {
        return makeLabel(this, name, caption, stepTextColour, QRect(34, y + 2, 210, 20));
    };
    Label1 = step("Label1", "1", 8);
    Label4 = step("Label4", "2", 30);
    Label5 = step("Label5", "3", 52);
    Label2 = text("Label2", "Sélectionnez la date du tirage", 8);
    Label3 = text("Label3", "puis le tirage", 30);
    Label6 = text("Label6", "et cliquez sur Supprimer", 52);

    Image6 = new QLabel(this);
    Image6->setObjectName("Image6");
    Image6->setGeometry(width() - twips(615) - 12, 12, twips(615), twips(615));
    Image6->setPixmap(QIcon(":/tavo.svg").pixmap(Image6->size()));
    Image6->setScaledContents(true);

    Line1 = new QFrame(this);
    Line1->setObjectName("Line1");
    Line1->setGeometry(0, 84, width(), 3);
    fillWith(Line1, Qt::white);

    Label23 = makeLabel(this, "Label23", "Date du Tirage", stepTextColour, QRect(12, 98, 200, 20),
                        9.75, true);
    Combo1 = makeDateList(this, QRect(12, 120, 200, 26));

    Grille = new Grid(this);
    Grille->setObjectName("Grille");
    Grille->setGeometry(12, 158, width() - 24, 146);
    Grille->setCols(8);
    Grille->setRows(2);
    Grille->setFormatString("n° |  1 |  2 |  3 |  4 |  5 | Chance");
    Grille->setFixedCols(1);
    for (int c = 0; c < 6; ++c)
        Grille->setColWidth(c, 495);
    Grille->setColWidth(6, 795);
    Grille->setColWidth(7, 300);
    Grille->setClicksEnabled(false);

    MiseJour = new QPushButton("&Supprimer", this);
    MiseJour->setObjectName("MiseJour");
    MiseJour->setGeometry(12, 318, 130, 32);
    MiseJour->setEnabled(false);
    Quitter = new QPushButton("&Retour au menu", this);
    Quitter->setObjectName("Quitter");
    Quitter->setGeometry(width() - 142, 318, 130, 32);

    setTabOrder(Combo1, Grille);
    setTabOrder(Grille, MiseJour);
    setTabOrder(MiseJour, Quitter);
}

void TirSup::RemplitFenetre()
{
    try {
        fillDateList(Combo1, drawDates(*m_main.module().BaseDonnees));
    } catch (const Error& error) {
        fillDateList(Combo1, {});
        showNotice(this, failureNotice("Les dates des tirages n'ont pas pu être lues.", error));
    }
}

void TirSup::Combo1_Click(int index)
{
    const QDate date = Combo1->itemData(index).toDate();
    try {
        m_tirageDuJour = drawsOn(*m_main.module().BaseDonnees, date);
    } catch (const Error& error) {
        showNotice(this, failureNotice("Les tirages de cette date n'ont pas pu être lus.", error));
        return;
    }
    showDrawRows(Grille, m_tirageDuJour);
    Grille->setClicksEnabled(true);
}

void TirSup::MiseJour_Click()
{
    const int row = Grille->row();
    QStringList current;
    if (row >= 1 && row <= int(m_tirageDuJour.size()))
        current = Grille->rowTexts(row).mid(1, 6);
    EditOutcome outcome;
    try {
        outcome = deleteChosen(*m_main.module().BaseDonnees, m_tirageDuJour, current);
    } catch (const Error& error) {
        showNotice(this, failureNotice("Le tirage n'a pas pu être supprimé.", error));
        return;
    }
    if (!outcome.done) {
        showNotice(this, *outcome.notice);
        return;
    }
    Grille->setClicksEnabled(false);
    Grille->setRows(2);
    for (int c = 0; c <= 6; ++c)
        Grille->setTextMatrix(1, c, QString());
    RemplitFenetre();
    MiseJour->setEnabled(false);
}

} // namespace tavo
