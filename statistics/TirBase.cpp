// The history view; see TirBase.h.
#include "statistics/TirBase.h"

#include "app/MDITavo.h"
#include "core/errors.h"
#include "core/textforms.h"
#include "statistics/ChartPicture.h"
#include "statistics/historyview.h"
#include "statistics/ratechart.h"
#include "widgets/background.h"
#include "widgets/controls.h"
#include "widgets/Grid.h"
#include "widgets/messages.h"
#include "widgets/twips.h"
#include "widgets/watchedhost.h"

#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace tavo {

namespace {

constexpr int clientWidth = 11280;
constexpr int clientHeight = 8820;
constexpr int heightChartClosed = 5300;
constexpr int heightChartOpen = 9300;

const QString rateListTitles = QStringLiteral(" Numéro | Sorties|   %  ");

// Sets a title above its list, over two lines when the list is narrower than the words.
void putAbove(QLabel* title, const QWidget* list)
{
    title->setWordWrap(true);
    title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    title->setGeometry(list->x(), list->y() - twips(480), list->width(), twips(465));
}

// The lists use a smaller type than the labels, so that the four fit across the window.
constexpr double listPointSize = 7.5;
constexpr int gap = 6; // pixels between two lists and at the window's edges

// A read-only list with a title row and a fixed first column. Each column is as wide as its title
// (blanks at its end aside) and as the widest of its sample texts; the list is as wide as its
// columns and, when it scrolls, its scroll bar.
Grid* grid(QWidget* parent, const char* name, const QString& format, int rows,
           const std::vector<QStringList>& samples, int left, int top, int height, bool scrolls)
{
    auto* g = new Grid(parent);
    g->setObjectName(name);
    const QFont font = pointFont(listPointSize);
    g->setFont(font);
    g->horizontalHeader()->setFont(font);
    g->verticalHeader()->setDefaultSectionSize(QFontMetrics(font).height() + 4);
    // A display only: no row is ever shown selected.
    g->setSelectionMode(QAbstractItemView::NoSelection);
    g->setFormatString(format);
    g->setRows(rows);
    g->setFixedCols(1);
    g->setClicksEnabled(false);
    g->setFocusPolicy(Qt::NoFocus);
    g->setTextElideMode(Qt::ElideNone);
    g->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);

    const QFontMetrics metrics(font);
    const QStringList titles = format.split(QLatin1Char('|'));
    int width = 2 * g->frameWidth();
    for (int c = 0; c < titles.size(); ++c) {
        QString title = titles.at(c);
        while (title.endsWith(QLatin1Char(' ')))
            title.chop(1);
        int column = metrics.horizontalAdvance(title) + 8;
        for (const QString& sample : samples.at(std::size_t(c)))
            column = std::max(column, metrics.horizontalAdvance(sample) + 8);
        g->setColumnWidth(c, column);
        width += column;
    }
    if (scrolls)
        width += g->verticalScrollBar()->sizeHint().width();
    g->setGeometry(left, twips(top), width, twips(height));
    return g;
}

// The widest texts of the columns of a rate list.
std::vector<QStringList> rateListSamples()
{
    return {{"49"}, {"32767"}, {"100,0", "88,8"}};
}

// The widest texts of the history list: the longest long date of a year, the numbers.
std::vector<QStringList> historySamples()
{
    QStringList dates;
    for (int month = 1; month <= 12; ++month)
        dates << longDate(QDate(2000, month, 28));
    return {dates, {"49"}, {"49"}, {"49"}, {"49"}, {"49"}, {"10"}};
}

void fill(Grid* grid, const std::vector<QStringList>& rows)
{
    grid->setRows(int(rows.size()) + 1);
    int r = 0;
    for (const QStringList& row : rows)
        grid->setRowTexts(++r, row);
}

} // namespace

