// The draw entry's logic; see drawentry.h.
#include "history/drawentry.h"

#include "core/textforms.h"
#include "database/groups.h"

namespace tavo {

// Turns the entry's label texts into a stored draw. entryDraw does not look for the empty marker
// itself, so entryComplete has to be asked before it, and saveEntry comes last.
bool entryComplete(const QStringList& labelTexts)
{
    return !labelTexts.contains(entryEmptyMarker);
}

Draw entryDraw(const QStringList& numberSlots, const QString& chanceSlot, const QDate& date)
{
    Draw draw;
    draw.DateTirage = date;
    // Both bounds matter: with three slots, only numeros[0] to numeros[2] are written.
    for (int i = 0; i < 5 && i < numberSlots.size(); ++i)
        draw.numeros[i] = int(leadingValue(numberSlots.at(i)));
    draw.NumeroChance = int(leadingValue(chanceSlot));
    return draw;
}

void saveEntry(Database& db, const Draw& draw)
{
    Transaction transaction(db);
    appendDraw(db, draw);
    CompileGroupes(db, TexteTirage(draw.numeros));
    transaction.commit();
}

Notice entryFailureNotice(const Error& error)
{
    return failureNotice(QStringLiteral("Le tirage n'a pas pu être enregistré."), error);
}

} // namespace tavo
