// The program's message boxes: their lines, an empty last line included, and their title bar.
#include "tests/dialogs.h"
#include "tests/testmain.h"
#include "widgets/messages.h"

#include <QtTest>

using namespace tavo;
using testing::MessageCatcher;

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
};

TAVO_TEST(TestMessages)
#include "tst_messages.moc"
