// The entry window; see TirSais.h.
#include "history/TirSais.h"

#include "app/MDITavo.h"
#include "app/Propos.h"
#include "core/textforms.h"
#include "history/drawentry.h"
#include "history/windowparts.h"
#include "widgets/background.h"
#include "widgets/NumberPicker.h"
#include "widgets/twips.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>

namespace tavo {

namespace {

const QColor nameColour{255, 255, 0};
const QColor valueColour{0, 255, 255};

// The day cells of the calendar, whose selected cell shows the chosen day.
QWidget* calendarDays(QCalendarWidget* calendar)
{
    QWidget* view = calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    return view ? view : calendar;
}

} // namespace

TirSais::TirSais(MDITavo& main)
    : m_main(main)
    , m_numbers(5, 5, entryEmptyMarker)
    , m_chance(1, 1, entryEmptyMarker)
{
    setWindowTitle(QStringLiteral("Saisie d'un Tirage"));
    setFixedSize(twips(10875), twips(5460));
    createControls();

    m_numberCycle = new SelectionCycle(*Toolbar1, m_numbers, Refusal::AfterImage);
    connect(m_numberCycle, &SelectionCycle::selectionChanged, this, &TirSais::showSlots);
    connect(m_numberCycle, &SelectionCycle::aboutRequested, this,
            [this] { Propos::showModal(&m_main); });
    // One chance number at most: a click on another chance button while one is picked is refused
    // before its image changes, and so changes nothing.
    m_chanceCycle = new SelectionCycle(*Toolbar2, m_chance, Refusal::BeforeImage);
    connect(m_chanceCycle, &SelectionCycle::selectionChanged, this, &TirSais::showSlots);

    connect(Calendar1, &QCalendarWidget::clicked, this, &TirSais::Calendar1_Click);
    connect(Calendar1, &QCalendarWidget::activated, this, &TirSais::Calendar1_Click);
    connect(MiseJour, &QPushButton::clicked, this, &TirSais::MiseJour_Click);
    connect(EffaceNumeros, &QPushButton::clicked, this, &TirSais::RazSelection);
    connect(Quitter, &QPushButton::clicked, this, [this] { closeWorkingWindow(this); });

    // The calendar shows today's month with no day chosen: its selected cell looks like the
    // others until the user clicks a day.
    QWidget* days = calendarDays(Calendar1);
    m_calendarPalette = days->palette();
    QPalette unchosen = m_calendarPalette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        unchosen.setColor(group, QPalette::Highlight, unchosen.color(group, QPalette::Base));
        unchosen.setColor(group, QPalette::HighlightedText, unchosen.color(group, QPalette::Text));
    }
    days->setPalette(unchosen);
    ControlToutFait();
}

void TirSais::createControls()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(8, 8, 330, 348);
    fillWith(Panel1, Qt::black);

    const auto step = [this](const char* name, const QString& digit, int y) {
        return makeLabel(Panel1, name, digit, stepDigitColour, QRect(10, y, 18, 22), 12, true);
    };
    const auto text = [this](const char* name, const QString& caption, int y) {
        return makeLabel(Panel1, name, caption, stepTextColour, QRect(32, y + 2, 290, 20));
    };
    Label1 = step("Label1", "1", 8);
    Label2 = text("Label2", "Sélectionnez les 5 numéros", 8);
    Label4 = step("Label4", "2", 34);
    Label3 = text("Label3", "puis le numéro de la chance", 34);
    Label13 = text("Label13", "(entre 1 et 10)", 52);
    Label5 = step("Label5", "3", 78);
    Label6 = text("Label6", "... et la date du tirage", 78);
    Label8 = step("Label8", "4", 104);
    Label7 = text("Label7", "Cliquez ensuite sur Mise à Jour", 104);

    Label9 =
        makeLabel(Panel1, "Label9", "Numéros", nameColour, QRect(10, 140, 200, 20), 9.75, true);
    Label10 = makeLabel(Panel1, "Label10", "Numéro de la chance", nameColour,
                        QRect(10, 196, 160, 20), 9.75, true);
    Label11 =
        makeLabel(Panel1, "Label11", "Date", nameColour, QRect(180, 196, 140, 20), 9.75, true);
    for (int i = 0; i < 6; ++i) {
        const QRect place = i < 5 ? QRect(10 + i * 44, 162, 40, 24) : QRect(10, 218, 40, 24);
        Label12[i] = makeLabel(Panel1, "", entryEmptyMarker, valueColour, place, 12, true);
        Label12[i]->setObjectName(QStringLiteral("Label12(%1)").arg(i));
        Label12[i]->setAlignment(Qt::AlignCenter);
    }
    Label19 = makeLabel(Panel1, "Label19", entryEmptyMarker, valueColour, QRect(180, 218, 140, 24),
                        12, true);

    const auto button = [this](const char* name, const QString& caption, const QRect& place) {
        auto* pushButton = new QPushButton(caption, Panel1);
        pushButton->setObjectName(name);
        pushButton->setGeometry(place);
        return pushButton;
    };
    MiseJour = button("MiseJour", "&Mise à Jour", QRect(10, 262, 150, 30));
    EffaceNumeros = button("EffaceNumeros", "&Effacer ces numéros", QRect(170, 262, 150, 30));
    Quitter = button("Quitter", "<<  &Retour", QRect(10, 306, 150, 30));

    Label15 = makeLabel(this, "Label15", "Numéros de 1 à 5", Qt::white, QRect(350, 8, 233, 20));
    Toolbar1 = new NumberPicker(49, true, TileSet::Standard, this);
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->move(350, 30);
    Label14 = makeLabel(this, "Label14", "Numéro de la chance", Qt::white, QRect(585, 8, 140, 20));
    Toolbar2 = new NumberPicker(10, false, TileSet::Standard, this);
    Toolbar2->setObjectName("Toolbar2");
    Toolbar2->move(589, 30);

    Calendar1 = new QCalendarWidget(this);
    Calendar1->setObjectName("Calendar1");
    Calendar1->setGeometry(350, 150, 367, 206);
}

void TirSais::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter, *this);
}

void TirSais::ControlToutFait()
{
    QStringList texts;
    for (const QLabel* label : Label12)
        texts.append(label->text());
    texts.append(Label19->text());
    MiseJour->setEnabled(entryComplete(texts));
}

// After a click on either picker: the labels show the slots, then the save is re-evaluated.
void TirSais::showSlots()
{
    for (int i = 0; i < 5; ++i)
        Label12[i]->setText(m_numbers.slotText(i));
    Label12[5]->setText(m_chance.slotText(0));
    ControlToutFait();
}

void TirSais::RazSelection()
{
    m_numberCycle->RazSelection();
    m_chanceCycle->RazSelection();
    m_date = QDate();
    Label19->setText(entryEmptyMarker);
    showSlots();
}

void TirSais::Calendar1_Click(const QDate& date)
{
    calendarDays(Calendar1)->setPalette(m_calendarPalette);
    m_date = date;
    Label19->setText(plainText(date));
    ControlToutFait();
}

void TirSais::MiseJour_Click()
{
    if (!MiseJour->isEnabled() || !m_date.isValid())
        return;
    QStringList numbers;
    for (int i = 0; i < 5; ++i)
        numbers.append(Label12[i]->text());
    try {
        saveEntry(*m_main.module().BaseDonnees, entryDraw(numbers, Label12[5]->text(), m_date));
    } catch (const Error& error) {
        // Nothing was stored: the entry stays on screen to be saved again.
        showNotice(this, entryFailureNotice(error));
        return;
    }
    RazSelection();
}

} // namespace tavo
