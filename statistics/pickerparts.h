// What the group search and the affine numbers windows share: the black panel of two numbered
// steps, the 49-number picker that fills the selection, and the selection's slots out of sight.
#pragma once

#include "widgets/controls.h"
#include "widgets/NumberPicker.h"

#include <QLabel>
#include <QString>

#include <array>

class QFrame;

namespace tavo {

class SlotSelection;

// The steps' panel at the window's top: Label1 and Label4 hold the red digits "1" and "2",
// Label2 and Label7 the green texts beside them; the second step stands at `secondTop`.
QFrame* stepsPanel(QWidget* window, int width, int height, int secondTop, int textWidth,
                   const QString& first, const QString& second, QLabel*& Label1, QLabel*& Label2,
                   QLabel*& Label4, QLabel*& Label7);

// The picker below the panel; a pick beyond the limit is refused before its image changes.
NumberPicker* selectionPicker(QWidget* window, int top, SlotSelection& selection,
                              SelectionCycle*& cycle);

// The slots, named `name(i)` and holding `text`, lie out of sight: the picks show on the buttons
// only.
template <std::size_t N>
void unseenSlots(QWidget* window, std::array<QLabel*, N>& slotLabels, const char* name,
                 const QString& text, int top)
{
    QWidget* unseen = unseenSlotHolder(window);
    for (int i = 0; i < int(N); ++i)
        slotLabels[i] = label(unseen, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i),
                              text, 120 + i * 600, top, 500, 300);
}

} // namespace tavo
