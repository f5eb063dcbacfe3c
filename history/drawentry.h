// The entry of a new draw: when the entry is complete, the draw it stands for, and its save into
// Sorties and the group tables as one change.
#pragma once

#include "core/errors.h"
#include "database/database.h"
#include "database/draws.h"
#include "history/notice.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace tavo {

// The text of a value label that holds nothing yet.
inline const QString entryEmptyMarker = QStringLiteral("?");

// True when none of the value labels (the five number slots, the chance slot and the date label)
// shows the empty marker.
bool entryComplete(const QStringList& labelTexts);

// The draw of a complete entry: the leading values of the five slots in slot order, of the chance
// slot, and the date the calendar gave.
Draw entryDraw(const QStringList& numberSlots, const QString& chanceSlot, const QDate& date);

// Appends the draw to Sorties and counts its draw text (its numbers in slot order) in the group
// tables, all in one transaction: on failure the error is raised and nothing is stored.
void saveEntry(Database& db, const Draw& draw);

// The message that reports a failed save.
Notice entryFailureNotice(const Error& error);

} // namespace tavo
