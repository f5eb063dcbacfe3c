/*
 * Creates the QApplication that widgets need, makes French the default locale, then runs the
 * registered classes; the number that failed becomes the exit status, 0 for success.
 */
#include "tests/testmain.h"

#include <QApplication>
#include <QLocale>
#include <QtTest>

#include <memory>

namespace tavo::testing {

int runAll(int argc, char** argv)
{
    int failed = 0;
    for (const Factory& factory : registry()) {
        std::unique_ptr<QObject> test(factory());
        if (QTest::qExec(test.get(), argc, argv) != 0)
            ++failed;
    }
    return failed;
}

} // namespace tavo::testing

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    return tavo::testing::runAll(argc, argv);
}
