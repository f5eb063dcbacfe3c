// The parts of the picker windows; see pickerparts.h.
#include "statistics/pickerparts.h"

#include "core/selectionslots.h"
#include "widgets/twips.h"

#include <QFrame>

namespace tavo {

// Hands the four labels back through the references, whose earlier values are overwritten. Each
// digit shares its top with its text, 60 for the first step and `secondTop` for the second. A
// digit starts at 120 and is 240 wide, so it ends at 360, 60 short of the text at 420.
QFrame* stepsPanel(QWidget* window, int width, int height, int secondTop, int textWidth,
                   const QString& first, const QString& second, QLabel*& Label1, QLabel*& Label2,
                   QLabel*& Label4, QLabel*& Label7)
{
    QFrame* steps = panel(window, QStringLiteral("Picture1"), Qt::black, Qt::white);
    place(steps, 120, 120, width, height);
    Label1 = label(steps, QStringLiteral("Label1"), QStringLiteral("1"), 120, 60, 240, 300);
    Label4 = label(steps, QStringLiteral("Label4"), QStringLiteral("2"), 120, secondTop, 240, 300);
    for (QLabel* digit : {Label1, Label4}) {
        digit->setFont(boldFont());
        setColours(digit, Qt::red);
    }
    Label2 = label(steps, QStringLiteral("Label2"), first, 420, 60, textWidth, 300);
    Label7 = label(steps, QStringLiteral("Label7"), second, 420, secondTop, textWidth, 300);
    for (QLabel* text : {Label2, Label7})
        setColours(text, Qt::green);
    return steps;
}

NumberPicker* selectionPicker(QWidget* window, int top, SlotSelection& selection,
                              SelectionCycle*& cycle)
{
    auto* picker = new NumberPicker(49, true, TileSet::Standard, window);
    picker->setObjectName(QStringLiteral("Toolbar1"));
    // QWidget::move takes pixels, so the measures in twips are converted first.
    picker->move(twips(120), twips(top));
    // Made after the picker, which it needs. It goes back through the reference, as the return
    // value is the picker.
    cycle = new SelectionCycle(*picker, selection, Refusal::BeforeImage);
    return picker;
}

} // namespace tavo
