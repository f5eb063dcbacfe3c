// The correction window; see TirModi.h.
#include "history/TirModi.h"

#include "app/MDITavo.h"
#include "app/Propos.h"
#include "database/drawdates.h"
#include "history/windowparts.h"
#include "widgets/background.h"
#include "widgets/controls.h"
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

// Lets the user correct a stored draw. Choosing a date fills the grid and m_tirageDuJour together,
// choosing a row copies its numbers into m_labels, then the pointer marks a label and the keypad
// replaces its number. The database stays as it was until MiseAJour_Click hands the loaded draws,
// the current row and the label texts to saveCorrection. m_labels holds the texts and their state;
// the label widgets mirror it, so a change to it has to be followed by showLabels.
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

    // activated comes from the user's choices alone, so filling the list below does not trigger
    // it. It also comes when the date already shown is chosen again, which is how the grid can
    // return after Annuler or a save has hidden it.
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

    // A failed read is reported without ending the construction, so the window still opens and can
    // be closed normally.
    try {
        fillDateList(Combo1, drawDates(*m_main.module().BaseDonnees));
    } catch (const Error& error) {
        showNotice(this, failureNotice("Les dates des tirages n'ont pas pu être lues.", error));
    }
    // Comes after createControls because it hides the grid and writes to the labels, which must
    // exist by then.
    ReinitialiseModif();
}

void TirModi::createControls()
{
    Picture1 = filledArea(this, "Picture1", Qt::black, 120, 120, 5100, 5145);

    Label1 = stepDigit(Picture1, "Label1", "1", 150, 90);
    Label2 = stepText(Picture1, "Label2", "Sélectionnez la date du tirage", 150, 90, 4500);
    Label4 = stepDigit(Picture1, "Label4", "2", 150, 420);
    Label3 = stepText(Picture1, "Label3", "puis le tirage", 150, 420, 4500);
    Label5 = stepDigit(Picture1, "Label5", "3", 150, 750);
    Label6 = stepText(Picture1, "Label6", "Modifiez les numéros ...", 150, 750, 4500);
    Label17 = stepDigit(Picture1, "Label17", "4", 150, 1080);
    Label18 = colouredLabel(Picture1, "Label18",
                            "Cliquez sur le numèro à modifier, puis sur le nouveau numèro ...",
                            stepTextColour, 480, 1110, 4500, 540);
    Label18->setWordWrap(true);
    Label18->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label8 = stepDigit(Picture1, "Label8", "5", 150, 1680);
    Label7 = stepText(Picture1, "Label7", "... et en suite sur Mise à Jour", 150, 1680, 4500);

    Label23 = colouredLabel(Picture1, "Label23", "Date du Tirage", stepTextColour, 150, 2220, 1725,
                            300, 9.75, true);
    Combo1 = dateList(Picture1, 1920, 2175, 3030, 390);

    Grille = drawGrid(Picture1, 7, " N° | 1 | 2 | 3 | 4 | 5 | Chance", 630, 900);
    place(Grille, 150, 2730, 4800, 2250);

    Picture2 = filledArea(this, "Picture2", teal, 5340, 120, 3900, 3930);
    Label19 = colouredLabel(Picture2, "Label19", "Liste des numèros à modifier", Qt::white, 150, 90,
                            3600, 300, 9.75, true);
    for (int i = 0; i < 6; ++i) {
        // The labels start at 150, 750 and so on up to 3150. Index 5 is the chance number, whose
        // longer title needs more width.
        const int left = 150 + i * 600;
        titles[i] = colouredLabel(
            Picture2, i < 5 ? QStringLiteral("Label%1").arg(9 + i) : "Label15",
            i < 5 ? "n°" : "Chance", Qt::white, left, 450, i < 5 ? 540 : 690, 270, 8.25, true);
        titles[i]->setAlignment(Qt::AlignCenter);

        Label16[i] = colouredLabel(Picture2, QStringLiteral("Label16(%1)").arg(i), "", loadedText,
                                   left, 750, 540, 390, 12, true);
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
    Toolbar1->move(twips(195), twips(1350));

    Annuler = button(Picture2, "Annuler", "&Annuler", 150, 3240, 1725, 480);
    MiseAJour = button(Picture2, "MiseAJour", "&Mise à Jour", 2025, 3240, 1725, 480);

    Quitter = button(this, "Quitter", "<<  &Retour", 6165, 4440, 2250, 480);
}

void TirModi::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter, *this);
}

// Entering a label or moving over it makes it the target of the next keypad number. The event
// still goes on to the base class, so the label handles it as usual.
bool TirModi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (int i = 0; i < 6; ++i) {
            if (watched != Label16[i])
                continue;
            const bool wasMarked = m_labels.isMarked(i);
            // Called even for a label already marked, because it also sets the target: if the
            // pointer passes over labels 0, 2 and 0 again, both stay dark red and the next number
            // goes into label 0. Only the repaint is skipped, since the colours are the same.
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
        Label16[i]->setText(m_labels.text(i));
        setColours(Label16[i], m_labels.isChanged(i) ? changedText : loadedText,
                   m_labels.isMarked(i) ? markedColour : teal);
    }
}

// Also the handler of Annuler. It drops the loaded numbers and their marks but leaves
// m_tirageDuJour alone. With the grid hidden, a date has to be chosen before another row can be
// clicked.
void TirModi::ReinitialiseModif()
{
    Grille->hide();
    m_labels.ReinitialiseModif();
    showLabels();
}

void TirModi::Combo1_Click(int index)
{
    if (!showDrawsOfEntry(this, *m_main.module().BaseDonnees, Combo1, index, Grille,
                          m_tirageDuJour))
        return;
    // The draw that a save rewrites until a row is clicked: the last one of the date.
    Grille->setRow(Grille->rows() - 1);
    Grille->show();
}

void TirModi::Grille_Click()
{
    // The reset hides the grid, so it is shown again at once for the user to pick another row. The
    // button is enabled here because a successful save disables it.
    ReinitialiseModif();
    Grille->show();
    MiseAJour->setEnabled(true);
    // Column 0 is the draw's number in the grid and is skipped: from 2, 7, 12, 23, 31, 45, 4 the
    // labels receive 7, 12, 23, 31, 45 and the chance number 4.
    m_labels.load(Grille->rowTexts(Grille->row()).mid(1, 6));
    showLabels();
}

void TirModi::ChangeNumero(int n)
{
    // The number is dropped if no label was marked since the last load or reset. One keypad serves
    // the six labels, so 23 can land in the chance label; checkCorrection refuses it at the save.
    if (m_labels.ChangeNumero(n))
        showLabels();
}

void TirModi::MiseAJour_Click()
{
    // These texts must be the five numbers and then the chance number, without the row's own
    // number, because findLoadedDraw compares from index 0.
    const QStringList current = currentDrawTexts(Grille, m_tirageDuJour);
    if (!historyChanged(this, "La modification n'a pas pu être enregistrée.", [&] {
            return saveCorrection(*m_main.module().BaseDonnees, m_tirageDuJour, current,
                                  m_labels.texts());
        }))
        return;
    // Reached only when the change succeeded; otherwise the labels keep their numbers to be
    // corrected and saved again. The button then waits for Grille_Click to load a row.
    MiseAJour->setEnabled(false);
    ReinitialiseModif();
}

} // namespace tavo
