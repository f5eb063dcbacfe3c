#include "database/groups.h"

#include "core/errors.h"
#include "core/textforms.h"
#include "database/countsource.h"
#include "database/statement.h"

#include <algorithm>

namespace tavo {

namespace {
// Codes of one size gathered before they are counted into their table.
constexpr std::size_t batchCodes = std::size_t(1) << 14;
} // namespace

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
    // The pairs and triples fill fastest: when they make a batch, every size is counted.
    if (m_codes[0].size() >= batchCodes) {
        for (int i = 0; i < 4; ++i)
            fold(i);
    }
}

namespace {
// Sorts codes of `bits` bits by their digits of 11 bits, lowest first: a few passes over the
// codes, where a comparison sort of hundreds of thousands of them takes many more.
void radixSort(std::vector<CombinationCode>& codes, int bits)
{
    constexpr int digitBits = 11;
    constexpr std::size_t buckets = std::size_t(1) << digitBits;
    std::vector<CombinationCode> other(codes.size());
    for (int shift = 0; shift < bits; shift += digitBits) {
        std::vector<std::size_t> start(buckets + 1, 0);
        for (const CombinationCode code : codes)
            ++start[((code >> shift) & (buckets - 1)) + 1];
        for (std::size_t b = 1; b <= buckets; ++b)
            start[b] += start[b - 1];
        for (const CombinationCode code : codes)
            other[start[(code >> shift) & (buckets - 1)]++] = code;
        codes.swap(other);
    }
}
} // namespace

const CountedTable& GroupCounts::table(int size) const
{
    fold(size - 2);
    return m_counted[size - 2];
}

void GroupCounts::fold(int index) const
{
    std::vector<CombinationCode>& codes = m_codes[index];
    CountedTable& counted = m_counted[index];
    if (codes.empty())
        return;
    const int size = index + 2;
    if (codes.size() < 256)
        std::sort(codes.begin(), codes.end());
    else
        radixSort(codes, 7 * size);
    CountedTable fresh;
    for (const CombinationCode code : codes) {
        if (!fresh.empty() && fresh.back().first == code)
            ++fresh.back().second;
        else
            fresh.emplace_back(code, 1);
    }
    codes.clear();
    if (counted.empty()) {
        counted = std::move(fresh);
        return;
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
        else {
            merged.emplace_back(a->first, a->second + b->second);
            ++a;
            ++b;
        }
    }
    counted = std::move(merged);
}

namespace {
// Rows written between two runs of pending events.
constexpr std::ptrdiff_t rowsBetweenEvents = 16384;
} // namespace

QString GroupCounts::keyText(CombinationCode code, int size)
{
    std::array<char, 16> key{};
    return QString::fromLatin1(key.data(), writeCombinationKey(code, size, key));
}

void addGroupCounts(Database& db, const GroupCounts& counts, TaskHost* host)
{
    // The rows of a table go in through one statement that reads them from memory, in key order,
    // a run at a time so that events can run between two runs.
    registerCountSource(db);
    for (int size = 2; size <= 5; ++size) {
        const CountedTable& table = counts.table(size);
        if (table.empty())
            continue;
        const QByteArray sql =
            QStringLiteral("INSERT INTO Groupe%1 (Numeros, Sorties) SELECT Numeros, Sorties "
                           "FROM tavo_counts(?) WHERE true ON CONFLICT (Numeros) "
                           "DO UPDATE SET Sorties = Sorties + excluded.Sorties")
                .arg(size)
                .toLatin1();
        Statement upsert(db, sql.constData());
        const auto* first = table.data();
        const auto* const end = first + table.size();
        while (first != end) {
            const auto* const last = first + std::min(rowsBetweenEvents, end - first);
            CountSource source{first, last, size};
            upsert.bindPointer(1, &source, countSourceType).run();
            first = last;
            if (host && first != end)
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
