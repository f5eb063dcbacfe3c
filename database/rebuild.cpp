#include "database/rebuild.h"

#include "core/errors.h"
#include "database/groups.h"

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

    host.Depart(QStringLiteral("Preparation de la base de données"), maximum, 1);
    {
        DrawWriter writer(db);
        QSqlQuery staging = db.execute(QStringLiteral(
            "SELECT date_de_tirage, boule_1, boule_2, boule_3, boule_4, boule_5, Numero_Chance "
            "FROM Tavo ORDER BY rowid"));
        int position = 0;
        while (staging.next()) {
            const std::array<QString, 5> boules = {
                staging.value(1).toString(), staging.value(2).toString(),
                staging.value(3).toString(), staging.value(4).toString(),
                staging.value(5).toString()};
            writer.append(stagedDraw(++position, staging.value(0).toString(), boules,
                                     staging.value(6).toString()));
            host.Increment();
        }
    }
    host.closeProgress();

    host.Depart(QStringLiteral("Compilation des Tables des Sorties"), maximum, 1);
    GroupCounts counts;
    {
        QSqlQuery draws = db.execute(
            QStringLiteral("SELECT numero1, numero2, numero3, numero4, numero5 FROM Sorties "
                           "ORDER BY DateTirage, rowid"));
        while (draws.next()) {
            std::array<int, 5> numeros;
            for (int i = 0; i < 5; ++i) {
                bool ok = false;
                numeros[i] = draws.value(i).toInt(&ok);
                if (!ok)
                    throw DataError(QStringLiteral("Un tirage de la table Sorties n'a pas ses "
                                                   "cinq numéros."));
            }
            counts.add(numeros);
            host.Increment();
        }
    }
    addGroupCounts(db, counts);
    transaction.commit();
}

} // namespace tavo
