// The main window: the frame that holds every working window, its menus, toolbar and status bar,
// and the start-up that opens the draw database.
#pragma once

#include "core/taskhost.h"
#include "database/module1.h"

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>

#include <array>
#include <functional>
#include <map>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QStatusBar;
class QToolBar;

namespace tavo {

class Avance;
class NestedLoops;

class MDITavo : public QMainWindow, public TaskHost {
    Q_OBJECT
public:
    // Builds a working window of the given name for this main window.
    using WindowFactory = std::function<QWidget*(MDITavo&)>;

    explicit MDITavo(QWidget* parent = nullptr);
    ~MDITavo() override;

    // The start-up: opens Tavo.Mdb in the folder, then fills the status bar from the stored draws
    // or rebuilds an empty draw table from the staging table. Returns false, after telling the
    // user why, when the database cannot be used and the program must end.
    bool Load(const QString& folder);

    Module1& module() { return m_module; }
    QMdiArea* area() const { return m_area; }
    QPrinter& printer() { return m_printer; }

    // The working windows, in the order in which FermeFenetres closes them.
    static const QStringList& workingWindows();

    // Makes a working window available to its command; a command whose window is not registered
    // stays disabled.
    void registerWindow(const QString& name, WindowFactory factory);

    // The command that opens the working window of that name.
    QAction* commandFor(const QString& name) const;

    // The open working window of that name, if any.
    QWidget* openWindow(const QString& name) const;

    // Closes every open working window; a failure in one does not stop the others.
    void FermeFenetres();

    // The message boxes, modal windows and long loops that the windows run inside their
    // handlers. A command chosen while one runs asks them to end (the import's command only
    // waits for them) and runs once they have unwound: no window is closed under its own loop,
    // and a window opens on the history that an interrupted import has restored.
    NestedLoops& nestedLoops() const { return *m_loops; }

    // Places a working window: centred across, and above the middle by the toolbar's height.
    void CentreFenetre(QWidget* window);

    // TaskHost: the pointer and the progress window for long operations.
    void Sablier() override;
    void defaultPointer() override;
    void showMainWindow() override;
    void Depart(const QString& text, qint16 maximum, qint16 step) override;
    void Increment() override;
    void closeProgress() override;
    void TraiteEvenements() override;
    Avance* progressWindow() const;

    QStatusBar* StatusBar1;
    QToolBar* Toolbar2;
    QAction* M_FichierPropos;
    QAction* M_FichierImprimante;
    QAction* M_FichierQuitter;
    QAction* M_GestionSaisie;
    QAction* M_GestionModif;
    QAction* M_GestionSupprimer;
    QAction* M_StatVerif;
    QAction* M_StatGroupes;
    QAction* M_NumAfines;
    QAction* M_StatToutes;
    QAction* M_StatMesNumeros;
    QAction* M_AleatoireBase;
    QAction* M_AleatoireGeneres;
    QAction* M_MiseJour;

public slots:
    void M_FichierPropos_Click();
    void M_FichierImprimante_Click();
    void M_FichierQuitter_Click();
    void M_MiseJour_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createToolbar();
    void createStatusBar();
    void connectWorkingWindow(QAction* command, const QString& name);
    QMdiSubWindow* addWorkingWindow(const QString& name);
    void showWorkingWindow(const QString& name);
    void showImportWindow();
    void setCommandsEnabled(bool enabled);

    Module1 m_module;
    QMdiArea* m_area;
    NestedLoops* m_loops;
    std::array<QLabel*, 3> m_panels{};
    QPointer<Avance> m_avance;
    QPrinter m_printer;
    std::map<QString, WindowFactory> m_factories;
    std::map<QString, QAction*> m_commands;
    bool m_rebuilding = false; // the start-up rebuild runs: the window stays open until it ends
};

} // namespace tavo
