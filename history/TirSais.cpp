// The entry window; see TirSais.h.
#include "history/TirSais.h"

#include "app/MDITavo.h"
#include "app/Propos.h"
#include "core/textforms.h"
#include "history/drawentry.h"
#include "history/windowparts.h"
#include "widgets/background.h"
#include "widgets/controls.h"
#include "widgets/NumberPicker.h"
#include "widgets/twips.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableView>

namespace tavo {

namespace {

// Collects a new draw and stores it once it is complete. Two SelectionCycle objects turn clicks on
// the pickers into slots of m_numbers and m_chance, which showSlots copies into Label12, while
// Calendar1_Click sets m_date and Label19. Each of these paths ends in ControlToutFait, which
// decides from the label texts whether MiseJour is enabled. The labels are thus part of the state:
// MiseJour_Click reads the numbers from them too, so a change of selection must reach them through
// showSlots.
const QColor nameColour{255, 255, 0};
const QColor valueColour{0, 255, 255};

// The day cells of the calendar, whose selected cell shows the chosen day.
QWidget* calendarDays(QCalendarWidget* calendar)
{
    // This is the object name Qt gives the table inside QCalendarWidget. It is not part of the
    // public interface, so the calendar itself stands in when the table is not found, and callers
    // need no null test.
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

    // Both cycles work on the window's own selections, which showSlots reads back after
    // selectionChanged. They need the pickers, so createControls has to run first.
    m_numberCycle = new SelectionCycle(*Toolbar1, m_numbers, Refusal::AfterImage);
    connect(m_numberCycle, &SelectionCycle::selectionChanged, this, &TirSais::showSlots);
    connect(m_numberCycle, &SelectionCycle::aboutRequested, this,
            [this] { Propos::showModal(&m_main); });
    // One chance number at most: a click on another chance button while one is picked is refused
    // before its image changes, and so changes nothing.
    m_chanceCycle = new SelectionCycle(*Toolbar2, m_chance, Refusal::BeforeImage);
    connect(m_chanceCycle, &SelectionCycle::selectionChanged, this, &TirSais::showSlots);

    // clicked comes from the mouse, activated from Enter or a double click. A double click can
    // therefore run the handler more than once for the same day, which is harmless because it only
    // sets the same values again.
    connect(Calendar1, &QCalendarWidget::clicked, this, &TirSais::Calendar1_Click);
    connect(Calendar1, &QCalendarWidget::activated, this, &TirSais::Calendar1_Click);
    connect(MiseJour, &QPushButton::clicked, this, &TirSais::MiseJour_Click);
    connect(EffaceNumeros, &QPushButton::clicked, this, &TirSais::RazSelection);
    connect(Quitter, &QPushButton::clicked, this, [this] { closeWorkingWindow(this); });

    // The calendar shows today's month with no day chosen: its selected cell looks like the
    // others until the user clicks a day.
    QWidget* days = calendarDays(Calendar1);
    // Kept before the change below, so that Calendar1_Click can bring back the normal highlight.
    m_calendarPalette = days->palette();
    QPalette unchosen = m_calendarPalette;
    // The highlight takes the colours of an ordinary cell of the same group. Both groups are set,
    // or the selected cell would show up as soon as the window gained or lost the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        unchosen.setColor(group, QPalette::Highlight, unchosen.color(group, QPalette::Base));
        unchosen.setColor(group, QPalette::HighlightedText, unchosen.color(group, QPalette::Text));
    }
    days->setPalette(unchosen);
    // The labels hold the empty marker at this point, so the save starts disabled.
    ControlToutFait();
}

void TirSais::createControls()
{
    Panel1 = filledArea(this, "Panel1", Qt::black, 120, 120, 4950, 5220);

    Label1 = stepDigit(Panel1, "Label1", "1", 150, 120);
    Label2 = stepText(Panel1, "Label2", "Sélectionnez les 5 numéros", 150, 120, 4350);
    Label4 = stepDigit(Panel1, "Label4", "2", 150, 510);
    Label3 = stepText(Panel1, "Label3", "puis le numéro de la chance", 150, 510, 4350);
    Label13 = stepText(Panel1, "Label13", "(entre 1 et 10)", 150, 780, 4350);
    Label5 = stepDigit(Panel1, "Label5", "3", 150, 1170);
    Label6 = stepText(Panel1, "Label6", "... et la date du tirage", 150, 1170, 4350);
    Label8 = stepDigit(Panel1, "Label8", "4", 150, 1560);
    Label7 = stepText(Panel1, "Label7", "Cliquez ensuite sur Mise à Jour", 150, 1560, 4350);

    Label9 =
        colouredLabel(Panel1, "Label9", "Numéros", nameColour, 150, 2100, 3000, 300, 9.75, true);
    Label10 = colouredLabel(Panel1, "Label10", "Numéro de la chance", nameColour, 150, 2940, 2400,
                            300, 9.75, true);
    Label11 =
        colouredLabel(Panel1, "Label11", "Date", nameColour, 2700, 2940, 2100, 300, 9.75, true);
    for (int i = 0; i < 6; ++i) {
        // The five numbers stand in one row, at 150, 810, 1470, 2130 and 2790. Index 5, the chance
        // number, goes back to the left edge on a lower row, under its own title.
        const int left = i < 5 ? 150 + i * 660 : 150;
        const int top = i < 5 ? 2430 : 3270;
        Label12[i] = colouredLabel(Panel1, QStringLiteral("Label12(%1)").arg(i), entryEmptyMarker,
                                   valueColour, left, top, 600, 360, 12, true);
        Label12[i]->setAlignment(Qt::AlignCenter);
    }
    Label19 = colouredLabel(Panel1, "Label19", entryEmptyMarker, valueColour, 2700, 3270, 2100, 360,
                            12, true);

    MiseJour = button(Panel1, "MiseJour", "&Mise à Jour", 150, 3930, 2250, 450);
    EffaceNumeros = button(Panel1, "EffaceNumeros", "&Effacer ces numéros", 2550, 3930, 2250, 450);
    Quitter = button(Panel1, "Quitter", "<<  &Retour", 150, 4590, 2250, 450);

    Label15 = colouredLabel(this, "Label15", "Numéros de 1 à 5", Qt::white, 5250, 120, 3495, 300);
    Toolbar1 = new NumberPicker(49, true, TileSet::Standard, this);
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->move(twips(5250), twips(450));
    Label14 =
        colouredLabel(this, "Label14", "Numéro de la chance", Qt::white, 8775, 120, 2100, 300);
    Toolbar2 = new NumberPicker(10, false, TileSet::Standard, this);
    Toolbar2->setObjectName("Toolbar2");
    Toolbar2->move(twips(8835), twips(450));

    Calendar1 = new QCalendarWidget(this);
    Calendar1->setObjectName("Calendar1");
    place(Calendar1, 5250, 2250, 5505, 3090);
}

void TirSais::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter, *this);
}

void TirSais::ControlToutFait()
{
    // Seven texts are tested: the five numbers, the chance number and the date. The selections and
    // m_date are not consulted, so callers must update the labels before calling this.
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
    // The chance selection has a single slot, shown in the sixth label.
    Label12[5]->setText(m_chance.slotText(0));
    ControlToutFait();
}

// Clears the date along with the numbers. showSlots knows nothing of the date, so m_date and
// Label19 are reset here, and before it: the ControlToutFait at its end then sees the whole entry
// empty.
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
    // From the first chosen day on, the selected cell is highlighted normally. m_date serves the
    // save and Label19 the completeness test, so the two are set together.
    calendarDays(Calendar1)->setPalette(m_calendarPalette);
    m_date = date;
    Label19->setText(plainText(date));
    ControlToutFait();
}

void TirSais::MiseJour_Click()
{
    // The button's state stands for the completeness of the labels. The date is tested on its own
    // because entryDraw receives m_date, not the text of Label19.
    if (!MiseJour->isEnabled() || !m_date.isValid())
        return;
    // The numbers are passed in the order of their slots, exactly as the labels show them.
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
    // Only a stored entry is cleared. This also disables the save, so a second click cannot store
    // the same draw again.
    RazSelection();
}

} // namespace tavo
