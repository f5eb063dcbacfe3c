// The main window; see MDITavo.h.
#include "app/MDITavo.h"

#include "app/Avance.h"
#include "app/Propos.h"
#include "core/errors.h"
#include "core/textforms.h"
#include "database/draws.h"
#include "database/rebuild.h"
#include "database/startup.h"
#include "widgets/background.h"
#include "widgets/controls.h"
#include "widgets/events.h"
#include "widgets/messages.h"
#include "widgets/nestedloops.h"
#include "widgets/pointer.h"
#include "widgets/twips.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <limits>

namespace tavo {

namespace {

// The client area: white, with the shared background picture at its top left.
class GradientArea : public QMdiArea {
public:
    explicit GradientArea(QWidget* parent)
        : QMdiArea(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Paint events of a scroll area are meant for its viewport, so the painter opens there.
        // QMdiArea's own painting is not called, which leaves this picture as the whole
        // background.
        QPainter painter(viewport());
        paintBackground(painter, *viewport());
    }
};

QAction* command(QWidget* owner, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, owner);
    action->setObjectName(name);
    // createToolbar gives most of these actions an icon for their buttons. The menus share the
    // actions and would otherwise show it too.
    action->setIconVisibleInMenu(false);
    return action;
}

} // namespace

// These names tie several tables together: factories and commands are keyed by them, and
// openWindow looks for the same string in a window's objectName. FermeFenetres walks this list
// alone, so a window whose name is missing here stays open when another command runs.
const QStringList& MDITavo::workingWindows()
{
    static const QStringList names = {"AleaBase", "AleaOrdi", "NumerosAffines", "NumPref",
                                      "TirBase",  "TirGrou",  "TirModi",        "TirSais",
                                      "TirSup",   "TirVerif", "ChargeMiseJour"};
    return names;
}

MDITavo::MDITavo(QWidget* parent)
    : QMainWindow(parent)
    , m_area(new GradientArea(this))
    , m_loops(new NestedLoops(this))
{
    setObjectName("MDITavo");
    setWindowTitle("Tavo");
    setWindowIcon(QIcon(":/tavo.svg"));
    m_area->setObjectName("MDIArea");
    setCentralWidget(m_area);
    createMenus();
    createToolbar();
    createStatusBar();
    setCommandsEnabled(true);
}

MDITavo::~MDITavo()
{
    // The working windows and the progress window borrow Module1, a member that dies before
    // QWidget deletes the children: they close and go first, while everything they use lives.
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        sub->close();
        // close() lets the window run its closing code, but WA_DeleteOnClose only queues the
        // deletion for a later turn of the event loop. The direct delete makes it happen now, and
        // Qt drops the queued request with the object.
        delete sub;
    }
}

