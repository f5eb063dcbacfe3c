// The user's preferred combinations in MesNumeros: listed, added and deleted in the table's own
// order, the order in which they were stored.
#pragma once

#include "database/database.h"

#include <QStringList>

#include <vector>

namespace tavo {

// Every stored combination in the order stored, each as the plain texts of its six values:
// numero1 to numero5, then NumeroChance. A value the table holds as NULL reads as "".
std::vector<QStringList> ListeMesNumeros(Database& db);

// Stores a combination after the others: five main numbers and the chance number, as texts. Each
// text is stored as the number it reads as in the user's locale; a text that is no number throws
// DataError and stores nothing. Nothing else is checked.
void AjouteMesNumeros(Database& db, const QStringList& texts);

// Deletes the first stored combination, in the order stored, whose six values, written as plain
// text and trimmed, equal the six texts; only that record goes, even when others hold the same
// values. Returns false, having changed nothing, when no record matches.
bool SupprimeMesNumeros(Database& db, const QStringList& texts);

} // namespace tavo
