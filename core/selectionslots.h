// The slots of a collecting window: the small array of labels that receives the picked numbers, and
// the count of picked numbers kept in step with them.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace tavo {

// One window's slots, parametrised by their count, the most numbers the window accepts and the
// text of an empty slot ("?", "", "0" or the caption of a hidden label). A limit above the slot
// count is taken as the slot count.
class SlotSelection {
public:
    SlotSelection(int slotCount, int limit, const QString& emptyMarker);

    // The slot update after a click on button n: Selectionne tells whether the click picked or
    // released n. Returns false when a pick beyond the limit is refused; the slots and the count
    // are then unchanged and the button must show its free image again.
    bool MajSelection(int n, bool Selectionne);

    // Every slot back to the empty marker, no number picked.
    void RazSelection();

    // A slot is empty when its text begins with no number other than 0, whatever the marker.
    bool isEmptySlot(int i) const;

    // Whether one more pick fits within the limit.
    bool acceptsPick() const { return m_nbSelection < m_limit; }

    qint16 NbSelection() const { return m_nbSelection; }
    const QStringList& slotTexts() const { return m_slots; }
    const QString& slotText(int i) const { return m_slots.at(i); }
    int slotCount() const { return int(m_slots.size()); }
    int limit() const { return m_limit; }
    const QString& emptyMarker() const { return m_emptyMarker; }

private:
    QStringList m_slots;
    qint16 m_nbSelection = 0;
    int m_limit;
    QString m_emptyMarker;
};

} // namespace tavo
