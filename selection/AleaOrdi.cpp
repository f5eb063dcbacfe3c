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
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>

namespace tavo {

namespace {

struct Help {
    const char* first;
    const char* second;
};

const Help helps[] = {
    {"Numéros générés sans aucun paramètre", " défini. Ils sont compris entre 1 et 49."},
    {"Numéros générés avec un nombre fixe de", "numéros pairs. Il faut spécier combien."},
    {"Numéros générés avec un nombre fixe de", "numéros impairs. Il faut spécier combien."},
    {"Numéros aléatoires compris dans une zone", "de muméros pré-déterminée."},
    {"Numéros aléatoires qui comprendront un ou", "plusieurs de vos muméros favorits."},
};

const QColor green(0, 128, 0);

QFont helpFont()
{
    QFont font;
    font.setPointSizeF(7.5);
    return font;
}

// Courier New where it is installed, otherwise the desktop's fixed-width font.
QFont resultFont()
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(10.5);
    return font;
}

} // namespace

const QColor AleaOrdi::startColour(128, 255, 255);
const QColor AleaOrdi::chosenColour(255, 255, 0);
const QColor AleaOrdi::otherColour(0, 255, 255);

AleaOrdi::AleaOrdi(MDITavo& window)
    : AleaOrdi(window.module(), &window)
{
}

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