// Has to run before createToolbar, which puts these same actions on its buttons, and before
// setCommandsEnabled, which goes through them. The actions are children of the window, so the raw
// member pointers need no delete.
void MDITavo::createMenus()
{
    M_FichierPropos = command(this, "M_FichierPropos", "A Propos...");
    M_FichierImprimante = command(this, "M_FichierImprimante", "&Configuration Imprimante...");
    M_FichierQuitter = command(this, "M_FichierQuitter", "&Quitter");
    M_GestionSaisie = command(this, "M_GestionSaisie", "&Saisir");
    M_GestionModif = command(this, "M_GestionModif", "&Modifier");
    M_GestionSupprimer = command(this, "M_GestionSupprimer", "&Supprimer");
    M_StatVerif = command(this, "M_StatVerif", "&Sorties groupées de Numéros");
    M_StatGroupes = command(this, "M_StatGroupes", "Verifier un &Groupe de Numéros");
    M_NumAfines = command(this, "M_NumAfines", "Numéros Affines");
    M_StatToutes = command(this, "M_StatToutes", "&Visualiser la Base");
    M_StatMesNumeros = command(this, "M_StatMesNumeros", "&Mes Tirages Préférés");
    M_AleatoireBase = command(this, "M_AleatoireBase", "&Suivant la Base de Données");
    M_AleatoireGeneres = command(this, "M_AleatoireGeneres", "&Générés par l'ordinateur");
    M_MiseJour = command(this, "M_MiseJour", "&Mise à jour de la Base de Données");

    QMenuBar* bar = menuBar();
    auto menu = [bar](const char* name, const QString& title) {
        QMenu* m = bar->addMenu(title);
        m->setObjectName(name);
        return m;
    };
    QMenu* fichier = menu("M_Fichier", "&Fichier");
    fichier->addAction(M_FichierPropos);
    fichier->addAction(M_FichierImprimante);
    fichier->addSeparator();
    fichier->addAction(M_FichierQuitter);

    QMenu* gestion = menu("M_Gestion", "&Gestion des Tirages");
    gestion->addActions({M_GestionSaisie, M_GestionModif, M_GestionSupprimer});

    QMenu* stat = menu("M_Stat", "&Statistiques");
    stat->addActions({M_StatVerif, M_StatGroupes, M_NumAfines});
    stat->addSeparator();
    stat->addAction(M_StatToutes);
    stat->addSeparator();
    stat->addAction(M_StatMesNumeros);

    QMenu* aleatoire = menu("M_Aleatoire", "&Sélection de Numéros");
    aleatoire->addActions({M_AleatoireBase, M_AleatoireGeneres});

    // A title of the menu bar that runs its command when chosen.
    bar->addAction(M_MiseJour);

    connect(M_FichierPropos, &QAction::triggered, this, &MDITavo::M_FichierPropos_Click);
    connect(M_FichierImprimante, &QAction::triggered, this, &MDITavo::M_FichierImprimante_Click);
    connect(M_FichierQuitter, &QAction::triggered, this, &MDITavo::M_FichierQuitter_Click);
    connect(M_MiseJour, &QAction::triggered, this, &MDITavo::M_MiseJour_Click);
    // Entered by hand and not through connectWorkingWindow, because this command has its own slot:
    // it neither closes the other windows nor asks a running loop to end. The entry still lets
    // setCommandsEnabled switch it with the rest.
    m_commands["ChargeMiseJour"] = M_MiseJour;
    connectWorkingWindow(M_GestionSaisie, "TirSais");
    connectWorkingWindow(M_GestionModif, "TirModi");
    connectWorkingWindow(M_GestionSupprimer, "TirSup");
    connectWorkingWindow(M_StatVerif, "TirVerif");
    connectWorkingWindow(M_StatGroupes, "TirGrou");
    connectWorkingWindow(M_NumAfines, "NumerosAffines");
    connectWorkingWindow(M_StatToutes, "TirBase");
    connectWorkingWindow(M_StatMesNumeros, "NumPref");
    connectWorkingWindow(M_AleatoireBase, "AleaBase");
    connectWorkingWindow(M_AleatoireGeneres, "AleaOrdi");
}

