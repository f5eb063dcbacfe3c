#include "app/Propos.h"

#include "tavo_settings.h"
#include "widgets/controls.h"
#include "widgets/messages.h"
#include "widgets/nestedloops.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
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
#include <QUrl>

namespace tavo {

namespace {

const QColor darkBlue(0, 0, 192);
const QColor red(255, 0, 0);

// The background picture: its left part is what the window shows.
constexpr int backgroundWidth = 1280;
constexpr int backgroundHeight = 600;

QPixmap renderSvg(const QString& path, const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(path);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return pixmap;
}

QFont textFont(bool bold = false, bool italic = false, bool underline = false)
{
    QFont font;
    font.setPointSizeF(9.75);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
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

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Positions in twips, as the window was laid out.
} // namespace

AboutDetails AboutDetails::fromSettings()
{
    return {
        QString::fromUtf8(settings::authorName),     QString::fromUtf8(settings::authorAddress1),
        QString::fromUtf8(settings::authorAddress2), QString::fromUtf8(settings::authorAddress3),
        QString::fromUtf8(settings::authorPhone),    QString::fromUtf8(settings::authorMail),
        QString::fromUtf8(settings::homePage),       QString::fromUtf8(settings::homePageName)};
}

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

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setScaledContents(true);
    place(Picture1, 120, 120, 615, 615);

    Label12 = new QLabel(QStringLiteral("Jeu du Tavo"), this);
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setFont(titleFont());
    setTextColour(Label12, red);
    place(Label12, 840, 0, 6150, 960);

    Image6 = new QLabel(this);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setPixmap(renderSvg(QStringLiteral(":/tavo.svg"), QSize(twips(615), twips(615))));
    place(Image6, 7080, 420, 615, 615);

    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(textFont(true, true));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColour(Label2, red);
    place(Label2, 6075, 60, 1710, 300);

    Image4 = new QLabel(this);
    Image4->setObjectName(QStringLiteral("Image4"));
    Image4->setPixmap(
        renderSvg(QStringLiteral(":/about-decoration.svg"), QSize(twips(1815), twips(1815))));
    Image4->setToolTip(QStringLiteral("Bonne chance !"));
    place(Image4, 180, 1200, 1815, 1815);

    Label10 = new QLabel(QStringLiteral("Ecrit et mis au point par"), this);
    Label10->setObjectName(QStringLiteral("Label10"));
    Label10->setFont(textFont());
    place(Label10, 2250, 1140, 2400, 270);
    Label10->adjustSize();

    Label13 = new QLabel(m_details.authorName, this);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setFont(textFont());
    Label13->setGeometry(Label10->geometry().right() + 6, Label10->y(),
                         twips(7785) - 6 - Label10->geometry().right(), Label10->height());

    // The small pictures sit left of the contact lines they stand for.
    const auto picture = [this](QLabel*& label, const char* name, const char* path, int top) {
        label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->setPixmap(renderSvg(QString::fromLatin1(path), QSize(32, 32)));
        place(label, 2250, top, 480, 480);
    };
    picture(Image5, "Image5", ":/contact/address.svg", 1500);
    picture(Image3, "Image3", ":/contact/phone.svg", 2280);
    picture(Image2, "Image2", ":/contact/mail.svg", 2820);
    picture(Image1, "Image1", ":/contact/home-page.svg", 3360);

    const auto contact = [this](QLabel*& label, const char* name, const QString& text, int top) {
        label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setFont(textFont());
        setTextColour(label, darkBlue);
        place(label, 2850, top, 4800, 240);
    };
    contact(Label5, "Label5", m_details.address1, 1470);
    contact(Label6, "Label6", m_details.address2, 1710);
    contact(Label7, "Label7", m_details.address3, 1950);
    contact(Label3, "Label3", m_details.phone, 2385);
    contact(Label1, "Label1", QStringLiteral("Envoyer un courriel"), 2925);
    contact(Label4, "Label4", m_details.homePageName, 3465);

    Label1->setFont(textFont(false, false, true));
    Label1->setToolTip(QStringLiteral("Envoyer un courriel à l'auteur"));
    Label4->setFont(textFont(false, false, true));
    Label4->setToolTip(QStringLiteral("Cliquez sur ici pour lancer votre navigateur"));
    // The pointer and the clicks cover the text only, not the blank beyond it.
    for (QLabel* link : {Label3, Label1, Label4}) {
        link->adjustSize();
        link->setCursor(pointer);
    }
    Label1->installEventFilter(this);
    Label4->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &Propos::Timer1_Timer);

    Ok = new QPushButton(QStringLiteral("&Ok"), this);
    Ok->setObjectName(QStringLiteral("Ok"));
    Ok->setFont(textFont(true));
    Ok->setDefault(true);
    place(Ok, 6375, 3930, 1320, 420);
    connect(Ok, &QPushButton::clicked, this, &Propos::Ok_Click);
}

void Propos::showModal(QWidget* mainWindow)
{
    // Opened from a working window's picker too: a command chosen meanwhile closes it first.
    NestedLoop loop(mainWindow);
    Propos window(mainWindow);
    // It closes through Ok alone, which also gives the main window back.
    loop.exec(window, [&window] { window.Ok->click(); });
}

Propos* Propos::showModeless(QWidget* mainWindow)
{
    auto* window = new Propos(mainWindow);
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
    ++m_frame;
    if (m_frame == 6)
        m_frame = 0;
    showCell(m_frame);
}

void Propos::openLink(const QString& address, const QString& url, const QString& missingText)
{
    if (address.isEmpty()) {
        MsgBox(this, missingText, QMessageBox::Information);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl(url)))
        MsgBox(this, QStringLiteral("Le lien %1 n'a pas pu être ouvert.").arg(url),
               QMessageBox::Warning);
}

void Propos::Label1_Click()
{
    openLink(
        m_details.mail, QStringLiteral("mailto:") + m_details.mail,
        QStringLiteral("Aucune adresse de courriel n'est configurée pour cette installation."));
}

void Propos::Label4_Click()
{
    openLink(m_details.homePage, m_details.homePage,
             QStringLiteral("Aucune page d'accueil n'est configurée pour cette installation."));
}

void Propos::Ok_Click()
{
    m_okClicked = true;
    setResult(Accepted);
    close();
    // A hidden window keeps its state: a maximised main window comes back maximised.
    if (m_mainWindow)
        m_mainWindow->show();
}

void Propos::reject()
{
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
    return QDialog::eventFilter(watched, event);
}

} // namespace tavo
