// The program's message boxes: their lines, an empty last line included, and their title bar;
// the links opened with the desktop, and the boxes shown when they cannot be.
#include "tests/dialogs.h"
#include "tests/testmain.h"
#include "tests/urlrecorder.h"
#include "widgets/messages.h"

#include <QDesktopServices>
#include <QtTest>

using namespace tavo;
using testing::MessageCatcher;
using testing::UrlRecorder;

namespace {

MessageCatcher::Message shown(const QString& text, const QString& title = QString())
{
    MessageCatcher catcher;
    MsgBox(nullptr, text, QMessageBox::Information, title);
    return catcher.messages().value(0);
}

} // namespace

class TestMessages : public QObject {
    Q_OBJECT

private slots:
    // A message ending with its line pair is as tall as the same message with one more line.
    void linesAsWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sameHeightAs");
        QTest::addColumn<QString>("shownText");
        const QString none = QStringLiteral("Pas de sorties groupées des numéros sélectionnés");
        QTest::newRow("one line") << "Au moins un numéro"
                                  << "Au moins un numéro"
                                  << "Au moins un numéro";
        QTest::newRow("two lines") << "Aucun tirage\n\rSélectionnez la date"
                                   << "x\n\rx"
                                   << "Aucun tirage\nSélectionnez la date";
        QTest::newRow("empty last line") << none + "\n\r" << none + "\n\rx" << none + "\n";
        // Wider than the box lets a line be: the box wraps it, the empty line stays.
        const QString wide = QStringLiteral("La base de données contient 40000 tirages : Tavo ne "
                                            "peut en compter que 32767 au plus, le reste est "
                                            "ignoré par chacune des fenêtres");
        QTest::newRow("wrapped line, empty last line")
            << wide + "\n\r" << wide + "\n\rx" << wide + "\n";
        QTest::newRow("three lines, each ended")
            << "Il s'est produit une erreur inconnue\n\rContactez moi\n\r'Adresse\n\r"
            << "x\n\rx\n\rx\n\rx"
            << "Il s'est produit une erreur inconnue\nContactez moi\n'Adresse\n";
    }
    void linesAsWritten()
    {
        QFETCH(QString, text);
        QFETCH(QString, sameHeightAs);
        QFETCH(QString, shownText);
        const MessageCatcher::Message message = shown(text);
        QCOMPARE(message.text, shownText);
        QCOMPARE(message.textHeight, shown(sameHeightAs).textHeight);
        QVERIFY(message.textHeight > 0);
        if (text.count("\n\r") > 0)
            QVERIFY(message.textHeight > shown("x").textHeight);
    }

    // The platform writes the program's name in place of an empty title: the box's title bar
    // must get a blank instead, and a title of its own where one is given.
    void titleBar_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("bar");
        QTest::newRow("empty title") << QString() << " ";
        QTest::newRow("the program's name, given") << "Tavo"
                                                   << "Tavo";
    }
    void titleBar()
    {
        QFETCH(QString, title);
        QFETCH(QString, bar);
        const MessageCatcher::Message message = shown("Pas de réussite dans ce tirage", title);
        QCOMPARE(message.title, title);
        QCOMPARE(message.shownTitle, bar);
    }

    void links_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("handler");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        const QString page = QStringLiteral("https://tavo.invalid/resultats");
        const QString missing = QStringLiteral("Aucune page n'est configurée.");
        QTest::newRow("opened") << page << QByteArray("open") << page << QString() << 0;
        QTest::newRow("none to open") << QString() << QByteArray("open") << QString() << missing
                                      << int(QMessageBox::Information);
        // A handler without the method asked for: the desktop reports the link as not opened.
        QTest::newRow("not opened")
            << page << QByteArray("absent") << QString()
            << QStringLiteral("Le lien %1 n'a pas pu être ouvert.").arg(page)
            << int(QMessageBox::Warning);
    }
    void links()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, handler);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        QFETCH(int, icon);
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler("https", &recorder, handler.constData());
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler("https"); });
        MessageCatcher catcher;

        openLink(nullptr, url, QStringLiteral("Aucune page n'est configurée."));

        QCOMPARE(recorder.urls, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
        if (message.isEmpty()) {
            QVERIFY(catcher.messages().isEmpty());
            return;
        }
        QCOMPARE(catcher.messages().size(), 1);
        QCOMPARE(catcher.messages()[0].text, message);
        QCOMPARE(int(catcher.messages()[0].icon), icon);
    }
};

TAVO_TEST(TestMessages)
#include "tst_messages.moc"
