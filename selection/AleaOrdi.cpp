// The window that generates numbers at random; see AleaOrdi.h.
#include "selection/AleaOrdi.h"

#include "app/MDITavo.h"
#include "app/Propos.h"
#include "core/errors.h"
#include "database/module1.h"
#include "selection/selectionwidgets.h"
#include "widgets/messages.h"
#include "widgets/NumberPicker.h"
#include "widgets/twips.h"

#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace tavo {

namespace {

// Indexed by the position of the mode box, from 0 to 4, so the order must follow the captions
// given to methodPanel. Each pair fills Label3 and Label4.
const MethodHelp helps[] = {
    {"Numéros générés sans aucun paramètre", " défini. Ils sont compris entre 1 et 49."},
    {"Numéros générés avec un nombre fixe de", "numéros pairs. Il faut spécier combien."},
    {"Numéros générés avec un nombre fixe de", "numéros impairs. Il faut spécier combien."},
    {"Numéros aléatoires compris dans une zone", "de muméros pré-déterminée."},
    {"Numéros aléatoires qui comprendront un ou", "plusieurs de vos muméros favorits."},
};

const QColor green(0, 128, 0);

} // namespace

// These colours carry state as well as looks: chosenZone finds the selected zone by comparing a
// label's background with chosenColour. The other two must therefore stay different from it.
const QColor AleaOrdi::startColour(128, 255, 255);
const QColor AleaOrdi::chosenColour(255, 255, 0);
const QColor AleaOrdi::otherColour(0, 255, 255);

// The main window is passed on for the About window only, not as the parent of this widget.
AleaOrdi::AleaOrdi(MDITavo& window)
    : AleaOrdi(window.module(), &window)
{
}

// mainWindow is held in a QPointer, which turns null by itself if that window is destroyed first.
// The module is held by reference and must outlive this widget.
AleaOrdi::AleaOrdi(Module1& module, QWidget* mainWindow, QWidget* parent)
    : QWidget(parent)
    , m_module(module)
    , m_mainWindow(mainWindow)
{
    setWindowTitle(QStringLiteral("Numéros aléatoires générés par l'ordinateur"));
    setWindowIcon(QIcon(QStringLiteral(":/tavo.svg")));
    setFixedSize(twips(9360), twips(4905));
    setFont(windowFont());
    createControls();
    m_TypeTirage = AucunMode;
}

// Builds the controls common to the modes, then the three input areas, which start hidden.
// Mode_Click shows the one its mode needs and Annuler_Click hides them all.
void AleaOrdi::createControls()
{
    groundAndPanels(this, QStringLiteral("Picture5"), Picture2, Picture5);

    Picture1 = methodPanel(
        Picture2, Label1, {"Tous", "Pairs", "Impairs", "Zone", "Predefinis"},
        {QStringLiteral("Sans restriction"), QStringLiteral("Avec N numéros pairs"),
         QStringLiteral("Avec N numéros impairs"), QStringLiteral("Compris dans une zone définie"),
         QStringLiteral("Avec des numéros pré-définis")});
    connect(Picture1, &MethodBox::chosen, this, &AleaOrdi::Mode_Click);
    connect(Picture1, &MethodBox::pointerMoved, this, &AleaOrdi::Mode_MouseMove);

    helpPanel(Picture2, 2760, 3045, 240, Label7, Label3, Label4);

    Annuler =
        button(Picture5, "Annuler", QStringLiteral("Annuler l'opération"), 120, 120, 1620, 390);
    connect(Annuler, &QPushButton::clicked, this, &AleaOrdi::Annuler_Click);
    Generer = button(Picture5, "Generer", QStringLiteral("Générér"), 1875, 120, 1620, 390);
    connect(Generer, &QPushButton::clicked, this, &AleaOrdi::Generer_Click);

    Label15 = label(Picture5, "Label15", QStringLiteral("Numéros générés"), 120, 600, 2025, 225);
    Label14 = resultLabel(Picture5, "Label14", fixedFont(10.5), 120, 825, 2025, 360);
    Label6 = label(Picture5, "Label6", QStringLiteral("Numéro Chance"), 2190, 600, 1365, 225);
    Label8 = resultLabel(Picture5, "Label8", fixedFont(10.5), 2235, 825, 1260, 360);

    // The favourites picker, the count panel and the zone panel share the lower part.
    Toolbar1 = new NumberPicker(49, true, TileSet::Standard, Picture5);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->move(twips(60), twips(1500));
    Toolbar1->hide();
    // The cycle works on m_slots by reference, so the picker and NbSelection share one selection.
    // Each change comes back through showSlots.
    m_cycle = new SelectionCycle(*Toolbar1, m_slots, Refusal::BeforeImage);
    connect(m_cycle, &SelectionCycle::selectionChanged, this, &AleaOrdi::showSlots);
    connect(m_cycle, &SelectionCycle::aboutRequested, this,
            [this] { Propos::showModeless(m_mainWindow); });
    for (int i = 0; i < 5; ++i) {
        // The five labels start 600 twips apart, at 120, 720, 1320, 1920 and 2520. They are hidden
        // but still used: Generer_Click reads the favourites from their texts.
        Label5[i] = label(Picture5, QStringLiteral("Label5(%1)").arg(i), QString(), 120 + i * 600,
                          3900, 555, 240);
        Label5[i]->hide();
    }

    Picture3 = panel(Picture5, "Picture3", green);
    place(Picture3, 300, 1500, 3015, 1125);
    Picture3->hide();
    Label2 =
        label(Picture3, "Label2", QStringLiteral("Nombre de numéros pairs"), 60, 120, 2895, 300);
    setForeground(Label2, Qt::white);
    Label2->setAlignment(Qt::AlignCenter);
    Text1 = new QLineEdit(Picture3);
    Text1->setObjectName(QStringLiteral("Text1"));
    place(Text1, 1020, 540, 975, 375);

    Picture4 = panel(Picture5, "Picture4", green);
    place(Picture4, 300, 1500, 3015, 1500);
    Picture4->hide();
    const char* zoneNames[] = {"Groupe16", "Groupe32", "Groupe49"};
    const char* zoneCaptions[] = {"1 à 16", "16 à 32", "33 à 49"};
    for (int z = 0; z < 3; ++z) {
        QLabel* zone =
            boxedLabel(Picture4, zoneNames[z], startColour, QString::fromUtf8(zoneCaptions[z]));
        place(zone, 600, 120 + z * 450, 1815, 360);
        // A QLabel has no clicked signal, so this window watches the events of the zone labels and
        // recognises the clicks in eventFilter.
        zone->installEventFilter(this);
        m_zones[z] = zone;
    }

    Image6 = programPicture(this);
    Quitter = button(this, "Quitter", QStringLiteral("<<  &Retour "), 3855, 4125, 1650, 420);
    connect(Quitter, &QPushButton::clicked, this, &AleaOrdi::Quitter_Click);
}

