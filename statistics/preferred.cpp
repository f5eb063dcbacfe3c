// The preferred combinations; see preferred.h.
#include "statistics/preferred.h"

#include "core/errors.h"
#include "core/textforms.h"

#include <QLocale>
#include <QMetaType>

#include <cmath>

namespace tavo {

namespace {

constexpr int valueCount = 6;

const QString selectPreferred =
    QStringLiteral("SELECT rowid, numero1, numero2, numero3, numero4, numero5, NumeroChance "
                   "FROM MesNumeros ORDER BY rowid");

// A stored value as the window shows it: numbers in plain text, anything else as it is stored.
QString valueText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return plainText(value.toDouble());
    default:
        return value.toString();
    }
}

QStringList rowTexts(const QSqlQuery& query)
{
    QStringList texts;
    for (int i = 1; i <= valueCount; ++i)
        texts.append(valueText(query.value(i)));
    return texts;
}

// The number a text stands for, bound as a whole number when it is one.
QVariant storedValue(const QString& text)
{
    bool ok = false;
    const double value = QLocale().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        throw DataError(QStringLiteral("La valeur « %1 » n'est pas un nombre.").arg(text));
    if (value == std::floor(value) && std::fabs(value) < 9.0e15)
        return QVariant(qint64(value));
    return QVariant(value);
}

} // namespace

std::vector<QStringList> ListeMesNumeros(Database& db)
{
    std::vector<QStringList> rows;
    QSqlQuery query = db.execute(selectPreferred);
    while (db.nextRow(query))
        rows.push_back(rowTexts(query));
    return rows;
}

void AjouteMesNumeros(Database& db, const QStringList& texts)
{
    QVariantList values;
    for (int i = 0; i < valueCount; ++i)
        values.append(storedValue(i < texts.size() ? texts.at(i) : QString()));
    QSqlQuery insert = db.prepare(
        QStringLiteral("INSERT INTO MesNumeros (numero1, numero2, numero3, numero4, numero5, "
                       "NumeroChance) VALUES (?, ?, ?, ?, ?, ?)"));
    db.run(insert, {values[0], values[1], values[2], values[3], values[4], values[5]});
}

bool SupprimeMesNumeros(Database& db, const QStringList& texts)
{
    // The search and the delete run as one, so that the record deleted is the one found.
    Transaction transaction(db);
    qint64 found = -1;
    {
        QSqlQuery query = db.execute(selectPreferred);
        while (found < 0 && db.nextRow(query)) {
            const QStringList stored = rowTexts(query);
            bool same = true;
            for (int j = 0; j < valueCount && same; ++j)
                same = stored.at(j).trimmed() == (j < texts.size() ? texts.at(j) : QString());
            if (same)
                found = query.value(0).toLongLong();
        }
    }
    if (found < 0)
        return false;
    QSqlQuery remove = db.prepare(QStringLiteral("DELETE FROM MesNumeros WHERE rowid = ?"));
    db.run(remove, {found});
    if (remove.numRowsAffected() != 1)
        return false;
    transaction.commit();
    return true;
}

} // namespace tavo
