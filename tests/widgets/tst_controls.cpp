// The builders of the windows' controls: names, places in twips, looks, fonts, and closing.
#include "tests/testmain.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace tavo;

namespace {

using Builder = std::function<QWidget*(QWidget*)>;

} // namespace

// Lets a QVariant hold a Builder, which addColumn and QFETCH need to carry a function as test
// data.
Q_DECLARE_METATYPE(Builder)

class TestControls : public QObject {
    Q_OBJECT

private slots:
    // Places are given in twips and expected in pixels, at 15 twips to the pixel. The label's 120,
    // 60, 2000 and 240 become 8, 4, 133 and 16, the fraction of 2000 / 15 being dropped. The icon
    // takes a single side, 615, which gives a square of 41 pixels.
    void namedAndPlacedInTwips_data()
    {
        QTest::addColumn<Builder>("build");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");

        QTest::newRow("label") << Builder([](QWidget* p) {
            return label(p, "Label1", "Numéros", 120, 60, 2000, 240);
        }) << "QLabel"
                               << "Numéros" << QRect(8, 4, 133, 16);
        QTest::newRow("button") << Builder([](QWidget* p) {
            return button(p, "Quitter", "<<  &Retour", 3855, 4125, 1650, 420);
        }) << "QPushButton"
                                << "<<  &Retour" << QRect(257, 275, 110, 28);
        QTest::newRow("coloured label") << Builder([](QWidget* p) {
            return colouredLabel(p, "Label9", "Date", Qt::yellow, 150, 2100, 3000, 300);
        }) << "QLabel"
                                        << "Date" << QRect(10, 140, 200, 20);
        QTest::newRow("program icon")
            << Builder([](QWidget* p) { return programIcon(p, "Image6", 10680, 240, 615); })
            << "QLabel"
            << "" << QRect(712, 16, 41, 41);
    }

    void namedAndPlacedInTwips()
    {
        QFETCH(Builder, build);
        QFETCH(QString, className);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        QWidget window;
        QWidget* built = build(&window);
        QCOMPARE(built->parentWidget(), &window);
        QCOMPARE(QString::fromLatin1(built->metaObject()->className()), className);
        QCOMPARE(built->geometry(), geometry);
        // Read as a property because the builders are handled through QWidget, which has no text()
        // of its own. The icon is a label without text, so its value is empty.
        QCOMPARE(built->property("text").toString(), text);
        QCOMPARE(window.findChild<QWidget*>(built->objectName()), built);
        QVERIFY(!built->objectName().isEmpty());
    }

    // The flag picks the builder: false stands for valueLabel, which sets its own white
    // background, true for boxedLabel, which is given its colour.
    void valueLabelsAreFramedAndCentred_data()
    {
        QTest::addColumn<bool>("boxed");
        QTest::addColumn<int>("frameStyle");
        QTest::addColumn<QColor>("background");
        QTest::newRow("sunken value")
            << false << int(QFrame::Panel | QFrame::Sunken) << QColor(Qt::white);
        QTest::newRow("boxed value")
            << true << int(QFrame::Box | QFrame::Plain) << QColor(255, 255, 192);
    }

    void valueLabelsAreFramedAndCentred()
    {
        QFETCH(bool, boxed);
        QFETCH(int, frameStyle);
        QFETCH(QColor, background);
        QWidget window;
        QLabel* value = boxed ? boxedLabel(&window, "Label14", background, "12")
                              : valueLabel(&window, "Label9");
        QCOMPARE(value->objectName(), boxed ? "Label14" : "Label9");
        QCOMPARE(value->frameStyle(), frameStyle);
        QCOMPARE(value->alignment(), Qt::AlignCenter);
        // Without this flag a child widget does not paint its Window colour, and the background
        // checked next would not show.
        QVERIFY(value->autoFillBackground());
        QCOMPARE(value->palette().color(QPalette::Window), background);
        QCOMPARE(value->text(), boxed ? "12" : "");
    }

