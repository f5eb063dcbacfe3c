// The import window: explains the two steps of an update, opens the operator's results page and
// reloads the whole history from the results file the user chooses.
#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tavo {

class MDITavo;

class ChargeMiseJour : public QWidget {
    Q_OBJECT

public:
    // Asks for the results file; an empty name means the user cancelled.
    using FileNameProvider = std::function<QString(QWidget* parent)>;

    explicit ChargeMiseJour(MDITavo& main);

    // The file-open dialog of the import: one filter entry, no title, no starting folder.
    static QString CommonDialog1(QWidget* parent);

    // Replaces the file-open dialog, for instance by a test.
    void setFileNameProvider(FileNameProvider provider) { m_chooseFile = std::move(provider); }
    // The operator's site (scheme and host) that ImportFichier opens; the installation's setting
    // by default, empty when none is configured.
    void setOperatorSite(const QString& site) { m_operatorSite = site; }

    QPlainTextEdit* Text1;
    QPushButton* ImportFichier;
    QPushButton* Cmd_Importation;
    QPushButton* Quitter;
    std::array<QFrame*, 4> Line{}; // Line1 to Line4: the frame around the two action buttons
    QLabel* Image6;

public slots:
    void ImportFichier_Click();
    void Cmd_Importation_Click();
    void Quitter_Click();

private:
    void setButtonsEnabled(bool enabled);

    MDITavo& m_main;
    FileNameProvider m_chooseFile;
    QString m_operatorSite;
};

} // namespace tavo
