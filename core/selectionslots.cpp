// The slot update shared by the collecting windows; see selectionslots.h.
#include "core/selectionslots.h"

#include "core/textforms.h"

namespace tavo {

SlotSelection::SlotSelection(int slotCount, int limit, const QString& emptyMarker)
    : m_slots(qMax(slotCount, 0), emptyMarker)
    , m_limit(qBound(0, limit, qMax(slotCount, 0)))
    , m_emptyMarker(emptyMarker)
{
}

bool SlotSelection::MajSelection(int n, bool Selectionne)
{
    if (Selectionne) {
        ++m_nbSelection;
        if (m_nbSelection > m_limit) {
            m_nbSelection = qint16(m_limit);
            return false;
        }
        for (int i = 0; i < slotCount(); ++i) {
            if (isEmptySlot(i)) {
                m_slots[i] = plainText(n);
                return true;
            }
        }
        // Reached only after a release of a number that no slot held, which lowered the count but
        // freed no slot: refusing keeps the count in step with the filled slots.
        --m_nbSelection;
        return false;
    }

    if (m_nbSelection > 0)
        --m_nbSelection;
    for (QString& text : m_slots) {
        if (leadingValue(text) == n) {
            text = m_emptyMarker;
            break;
        }
    }
    return true;
}

void SlotSelection::RazSelection()
{
    m_slots.fill(m_emptyMarker);
    m_nbSelection = 0;
}

bool SlotSelection::isEmptySlot(int i) const
{
    return leadingValue(m_slots.at(i)) == 0;
}

} // namespace tavo
