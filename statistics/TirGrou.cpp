// The group search window; see TirGrou.h.
#include "statistics/TirGrou.h"

#include "app/MDITavo.h"
#include "app/Propos.h"
#include "core/errors.h"
#include "core/textforms.h"
#include "statistics/groupsearch.h"
#include "statistics/pickerparts.h"
#include "widgets/controls.h"
#include "widgets/messages.h"
#include "widgets/NumberPicker.h"
#include "widgets/twips.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace tavo {

namespace {

// Searches the stored draws for those that hold a picked group of up to five numbers, and works
// out their count, their rate and, on request, their dates. Picks are copied into hidden labels,
// which the search turns into a selection text. ListerDates in the shared module decides whether
// dates are asked for and the result panel is opened. Each listed date carries its QDate, so that
// a press on it can read that draw back from the database and show its numbers under the list.
const QColor panelGreen(0, 128, 0);

} // namespace

TirGrou::TirGrou(MDITavo& main)
    : m_main(main)
{
    setWindowTitle(QStringLiteral("Sorties d'un groupe de numéros"));
    setFixedSize(twips(8400), twips(6000));
    // Has to run before the next line because it makes Label9. The draw total is written there
    // once, and Recherche_Click later reads it back for the rate.
    createControls();
    Label9->setText(plainText(m_main.module().NbTirages));
}

void TirGrou::createControls()
{
    Picture1 =
        stepsPanel(this, 8160, 1200, 360, 5000, QStringLiteral("Sélectionnez les numéros (5 maxi)"),
                   QStringLiteral("... et cliquez sur Recherche"), Label1, Label2, Label4, Label7);
    Label14 = label(Picture1, "Label14",
                    QStringLiteral("Nota.-   Les sorties groupées de jusqu'à 5 numéros, ne "
                                   "tiennent pas compte du numéro de la chance"),
                    120, 680, 7900, 480);
    Label14->setWordWrap(true);
    setColours(Label14, Qt::white);

    Toolbar1 = selectionPicker(this, 1440, m_selection, m_cycle);
    connect(m_cycle, &SelectionCycle::selectionChanged, this, &TirGrou::Toolbar1_ButtonClick);
    // Modal here, so this window waits until About is closed, unlike the affine numbers window,
    // which stays usable.
    connect(m_cycle, &SelectionCycle::aboutRequested, this, [this] { Propos::showModal(&m_main); });

    Recherche = button(this, "Recherche", QStringLiteral("&Recherche"), 120, 3300, 3495, 420);
    Efface = button(this, "Efface", QStringLiteral("&Efface la sélection"), 120, 3840, 3495, 420);
    Quitter = button(this, "Quitter", QStringLiteral("<<  &Retour"), 120, 5400, 1800, 420);
    connect(Recherche, &QPushButton::clicked, this, &TirGrou::Recherche_Click);
    connect(Efface, &QPushButton::clicked, this, &TirGrou::Efface_Click);
    connect(Quitter, &QPushButton::clicked, this, &TirGrou::Quitter_Click);

    Picture2 = panel(this, "Picture2", panelGreen, Qt::white);
    place(Picture2, 3840, 1440, 4440, 4380);
    Label5 = label(Picture2, "Label5", QStringLiteral("Dates des Tirages"), 120, 90, 2400, 300);
    QFont underlined = boldFont();
    underlined.setUnderline(true);
    Label5->setFont(underlined);
    Liste = new QListWidget(Picture2);
    Liste->setObjectName("Liste");
    place(Liste, 120, 420, 2400, 3000);
    Label6 = label(Picture2, "Label6", QStringLiteral("NbTirages "), 2700, 420, 1560, 300);
    Label9 = valueLabel(Picture2, "Label9");
    place(Label9, 2700, 720, 1380, 330);
    Label10 = label(Picture2, "Label10", QStringLiteral("Réussites"), 2700, 1200, 1560, 300);
    Label8 = valueLabel(Picture2, "Label8");
    place(Label8, 2700, 1500, 1380, 330);
    Label12 = valueLabel(Picture2, "Label12");
    place(Label12, 2700, 1980, 1080, 330);
    Label11 = label(Picture2, "Label11", QStringLiteral("%"), 3840, 1980, 300, 330);
    Label13 = label(Picture2, "Label13", QString(), 120, 3600, 4200, 330);
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setFont(boldFont());
    Picture2->hide();
    // Any press in the list counts, also one on the blank area below the dates.
    Liste->viewport()->installEventFilter(this);

    // Slots start at "0", which the search counts as not filled.
    unseenSlots(this, Label3, "Label3", QStringLiteral("0"), 6300);
}

