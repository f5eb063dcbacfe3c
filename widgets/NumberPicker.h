// The number picker and the chance picker: a grid of image buttons whose images record which
// numbers are picked, and the click cycles that the windows run over it.
#pragma once

#include "widgets/tiles.h"

#include <QString>
#include <QWidget>

#include <vector>

class QToolButton;

namespace tavo {

class SlotSelection;

// Buttons "N1" to "N49" (ten to a row, then the About button "N50") or "N1" to "N10" (five to a
// row). Button n shows image n when n is free and n + 50 when it is picked; the About button
// always shows image 50. A click only reports the number: the images change through pick,
// release and the cycles below.
class NumberPicker : public QWidget {
    Q_OBJECT

public:
    static constexpr int aboutButton = 50;

    // buttonCount is 49 or 10; the About button comes only with 49.
    NumberPicker(int buttonCount, bool withAbout, TileSet tiles = TileSet::Standard,
                 QWidget* parent = nullptr);

    // The width in twips: 3495 for 49 numbers and 1800 for 10 unless set otherwise.
    void setPickerWidth(int widthInTwips);

    int buttonCount() const { return m_buttonCount; }
    bool hasAboutButton() const { return m_hasAbout; }

    int image(int n) const;
    // Also gives the button's accessible description its state: "choisi" while it shows a picked
    // image, nothing while it is free.
    void setImage(int n, int index);
    bool isPicked(int n) const { return image(n) != n; }
    void pick(int n) { setImage(n, n + 50); }
    void release(int n) { setImage(n, n); }

    // Every number button k shows image k again; the About button keeps its figure.
    void resetImages();

    // "N17" gives 17.
    static int buttonNumber(const QString& key);

signals:
    void buttonClicked(int n);

private:
    bool hasButton(int n) const;

    int m_buttonCount;
    bool m_hasAbout;
    TileSet m_tiles;
    std::vector<QToolButton*> m_buttons; // index n, entry 0 unused
    std::vector<int> m_images;
};

// The holder of a window's slots that the user never sees: a window of its own, never shown, owned
// by `owner`. Slots placed in it keep their texts for the window's logic but stay out of sight and
// out of the accessibility tree, where a screen reader would read them; the picker's buttons say
// which numbers are picked.
QWidget* unseenSlotHolder(QWidget* owner);

// When a collecting window refuses a pick beyond its limit: before the button shows the picked
// image, or after, in MajSelection, which then sets the button free again.
enum class Refusal { BeforeImage, AfterImage };

// The click cycle of a collecting window: a click on button n releases n when it is picked,
// otherwise picks it, and hands the change to MajSelection of the window's slots. A refused pick
// ends with the button free and the slots unchanged.
class SelectionCycle : public QObject {
    Q_OBJECT

public:
    // A child of the picker; the slots must outlive it.
    SelectionCycle(NumberPicker& picker, SlotSelection& selection, Refusal refusal);

    // The window's reset: every number button free, every slot empty, the count back to 0.
    void RazSelection();

signals:
    // After the slot update of a click on button n, accepted or refused: the window copies the
    // slot texts into its labels and runs its follow-up.
    void selectionChanged(int n);
    // A click on the About button, which changed nothing.
    void aboutRequested();

private:
    void onClick(int n);

    NumberPicker& m_picker;
    SlotSelection& m_selection;
    Refusal m_refusal;
};

// The picker as a keypad: the images never change, a click on button n hands n to the window.
class Keypad : public QObject {
    Q_OBJECT

public:
    // A child of the picker.
    explicit Keypad(NumberPicker& picker);

signals:
    void numberChosen(int n);
    void aboutRequested();
};

} // namespace tavo
