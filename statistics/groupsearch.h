// The group search: the draws of the history that hold every number of a chosen group, found by
// comparing the texts of the chosen numbers with the text of each draw.
#pragma once

#include "database/draws.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace tavo {

class Database;

// Each filled slot (one that begins with a number other than 0), in slot order, as two digits
// followed by ",": the slots "12", "", "7" give "12,07,".
QString selectionText(const QStringList& slotTexts);

// The six values of a draw, the chance number last, each as two digits followed by ",".
QString drawSearchText(const Draw& draw);

// The selection text cut after each ",", every token keeping its ",".
QStringList selectionTokens(const QString& selection);

struct GroupSearchResult {
    qint16 found = 0;         // how many draws hold the group
    std::vector<QDate> dates; // their dates, oldest first, when the dates were asked for
    qint64 drawsSearched = 0; // how many draws the search went through: all that are stored
};

// Walks the draws in the order given and keeps those whose search text holds the first `count`
// tokens of the selection text. Throws OverflowError when more draws match than a 16-bit count
// holds.
GroupSearchResult ChercheSortieGroupe(const std::vector<Draw>& draws, const QString& selection,
                                      qint16 count, bool listDates);

// The same over the whole history of the database, in date order. Only the draws that hold the
// first chosen number can match: the database hands over those alone, and the texts decide.
GroupSearchResult ChercheSortieGroupe(Database& db, const QString& selection, qint16 count,
                                      bool listDates);

// The draws whose six values hold the number, in date order: all that a search for a group with
// that number has to look at.
std::vector<Draw> drawsHolding(Database& db, int number);

// The rate shown beside the count: the draws found as a percentage of the stored draws that the
// window shows, or of the draws the search walked when it shows 0 (a count that nothing has set
// yet). An empty text when there is nothing to divide by.
QString groupRateText(double found, double shownDrawCount, qint64 drawsSearched);

// The draw that a listed date stands for, its six numbers as signed texts joined by ",", the
// chance number last: " 3, 7, 12, 25, 40, 7". Empty when no draw of that date is stored.
QString drawNumbersText(Database& db, const QDate& date);

} // namespace tavo
