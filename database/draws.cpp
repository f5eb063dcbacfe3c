#include "database/draws.h"

#include "core/errors.h"

namespace tavo {

namespace {
const QString selectDraws = QStringLiteral(
    "SELECT DateTirage, numero1, numero2, numero3, numero4, numero5, NumeroChance FROM Sorties ");

Draw readDraw(const QSqlQuery& query, int first = 0)
{
    Draw draw;
    draw.DateTirage = QDate::fromString(query.value(first).toString(), Qt::ISODate);
    for (int i = 0; i < 5; ++i)
        draw.numeros[i] = query.value(first + i + 1).toInt();
    draw.NumeroChance = query.value(first + 6).toInt();
    return draw;
}

// The condition that a row still holds the values it was read with.
const QString sameDraw =
    QStringLiteral("rowid = ? AND DateTirage = ? AND numero1 = ? AND numero2 = ? AND numero3 = ? "
                   "AND numero4 = ? AND numero5 = ? AND NumeroChance = ?");

bool changedOneRow(const QSqlQuery& query)
{
    return query.numRowsAffected() == 1;
}
} // namespace

bool isValidDraw(const std::array<int, 5>& numeros, int numeroChance)
{
    if (numeroChance < 1 || numeroChance > 10)
        return false;
    for (int i = 0; i < 5; ++i) {
        if (numeros[i] < 1 || numeros[i] > 49)
            return false;
        for (int j = 0; j < i; ++j) {
            if (numeros[j] == numeros[i])
                return false;
        }
    }
    return true;
}

qint64 drawCount(Database& db)
{
    return db.rowCount(QStringLiteral("Sorties"));
}

std::optional<Draw> latestDraw(Database& db)
{
    QSqlQuery query = db.execute(selectDraws + "ORDER BY DateTirage DESC, rowid DESC LIMIT 1");
    if (!query.next())
        return std::nullopt;
    return readDraw(query);
}

std::vector<Draw> drawsInDateOrder(Database& db)
{
    QSqlQuery query = db.execute(selectDraws + "ORDER BY DateTirage, rowid");
    std::vector<Draw> draws;
    while (query.next())
        draws.push_back(readDraw(query));
    return draws;
}

DrawWriter::DrawWriter(Database& db)
    : m_insert(db, "INSERT INTO Sorties (DateTirage, numero1, numero2, numero3, numero4, numero5, "
                   "NumeroChance) VALUES (?, ?, ?, ?, ?, ?, ?)")
{
}

void DrawWriter::append(const Draw& draw)
{
    if (!draw.DateTirage.isValid() || !isValidDraw(draw.numeros, draw.NumeroChance))
        throw DataError(QStringLiteral("Tirage invalide : il faut une date, cinq numéros "
                                       "différents de 1 à 49 et un numéro chance de 1 à 10."));
    int year = 0, month = 0, day = 0;
    draw.DateTirage.getDate(&year, &month, &day);
    if (year < 1 || year > 9999)
        throw DataError(
            QStringLiteral("Tirage invalide : l'année %1 n'a pas quatre chiffres.").arg(year));
    // yyyy-MM-dd, as the date is stored and compared.
    const char date[10] = {char('0' + year / 1000),
                           char('0' + year / 100 % 10),
                           char('0' + year / 10 % 10),
                           char('0' + year % 10),
                           '-',
                           char('0' + month / 10),
                           char('0' + month % 10),
                           '-',
                           char('0' + day / 10),
                           char('0' + day % 10)};
    m_insert.bindText(1, date, 10);
    for (int i = 0; i < 5; ++i)
        m_insert.bindInt(i + 2, draw.numeros[i]);
    m_insert.bindInt(7, draw.NumeroChance).run();
}

void appendDraw(Database& db, const Draw& draw)
{
    DrawWriter(db).append(draw);
}

std::vector<DrawRow> drawsOn(Database& db, const QDate& date)
{
    QSqlQuery query = db.prepare(QStringLiteral(
        "SELECT rowid, DateTirage, numero1, numero2, numero3, numero4, numero5, NumeroChance "
        "FROM Sorties WHERE DateTirage = ? ORDER BY rowid"));
    db.run(query, {date.toString(Qt::ISODate)});
    std::vector<DrawRow> rows;
    while (query.next())
        rows.push_back({query.value(0).toLongLong(), readDraw(query, 1)});
    return rows;
}

std::vector<Draw> drawsSince(Database& db, const QDate& date)
{
    if (!date.isValid())
        throw DataError(QStringLiteral("La date de début de la sélection n'est pas une date."));
    QSqlQuery query = db.prepare(selectDraws + "WHERE DateTirage >= ? ORDER BY DateTirage, rowid");
    db.run(query, {date.toString(Qt::ISODate)});
    std::vector<Draw> draws;
    while (query.next())
        draws.push_back(readDraw(query));
    return draws;
}

bool rewriteDraw(Database& db, qint64 rowId, const Draw& loaded, const std::array<int, 5>& numeros,
                 int numeroChance)
{
    QSqlQuery query = db.prepare(QStringLiteral("UPDATE Sorties SET numero1 = ?, numero2 = ?, "
                                                "numero3 = ?, numero4 = ?, numero5 = ?, "
                                                "NumeroChance = ? WHERE ") +
                                 sameDraw);
    const auto& n = numeros;
    const auto& o = loaded.numeros;
    db.run(query, {n[0], n[1], n[2], n[3], n[4], numeroChance, rowId,
                   loaded.DateTirage.toString(Qt::ISODate), o[0], o[1], o[2], o[3], o[4],
                   loaded.NumeroChance});
    return changedOneRow(query);
}

bool deleteDraw(Database& db, qint64 rowId, const Draw& loaded)
{
    QSqlQuery query = db.prepare(QStringLiteral("DELETE FROM Sorties WHERE ") + sameDraw);
    const auto& o = loaded.numeros;
    db.run(query, {rowId, loaded.DateTirage.toString(Qt::ISODate), o[0], o[1], o[2], o[3], o[4],
                   loaded.NumeroChance});
    return changedOneRow(query);
}

} // namespace tavo