    void panelsAndLinesFillTheirArea()
    {
        QWidget window;
        QFrame* plain = panel(&window, "Picture3", Qt::darkGreen);
        QFrame* written = panel(&window, "Picture1", Qt::black, Qt::white);
        // A line is a frame without any shape, seen only through its background fill.
        QFrame* stroke = line(&window, "Line1", Qt::red);
        for (QFrame* frame : {plain, written, stroke})
            QVERIFY(frame->autoFillBackground());
        QCOMPARE(plain->palette().color(QPalette::Window), QColor(Qt::darkGreen));
        // Without a text colour argument, a panel keeps the one of its parent.
        QCOMPARE(plain->palette().color(QPalette::WindowText),
                 window.palette().color(QPalette::WindowText));
        // The labels a written panel holds take its text colour.
        QLabel* caption = label(written, "Label2", "1");
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(written->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(stroke->frameShape(), QFrame::NoFrame);
        QCOMPARE(stroke->palette().color(QPalette::Window), QColor(Qt::red));
    }

    void fontsKeepTheirFamilyAndTakeTheirSize()
    {
        QWidget window;
        QFont own(QStringLiteral("Serif"));
        own.setPointSizeF(8.25);
        // Set before the label is built and different from the default, so that the checks can
        // tell an inherited family from one chosen by the builder.
        window.setFont(own);
        QLabel* step = colouredLabel(&window, "Label1", "1", Qt::red, 0, 0, 270, 330, 12, true);
        QCOMPARE(step->font().family(), window.font().family());
        QCOMPARE(step->font().pointSizeF(), 12.0);
        QVERIFY(step->font().bold());
        QCOMPARE(step->palette().color(QPalette::WindowText), QColor(Qt::red));

        // Without an argument, boldFont() changes the weight and keeps the default size.
        QCOMPARE(boldFont().pointSizeF(), QFont().pointSizeF());
        QVERIFY(boldFont().bold());
        QCOMPARE(boldFont(14).pointSizeF(), 14.0);
        QCOMPARE(pointFont(7.5).pointSizeF(), 7.5);
        QVERIFY(!pointFont(7.5).bold());
    }

    // A side of 960 twips is 64 pixels. The pixmap must have as many device pixels as the square
    // covers, for example 128 a side at a ratio of 2, so that it is not stretched when shown.
    void theProgramIconIsDrawnAtTheSizeOfItsSquare()
    {
        QWidget window;
        QLabel* icon = programIcon(&window, "Image6", 0, 0, 960);
        QVERIFY(icon->hasScaledContents());
        const QImage picture = icon->pixmap().toImage();
        QCOMPARE(picture.size() / picture.devicePixelRatio(), QSize(64, 64));
        QCOMPARE(picture.size(), icon->size() * picture.devicePixelRatio());
        // Drawn, not an empty square: some of it is opaque.
        bool opaque = false;
        // Both loops end at the first pixel that is not fully transparent.
        for (int y = 0; y < picture.height() && !opaque; ++y)
            for (int x = 0; x < picture.width() && !opaque; ++x)
                opaque = qAlpha(picture.pixel(x, y)) != 0;
        QVERIFY(opaque);
    }

    void aWorkingWindowClosesThroughItsFrame()
    {
        QMdiArea area;
        // The frame made by addSubWindow becomes the parent of this widget and deletes it with
        // itself.
        auto* window = new QWidget;
        QPointer<QMdiSubWindow> frame = area.addSubWindow(window);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        area.show();
        frame->show();
        closeWorkingWindow(window);
        // Closing deletes the frame later, from the event loop, so the check retries while events
        // run.
        QTRY_VERIFY(frame.isNull());

        // A widget without a frame is closed itself. It lives on the stack, so it must be hidden
        // and not deleted.
        QWidget alone;
        alone.show();
        closeWorkingWindow(&alone);
        QVERIFY(!alone.isVisible());
    }
};

TAVO_TEST(TestControls)
#include "tst_controls.moc"
