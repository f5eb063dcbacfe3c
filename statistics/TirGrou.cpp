// The group search window; see TirGrou.h.
#include "statistics/TirGrou.h"

#include "app/MDITavo.h"
#include "app/Propos.h"
#include "core/errors.h"
#include "core/textforms.h"
#include "statistics/groupsearch.h"
#include "widgets/controls.h"
#include "widgets/messages.h"
#include "widgets/NumberPicker.h"
#include "widgets/twips.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>

namespace tavo {

namespace {

const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor green(0, 255, 0);
const QColor panelGreen(0, 128, 0);
const QColor white(255, 255, 255);

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* created = new QLabel(text, parent);
    created->setObjectName(name);
    return created;
}

QLabel* valueLabel(QWidget* parent, const char* name)
{
    QLabel* created = label(parent, name, QString());
    created->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    created->setAlignment(Qt::AlignCenter);
    setColours(created, black, white);
    return created;
}

QFont boldFont()
{
    QFont font;
    font.setBold(true);
    return font;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* created = new QPushButton(caption, parent);
    created->setObjectName(name);
    return created;
}

} // namespace

TirGrou::TirGrou(MDITavo& main)
    : m_main(main)
{
    setWindowTitle(QStringLiteral("Sorties d'un groupe de numéros"));
    setFixedSize(twips(8400), twips(6000));
    createControls();
    Label9->setText(plainText(m_main.module().NbTirages));
}

void TirGrou::createControls()
{
    Picture1 = new QFrame(this);
    Picture1->setObjectName("Picture1");
    setColours(Picture1, white, black);
    place(Picture1, 120, 120, 8160, 1200);
    Label1 = label(Picture1, "Label1", "1");
    Label4 = label(Picture1, "Label4", "2");
    for (QLabel* digit : {Label1, Label4}) {
        digit->setFont(boldFont());
        setColours(digit, red);
    }
    Label2 = label(Picture1, "Label2", QStringLiteral("Sélectionnez les numéros (5 maxi)"));
    Label7 = label(Picture1, "Label7", QStringLiteral("... et cliquez sur Recherche"));
    for (QLabel* step : {Label2, Label7})
        setColours(step, green);
    Label14 = label(Picture1, "Label14",
                    QStringLiteral("Nota.-   Les sorties groupées de jusqu'à 5 numéros, ne "
                                   "tiennent pas compte du numéro de la chance"));
    Label14->setWordWrap(true);
    setColours(Label14, white);
    place(Label1, 120, 60, 240, 300);
    place(Label2, 420, 60, 5000, 300);
    place(Label4, 120, 360, 240, 300);
    place(Label7, 420, 360, 5000, 300);
    place(Label14, 120, 680, 7900, 480);

    Toolbar1 = new NumberPicker(49, true, TileSet::Standard, this);
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->move(twips(120), twips(1440));
    m_cycle = new SelectionCycle(*Toolbar1, m_selection, Refusal::BeforeImage);
    connect(m_cycle, &SelectionCycle::selectionChanged, this, &TirGrou::Toolbar1_ButtonClick);
    connect(m_cycle, &SelectionCycle::aboutRequested, this, [this] { Propos::showModal(&m_main); });

    Recherche = button(this, "Recherche", QStringLiteral("&Recherche"));
    Efface = button(this, "Efface", QStringLiteral("&Efface la sélection"));
    Quitter = button(this, "Quitter", QStringLiteral("<<  &Retour"));
    place(Recherche, 120, 3300, 3495, 420);
    place(Efface, 120, 3840, 3495, 420);
    place(Quitter, 120, 5400, 1800, 420);
    connect(Recherche, &QPushButton::clicked, this, &TirGrou::Recherche_Click);
    connect(Efface, &QPushButton::clicked, this, &TirGrou::Efface_Click);
    connect(Quitter, &QPushButton::clicked, this, &TirGrou::Quitter_Click);

    Picture2 = new QFrame(this);
    Picture2->setObjectName("Picture2");
    setColours(Picture2, white, panelGreen);
    place(Picture2, 3840, 1440, 4440, 4380);
    Label5 = label(Picture2, "Label5", QStringLiteral("Dates des Tirages"));
    QFont underlined = boldFont();
    underlined.setUnderline(true);
    Label5->setFont(underlined);
    Liste = new QListWidget(Picture2);
    Liste->setObjectName("Liste");
    Label6 = label(Picture2, "Label6", QStringLiteral("NbTirages "));
    Label9 = valueLabel(Picture2, "Label9");
    Label10 = label(Picture2, "Label10", QStringLiteral("Réussites"));
    Label8 = valueLabel(Picture2, "Label8");
    Label12 = valueLabel(Picture2, "Label12");
    Label11 = label(Picture2, "Label11", QStringLiteral("%"));
    Label13 = label(Picture2, "Label13", QString());
    Label13->setAlignment(Qt::AlignCenter);
    Label13->setFont(boldFont());
    place(Label5, 120, 90, 2400, 300);
    place(Liste, 120, 420, 2400, 3000);
    place(Label6, 2700, 420, 1560, 300);
    place(Label9, 2700, 720, 1380, 330);
    place(Label10, 2700, 1200, 1560, 300);
    place(Label8, 2700, 1500, 1380, 330);
    place(Label12, 2700, 1980, 1080, 330);
    place(Label11, 3840, 1980, 300, 330);
    place(Label13, 120, 3600, 4200, 330);
    Picture2->hide();
    // Any press in the list counts, also one on the blank area below the dates.
    Liste->viewport()->installEventFilter(this);

    // The slots lie out of sight: the picks show on the buttons only.
    QWidget* unseen = unseenSlotHolder(this);
    for (int i = 0; i < int(Label3.size()); ++i) {
        Label3[i] = new QLabel(QStringLiteral("0"), unseen);
        Label3[i]->setObjectName(QStringLiteral("Label3(%1)").arg(i));
        place(Label3[i], 120 + i * 600, 6300, 500, 300);
    }
}

void TirGrou::Toolbar1_ButtonClick(int)
{
    // A pick writes its number; a release leaves the empty text where the number was.
    for (int i = 0; i < int(Label3.size()); ++i) {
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
    for (QLabel* slot : Label3) {
        slotTexts << slot->text();
        if (leadingValue(slot->text()) != 0)
            ++filled;
    }
    const QString selection = selectionText(slotTexts);
    Label8->clear();
    Liste->clear();

    Module1& module = m_main.module();
    GroupSearchResult result;
    try {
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
                item->setData(Qt::UserRole, date);
                Liste->addItem(item);
            }
        }
        Label8->setText(plainText(result.found));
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
    if (watched == Liste->viewport() && event->type() == QEvent::MouseButtonPress) {
        // A press on a date makes it the current item; elsewhere the current item stays.
        QListWidgetItem* pressed =
            Liste->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        Liste_MouseDown(pressed ? pressed : Liste->currentItem());
    }
    return QWidget::eventFilter(watched, event);
}

void TirGrou::Liste_MouseDown(QListWidgetItem* item)
{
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
    m_main.module().ListerDates = 0;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

} // namespace tavo