void MDITavo::createToolbar()
{
    Toolbar2 = addToolBar(QString());
    Toolbar2->setObjectName("Toolbar2");
    Toolbar2->setMovable(false);
    Toolbar2->setFloatable(false);
    Toolbar2->toggleViewAction()->setVisible(false);
    Toolbar2->setIconSize(QSize(32, 32));
    Toolbar2->setFixedHeight(twips(600));

    struct Button {
        QAction* command; // nullptr: a separator
        const char* picture;
        const char* tooltip;
    };
    // The action pointers are copied into the table here, so createMenus must already have filled
    // the members. A row of nulls stands for a separator and has to be skipped before its picture
    // or tooltip is used.
    const Button buttons[] = {
        {M_GestionSaisie, "new-draw", "Saisir un nouveau tirage"},
        {M_GestionModif, "edit-draw", "Modifier un tirage"},
        {M_GestionSupprimer, "delete-draw", "Supprimer un tirage"},
        {nullptr, nullptr, nullptr},
        {M_StatVerif, "grouped-draws", "Sorties groupées de numèros"},
        {M_StatGroupes, "group-search", "Verifier un groupe de numèros"},
        {M_NumAfines, "affine-numbers", "Numéros Affines"},
        {M_StatToutes, "history-view", "Visualisation de la Base"},
        {nullptr, nullptr, nullptr},
        {M_AleatoireBase, "from-history", "Numéros Générés  à partir de la Base de Données"},
        {M_AleatoireGeneres, "random-draws", "Numéros aléatoires générés par l'ordinateur"},
        {nullptr, nullptr, nullptr},
        {M_StatMesNumeros, "preferred", "Mes Tirages Préférés "},
        {nullptr, nullptr, nullptr},
        {M_FichierPropos, "about", "A Propos de Tavo"},
        {nullptr, nullptr, nullptr},
        {M_FichierQuitter, "quit", "Quitter le programme Tavo"},
    };
    // A button runs the command of its menu item: the two share one action, and so its state.
    for (const Button& button : buttons) {
        if (!button.command) {
            Toolbar2->addSeparator();
            continue;
        }
        button.command->setIcon(QIcon(QStringLiteral(":/toolbar/%1.svg").arg(button.picture)));
        button.command->setToolTip(QString::fromUtf8(button.tooltip));
        Toolbar2->addAction(button.command);
        if (QWidget* widget = Toolbar2->widgetForAction(button.command))
            widget->setFixedSize(twips(585), twips(570));
    }
}

void MDITavo::createStatusBar()
{
    StatusBar1 = statusBar();
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = label(StatusBar1, QStringLiteral("Panel%1").arg(i + 1));
        m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar1->addWidget(m_panels[i], 1);
    }
}

// False comes only from a database that fails to open. An Error met after that is shown in a box
// and the result is still true, so the program goes on with whatever the panels hold by then.
bool MDITavo::Load(const QString& folder)
{
    m_module.CheminAppli = programFolder(folder);
    try {
        m_module.BaseDonnees = std::make_unique<Database>(m_module.CheminAppli + "Tavo.Mdb");
    } catch (const Error& error) {
        MsgBox(this, error.message() + "\n\r" + "Le programme Tavo va s'arrêter.",
               QMessageBox::Critical);
        return false;
    }
    Database& db = *m_module.BaseDonnees;

    try {
        const qint64 count = drawCount(db);
        if (count != 0) {
            const std::optional<Draw> latest = latestDraw(db);
            try {
                // The counter holds at most 32767, the qint16 maximum. With 40000 stored draws the
                // conversion throws, and its error is replaced by one that names both figures,
                // 40000 and 32767. The seeding and the panels are then skipped.
                m_module.NbTirages = wholeValue(double(count));
            } catch (const OverflowError&) {
                throw OverflowError(
                    QStringLiteral("La base de données contient %1 tirages : Tavo ne peut en "
                                   "compter que %2 au plus.")
                        .arg(count)
                        .arg(std::numeric_limits<qint16>::max()));
            }
            m_module.Aleatoire.seedFromClock();
            const StatusPanels panels =
                statusPanels(m_module.NbTirages, latest->DateTirage, QDate::currentDate());
            m_panels[0]->setText(panels.panel1);
            m_panels[1]->setText(panels.panel2);
            m_panels[2]->setText(panels.panel3);
            return true;
        }

        runPendingEvents();
        // A new installation has nothing to rebuild from: the window opens with empty panels.
        if (db.rowCount("Tavo") == 0)
            return true;
        // Nothing may run meanwhile: no command, and no closing of the window the rebuild uses.
        setCommandsEnabled(false);
        // The rebuild gets this window as its task host, and both Depart and Increment let pending
        // events run, so a click or a close request can arrive halfway. The flag makes closeEvent
        // refuse, and the disabled commands keep other windows from opening.
        m_rebuilding = true;
        try {
            PrepareBase(db, *this);
        } catch (...) {
            // Both states are restored before the error moves on to the outer handler. Otherwise
            // the window would refuse to close and its commands would stay grey.
            m_rebuilding = false;
            setCommandsEnabled(true);
            throw;
        }
        m_rebuilding = false;
        setCommandsEnabled(true);
    } catch (const Error& error) {
        MsgBox(this, error.message(), QMessageBox::Critical);
    }
    return true;
}

