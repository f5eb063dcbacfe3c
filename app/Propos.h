// The About window: title, version, a small turning picture, the author's contact lines with a
// mail link and a home-page link. While it is open the main window is hidden.
#pragma once

#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <array>

class QLabel;
class QPushButton;
class QTimer;

namespace tavo {

// The author's details shown by the window and the two addresses its links open. The default
// comes from the installation settings; an empty address means that link has nothing to open.
struct AboutDetails {
    QString authorName;
    QString address1;
    QString address2;
    QString address3;
    QString phone;
    QString mail;
    QString homePage;
    QString homePageName;

    static AboutDetails fromSettings();
};

class Propos : public QDialog {
    Q_OBJECT

public:
    // Hides mainWindow (it may be null) until Ok is clicked.
    explicit Propos(QWidget* mainWindow,
                    const AboutDetails& details = AboutDetails::fromSettings());

    // Opens the window and returns once Ok has closed it.
    static void showModal(QWidget* mainWindow);
    // Opens the window and returns at once; the window deletes itself when Ok closes it.
    static Propos* showModeless(QWidget* mainWindow);

    // The strip cell Picture1 shows now, 0 to 5.
    int shownCell() const { return m_shownCell; }

public slots:
    void Timer1_Timer();
    // Escape lands here: ignored, the window closes only through Ok.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int cellCount = 7;

    void createControls();
    void showCell(int cell);
    void Label1_Click();
    void Label4_Click();
    void Ok_Click();

    AboutDetails m_details;
    QPointer<QWidget> m_mainWindow;
    bool m_okClicked = false;

    std::array<QPixmap, cellCount> m_cells;
    qint16 m_frame = 0;
    int m_shownCell = 0;

    QLabel* Label12 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Image5 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image6 = nullptr;
    QLabel* Picture1 = nullptr;
    QTimer* Timer1 = nullptr;
    QPushButton* Ok = nullptr;
};

} // namespace tavo
