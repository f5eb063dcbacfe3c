// The affine numbers window; see NumerosAffines.h.
#include "statistics/NumerosAffines.h"

#include "app/MDITavo.h"
#include "app/Propos.h"
#include "core/errors.h"
#include "statistics/affine.h"
#include "widgets/controls.h"
#include "widgets/Grid.h"
#include "widgets/messages.h"
#include "widgets/NumberPicker.h"
#include "widgets/pointer.h"
#include "widgets/twips.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace tavo {

namespace {

const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor teal(0, 128, 128);
const QColor white(255, 255, 255);
const QColor yellow(255, 255, 0);

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* created = new QLabel(text, parent);
    created->setObjectName(name);
    return created;
}

QFont boldFont(int pointSize = 0)
{
    QFont font;
    font.setBold(true);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    return font;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* created = new QPushButton(caption, parent);
    created->setObjectName(name);
    return created;
}

} // namespace

NumerosAffines::NumerosAffines(MDITavo& main)
    : m_main(main)
{
    setWindowTitle(QStringLiteral("Numéros Affines"));
    setFixedSize(twips(8085), twips(6240));
    setColours(this, white, teal);
    createControls();
}

void NumerosAffines::createControls()
{
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    setColours(Picture1, white, black);
    place(Picture1, 120, 120, 7845, 1680);
    Label1 = label(Picture1, "Label1", "1");
    Label4 = label(Picture1, "Label4", "2");
    for (QLabel* digit : {Label1, Label4}) {
        digit->setFont(boldFont());
        setColours(digit, red);
    }
    Label2 = label(Picture1, "Label2", QStringLiteral("Choisir les nombres (3 maximum)"));
    Label7 = label(Picture1, "Label7", QStringLiteral("... et cliquer Chercher"));
    for (QLabel* step : {Label2, Label7})
        setColours(step, green);
    Label3 = label(Picture1, "Label3",
                   QStringLiteral("Si Vous choisissez un seul numéro, vous aurez tous les numéros "
                                  "sortis avec lui ainsi que le nombre de sorties"));
    Label5 = label(Picture1, "Label5",
                   QStringLiteral("En choisissant deux ou trois, vous aurez  les numéros qui "
                                  "seront  sortis avec l'ensemble de ceux sélectionnés."));
    for (QLabel* note : {Label3, Label5}) {
        note->setWordWrap(true);
        setColours(note, yellow);
    }
    place(Label1, 120, 60, 240, 300);
    place(Label2, 420, 60, 4000, 300);
    place(Label4, 120, 340, 240, 300);
    place(Label7, 420, 340, 4000, 300);
    place(Label3, 120, 660, 7600, 480);
    place(Label5, 120, 1140, 7600, 480);

    Label6 = label(this, "Label6", QStringLiteral("Numéros Affines"));
    Label6->setFont(boldFont(14));
    setColours(Label6, white);
    place(Label6, 120, 1920, 2900, 420);
    Image6 = label(this, "Image6", QString());
    Image6->setPixmap(QIcon(QStringLiteral(":/tavo.svg")).pixmap(twips(420), twips(420)));
    Image6->setScaledContents(true);
    place(Image6, 3195, 1920, 420, 420);

    Toolbar1 = new NumberPicker(49, true, TileSet::Standard, this);
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->move(twips(120), twips(2460));
    m_cycle = new SelectionCycle(*Toolbar1, m_selection, Refusal::BeforeImage);
    connect(m_cycle, &SelectionCycle::selectionChanged, this,
            &NumerosAffines::Toolbar1_ButtonClick);
    // The About window opens beside this one, which stays usable.
    connect(m_cycle, &SelectionCycle::aboutRequested, this,
            [this] { Propos::showModeless(&m_main); });

    Recherche = button(this, "Recherche", QStringLiteral("&Chercher"));
    Efface = button(this, "Efface", QStringLiteral("&Effacer la sélection"));
    Quitter = button(this, "Quitter", QStringLiteral("<<  &Quitter"));
    place(Recherche, 120, 4260, 3495, 420);
    place(Efface, 120, 4800, 3495, 420);
    place(Quitter, 120, 5700, 1800, 420);
    connect(Recherche, &QPushButton::clicked, this, &NumerosAffines::Recherche_Click);
    connect(Efface, &QPushButton::clicked, this, &NumerosAffines::Efface_Click);
    connect(Quitter, &QPushButton::clicked, this, &NumerosAffines::Quitter_Click);

    Grille = new Grid(this);
    Grille->setObjectName("Grille");
    Grille->setFormatString(QStringLiteral("Numéros | Sorties |   %  "));
    Grille->setCols(3);
    Grille->setFixedCols(1);
    Grille->setRows(2);
    Grille->setColWidth(0, 1250);
    Grille->setColWidth(1, 1250);
    Grille->setColWidth(2, 1250);
    place(Grille, 3840, 1920, 4125, 4200);

    // The slots lie out of sight: the picks show on the buttons only.
    QWidget* unseen = unseenSlotHolder(this);
    for (int i = 0; i < int(Label8.size()); ++i) {
        Label8[i] = new QLabel(unseen);
        Label8[i]->setObjectName(QStringLiteral("Label8(%1)").arg(i));
        place(Label8[i], 120 + i * 600, 6500, 500, 300);
    }
}

void NumerosAffines::Toolbar1_ButtonClick(int)
{
    for (int i = 0; i < int(Label8.size()); ++i)
        Label8[i]->setText(m_selection.slotText(i));
}

void NumerosAffines::Recherche_Click()
{
    if (m_selection.NbSelection() == 0) {
        MsgBox(this, QStringLiteral("Sélectionnez au moins un numéro"), QMessageBox::Information);
        return;
    }
    QStringList slotTexts;
    for (QLabel* slot : Label8)
        slotTexts << slot->text();

    Module1& module = m_main.module();
    bool searched = false;
    Sablier();
    try {
        searched = CompteAffines(chosenNumbers(slotTexts), *module.BaseDonnees, module.StatNumeros,
                                 module.NbTirages);
    } catch (const Error& error) {
        defaultPointer();
        MsgBox(this, error.message(), QMessageBox::Critical);
        return;
    }
    if (!searched) {
        defaultPointer();
        MsgBox(this, nothingToSearchText(), QMessageBox::Information);
        return;
    }
    const QList<QStringList> rows = affineRows(module.StatNumeros);
    Grille->setRows(int(rows.size()) + 1);
    for (int r = 0; r < rows.size(); ++r)
        Grille->setRowTexts(r + 1, rows[r]);
    defaultPointer();
}

void NumerosAffines::Efface_Click()
{
    m_cycle->RazSelection();
    for (QLabel* slot : Label8)
        slot->setText(QString());
    Grille->setRows(2);
    for (int c = 0; c < 3; ++c)
        Grille->setTextMatrix(1, c, QString());
}

void NumerosAffines::Quitter_Click()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

} // namespace tavo
