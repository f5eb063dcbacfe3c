/*
 * Runs an empty Qt Test class, which makes no checks.
 */
#include <QtTest>
class TestCore : public QObject { Q_OBJECT };
QTEST_MAIN(TestCore)
#include "tst_core.moc"