void TirGrou::Toolbar1_ButtonClick(int)
{
    // A pick writes its number; a release leaves the empty text where the number was.
    for (int i = 0; i < int(Label3.size()); ++i) {
        // An empty slot whose label still reads "17" is cleared, while one at its starting "0"
        // keeps it.
        if (!m_selection.isEmptySlot(i))
            Label3[i]->setText(m_selection.slotText(i));
        else if (leadingValue(Label3[i]->text()) != 0)
            Label3[i]->setText(QString());
    }
}

void TirGrou::Recherche_Click()
{
    if (m_selection.NbSelection() < 1) {
        MsgBox(this, QStringLiteral("Au moins un numéro"), QMessageBox::Information);
        return;
    }
    QStringList slotTexts;
    qint16 filled = 0;
    // Every slot goes into the text list, but filled counts only those with a number: 7, 12, 0, 0,
    // 0 gives 2.
    for (QLabel* slot : Label3) {
        slotTexts << slot->text();
        if (leadingValue(slot->text()) != 0)
            ++filled;
    }
    const QString selection = selectionText(slotTexts);
    // The earlier count and dates go before the search runs, so a failed search cannot leave them
    // beside the new selection.
    Label8->clear();
    Liste->clear();

    Module1& module = m_main.module();
    GroupSearchResult result;
    try {
        // ListerDates has to be exactly 1 for dates to be asked for, and the same test below
        // guards listing them.
        result =
            ChercheSortieGroupe(*module.BaseDonnees, selection, filled, module.ListerDates == 1);
    } catch (const Error& error) {
        MsgBox(this, error.message(), QMessageBox::Critical);
        return;
    }

    if (result.found != 0) {
        if (module.ListerDates == 1) {
            Picture2->show();
            // Items built apart and then added: thousands of dates list at once.
            for (const QDate& date : result.dates) {
                auto* item = new QListWidgetItem(longDate(date));
                // The date itself is kept beside its long text, since Liste_MouseDown looks the
                // draw up by this value and not by parsing the words.
                item->setData(Qt::UserRole, date);
                Liste->addItem(item);
            }
        }
        Label8->setText(plainText(result.found));
        // The rate takes its figures from the label texts, so Label8 has to be written first.
        Label12->setText(groupRateText(leadingValue(Label8->text()), leadingValue(Label9->text()),
                                       result.drawsSearched));
        return;
    }
    Picture2->hide();
    MsgBox(this, QStringLiteral("Pas de sorties groupées des numéros sélectionnés\n\r"),
           QMessageBox::Information);
}

bool TirGrou::eventFilter(QObject* watched, QEvent* event)
{
    // The filter runs before the list handles the press, so currentItem() is still the earlier one
    // and the pressed item has to be looked up by position.
    if (watched == Liste->viewport() && event->type() == QEvent::MouseButtonPress) {
        // A press on a date makes it the current item; elsewhere the current item stays.
        QListWidgetItem* pressed =
            Liste->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        Liste_MouseDown(pressed ? pressed : Liste->currentItem());
    }
    // Passing the event on lets the list make its own selection.
    return QWidget::eventFilter(watched, event);
}

void TirGrou::Liste_MouseDown(QListWidgetItem* item)
{
    // Null when the press hit blank space and no item is current.
    if (!item)
        return;
    try {
        const QString numbers =
            drawNumbersText(*m_main.module().BaseDonnees, item->data(Qt::UserRole).toDate());
        // A draw deleted since the search leaves the last shown numbers.
        if (!numbers.isEmpty())
            Label13->setText(numbers);
    } catch (const Error& error) {
        MsgBox(this, error.message(), QMessageBox::Critical);
    }
}

void TirGrou::Efface_Click()
{
    m_cycle->RazSelection();
    for (QLabel* slot : Label3)
        slot->setText(QString());
    Liste->clear();
    Picture2->hide();
}

void TirGrou::Quitter_Click()
{
    // Turned off before the window closes, so that the request for dates does not outlast it;
    // nothing here touches a member after the close.
    m_main.module().ListerDates = 0;
    closeWorkingWindow(this);
}

} // namespace tavo