// Returns 1 to 3 for the first label with the chosen background, or noZone when none has it. No
// member stores the zone, so a change in how the labels are coloured also changes what is
// generated.
int AleaOrdi::chosenZone() const
{
    for (int z = 0; z < 3; ++z) {
        if (m_zones[z]->palette().color(QPalette::Window) == chosenColour)
            return z + 1;
    }
    return noZone;
}

bool AleaOrdi::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        for (int z = 0; z < 3; ++z) {
            // Qt sends the release to the label that was pressed even when the pointer has left
            // it. The rectangle test drops such a release, so a user can cancel a click by moving
            // away. Zones count from 1, hence z + 1.
            if (watched == m_zones[z] && mouse->button() == Qt::LeftButton &&
                m_zones[z]->rect().contains(mouse->position().toPoint()))
                Groupe_Click(z + 1);
        }
    }
    // The event is passed on even after a zone was chosen, so the label still gets its normal
    // handling.
    return QWidget::eventFilter(watched, event);
}

// Turns the box position into a mode, so i = 1 gives mode 2, then locks the boxes until
// Annuler_Click. Parity modes share one panel and differ only in its caption.
void AleaOrdi::Mode_Click(int i)
{
    m_TypeTirage = qint16(i + 1);
    Picture1->setEnabled(false);
    switch (m_TypeTirage) {
    case Pairs:
    case Impairs:
        Picture3->show();
        Label2->setText(m_TypeTirage == Pairs ? QStringLiteral("Nombre de numéros pairs")
                                              : QStringLiteral("Nombre de numéros impairs"));
        Text1->setFocus();
        break;
    case Zone:
        Picture4->show();
        break;
    case Predefinis:
        Toolbar1->show();
        break;
    // The mode without restriction needs no input, so no panel opens.
    default:
        break;
    }
}

void AleaOrdi::Mode_MouseMove(int i)
{
    showMethodHelp(Picture1, i, helps[i], Label3, Label4);
}

// Recolours all three labels at each click, so exactly one has the chosen colour afterwards.
// Before the first click they all have startColour and chosenZone gives noZone.
void AleaOrdi::Groupe_Click(int zone)
{
    for (int z = 0; z < 3; ++z)
        setBackground(m_zones[z], z + 1 == zone ? chosenColour : otherColour);
}

// Must run after each change of m_slots, since the generation reads these labels and not the
// slots.
void AleaOrdi::showSlots()
{
    for (int i = 0; i < 5; ++i)
        Label5[i]->setText(m_slots.slotText(i));
}

// Hands over the inputs of all the modes, whatever the mode is, and leaves it to GenereCombinaison
// to use them. The button stays enabled, so repeated clicks give new combinations in the same
// mode.
void AleaOrdi::Generer_Click()
{
    QStringList favourites;
    for (QLabel* slot : Label5)
        favourites << slot->text();
    try {
        const Combinaison result = GenereCombinaison(m_TypeTirage, Text1->text(), chosenZone(),
                                                     favourites, fromSource(m_module.Aleatoire));
        switch (result.outcome) {
        case Combinaison::Result:
            Label14->setText(result.numbersText);
            Label8->setText(result.chanceText);
            break;
        // A refused count puts the cursor back in the field to be corrected. The numbers already
        // shown stay, as they do for the other outcomes without a result.
        case Combinaison::CountFailure:
            MsgBox(this, result.message, QMessageBox::NoIcon);
            Text1->setFocus();
            break;
        case Combinaison::ZoneFailure:
            MsgBox(this, result.message, QMessageBox::NoIcon);
            break;
        case Combinaison::None:
            break;
        }
    } catch (const Error& error) {
        MsgBox(this, error.message(), QMessageBox::Critical);
    }
}

// Unlocks the boxes, hides the input areas and blanks the results, so that another mode can be
// chosen.
void AleaOrdi::Annuler_Click()
{
    Picture1->setEnabled(true);
    m_TypeTirage = AucunMode;
    Picture1->hideLines();
    Label3->hide();
    Label4->hide();
    Label14->clear();
    Label8->clear();
    Picture3->hide();
    Picture4->hide();
    Toolbar1->hide();
    // The slots are reset first; showSlots then copies them, so no old favourite remains in the
    // labels.
    m_cycle->RazSelection();
    showSlots();
}

void AleaOrdi::Quitter_Click()
{
    closeWorkingWindow(this);
}

} // namespace tavo
