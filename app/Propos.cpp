// The About window; see Propos.h.
#include "app/Propos.h"

#include "tavo_settings.h"
#include "widgets/controls.h"
#include "widgets/messages.h"
#include "widgets/nestedloops.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>
#include <QTimer>

namespace tavo {

namespace {

const QColor darkBlue(0, 0, 192);
const QColor red(255, 0, 0);

// The background picture: its left part is what the window shows.
constexpr int backgroundWidth = 1280;
constexpr int backgroundHeight = 600;

// A new pixmap has undefined content, so it is cleared before the picture is drawn, stretched to
// the full size. A path that cannot be loaded draws nothing and gives a fully transparent pixmap.
QPixmap renderSvg(const QString& path, const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return pixmap;
}

// A decorative script where one is installed, else an italic serif.
QFont titleFont()
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("URW Chancery L"), QStringLiteral("Z003"), QStringLiteral("serif")});
    font.setStyleHint(QFont::Serif);
    font.setPointSize(36);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

QCursor linkCursor()
{
    return QCursor(renderSvg(QStringLiteral(":/link-cursor.svg"), QSize(32, 32)), 10, 1);
}

} // namespace

// The values are matched to the fields by position and all have the same type, so two swapped
// lines would still compile and show the wrong text.
AboutDetails AboutDetails::fromSettings()
{
    return {
        QString::fromUtf8(settings::authorName),     QString::fromUtf8(settings::authorAddress1),
        QString::fromUtf8(settings::authorAddress2), QString::fromUtf8(settings::authorAddress3),
        QString::fromUtf8(settings::authorPhone),    QString::fromUtf8(settings::authorMail),
        QString::fromUtf8(settings::homePage),       QString::fromUtf8(settings::homePageName)};
}

// Building the window also hides the main window and starts the animation. From then on Ok_Click
// is the one way out: it sets m_okClicked, which closeEvent and reject both test, and it shows the
// main window again. The dialog has no parent, so its owner is whoever creates it.
Propos::Propos(QWidget* mainWindow, const AboutDetails& details)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_details(details)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("Propos"));
    setWindowTitle(QStringLiteral("A Propos"));
    setWindowIcon(QIcon(renderSvg(QStringLiteral(":/tavo.svg"), QSize(32, 32))));
    setFixedSize(twips(7875), twips(4485));
    createControls();

    // No owner to centre on: the screen of the main window, or the primary one.
    QScreen* screen = m_mainWindow ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());

    if (m_mainWindow)
        m_mainWindow->hide();

    const QPixmap strip = renderSvg(QStringLiteral(":/about-strip.svg"), QSize(232, 35));
    // The division drops any remainder: with 6 cells, 232 / 6 gives 38 and the last 4 columns stay
    // unused. Timer1_Timer asks for cells 0 to 5, so cellCount must not fall below 6.
    const int cellWidth = strip.width() / cellCount;
    for (int cell = 0; cell < cellCount; ++cell)
        m_cells[cell] = strip.copy(cell * cellWidth, 0, cellWidth, strip.height());
    showCell(0);
    m_frame = 1;

    Label2->setText(QStringLiteral(" Versión   ") + QString::number(settings::versionMajor) + '.' +
                    QString::number(settings::versionMinor) + '.' +
                    QString::number(settings::versionPatch));

    Timer1->start();
}

void Propos::createControls()
{
    const QCursor pointer = linkCursor();

    Picture1 = label(this, "Picture1", QString(), 120, 120, 615, 615);
    Picture1->setScaledContents(true);

    Label12 = label(this, "Label12", "Jeu du Tavo", 840, 0, 6150, 960);
    Label12->setFont(titleFont());
    setColours(Label12, red);

    Image6 = label(this, "Image6", QString(), 7080, 420, 615, 615);
    Image6->setPixmap(renderSvg(QStringLiteral(":/tavo.svg"), QSize(twips(615), twips(615))));

    Label2 = colouredLabel(this, "Label2", QString(), red, 6075, 60, 1710, 300, 9.75, true);
    QFont version = Label2->font();
    version.setItalic(true);
    Label2->setFont(version);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    Image4 = label(this, "Image4", QString(), 180, 1200, 1815, 1815);
    Image4->setPixmap(
        renderSvg(QStringLiteral(":/about-decoration.svg"), QSize(twips(1815), twips(1815))));
    Image4->setToolTip(QStringLiteral("Bonne chance !"));

    Label10 = label(this, "Label10", "Ecrit et mis au point par", 2250, 1140, 2400, 270);
    Label10->setFont(pointFont(9.75));
    Label10->adjustSize();

    Label13 = label(this, "Label13", m_details.authorName);
    Label13->setFont(pointFont(9.75));
    // The name starts 6 pixels after the caption and ends at twips(7785), whatever the caption's
    // font makes of its width. If the caption ends at 300 and the limit is 519, x is 306 and the
    // width 213. The caption must therefore have been adjusted first.
    Label13->setGeometry(Label10->geometry().right() + 6, Label10->y(),
                         twips(7785) - 6 - Label10->geometry().right(), Label10->height());

    // The small pictures sit left of the contact lines they stand for.
    const QSize pictureSize(32, 32);
    Image5 = label(this, "Image5", QString(), 2250, 1500, 480, 480);
    Image5->setPixmap(renderSvg(QStringLiteral(":/contact/address.svg"), pictureSize));
    Image3 = label(this, "Image3", QString(), 2250, 2280, 480, 480);
    Image3->setPixmap(renderSvg(QStringLiteral(":/contact/phone.svg"), pictureSize));
    Image2 = label(this, "Image2", QString(), 2250, 2820, 480, 480);
    Image2->setPixmap(renderSvg(QStringLiteral(":/contact/mail.svg"), pictureSize));
    Image1 = label(this, "Image1", QString(), 2250, 3360, 480, 480);
    Image1->setPixmap(renderSvg(QStringLiteral(":/contact/home-page.svg"), pictureSize));

    Label5 = colouredLabel(this, "Label5", m_details.address1, darkBlue, 2850, 1470, 4800, 240);
    Label6 = colouredLabel(this, "Label6", m_details.address2, darkBlue, 2850, 1710, 4800, 240);
    Label7 = colouredLabel(this, "Label7", m_details.address3, darkBlue, 2850, 1950, 4800, 240);
    Label3 = colouredLabel(this, "Label3", m_details.phone, darkBlue, 2850, 2385, 4800, 240);
    Label1 = colouredLabel(this, "Label1", "Envoyer un courriel", darkBlue, 2850, 2925, 4800, 240);
    Label4 = colouredLabel(this, "Label4", m_details.homePageName, darkBlue, 2850, 3465, 4800, 240);

    underline(Label1);
    Label1->setToolTip(QStringLiteral("Envoyer un courriel à l'auteur"));
    underline(Label4);
    Label4->setToolTip(QStringLiteral("Cliquez sur ici pour lancer votre navigateur"));
    // The pointer and the clicks cover the text only, not the blank beyond it.
    for (QLabel* link : {Label3, Label1, Label4}) {
        link->adjustSize();
        link->setCursor(pointer);
    }
    // A QLabel has no clicked signal, so the dialog watches the two links and turns their mouse
    // releases into clicks in eventFilter.
    Label1->installEventFilter(this);
    Label4->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &Propos::Timer1_Timer);

    Ok = button(this, "Ok", "&Ok", 6375, 3930, 1320, 420);
    Ok->setFont(boldFont(9.75));
    Ok->setDefault(true);
    connect(Ok, &QPushButton::clicked, this, &Propos::Ok_Click);
}

