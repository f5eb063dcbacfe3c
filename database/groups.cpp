#include "database/groups.h"

#include "core/textforms.h"

#include <algorithm>

namespace tavo {

QString TexteTirage(const std::array<int, 5>& numeros)
{
    QString text;
    text.reserve(14);
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        text += twoDigitText(numeros[i]);
    }
    return text;
}

std::array<std::vector<QString>, 4> combinationKeys(const QString& texteTirage)
{
    // Characters 1-2, 4-5, 7-8, 10-11 and 13-14; the separators are skipped whatever they hold.
    std::array<QString, 5> n;
    for (int i = 0; i < 5; ++i)
        n[i] = texteTirage.mid(3 * i, 2);

    // Shell sort with the gaps 2 then 1; equal texts are never exchanged.
    for (int gap = 5 / 2; gap > 0; gap /= 2) {
        for (int i = 0; i + gap < 5; ++i) {
            for (int j = i; j >= 0 && n[j] > n[j + gap]; j -= gap)
                std::swap(n[j], n[j + gap]);
        }
    }

    std::array<std::vector<QString>, 4> keys;
    const QChar comma(QLatin1Char(','));
    for (int a = 0; a < 5; ++a) {
        for (int b = a + 1; b < 5; ++b) {
            const QString pair = n[a] + comma + n[b];
            keys[0].push_back(pair);
            for (int c = b + 1; c < 5; ++c) {
                const QString triple = pair + comma + n[c];
                keys[1].push_back(triple);
                for (int d = c + 1; d < 5; ++d) {
                    const QString quadruple = triple + comma + n[d];
                    keys[2].push_back(quadruple);
                    for (int e = d + 1; e < 5; ++e)
                        keys[3].push_back(quadruple + comma + n[e]);
                }
            }
        }
    }
    return keys;
}

void GroupCounts::add(const QString& texteTirage)
{
    const auto keys = combinationKeys(texteTirage);
    for (int size = 0; size < 4; ++size) {
        for (const QString& key : keys[size])
            ++m_counts[size][key];
    }
}

void addGroupCounts(Database& db, const GroupCounts& counts)
{
    // The counts of one table travel as one bound JSON object, {"05,12": 2, ...}, that the
    // statement unpacks row by row: one statement per table, whatever the number of keys. Keys go
    // in sorted, so that the key-ordered tables are written front to back.
    for (int size = 2; size <= 5; ++size) {
        const QHash<QString, int>& table = counts.table(size);
        if (table.isEmpty())
            continue;
        std::vector<QString> keys;
        keys.reserve(table.size());
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            keys.push_back(it.key());
        std::sort(keys.begin(), keys.end());

        QByteArray json;
        json.reserve(table.size() * (3 * size + 6));
        json += '{';
        for (const QString& key : keys) {
            if (json.size() > 1)
                json += ',';
            json += '"' + key.toLatin1() + "\":" + QByteArray::number(table.value(key));
        }
        json += '}';

        QSqlQuery upsert = db.prepare(
            QStringLiteral(
                "INSERT INTO Groupe%1 (Numeros, Sorties) SELECT key, value "
                "FROM json_each(?) WHERE true "
                "ON CONFLICT (Numeros) DO UPDATE SET Sorties = Sorties + excluded.Sorties")
                .arg(size));
        db.run(upsert, {QString::fromLatin1(json)});
    }
}

void CompileGroupes(Database& db, const QString& texteTirage)
{
    GroupCounts counts;
    counts.add(texteTirage);
    addGroupCounts(db, counts);
}

} // namespace tavo
