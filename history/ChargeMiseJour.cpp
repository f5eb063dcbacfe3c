// The import window; see ChargeMiseJour.h.
#include "history/ChargeMiseJour.h"

#include "app/MDITavo.h"
#include "core/errors.h"
#include "history/import.h"
#include "tavo_settings.h"
#include "widgets/controls.h"
#include "widgets/messages.h"
#include "widgets/nestedloops.h"
#include "widgets/twips.h"
#include "widgets/watchedhost.h"

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

namespace tavo {

ChargeMiseJour::ChargeMiseJour(MDITavo& main)
    : m_main(main)
    , m_operatorSite(QString::fromUtf8(settings::operatorSite))
{
    setWindowTitle(QStringLiteral("Chargement fichier et mise à jour de la Base de données"));
    setFixedSize(twips(11490), twips(6720));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(12);
    Text1->setFont(font);
    QPalette palette = Text1->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 192));
    Text1->setPalette(palette);
    Text1->setReadOnly(true);
    // The instructions end every line, the last one included, with a line end.
    QString instructions = importInstructions();
    instructions.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(instructions);
    place(Text1, 120, 120, 7545, 6480);

    Image6 = programIcon(this, "Image6", 10680, 240, 615);

    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    Line[0] = line(this, "Line1", red);
    Line[1] = line(this, "Line2", red);
    Line[2] = line(this, "Line3", black);
    Line[3] = line(this, "Line4", black);
    // Lines five pixels wide: the top and bottom sides red, the left and right ones black.
    const int left = twips(7785), right = twips(11280), top = twips(1440), bottom = twips(3540);
    Line[0]->setGeometry(left, top, right - left + 5, 5);
    Line[1]->setGeometry(left, bottom, right - left + 5, 5);
    Line[2]->setGeometry(left, top, 5, bottom - top + 5);
    Line[3]->setGeometry(right, top, 5, bottom - top + 5);

    ImportFichier =
        button(this, "ImportFichier", "Importer le fichier d'internet", 7935, 1800, 3255, 555);
    Cmd_Importation =
        button(this, "Cmd_Importation", "Mise à jour de la base de données", 7935, 2640, 3255, 555);
    Quitter = button(this, "Quitter", "<< Retour", 9600, 5940, 1620, 495);

    // The import button comes first in the tab order and has the focus when the window opens.
    setTabOrder(Cmd_Importation, ImportFichier);
    setTabOrder(ImportFichier, Quitter);
    setTabOrder(Quitter, Text1);
    Cmd_Importation->setFocus();

    connect(ImportFichier, &QPushButton::clicked, this, &ChargeMiseJour::ImportFichier_Click);
    connect(Cmd_Importation, &QPushButton::clicked, this, &ChargeMiseJour::Cmd_Importation_Click);
    connect(Quitter, &QPushButton::clicked, this, &ChargeMiseJour::Quitter_Click);
}

QString ChargeMiseJour::CommonDialog1(QWidget* parent)
{
    QFileDialog dialog(parent, QString(), QString(), QStringLiteral("Tous les fichiers (*.csv)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    NestedLoop loop(parent);
    if (loop.exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void ChargeMiseJour::ImportFichier_Click()
{
    openLink(this, operatorPageUrl(m_operatorSite),
             QStringLiteral("Aucun site de l'opérateur n'est configuré pour cette installation."));
}

namespace {
// The import's transaction stays open while events run. Meanwhile the other working windows take
// no input: a draw saved or deleted there would join that transaction and be lost with it when
// the import rolls back. The main window's commands stay usable; they close this window, which
// stops the import.
class OtherWindowsLocked {
public:
    OtherWindowsLocked(QMdiArea* area, QWidget* own)
    {
        for (QMdiSubWindow* sub : area->subWindowList()) {
            if (sub != own && sub->isEnabled()) {
                sub->setEnabled(false);
                m_locked.append(sub);
            }
        }
    }
    ~OtherWindowsLocked()
    {
        for (const QPointer<QMdiSubWindow>& sub : m_locked) {
            if (sub)
                sub->setEnabled(true);
        }
    }
    OtherWindowsLocked(const OtherWindowsLocked&) = delete;
    OtherWindowsLocked& operator=(const OtherWindowsLocked&) = delete;

private:
    QList<QPointer<QMdiSubWindow>> m_locked;
};
} // namespace

void ChargeMiseJour::Cmd_Importation_Click()
{
    QString path;
    {
        // A command chosen while the file is asked for waits for the dialog: nothing is imported.
        const NestedLoop dialog(this);
        path = m_chooseFile ? m_chooseFile(this) : CommonDialog1(this);
        if (path.isEmpty() || dialog.endRequested())
            return;
    }

    // Pending events run during the import: another command may close this window meanwhile.
    QPointer<ChargeMiseJour> self(this);
    setButtonsEnabled(false);
    bool succeeded = false;
    QString warning;
    try {
        Database* db = m_main.module().BaseDonnees.get();
        if (!db)
            throw DatabaseError(QStringLiteral("Aucune base de données n'est ouverte."));
        WatchedHost host(m_main, this);
        const OtherWindowsLocked locked(m_main.area(), parentWidget());
        warning = importResultsFile(*db, path, host);
        succeeded = true;
    } catch (const Cancelled&) {
        // The window was closed: the import has undone itself, and nobody is left to tell.
        if (self)
            setButtonsEnabled(true);
        return;
    } catch (...) {
    }
    if (!self)
        return;
    if (succeeded && !warning.isEmpty())
        MsgBox(this, warning, QMessageBox::Warning);
    else if (succeeded)
        MsgBox(this, importSuccessText(), QMessageBox::Information);
    else
        MsgBox(this, importFailureText(), QMessageBox::Critical);
    if (self)
        setButtonsEnabled(true);
}

void ChargeMiseJour::Quitter_Click()
{
    closeWorkingWindow(this);
}

void ChargeMiseJour::setButtonsEnabled(bool enabled)
{
    for (QPushButton* button : {ImportFichier, Cmd_Importation, Quitter})
        button->setEnabled(enabled);
}

} // namespace tavo