void Propos::showModal(QWidget* mainWindow)
{
    // Opened from a working window's picker too: a command chosen meanwhile closes it first.
    NestedLoop loop(mainWindow);
    // Declared after the loop object and so destroyed before it. It lives on the stack, which is
    // why WA_DeleteOnClose is set in showModeless and not here.
    Propos window(mainWindow);
    // It closes through Ok alone, which also gives the main window back.
    loop.exec(window, [&window] { window.Ok->click(); });
}

Propos* Propos::showModeless(QWidget* mainWindow)
{
    auto* window = new Propos(mainWindow);
    // The window deletes itself some time after Ok, so the caller must not delete it or keep the
    // returned pointer beyond that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void Propos::showCell(int cell)
{
    m_shownCell = cell;
    Picture1->setPixmap(m_cells[cell]);
}

void Propos::Timer1_Timer()
{
    // The frame moves on before it is shown. Starting from 1, the first tick shows cell 2, then
    // come 3, 4 and 5; 6 wraps to 0 and 1 follows. At 50 ms a tick, a full round of six cells
    // takes 300 ms.
    ++m_frame;
    if (m_frame == 6)
        m_frame = 0;
    showCell(m_frame);
}

void Propos::Label1_Click()
{
    // A missing address is passed on as an empty target. The bare prefix "mailto:" would not be
    // empty and would hide that nothing is configured.
    openLink(
        this, m_details.mail.isEmpty() ? QString() : QStringLiteral("mailto:") + m_details.mail,
        QStringLiteral("Aucune adresse de courriel n'est configurée pour cette installation."));
}

void Propos::Label4_Click()
{
    openLink(this, m_details.homePage,
             QStringLiteral("Aucune page d'accueil n'est configurée pour cette installation."));
}

void Propos::Ok_Click()
{
    // Set before close(), since closeEvent would otherwise refuse. The result also comes first,
    // because hiding the dialog ends a modal run, which then returns it. Members may still be read
    // after close(): even with WA_DeleteOnClose the deletion waits for the event loop.
    m_okClicked = true;
    setResult(Accepted);
    close();
    // A hidden window keeps its state: a maximised main window comes back maximised.
    if (m_mainWindow)
        m_mainWindow->show();
}

void Propos::reject()
{
    // The Escape key arrives here and is ignored until Ok has been clicked; otherwise the dialog
    // would vanish and leave the main window hidden.
    if (m_okClicked)
        QDialog::reject();
}

void Propos::closeEvent(QCloseEvent* event)
{
    // Accepting hides the window, which also ends a modal run.
    if (m_okClicked)
        event->accept();
    else
        event->ignore();
}

void Propos::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The gradient spans the full 1280 pixels and not the window's width, so the window never
    // reaches the dark end. A quarter of the way, at x = 320, red has gone from 248 to 198.
    QLinearGradient gradient(0, 0, backgroundWidth, 0);
    gradient.setColorAt(0, QColor(248, 250, 255));
    gradient.setColorAt(1, QColor(48, 96, 208));
    painter.fillRect(QRect(0, 0, backgroundWidth, backgroundHeight), gradient);
}

bool Propos::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == Label1 || watched == Label4) && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* label = static_cast<QLabel*>(watched);
        // A press dragged off the link before its release is no click.
        if (mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            if (label == Label1)
                Label1_Click();
            else
                Label4_Click();
        }
    }
    // The base class result is returned after a click too, so the label still receives its own
    // mouse event.
    return QDialog::eventFilter(watched, event);
}

} // namespace tavo
