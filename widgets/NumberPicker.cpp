// The number and chance pickers and their click cycles; see NumberPicker.h.
#include "widgets/NumberPicker.h"

#include "core/selectionslots.h"
#include "core/textforms.h"
#include "widgets/twips.h"

#include <QIcon>
#include <QToolButton>

namespace tavo {

namespace {

constexpr int buttonWidth = twips(345);
constexpr int buttonHeight = twips(330);

} // namespace

NumberPicker::NumberPicker(int buttonCount, bool withAbout, TileSet tiles, QWidget* parent)
    : QWidget(parent)
    , m_buttonCount(buttonCount)
    , m_hasAbout(withAbout && buttonCount == 49)
    , m_tiles(tiles)
{
    Q_ASSERT(buttonCount == 49 || buttonCount == 10);
    // The highest button number: 50 with the About button, otherwise 49 or 10. The vectors get one
    // entry more, so that button n sits at index n.
    const int last = m_hasAbout ? aboutButton : m_buttonCount;
    const int perRow = m_buttonCount == 49 ? 10 : 5;
    m_buttons.assign(last + 1, nullptr);
    m_images.assign(last + 1, 0);
    for (int n = 1; n <= last; ++n) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("N%1").arg(n));
        // A screen reader reads what the picture shows.
        button->setAccessibleName(m_hasAbout && n == aboutButton ? QStringLiteral("A Propos")
                                                                 : QString::number(n));
        button->setAutoRaise(false);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setFixedSize(buttonWidth, buttonHeight);
        button->setIconSize(QSize(16, 16));
        // Button 23 of the large picker has 22 % 10 = 2 and 22 / 10 = 2: third column, third row.
        button->move(((n - 1) % perRow) * buttonWidth, ((n - 1) / perRow) * buttonHeight);
        // The number is read back from the object name, so the names must keep the form "N17".
        connect(button, &QToolButton::clicked, this,
                [this, button] { emit buttonClicked(buttonNumber(button->objectName())); });
        m_buttons[n] = button;
        setImage(n, n);
    }

    // Rounded up: 49 and 50 buttons both take 5 rows.
    const int rows = (last + perRow - 1) / perRow;
    setFixedHeight(m_buttonCount == 49 ? rows * buttonHeight : twips(720));
    setPickerWidth(m_buttonCount == 49 ? 3495 : 1800);
}

void NumberPicker::setPickerWidth(int widthInTwips)
{
    setFixedWidth(twips(widthInTwips));
}

bool NumberPicker::hasButton(int n) const
{
    return n >= 1 && n < int(m_buttons.size());
}

int NumberPicker::image(int n) const
{
    return hasButton(n) ? m_images[n] : 0;
}

void NumberPicker::setImage(int n, int index)
{
    if (!hasButton(n))
        return;
    m_images[n] = index;
    m_buttons[n]->setIcon(QIcon(tileImage(m_tiles, index)));
    // Whatever image differs from the button's own number counts as picked, the same test as
    // isPicked().
    const bool picked = index != n && !(m_hasAbout && n == aboutButton);
    m_buttons[n]->setAccessibleDescription(picked ? QStringLiteral("choisi") : QString());
}

void NumberPicker::resetImages()
{
    // Stops at the number buttons, so button 50 is left alone.
    for (int k = 1; k <= m_buttonCount; ++k)
        setImage(k, k);
}

int NumberPicker::buttonNumber(const QString& key)
{
    return wholeValue(leadingValue(key.mid(1)));
}

QWidget* unseenSlotHolder(QWidget* owner)
{
    // Qt::Window makes the holder a window of its own despite its parent, so showing the owner
    // does not show it, yet it is deleted with the owner.
    auto* holder = new QWidget(owner, Qt::Window);
    holder->setObjectName(QStringLiteral("unseenSlots"));
    return holder;
}

SelectionCycle::SelectionCycle(NumberPicker& picker, SlotSelection& selection, Refusal refusal)
    : QObject(&picker)
    , m_picker(picker)
    , m_selection(selection)
    , m_refusal(refusal)
{
    connect(&picker, &NumberPicker::buttonClicked, this, &SelectionCycle::onClick);
}

void SelectionCycle::RazSelection()
{
    // Images and slots are reset together, since a click reads its direction from the images. No
    // selectionChanged is emitted.
    m_picker.resetImages();
    m_selection.RazSelection();
}

void SelectionCycle::onClick(int n)
{
    if (n == NumberPicker::aboutButton && m_picker.hasAboutButton()) {
        emit aboutRequested();
        return;
    }
    bool Selectionne = true;
    // The image decides the direction. If 7 shows image 57, it goes back to 7 and MajSelection
    // gets (7, false); if it shows 7, an accepted pick sets 57 and passes (7, true).
    if (m_picker.isPicked(n)) {
        m_picker.release(n);
        Selectionne = false;
    } else if (m_refusal == Refusal::AfterImage || m_selection.acceptsPick()) {
        m_picker.pick(n);
    }
    // A pick refused before the image changed goes through MajSelection as well, which refuses it
    // again and leaves the slots as they are.
    if (!m_selection.MajSelection(n, Selectionne))
        m_picker.release(n);
    emit selectionChanged(n);
}

Keypad::Keypad(NumberPicker& picker)
    : QObject(&picker)
{
    // The picker can be captured by reference because the Keypad is its child and the connection
    // ends with the Keypad.
    connect(&picker, &NumberPicker::buttonClicked, this, [this, &picker](int n) {
        if (n == NumberPicker::aboutButton && picker.hasAboutButton())
            emit aboutRequested();
        else
            emit numberChosen(n);
    });
}

} // namespace tavo
