#include "database/rebuild.h"

#include "core/errors.h"
#include "core/textforms.h"
#include "database/groups.h"
#include "database/statement.h"

#include <vector>

namespace tavo {

namespace {
bool allDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

int stagedNumber(int position, const QString& text)
{
    const QString digits = text.trimmed();
    if (!allDigits(digits) || digits.size() > 4)
        throw DataError(
            QStringLiteral("Le tirage n° %1 de la table Tavo a un numéro qui n'est pas un "
                           "nombre entier : « %2 ».")
                .arg(position)
                .arg(text));
    return digits.toInt();
}

// Restores the pointer and closes the progress display however the rebuild ends.
class HostGuard {
public:
    explicit HostGuard(TaskHost& host)
        : m_host(host)
    {
    }
    ~HostGuard()
    {
        m_host.closeProgress();
        m_host.defaultPointer();
    }

private:
    TaskHost& m_host;
};
} // namespace

Draw stagedDraw(int position, const QString& date, const std::array<QString, 5>& boules,
                const QString& chance)
{
    Draw draw;
    // Year, month and day by position, whatever the locale: yyyymmdd.
    const QString d = date.trimmed();
    if (d.size() == 8 && allDigits(d))
        draw.DateTirage = QDate(d.left(4).toInt(), d.mid(4, 2).toInt(), d.right(2).toInt());
    if (!draw.DateTirage.isValid())
        throw DataError(QStringLiteral("Le tirage n° %1 de la table Tavo a une date qui n'est pas "
                                       "une date valide de la forme aaaammjj : « %2 ».")
                            .arg(position)
                            .arg(date));
    for (int i = 0; i < 5; ++i)
        draw.numeros[i] = stagedNumber(position, boules[i]);
    draw.NumeroChance = stagedNumber(position, chance);
    if (!isValidDraw(draw.numeros, draw.NumeroChance))
        throw DataError(
            QStringLiteral("Le tirage n° %1 de la table Tavo n'a pas cinq numéros "
                           "différents de 1 à 49 et un numéro chance de 1 à 10 : "
                           "%2 ; %3.")
                .arg(position)
                .arg(QStringList(boules.begin(), boules.end()).join(QLatin1Char('-')), chance));
    return draw;
}

namespace {
// A staged number as plain digits, the form every results file uses; -1 for any other form,
// which the full reading of stagedDraw then accepts or refuses with its message.
int plainNumber(const char* text, int size)
{
    return size < 1 || size > 4 ? -1 : digitsValue(text, size);
}

// The draw of the current staging row (date, five numbers, chance), read from its bytes.
Draw readStagedDraw(const Statement& staging, int position)
{
    int size = 0;
    const char* date = staging.text(0, &size);
    Draw draw;
    bool plain = size == 8;
    if (plain) {
        const int year = plainNumber(date, 4), month = plainNumber(date + 4, 2),
                  day = plainNumber(date + 6, 2);
        plain = year >= 0 && month >= 0 && day >= 0;
        if (plain)
            draw.DateTirage = QDate(year, month, day);
    }
    for (int i = 0; i < 6 && plain; ++i) {
        const char* text = staging.text(i + 1, &size);
        const int value = plainNumber(text, size);
        plain = value >= 0;
        if (i < 5)
            draw.numeros[i] = value;
        else
            draw.NumeroChance = value;
    }
    if (plain && draw.DateTirage.isValid() && isValidDraw(draw.numeros, draw.NumeroChance))
        return draw;
    return stagedDraw(position, staging.string(0),
                      {staging.string(1), staging.string(2), staging.string(3), staging.string(4),
                       staging.string(5)},
                      staging.string(6));
}

// The five main numbers of the current row of Sorties.
std::array<int, 5> storedNumbers(const Statement& draws)
{
    std::array<int, 5> numeros{};
    for (int i = 0; i < 5; ++i) {
        bool ok = draws.isInteger(i);
        if (ok)
            numeros[i] = draws.integer(i);
        else if (!draws.isNull(i))
            numeros[i] = draws.string(i).toInt(&ok);
        if (!ok)
            throw DataError(QStringLiteral("Un tirage de la table Sorties n'a pas ses "
                                           "cinq numéros."));
    }
    return numeros;
}
} // namespace

void PrepareBase(Database& db, TaskHost& host)
{
    const qint64 n = db.rowCount(QStringLiteral("Tavo"));
    if (n == 0)
        throw DatabaseError(
            QStringLiteral("Aucun enregistrement en cours : la table Tavo est vide."));
    if (n > maximumStagedDraws)
        throw OverflowError(QStringLiteral("La table Tavo contient %1 tirages : Tavo ne peut en "
                                           "charger que %2 au plus.")
                                .arg(n)
                                .arg(maximumStagedDraws));
    const auto maximum = static_cast<qint16>(n + 1);

    HostGuard guard(host);
    host.Sablier();
    host.showMainWindow();
    Transaction transaction(db);

    // Every draw of Sorties is compiled: the ones it held already, then the staged ones. They are
    // kept in memory as they are stored, so that Sorties is read once, before it grows. The
    // counts do not depend on the order in which the draws are counted.
    std::vector<std::array<int, 5>> numbers;
    {
        Statement stored(db, "SELECT numero1, numero2, numero3, numero4, numero5 FROM Sorties");
        while (stored.next())
            numbers.push_back(storedNumbers(stored));
    }
    numbers.reserve(numbers.size() + std::size_t(n));

    host.Depart(QStringLiteral("Preparation de la base de données"), maximum, 1);
    {
        DrawWriter writer(db);
        Statement staging(db, "SELECT date_de_tirage, boule_1, boule_2, boule_3, boule_4, "
                              "boule_5, Numero_Chance FROM Tavo ORDER BY rowid");
        int position = 0;
        while (staging.next()) {
            const Draw draw = readStagedDraw(staging, ++position);
            writer.append(draw);
            numbers.push_back(draw.numeros);
            host.Increment();
        }
    }
    host.closeProgress();

    host.Depart(QStringLiteral("Compilation des Tables des Sorties"), maximum, 1);
    GroupCounts counts;
    for (const std::array<int, 5>& numeros : numbers) {
        counts.add(numeros);
        host.Increment();
    }
    std::vector<std::array<int, 5>>().swap(numbers);
    addGroupCounts(db, counts, &host);
    transaction.commit();
}

} // namespace tavo
