// The correction window; see TirModi.h.
#include "history/TirModi.h"

#include "app/MDITavo.h"
#include "app/Propos.h"
#include "database/drawdates.h"
#include "history/windowparts.h"
#include "widgets/background.h"
#include "widgets/datelist.h"
#include "widgets/Grid.h"
#include "widgets/NumberPicker.h"
#include "widgets/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace tavo {

namespace {

const QColor teal{0, 128, 128};
const QColor markedColour{192, 0, 0};
const QColor loadedText{255, 255, 255};
const QColor changedText{255, 255, 0};

} // namespace

TirModi::TirModi(MDITavo& main)
    : m_main(main)
{
    setWindowTitle(QStringLiteral("Modification d'un tirage"));
    setFixedSize(twips(9360), twips(5385));
    createControls();

    connect(Combo1, qOverload<int>(&QComboBox::activated), this, &TirModi::Combo1_Click);
    // A row chosen with the keys fills the labels as a click does: the save rewrites the draw
    // of the current row with the labels, so they must show that draw.
    connect(Grille, &Grid::rowClicked, this, &TirModi::Grille_Click);
    connect(Grille, &Grid::rowKeyed, this, &TirModi::Grille_Click);
    auto* keypad = new Keypad(*Toolbar1);
    connect(keypad, &Keypad::numberChosen, this, &TirModi::ChangeNumero);
    connect(keypad, &Keypad::aboutRequested, this, [this] { Propos::showModal(&m_main); });
    connect(MiseAJour, &QPushButton::clicked, this, &TirModi::MiseAJour_Click);
    connect(Annuler, &QPushButton::clicked, this, &TirModi::ReinitialiseModif);
    connect(Quitter, &QPushButton::clicked, this, [this] { closeWorkingWindow(this); });

    try {
        fillDateList(Combo1, drawDates(*m_main.module().BaseDonnees));
    } catch (const Error& error) {
        showNotice(this, failureNotice("Les dates des tirages n'ont pas pu être lues.", error));
    }
    ReinitialiseModif();
}

void TirModi::createControls()
{
    Picture1 = new QWidget(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(8, 8, 340, 343);
    fillWith(Picture1, Qt::black);

    const auto step = [this](const char* name, const QString& digit, int y) {
        return makeLabel(Picture1, name, digit, stepDigitColour, QRect(10, y, 18, 22), 12, true);
    };
    const auto text = [this](const char* name, const QString& caption, int y, int height = 20) {
        return makeLabel(Picture1, name, caption, stepTextColour, QRect(32, y + 2, 300, height));
    };
    Label1 = step("Label1", "1", 6);
    Label2 = text("Label2", "Sélectionnez la date du tirage", 6);
    Label4 = step("Label4", "2", 28);
    Label3 = text("Label3", "puis le tirage", 28);
    Label5 = step("Label5", "3", 50);
    Label6 = text("Label6", "Modifiez les numéros ...", 50);
    Label17 = step("Label17", "4", 72);
    Label18 =
        text("Label18", "Cliquez sur le numèro à modifier, puis sur le nouveau numèro ...", 72, 36);
    Label18->setWordWrap(true);
    Label18->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label8 = step("Label8", "5", 112);
    Label7 = text("Label7", "... et en suite sur Mise à Jour", 112);

    Label23 = makeLabel(Picture1, "Label23", "Date du Tirage", stepTextColour,
                        QRect(10, 148, 115, 20), 9.75, true);
    Combo1 = makeDateList(Picture1, QRect(128, 145, 202, 26));

    Grille = new Grid(Picture1);
    Grille->setObjectName("Grille");
    Grille->setGeometry(10, 182, 320, 150);
    Grille->setFormatString(" N° | 1 | 2 | 3 | 4 | 5 | Chance");
    Grille->setFixedCols(1);
    Grille->setRows(2);
    for (int c = 0; c < 6; ++c)
        Grille->setColWidth(c, 630);
    Grille->setColWidth(6, 900);

    Picture2 = new QWidget(this);
    Picture2->setObjectName("Picture2");
    Picture2->setGeometry(356, 8, 260, 262);
    fillWith(Picture2, teal);
    Label19 = makeLabel(Picture2, "Label19", "Liste des numèros à modifier", Qt::white,
                        QRect(10, 6, 240, 20), 9.75, true);
    for (int i = 0; i < 6; ++i) {
        const QString name = i < 5 ? QStringLiteral("Label%1").arg(9 + i) : "Label15";
        titles[i] = makeLabel(Picture2, "", i < 5 ? "n°" : "Chance", Qt::white,
                              QRect(10 + i * 40, 30, i < 5 ? 36 : 46, 18), 8.25, true);
        titles[i]->setObjectName(name);
        titles[i]->setAlignment(Qt::AlignCenter);

        Label16[i] =
            makeLabel(Picture2, "", "", loadedText, QRect(10 + i * 40, 50, 36, 26), 12, true);
        Label16[i]->setObjectName(QStringLiteral("Label16(%1)").arg(i));
        Label16[i]->setFrameShape(QFrame::Box);
        Label16[i]->setAlignment(Qt::AlignCenter);
        Label16[i]->setAutoFillBackground(true);
        // The pointer marks a label by passing over it, no button held: the label hears the
        // pointer's entry, and its moves.
        Label16[i]->setMouseTracking(true);
        Label16[i]->installEventFilter(this);
    }
    Toolbar1 = new NumberPicker(49, true, TileSet::Standard, Picture2);
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->move(13, 90);

    Annuler = new QPushButton("&Annuler", Picture2);
    Annuler->setObjectName("Annuler");
    Annuler->setGeometry(10, 216, 115, 32);
    MiseAJour = new QPushButton("&Mise à Jour", Picture2);
    MiseAJour->setObjectName("MiseAJour");
    MiseAJour->setGeometry(135, 216, 115, 32);

    Quitter = new QPushButton("<<  &Retour", this);
    Quitter->setObjectName("Quitter");
    Quitter->setGeometry(411, 296, 150, 32);
}

void TirModi::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter, *this);
}