void AleaOrdi::createControls()
{
    auto* ground = new WindowGround(this);
    ground->setGeometry(rect());

    Picture2 = new Panel(this, QStringLiteral("Picture2"));
    place(Picture2, 120, 120, 3615, 4455);
    Picture5 = new Panel(this, QStringLiteral("Picture5"));
    place(Picture5, 5625, 120, 3615, 4455);

    Label1 = makeLabel(Picture2, "Label1", QStringLiteral("Votre Choix"));
    underline(Label1);
    place(Label1, 120, 60, 2000, 240);
    Picture1 = new MethodBox(
        Picture2, {"Tous", "Pairs", "Impairs", "Zone", "Predefinis"},
        {QStringLiteral("Sans restriction"), QStringLiteral("Avec N numéros pairs"),
         QStringLiteral("Avec N numéros impairs"), QStringLiteral("Compris dans une zone définie"),
         QStringLiteral("Avec des numéros pré-définis")},
        3375);
    Picture1->move(twips(120), twips(330));
    connect(Picture1, &MethodBox::chosen, this, &AleaOrdi::Mode_Click);
    connect(Picture1, &MethodBox::pointerMoved, this, &AleaOrdi::Mode_MouseMove);

    Label7 = makeLabel(Picture2, "Label7", QStringLiteral("Description des fonctions"));
    underline(Label7);
    place(Label7, 120, 2760, 3375, 225);
    Label3 = makeLabel(Picture2, "Label3");
    Label3->setFont(helpFont());
    place(Label3, 60, 3045, 3495, 240);
    Label3->hide();
    Label4 = makeLabel(Picture2, "Label4");
    Label4->setFont(helpFont());
    place(Label4, 60, 3285, 3495, 240);
    Label4->hide();

    Annuler = new QPushButton(QStringLiteral("Annuler l'opération"), Picture5);
    Annuler->setObjectName(QStringLiteral("Annuler"));
    place(Annuler, 120, 120, 1620, 390);
    connect(Annuler, &QPushButton::clicked, this, &AleaOrdi::Annuler_Click);
    Generer = new QPushButton(QStringLiteral("Générér"), Picture5);
    Generer->setObjectName(QStringLiteral("Generer"));
    place(Generer, 1875, 120, 1620, 390);
    connect(Generer, &QPushButton::clicked, this, &AleaOrdi::Generer_Click);

    Label15 = makeLabel(Picture5, "Label15", QStringLiteral("Numéros générés"));
    place(Label15, 120, 600, 2025, 225);
    Label14 = makeLabel(Picture5, "Label14");
    resultLook(Label14, resultFont());
    place(Label14, 120, 825, 2025, 360);
    Label6 = makeLabel(Picture5, "Label6", QStringLiteral("Numéro Chance"));
    place(Label6, 2190, 600, 1365, 225);
    Label8 = makeLabel(Picture5, "Label8");
    resultLook(Label8, resultFont());
    place(Label8, 2235, 825, 1260, 360);

    // The favourites picker, the count panel and the zone panel share the lower part.
    Toolbar1 = new NumberPicker(49, true, TileSet::Standard, Picture5);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->move(twips(60), twips(1500));
    Toolbar1->hide();
    m_cycle = new SelectionCycle(*Toolbar1, m_slots, Refusal::BeforeImage);
    connect(m_cycle, &SelectionCycle::selectionChanged, this, &AleaOrdi::showSlots);
    connect(m_cycle, &SelectionCycle::aboutRequested, this,
            [this] { Propos::showModeless(m_mainWindow); });
    for (int i = 0; i < 5; ++i) {
        Label5[i] = makeLabel(Picture5, QStringLiteral("Label5(%1)").arg(i));
        place(Label5[i], 120 + i * 600, 3900, 555, 240);
        Label5[i]->hide();
    }

    Picture3 = new QFrame(Picture5);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    setBackground(Picture3, green);
    place(Picture3, 300, 1500, 3015, 1125);
    Picture3->hide();
    Label2 = makeLabel(Picture3, "Label2", QStringLiteral("Nombre de numéros pairs"));
    setTextColour(Label2, Qt::white);
    Label2->setAlignment(Qt::AlignCenter);
    place(Label2, 60, 120, 2895, 300);
    Text1 = new QLineEdit(Picture3);
    Text1->setObjectName(QStringLiteral("Text1"));
    place(Text1, 1020, 540, 975, 375);

    Picture4 = new QFrame(Picture5);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    setBackground(Picture4, green);
    place(Picture4, 300, 1500, 3015, 1500);
    Picture4->hide();
    const char* zoneNames[] = {"Groupe16", "Groupe32", "Groupe49"};
    const char* zoneCaptions[] = {"1 à 16", "16 à 32", "33 à 49"};
    for (int z = 0; z < 3; ++z) {
        QLabel* zone = makeLabel(Picture4, zoneNames[z], QString::fromUtf8(zoneCaptions[z]));
        zone->setFrameStyle(QFrame::Box | QFrame::Plain);
        zone->setAlignment(Qt::AlignCenter);
        setBackground(zone, startColour);
        place(zone, 600, 120 + z * 450, 1815, 360);
        zone->installEventFilter(this);
        m_zones[z] = zone;
    }

    Image6 = makeLabel(this, "Image6");
    Image6->setPixmap(QIcon(QStringLiteral(":/tavo.svg")).pixmap(QSize(64, 64)));
    Image6->setScaledContents(true);
    place(Image6, 4200, 2640, 960, 960);
    Quitter = new QPushButton(QStringLiteral("<<  &Retour "), this);
    Quitter->setObjectName(QStringLiteral("Quitter"));
    place(Quitter, 3855, 4125, 1650, 420);
    connect(Quitter, &QPushButton::clicked, this, &AleaOrdi::Quitter_Click);
}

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
            if (watched == m_zones[z] && mouse->button() == Qt::LeftButton &&
                m_zones[z]->rect().contains(mouse->position().toPoint()))
                Groupe_Click(z + 1);
        }
    }
    return QWidget::eventFilter(watched, event);
}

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
    default:
        break;
    }
}

void AleaOrdi::Mode_MouseMove(int i)
{
    Picture1->showLinesOf(i);
    Label3->setText(QString::fromUtf8(helps[i].first));
    Label3->show();
    Label4->setText(QString::fromUtf8(helps[i].second));
    Label4->show();
}

void AleaOrdi::Groupe_Click(int zone)
{
    for (int z = 0; z < 3; ++z)
        setBackground(m_zones[z], z + 1 == zone ? chosenColour : otherColour);
}

void AleaOrdi::showSlots()
{
    for (int i = 0; i < 5; ++i)
        Label5[i]->setText(m_slots.slotText(i));
}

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
    m_cycle->RazSelection();
    showSlots();
}

void AleaOrdi::Quitter_Click()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

} // namespace tavo