void MDITavo::closeEvent(QCloseEvent* event)
{
    if (m_rebuilding) {
        event->ignore();
        return;
    }
    // Every child window closes with the main window. A box or loop of a working window still
    // running sees the program ending and stops; its window closes once it has unwound.
    if (m_loops->running())
        m_loops->whenUnwound([this] { m_area->closeAllSubWindows(); }, true);
    else
        m_area->closeAllSubWindows();
    // Called even when the closing of the child windows has been deferred: the main window itself
    // does not wait for them.
    QMainWindow::closeEvent(event);
}

// A second registration under the same name replaces the first factory. The refresh passes true
// and so lifts a general lock: register windows before or after the start-up rebuild, not during
// it.
void MDITavo::registerWindow(const QString& name, WindowFactory factory)
{
    m_factories[name] = std::move(factory);
    setCommandsEnabled(true);
}

// A working-window command needs both the caller's consent and a registered factory, so unlocking
// after the rebuild does not enable a command that has nothing to open. The three file commands
// need no factory. Toolbar buttons follow, since they share the actions.
void MDITavo::setCommandsEnabled(bool enabled)
{
    for (const auto& [name, action] : m_commands)
        action->setEnabled(enabled && m_factories.count(name) != 0);
    for (QAction* action : {M_FichierPropos, M_FichierImprimante, M_FichierQuitter})
        action->setEnabled(enabled);
}

void MDITavo::connectWorkingWindow(QAction* action, const QString& name)
{
    m_commands[name] = action;
    // The outer lambda runs long after this call has returned, and the inner one may wait until
    // running loops have unwound, so both hold their own copy of the name.
    connect(action, &QAction::triggered, this, [this, name] {
        m_loops->whenUnwound([this, name] { showWorkingWindow(name); }, true);
    });
}

QAction* MDITavo::commandFor(const QString& name) const
{
    const auto found = m_commands.find(name);
    return found == m_commands.end() ? nullptr : found->second;
}

QWidget* MDITavo::openWindow(const QString& name) const
{
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        if (sub->widget() && sub->widget()->objectName() == name)
            return sub->widget();
    }
    return nullptr;
}

void MDITavo::FermeFenetres()
{
    // For each name the frame is closed and not the widget inside it, because WA_DeleteOnClose is
    // set on the frame and its deletion takes the inner widget along. Names with no open window
    // are passed over.
    for (const QString& name : workingWindows()) {
        try {
            if (QWidget* window = openWindow(name))
                window->parentWidget()->close();
        } catch (...) {
            // A window that fails to close is left; the others still close.
        }
    }
}

