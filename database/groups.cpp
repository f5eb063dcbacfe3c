#include "database/groups.h"

#include "core/errors.h"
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
    std::array<int, 5> numeros{};
    for (int i = 0; i < 5; ++i) {
        const QChar tens = texteTirage.size() > 3 * i ? texteTirage[3 * i] : QChar();
        const QChar units = texteTirage.size() > 3 * i + 1 ? texteTirage[3 * i + 1] : QChar();
        if (!tens.isDigit() || !units.isDigit() || tens.unicode() > '9' || units.unicode() > '9')
            throw DataError(
                QStringLiteral("Le texte de tirage « %1 » n'a pas cinq numéros de deux chiffres.")
                    .arg(texteTirage));
        numeros[i] = (tens.unicode() - '0') * 10 + (units.unicode() - '0');
    }
    add(numeros);
}

void GroupCounts::add(const std::array<int, 5>& numeros)
{
    // Sorted first: every combination is then taken in ascending order, as its key is.
    std::array<CombinationCode, 5> n;
    for (int i = 0; i < 5; ++i) {
        if (numeros[i] < 0 || numeros[i] > 99)
            throw DataError(
                QStringLiteral("Le numéro %1 ne s'écrit pas en deux chiffres.").arg(numeros[i]));
        n[i] = CombinationCode(numeros[i]);
    }
    std::sort(n.begin(), n.end());
    for (int a = 0; a < 5; ++a) {
        for (int b = a + 1; b < 5; ++b) {
            const CombinationCode pair = n[a] << 7 | n[b];
            ++m_counts[0][pair];
            for (int c = b + 1; c < 5; ++c) {
                const CombinationCode triple = pair << 7 | n[c];
                ++m_counts[1][triple];
                for (int d = c + 1; d < 5; ++d) {
                    const CombinationCode quadruple = triple << 7 | n[d];
                    ++m_counts[2][quadruple];
                    for (int e = d + 1; e < 5; ++e)
                        ++m_counts[3][quadruple << 7 | n[e]];
                }
            }
        }
    }
}

namespace {
// Appends the key text of a code: two digits a number, joined by ",".
void appendKey(QByteArray& text, CombinationCode code, int size)
{
    for (int i = size - 1; i >= 0; --i) {
        const auto number = int((code >> (7 * i)) & 0x7f);
        text += char('0' + number / 10);
        text += char('0' + number % 10);
        if (i > 0)
            text += ',';
    }
}
} // namespace

QString GroupCounts::keyText(CombinationCode code, int size)
{
    QByteArray text;
    appendKey(text, code, size);
    return QString::fromLatin1(text);
}

void addGroupCounts(Database& db, const GroupCounts& counts)
{
    // The counts of one table travel as one bound JSON object, {"05,12": 2, ...}, that the
    // statement unpacks row by row: one statement per table, whatever the number of keys. Keys go
    // in sorted, so that the key-ordered tables are written front to back.
    for (int size = 2; size <= 5; ++size) {
        const QHash<CombinationCode, int>& table = counts.table(size);
        if (table.isEmpty())
            continue;
        std::vector<std::pair<CombinationCode, int>> entries;
        entries.reserve(table.size());
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            entries.emplace_back(it.key(), it.value());
        std::sort(entries.begin(), entries.end());

        QByteArray json;
        json.reserve(entries.size() * (3 * size + 8) + 2);
        json += '{';
        for (const auto& [code, count] : entries) {
            if (json.size() > 1)
                json += ',';
            json += '"';
            appendKey(json, code, size);
            json += "\":";
            json += QByteArray::number(count);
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
