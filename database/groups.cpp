#include "database/groups.h"

#include "core/errors.h"
#include "core/textforms.h"
#include "database/statement.h"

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
            m_codes[0].push_back(pair);
            for (int c = b + 1; c < 5; ++c) {
                const CombinationCode triple = pair << 7 | n[c];
                m_codes[1].push_back(triple);
                for (int d = c + 1; d < 5; ++d) {
                    const CombinationCode quadruple = triple << 7 | n[d];
                    m_codes[2].push_back(quadruple);
                    for (int e = d + 1; e < 5; ++e)
                        m_codes[3].push_back(quadruple << 7 | n[e]);
                }
            }
        }
    }
}

void GroupCounts::reserve(std::size_t draws)
{
    static constexpr std::array<std::size_t, 4> perDraw = {10, 10, 5, 1};
    for (int i = 0; i < 4; ++i)
        m_codes[i].reserve(m_codes[i].size() + perDraw[i] * draws);
}

const CountedTable& GroupCounts::table(int size) const
{
    std::vector<CombinationCode>& codes = m_codes[size - 2];
    CountedTable& counted = m_counted[size - 2];
    if (codes.empty())
        return counted;
    std::sort(codes.begin(), codes.end());
    CountedTable fresh;
    for (const CombinationCode code : codes) {
        if (!fresh.empty() && fresh.back().first == code)
            ++fresh.back().second;
        else
            fresh.emplace_back(code, 1);
    }
    std::vector<CombinationCode>().swap(codes);
    if (counted.empty()) {
        counted = std::move(fresh);
        return counted;
    }
    // Codes added after an earlier count join it: both runs are in order.
    CountedTable merged;
    merged.reserve(counted.size() + fresh.size());
    auto a = counted.cbegin();
    auto b = fresh.cbegin();
    while (a != counted.cend() || b != fresh.cend()) {
        if (b == fresh.cend() || (a != counted.cend() && a->first < b->first))
            merged.push_back(*a++);
        else if (a == counted.cend() || b->first < a->first)
            merged.push_back(*b++);
        else
            merged.emplace_back(a->first, (a++)->second + (b++)->second);
    }
    counted = std::move(merged);
    return counted;
}

namespace {
// The key text of a code: two digits a number, joined by ",".
struct KeyBytes {
    std::array<char, 16> bytes{};
    int size = 0;
};

KeyBytes keyBytes(CombinationCode code, int size)
{
    KeyBytes key;
    for (int i = std::min(size, 5) - 1; i >= 0; --i) {
        const auto number = int((code >> (7 * i)) & 0x7f);
        key.bytes[std::size_t(key.size++)] = char('0' + number / 10);
        key.bytes[std::size_t(key.size++)] = char('0' + number % 10);
        if (i > 0)
            key.bytes[std::size_t(key.size++)] = ',';
    }
    return key;
}

// Rows written between two runs of pending events.
constexpr std::size_t rowsBetweenEvents = 4096;
} // namespace

QString GroupCounts::keyText(CombinationCode code, int size)
{
    const KeyBytes key = keyBytes(code, size);
    return QString::fromLatin1(key.bytes.data(), key.size);
}

void addGroupCounts(Database& db, const GroupCounts& counts, TaskHost* host)
{
    for (int size = 2; size <= 5; ++size) {
        const CountedTable& table = counts.table(size);
        if (table.empty())
            continue;
        const QByteArray sql =
            QStringLiteral(
                "INSERT INTO Groupe%1 (Numeros, Sorties) VALUES (?, ?) "
                "ON CONFLICT (Numeros) DO UPDATE SET Sorties = Sorties + excluded.Sorties")
                .arg(size)
                .toLatin1();
        Statement upsert(db, sql.constData());
        std::size_t written = 0;
        for (const auto& [code, count] : table) {
            const KeyBytes key = keyBytes(code, size);
            upsert.bindText(1, key.bytes.data(), key.size).bind(2, count);
            upsert.run();
            if (host && ++written % rowsBetweenEvents == 0)
                host->TraiteEvenements();
        }
    }
}

void CompileGroupes(Database& db, const QString& texteTirage)
{
    GroupCounts counts;
    counts.add(texteTirage);
    addGroupCounts(db, counts);
}

} // namespace tavo
