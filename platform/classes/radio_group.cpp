/*
 * Mirrors Items as owned child radio buttons: every change to Items rebuilds the button set, and
 * ItemIndex follows the checked button through ButtonClick. While loading, ItemIndex is only
 * stored, and the buttons are built in Loaded. Updating silences ButtonClick while the group
 * checks or unchecks buttons itself. Only a user check or SetItemIndex with a valid index
 * therefore updates ItemIndex and runs Click.
 */
#include "platform/classes/radio_group.h"

#include "platform/classes/radio_button.h"
#include "platform/classes/text_measure.h"
#include "platform/classes/typinfo.h"

#include <algorithm>

TRadioGroup::TRadioGroup(TComponent* AOwner) : TGroupBox(AOwner), Items(std::make_unique<TStringList>())
{
    Items->OnChange = TNotifyEvent::Bind<&TRadioGroup::ItemsChanged>(this);
}

TRadioGroup::~TRadioGroup()
{
    // The change handler is unbound before Items is freed, so freeing it cannot call back into the
    // group.
    Destroying();
    Items->OnChange = nullptr;
}

void TRadioGroup::SetItemIndex(int Value)
{
    if (GetComponentState().Contains(csLoading)) {
        ItemIndex = Value; // the buttons come in Loaded
        return;
    }
    // Out-of-range values mean none, e.g. 5 with three buttons becomes -1.
    if (Value < -1 || Value >= static_cast<int>(Buttons.size()))
        Value = -1;
    if (Value == ItemIndex)
        return;
    if (Value < 0) {
        ItemIndex = -1;
        Updating = true;
        for (TRadioButton* b : Buttons)
            b->SetChecked(false);
        Updating = false;
        return;
    }
    // ItemIndex changes only in ButtonClick, which the button's OnClick reaches here.
    Buttons[static_cast<std::size_t>(Value)]->SetChecked(true); // runs ButtonClick
}

void TRadioGroup::SetColumns(int Value)
{
    // Clamped to 1..16, so ArrangeButtons never divides by zero.
    Columns = std::clamp(Value, 1, 16);
    ArrangeButtons();
}

void TRadioGroup::ItemsChanged(TObject*)
{
    if (!GetComponentState().Contains(csLoading))
        RebuildButtons();
}

void TRadioGroup::Loaded()
{
    inherited::Loaded();
    RebuildButtons();
}

void TRadioGroup::RebuildButtons()
{
    Updating = true;
    // Surplus buttons are deleted from the end, while existing ones are kept and only get new
    // captions.
    while (static_cast<int>(Buttons.size()) > Items->GetCount()) {
        delete Buttons.back();
        Buttons.pop_back();
    }
    while (static_cast<int>(Buttons.size()) < Items->GetCount()) {
        // The group owns each new button, and the button's click is routed to ButtonClick.
        auto* b = new TRadioButton(this);
        b->OnClick = TNotifyEvent::Bind<&TRadioGroup::ButtonClick>(this);
        b->SetParent(this);
        Buttons.push_back(b);
    }
    for (std::size_t i = 0; i < Buttons.size(); ++i)
        Buttons[i]->SetCaption(Items->Get(static_cast<Integer>(i)));
    // An index that no longer has a button drops to -1.
    if (ItemIndex >= static_cast<int>(Buttons.size()))
        ItemIndex = -1;
    // With Updating set, these checks do not reach ButtonClick, and SetChecked itself unchecks the
    // siblings.
    for (std::size_t i = 0; i < Buttons.size(); ++i)
        Buttons[i]->SetChecked(static_cast<int>(i) == ItemIndex);
    Updating = false;
    ArrangeButtons();
}

void TRadioGroup::ButtonClick(TObject* Sender)
{
    if (Updating)
        return;
    const auto it = std::find(Buttons.begin(), Buttons.end(), Sender);
    if (it == Buttons.end())
        return;
    // Stores the position of the clicked button as the item index.
    ItemIndex = static_cast<int>(it - Buttons.begin());
    if (!GetComponentState().Contains(csLoading))
        Click();
}

void TRadioGroup::Resize()
{
    inherited::Resize();
    ArrangeButtons();
}

// Columns of equal width below the caption, rows of equal height.
void TRadioGroup::ArrangeButtons()
{
    if (Buttons.empty())
        return;
    const int count = static_cast<int>(Buttons.size());
    // Buttons fill columns from top to bottom: 5 items in 2 columns give 3 rows, with items 0-2 in
    // column 0 and items 3-4 in column 1.
    const int rows = (count + Columns - 1) / Columns;
    const int top = FontLineHeight(GetFont());
    const int width = std::max((GetWidth() - 10) / Columns, 1);
    // Column width and row height are floored at 1 for a group too small for its buttons.
    const int height = std::max((GetHeight() - top - 4) / rows, 1);
    for (int i = 0; i < count; ++i) {
        const int column = i / rows, row = i % rows;
        // Each button is 4 pixels narrower than its column, and at most halfway between 17 pixels
        // and the row height; e.g. a row of 41 gives 29.
        Buttons[static_cast<std::size_t>(i)]->SetBounds(8 + column * width, top + row * height, width - 4,
                                                        std::min(height, 17 + (height - 17) / 2));
    }
}

BEGIN_PUBLISHED(TRadioGroup)
    PROPERTY(Columns, GetColumns, SetColumns).Default(1),
    PROPERTY(ItemIndex, GetItemIndex, SetItemIndex).Default(-1),
    PROPERTY(Items, GetItems, SetItems),
END_PUBLISHED
