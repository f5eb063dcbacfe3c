// The grouped-draws statistics: the combinations of 2 to 5 main numbers stored in Groupe2 to
// Groupe5, each with the number of draws that held it, listed in a chosen order.
#pragma once

#include "database/database.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tavo {

// The two fields of a group table by which a listing can be sorted.
enum class SortField { Numeros, Sorties };
enum class Direction { Ascending, Descending };

// One combination as stored: its key ("01,07,23") and its count.
struct GroupRow {
    QString Numeros;
    int Sorties = 0;
};

// Every row of Groupe<k> (k from 2 to 5), ordered by the one field chosen and nothing else: rows
// with equal values come in the order the database returns them. Read whole, so that no result
// set stays open. Throws std::invalid_argument for a k outside 2 to 5.
std::vector<GroupRow> ListeGroupes(Database& db, int k, SortField field, Direction direction);

// The number of combinations of k main numbers among 49: 1176, 18424, 211876, 1906884 for k = 2
// to 5.
qint32 NombreCombinaisons(int k);

// The sort field named by its entry of the list ("Numeros", "Sorties"); none for anything else.
std::optional<SortField> sortFieldNamed(const QString& entry);

// What a search asks for, read from the texts of the window.
struct SearchRequest {
    qint16 TailleGroupe = 0;
    SortField field = SortField::Numeros;
};

// Why a search cannot start: the control that gets the focus and the message to show.
struct SearchProblem {
    enum class Control { Text2, Combo1 } focus;
    QString message;
};

// The group size is the whole value of the leading value of its text ("2.5" gives 2, "5.5" gives
// 6); outside 2 to 5, or too large for a 16-bit whole number, the search does not start. Then
// the sort field must be one of the entries of the list.
struct SearchCheck {
    std::optional<SearchRequest> request;
    std::optional<SearchProblem> problem;
};
SearchCheck checkSearch(const QString& text2, const QString& combo1);

} // namespace tavo
