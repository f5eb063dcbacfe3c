/*
 * Builds small sets of draws, group rows and PDF text for tests. A depth-first walk over the
 * ascending combinations of 1 to 49 hands each one to a visitor, which either inserts it into a
 * group table or collects it in memory, and ends the walk by answering false. Both visitors build
 * their keys the same way, so table rows and synthetic rows have the same form.
 */
#include "tests/statistics/groupfixtures.h"

#include "database/draws.h"
#include "database/groups.h"

#include <QDate>
#include <QProcess>
#include <QStandardPaths>

namespace tavo::fixtures {

const std::vector<std::array<int, 5>>& groupDraws()
{
    static const std::vector<std::array<int, 5>> draws = {
        {5, 4, 3, 2, 1}, {1, 2, 3, 6, 7}, {10, 9, 8, 2, 1}, {2, 3, 11, 12, 13}, {22, 1, 20, 21, 2}};
    return draws;
}

void storeDraws(Database& db, const std::vector<std::array<int, 5>>& draws)
{
    Transaction transaction(db);
    QDate date(2012, 1, 2);
    for (const auto& numeros : draws) {
        appendDraw(db, {date, numeros, 1});
        CompileGroupes(db, TexteTirage(numeros));
        date = date.addDays(3);
    }
    transaction.commit();
}

namespace {

// Calls `visit` with each combination of `size` numbers from 1 to 49 in key order until it
// answers false.
template <typename Visit>
bool combinations(int size, int first, std::vector<int>& chosen, Visit& visit)
{
    if (int(chosen.size()) == size)
        return visit(chosen);
    for (int n = first; n <= 49; ++n) {
        chosen.push_back(n);
        // The answer is kept until the number is popped, so `chosen` is back as it was on both
        // ways out.
        const bool more = combinations(size, n + 1, chosen, visit);
        chosen.pop_back();
        if (!more)
            return false;
    }
    return true;
}

// Two digits per number make text order agree with number order: 2, 3, 11 gives "02,03,11".
QString keyOf(const std::vector<int>& numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return parts.join(QLatin1Char(','));
}

} // namespace

void fillGroupTable(Database& db, int size, int count)
{
    Transaction transaction(db);
    QSqlQuery insert = db.prepare(
        QStringLiteral("INSERT INTO Groupe%1 (Numeros, Sorties) VALUES (?, ?)").arg(size));
    int written = 0;
    std::vector<int> chosen;
    auto visit = [&](const std::vector<int>& numbers) {
        // The count comes from the rows already written: the first row gets 1, the seventh 7, the
        // eighth 1 again.
        db.run(insert, {keyOf(numbers), written % 7 + 1});
        return ++written < count;
    };
    combinations(size, 1, chosen, visit);
    transaction.commit();
}

std::vector<GroupRow> syntheticRows(int count)
{
    std::vector<GroupRow> rows;
    std::vector<int> chosen;
    auto visit = [&](const std::vector<int>& numbers) {
        rows.push_back({keyOf(numbers), count - int(rows.size())});
        return int(rows.size()) < count;
    };
    // The visitor adds a row before it tests the limit, so a count of zero must not start the
    // walk.
    if (count > 0)
        combinations(3, 1, chosen, visit);
    return rows;
}

bool pdfToolPresent()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

QString pdfText(const QString& path)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace tavo::fixtures