QMdiSubWindow* MDITavo::addWorkingWindow(const QString& name)
{
    const auto factory = m_factories.find(name);
    if (factory == m_factories.end())
        return nullptr;
    // A window's load may show a box before the window is in the area: a command chosen then
    // waits until the window is in place, so that it closes it like any other.
    const NestedLoop building(this);
    QWidget* window = factory->second(*this);
    // openWindow recognises the window by this name. Without it FermeFenetres could not find the
    // window, and the import window could be opened twice.
    window->setObjectName(name);
    QMdiSubWindow* sub =
        m_area->addSubWindow(window, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowTitle(window->windowTitle());
    // The frame takes its natural size first and is then fixed to it. Centring reads that size, so
    // it comes afterwards, and it comes before show() so that the window does not jump.
    sub->adjustSize();
    sub->setFixedSize(sub->size());
    CentreFenetre(window);
    sub->show();
    return sub;
}

void MDITavo::showWorkingWindow(const QString& name)
{
    // The import window is closed here too, since it is on the same list. ListerDates is set
    // before the factory runs, so that the new window finds the value while it is being built.
    FermeFenetres();
    if (name == "TirGrou")
        m_module.ListerDates = 1;
    addWorkingWindow(name);
}

void MDITavo::CentreFenetre(QWidget* window)
{
    QWidget* frame = window->parentWidget() ? window->parentWidget() : window;
    const QSize screenSize = screen()->size();
    // The position comes from the screen's size, not the area's. With a screen 800 high, a toolbar
    // of 40 and a frame of 300, the top is (800 - 160 - 300) / 2 = 170, against 250 without the
    // toolbar term. The fraction is cut only at the move: 389.5 becomes 389.
    const double top =
        (screenSize.height() - 4.0 * Toolbar2->height() - frame->frameGeometry().height()) / 2;
    const double left = (screenSize.width() - frame->frameGeometry().width()) / 2.0;
    frame->move(int(left), int(top));
}

void MDITavo::M_FichierPropos_Click()
{
    Propos::showModal(this);
}

void MDITavo::M_FichierImprimante_Click()
{
    // The dialog works on m_printer itself, so the accepted settings remain for whoever later
    // calls printer().
    QPrintDialog dialog(&m_printer, this);
    dialog.setWindowTitle("Configuration de l'imprimante");
    // A set-up form: the printer, its properties and the file to print into. Page ranges and
    // copies are not offered, since no report would honour them.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (auto* tabs = dialog.findChild<QTabWidget*>("tabs")) {
        if (auto* copies = tabs->findChild<QWidget*>("copiesTab"))
            tabs->removeTab(tabs->indexOf(copies));
    }
    // The dialog chooses the printer and its settings: nothing is printed from here.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText("OK");
    }
    dialog.exec();
}

void MDITavo::M_FichierQuitter_Click()
{
    // Closing the last window ends the program, also from inside a long loop.
    close();
}

void MDITavo::M_MiseJour_Click()
{
    // The import window opens beside the others: a running box or loop is left to finish.
    m_loops->whenUnwound([this] { showImportWindow(); }, false);
}

void MDITavo::showImportWindow()
{
    if (QWidget* open = openWindow("ChargeMiseJour")) {
        m_area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(open->parentWidget()));
        return;
    }
    addWorkingWindow("ChargeMiseJour");
}

void MDITavo::Sablier()
{
    // The tavo:: prefix reaches the free function. The bare name would find this method and call
    // itself without end; the same holds for defaultPointer and TraiteEvenements.
    tavo::Sablier();
}

void MDITavo::defaultPointer()
{
    tavo::defaultPointer();
}

void MDITavo::showMainWindow()
{
    if (!isVisible())
        showMaximized();
}

void MDITavo::Depart(const QString& text, qint16 maximum, qint16 step)
{
    // m_avance is a QPointer and turns null by itself when the window is deleted. A second Depart
    // without a close in between reuses the open window and only restarts its text, bar and step.
    if (!m_avance) {
        // Each start after a close builds the window afresh and places it: centred across,
        // its whole height above the middle of the screen.
        m_avance = new Avance;
        QMdiSubWindow* sub =
            m_area->addSubWindow(m_avance, Qt::SubWindow | Qt::FramelessWindowHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->adjustSize();
        const QSize screenSize = screen()->size();
        // On a screen of 1280 by 800, a frame of 560 by 44 goes to x = (1280 - 560) / 2 = 360 and
        // y = 400 - 44 = 356, so its bottom edge lies on the middle line.
        sub->move((screenSize.width() - sub->width()) / 2, screenSize.height() / 2 - sub->height());
    }
    m_avance->Depart(text, maximum, step);
}

Avance* MDITavo::progressWindow() const
{
    return m_avance;
}

void MDITavo::Increment()
{
    if (m_avance)
        m_avance->Increment();
}

void MDITavo::TraiteEvenements()
{
    tavo::TraiteEvenements();
}

void MDITavo::closeProgress()
{
    if (!m_avance)
        return;
    m_avance->parentWidget()->close();
    // close() only queues the deletion, so the pointer would stay set for a while and a Depart
    // coming soon after would reuse a window about to vanish. Cleared, it makes that Depart build
    // a new one.
    m_avance = nullptr;
}

} // namespace tavo