bool TirModi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (int i = 0; i < 6; ++i) {
            if (watched != Label16[i])
                continue;
            const bool wasMarked = m_labels.isMarked(i);
            m_labels.mark(i);
            if (!wasMarked)
                showLabels();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The labels show their texts in the colours of their state: dark red once the pointer passed
// over them, yellow digits once they received a number, white on teal otherwise.
void TirModi::showLabels()
{
    for (int i = 0; i < 6; ++i) {
        QLabel* label = Label16[i];
        label->setText(m_labels.text(i));
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, m_labels.isMarked(i) ? markedColour : teal);
        palette.setColor(QPalette::WindowText, m_labels.isChanged(i) ? changedText : loadedText);
        label->setPalette(palette);
    }
}

void TirModi::ReinitialiseModif()
{
    Grille->hide();
    m_labels.ReinitialiseModif();
    showLabels();
}

void TirModi::Combo1_Click(int index)
{
    const QDate date = Combo1->itemData(index).toDate();
    try {
        m_tirageDuJour = drawsOn(*m_main.module().BaseDonnees, date);
    } catch (const Error& error) {
        showNotice(this, failureNotice("Les tirages de cette date n'ont pas pu être lus.", error));
        return;
    }
    showDrawRows(Grille, m_tirageDuJour);
    // The draw that a save rewrites until a row is clicked: the last one of the date.
    Grille->setRow(Grille->rows() - 1);
    Grille->show();
}

void TirModi::Grille_Click()
{
    ReinitialiseModif();
    Grille->show();
    MiseAJour->setEnabled(true);
    m_labels.load(Grille->rowTexts(Grille->row()).mid(1, 6));
    showLabels();
}

void TirModi::ChangeNumero(int n)
{
    if (m_labels.ChangeNumero(n))
        showLabels();
}

void TirModi::MiseAJour_Click()
{
    const int row = Grille->row();
    QStringList current;
    if (row >= 1 && row <= int(m_tirageDuJour.size()))
        current = Grille->rowTexts(row).mid(1, 6);
    EditOutcome outcome;
    try {
        outcome =
            saveCorrection(*m_main.module().BaseDonnees, m_tirageDuJour, current, m_labels.texts());
    } catch (const Error& error) {
        showNotice(this, failureNotice("La modification n'a pas pu être enregistrée.", error));
        return;
    }
    if (!outcome.done) {
        showNotice(this, *outcome.notice);
        return;
    }
    MiseAJour->setEnabled(false);
    ReinitialiseModif();
}

} // namespace tavo