TirBase::TirBase(MDITavo& main)
    : m_main(main)
    , m_module(main.module())
{
    setWindowTitle("Visualisation de la Base");
    setFixedWidth(twips(clientWidth));
    resize(twips(clientWidth), twips(clientHeight));

    const int top = 540;
    const int height = 3420;
    Liste1 = grid(this, "Liste1", rateListTitles, 50, rateListSamples(), gap, top, height, true);
    Liste2 = grid(this, "Liste2", rateListTitles, 50, rateListSamples(),
                  Liste1->geometry().right() + 1 + gap, top, height, true);
    Liste4 = grid(this, "Liste4", rateListTitles, 11, rateListSamples(),
                  Liste2->geometry().right() + 1 + gap, top, height, false);
    // Tall enough for its ten numbers without scrolling.
    Liste4->setFixedHeight(Liste4->horizontalHeader()->sizeHint().height() +
                           10 * Liste4->rowHeight(0) + 2 * Liste4->frameWidth());
    Liste3 = grid(this, "Liste3",
                  QStringLiteral("Date") + QString(24, QLatin1Char(' ')) +
                      QStringLiteral("|  1 |  2 |  3 |  4 |  5 | Chance"),
                  1, historySamples(), Liste4->geometry().right() + 1 + gap, top, height, true);

    Label1 = label(this, "Label1", "Numéros par ordre croissant");
    putAbove(Label1, Liste1);
    Label5 = label(this, "Label5", "Numéros taux de Reusite");
    putAbove(Label5, Liste2);
    Label2 = label(this, "Label2", "Numéro Chance");
    putAbove(Label2, Liste4);
    Label3 = label(this, "Label3");
    Label3->move(Liste3->x(), Liste3->y() - twips(300));
    Label3->adjustSize();

    Image6 = label(this, "Image6");
    const int icon = twips(615);
    Image6->setGeometry(Liste4->x() + (Liste4->width() - icon) / 2,
                        Liste4->geometry().bottom() + 1 + twips(240), icon, icon);
    Image6->setPixmap(QIcon(":/tavo.svg").pixmap(icon, icon));

    GraphiquePlus = button(this, "GraphiquePlus", "&Graphique  >>", 120, 4080, 2040, 375);
    GraphiqueMoins = button(this, "GraphiqueMoins", "<<  &Graphique", 120, 4080, 2040, 375);
    GraphiqueMoins->hide();
    Quitter =
        button(this, "Quitter", "<<  &Retour au menu", clientWidth - 120 - 2280, 4080, 2280, 375);

    Label4 = label(this, "Label4", QString(), 240, 4620, 8535, 300);
    Label4->setAlignment(Qt::AlignCenter);

    Picture1 = new ChartPicture(this);
    Picture1->setObjectName("Picture1");
    place(Picture1, 240, 5040, 8535, 3495);

    Picture2 = panel(this, "Picture2", QColor(0, 0, 255));
    place(Picture2, 240 + 8535 + 120, 5040, 1500, 3495);
    Picture2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Plus = button(Picture2, "Plus", "+", 375, 960, 750, 495);
    Moins = button(Picture2, "Moins", "-", 375, 2040, 750, 495);

    connect(Quitter, &QPushButton::clicked, this, &TirBase::Quitter_Click);
    connect(GraphiquePlus, &QPushButton::clicked, this, &TirBase::GraphiquePlus_Click);
    connect(GraphiqueMoins, &QPushButton::clicked, this, &TirBase::GraphiqueMoins_Click);
    connect(Plus, &QPushButton::clicked, this, &TirBase::Plus_Click);
    connect(Moins, &QPushButton::clicked, this, &TirBase::Moins_Click);
    connect(Picture1, &ChartPicture::pressed, this, &TirBase::Picture1_MouseDown);
}

QSize TirBase::sizeHint() const
{
    return {twips(clientWidth), twips(clientHeight)};
}

QSize TirBase::minimumSizeHint() const
{
    // The window's height follows its frame: the chart lies below what the closed height shows.
    return {twips(clientWidth), 0};
}

void TirBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBackground(painter, *this);
}

void TirBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    setOuterHeight(heightChartClosed);
    // The load lets events run: it starts once the window is on screen and known to the main
    // window, so that a command chosen meanwhile closes it like any working window.
    QMetaObject::invokeMethod(this, &TirBase::Form_Load, Qt::QueuedConnection);
}

void TirBase::setOuterHeight(int heightInTwips)
{
    if (QWidget* frame = parentWidget())
        frame->setFixedHeight(twips(heightInTwips));
    m_main.CentreFenetre(this);
}

void TirBase::Form_Load()
{
    // Another command may close and delete this window while the load lets events run: from
    // then on only locals are used.
    MDITavo& main = m_main;
    WatchedHost host(main, this);
    if (!host.windowOpen())
        return;
    main.Sablier();
    try {
        const HistoryView view = ChargeBase(m_module, host);
        Label3->setText(view.countText);
        Label3->adjustSize();
        fill(Liste3, view.history);
        fill(Liste1, view.byNumber);
        fill(Liste2, view.byRate);
        fill(Liste4, view.chanceList);
    } catch (const Cancelled&) {
        main.closeProgress();
        main.defaultPointer();
        return;
    } catch (const Error& error) {
        main.closeProgress();
        main.defaultPointer();
        const QPointer<TirBase> self(this);
        MsgBox(this, error.message(), QMessageBox::Critical);
        // Nothing can be shown: the window closes, as its return button would.
        if (self)
            Quitter_Click();
        return;
    }
    main.defaultPointer();
    m_loaded = true;
    emit loadFinished();
    if (m_chartAsked)
        GraphiquePlus_Click();
}

void TirBase::Quitter_Click()
{
    closeWorkingWindow(this);
}

void TirBase::GraphiquePlus_Click()
{
    // Until the load ends the number table is still counted and then sorted by rate: the chart
    // opens once it holds the final figures.
    if (!m_loaded) {
        m_chartAsked = true;
        return;
    }
    m_chartAsked = false;
    GraphiqueMoins->show();
    GraphiquePlus->hide();
    setOuterHeight(heightChartOpen);
    Echelle = echelleOuverture;
    Picture1->Cls();
    DessineGraphique();
}

void TirBase::GraphiqueMoins_Click()
{
    GraphiqueMoins->hide();
    GraphiquePlus->show();
    setOuterHeight(heightChartClosed);
}

void TirBase::Plus_Click()
{
    Echelle = echelleApresPlus(Echelle);
    Picture1->Cls();
    DessineGraphique();
}

void TirBase::Moins_Click()
{
    Echelle = echelleApresMoins(Echelle);
    Picture1->Cls();
    DessineGraphique();
}

void TirBase::DessineGraphique()
{
    HauteurUtile = hauteurUtile(Picture1->innerHeight());
    for (const ChartBar& bar : tavo::DessineGraphique(Echelle, HauteurUtile, m_module.StatNumeros))
        Picture1->fillBox(bar.rect, bar.rgb);
}

void TirBase::Picture1_MouseDown(float x, float y)
{
    Label4->setText(InfoGraphique(x, y, HauteurUtile, m_module.StatNumeros));
}

} // namespace tavo
