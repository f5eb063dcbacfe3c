// Writes a test's input file; the test fails where the file cannot be written whole.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace tavo::testing {

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace tavo::testing
