// The comparison report; see compare.h.
#include "statistics/compare.h"

namespace tavo {

namespace {
constexpr int columnCount = 6;
const QString lineEnd = QStringLiteral("\n\r");
} // namespace

// Column j is compared with slot j alone, so slots 5 and 12 against a row 12, 5 give no success
// although the numbers are the same.
QString CompareTirage(const QStringList& slotTexts, const std::vector<QStringList>& rows)
{
    QString listed;
    int successes = 0;
    for (const QStringList& row : rows) {
        QString combination;
        QString success;
        for (int j = 0; j < columnCount; ++j) {
            // A row with fewer than six cells is filled up with empty ones, which appear in the
            // listed combination but can never succeed.
            const QString cell = j < row.size() ? row.at(j) : QString();
            combination += QStringLiteral(" - ") + cell;
            if (cell.isEmpty() || j >= slotTexts.size() || cell != slotTexts.at(j))
                continue;
            success += success.isEmpty() ? cell : QStringLiteral(" - ") + cell;
            ++successes;
        }
        if (!success.isEmpty())
            listed += QStringLiteral("Dans le tirage") + " " + combination + "  => " + success +
                      lineEnd + lineEnd;
    }
    // This counts cells, not rows, but it is 0 exactly when no row was listed.
    if (successes == 0)
        return QStringLiteral("Pas de réussite dans ce tirage");
    return QStringLiteral("Liste des réussites") + " " + lineEnd + lineEnd + listed;
}

} // namespace tavo
