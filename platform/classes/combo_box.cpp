/*
 * Builds a combo box on the edit control: a string list of items, a selected index, and a
 * drop-down state drawn as a button at the edit's right end. Keys and clicks are routed by style.
 * csDropDownList turns them into selections; other styles pass typing to the edit and then
 * complete the text or look it up. Program changes of the text go through SetText and do not run
 * OnChange. Change forwards only while a TUserInput guard is alive, and SelectByUser calls the
 * edit's Change directly.
 */
#include "platform/classes/combo_box.h"

#include "platform/classes/canvas.h"
#include "platform/classes/control_messages.h"
#include "platform/classes/control_paint.h"
#include "platform/classes/text_case.h"
#include "platform/classes/typinfo.h"
#include "platform/system/draw.h"
#include "platform/system/metrics.h"
#include "platform/system/virtual_keys.h"

#include <algorithm>

// While the user acts, changes of the text are the user's: OnChange runs.
class TComboBox::TUserInput {
public:
    // A counter rather than a flag, so nested guards keep user mode until the outermost one ends.
    explicit TUserInput(TComboBox* Combo) : Combo(Combo) { ++Combo->UserInput; }
    ~TUserInput() { --Combo->UserInput; }
    TUserInput(const TUserInput&) = delete;
    TUserInput& operator=(const TUserInput&) = delete;

private:
    TComboBox* Combo;
};

namespace {

int ButtonWidth()
{
    // The drop-down button is as wide as a vertical scroll bar.
    return GetSystemMetrics(SM_CXVSCROLL);
}

} // namespace

TComboBox::TComboBox(TComponent* AOwner) : TEdit(AOwner), Items(std::make_unique<TStringList>())
{
    // Every change of the list then reaches ItemsChanged through the binding below.
    Items->SetDuplicates(dupAccept);
    Items->OnChange = TNotifyEvent::Bind<&TComboBox::ItemsChanged>(this);
    SetBounds(GetLeft(), GetTop(), 145, 21);
}

TComboBox::~TComboBox()
{
    // Unbound here because Items is destroyed only after this body, so nothing the list does from
    // now on calls into this combo box.
    Items->OnChange = nullptr;
}

void TComboBox::ItemsChanged(TObject*)
{
    // Keeps ItemIndex inside the list after items go away; resetting it also empties the text.
    if (ItemIndex >= Items->GetCount())
        SetItemIndex(-1);
    Invalidate();
}

void TComboBox::SetItemIndex(int Value)
{
    // With three items, 5 becomes -1.
    if (Value < 0 || Value >= Items->GetCount())
        Value = -1;
    ItemIndex = Value;
    // A program change: Change sees UserInput at 0 and OnChange does not run.
    SetText(Value < 0 ? std::string() : Items->Get(Value));
    if (Style == csDropDownList)
        SelectAll();
    Invalidate();
}

void TComboBox::SetStyle(TComboBoxStyle Value)
{
    if (Value == Style)
        return;
    Style = Value;
    // Reapplies the index so that a list-only box shows an item's text or none.
    if (Style == csDropDownList)
        SetItemIndex(ItemIndex);
    Invalidate();
}

void TComboBox::SetDroppedDown(bool Value)
{
    if (Value == DroppedDown)
        return;
    DroppedDown = Value;
    Invalidate();
    (Value ? OnDropDown : OnCloseUp)(this);
}

int TComboBox::VisibleRows() const
{
    // Three items with DropDownCount 8 give 3; an empty list still gives 1.
    return std::clamp(Items->GetCount(), 1, DropDownCount);
}

int TComboBox::FindPrefix(const std::string& Prefix) const
{
    for (int i = 0; i < Items->GetCount(); ++i)
        if (AnsiStartsText(Prefix, Items->Get(i)))
            return i;
    return -1;
}

void TComboBox::SelectByUser(int Index)
{
    if (Index < 0 || Index >= Items->GetCount())
        return;
    SetItemIndex(Index);
    SelectAll();
    // Calls the edit's Change past this class's override, so OnChange runs for a selection even
    // outside a TUserInput guard.
    TEdit::Change();
    OnSelect(this);
}

void TComboBox::Change()
{
    if (UserInput > 0)
        TEdit::Change();
}

// Completes the typed text with the first item it begins, the completed
// tail selected so that the next key types over it.
void TComboBox::Complete()
{
    const std::string typed = GetText();
    const int found = typed.empty() ? -1 : FindPrefix(typed);
    if (found < 0) {
        // No match keeps the typed text but drops the selection.
        ItemIndex = -1;
        return;
    }
    ItemIndex = found;
    // The text takes the item's spelling: typing "ap" with an item "Apple" shows "Apple",
    // selection start 2 and length 3.
    SetText(Items->Get(found));
    SetSelStart(static_cast<int>(typed.size()));
    SetSelLength(static_cast<int>(GetText().size() - typed.size()));
}

void TComboBox::KeyDown(Word& Key, TShiftState Shift)
{
    const bool alt = Shift.Contains(ssAlt);
    // F4 or Alt+Up/Down toggles the list, but only after OnKeyDown had its chance to clear Key.
    if (Key == VK_F4 || (alt && (Key == VK_DOWN || Key == VK_UP))) {
        TWinControl::KeyDown(Key, Shift);
        if (Key != 0)
            SetDroppedDown(!DroppedDown);
        Key = 0;
        return;
    }
    if (DroppedDown && (Key == VK_RETURN || Key == VK_ESCAPE)) {
        SetDroppedDown(false);
        Key = 0;
        return;
    }
    const bool list = Style == csDropDownList;
    // -2 marks a key that does not move the selection. An empty list can yield -1 (Down gives
    // min(0, -1) = -1), which selects nothing.
    int target = -2;
    switch (Key) {
    // From no selection (-1), Up lands on 0.
    case VK_UP: target = std::max(ItemIndex - 1, 0); break;
    case VK_DOWN: target = std::min(ItemIndex + 1, Items->GetCount() - 1); break;
    // A page moves one row less than the visible rows: at index 10 with eight rows, PageUp goes to
    // 3.
    case VK_PRIOR: target = std::max(ItemIndex - (VisibleRows() - 1), 0); break;
    case VK_NEXT: target = std::min(ItemIndex + VisibleRows() - 1, Items->GetCount() - 1); break;
    // Home and End select only in list style; otherwise they reach the edit as caret moves.
    case VK_HOME: target = list ? 0 : -2; break;
    case VK_END: target = list ? Items->GetCount() - 1 : -2; break;
    default: break;
    }
    if (target == -2) {
        if (list && Key == VK_DELETE)
            Key = 0; // nothing to delete in a list's text
        // Keys the edit handles count as user input, so the edits they make run OnChange.
        const TUserInput input(this);
        inherited::KeyDown(Key, Shift);
        return;
    }
    TWinControl::KeyDown(Key, Shift); // OnKeyDown, without the edit's caret moves
    if (Key != 0 && target >= 0 && target != ItemIndex)
        SelectByUser(target);
    Key = 0;
}

void TComboBox::KeyPress(char& Key)
{
    const auto ch = static_cast<unsigned char>(Key);
    if (Style == csDropDownList) {
        TWinControl::KeyPress(Key);
        if (Key != 0 && ch >= 0x20) {
            const int count = Items->GetCount();
            for (int n = 1; n <= count; ++n) {
                // The search starts after the current item and wraps: with four items at index 2
                // it tries 3, 0, 1, 2, and from -1 it starts at 0. With no items the loop does not
                // run, so there is no modulo by zero.
                const int i = (ItemIndex + n + count) % count;
                if (AnsiStartsText(std::string(1, Key), Items->Get(i))) {
                    if (i != ItemIndex)
                        SelectByUser(i);
                    break;
                }
            }
        }
        // A list-only box never lets a typed character into its text.
        Key = 0;
        return;
    }
    {
        const TUserInput input(this);
        inherited::KeyPress(Key);
    }
    // Completes only for a printable character typed at the end of the text. Backspace, DEL or
    // typing in the middle instead look up the whole text, giving -1 when the list has no such
    // item.
    if (ch >= 0x20 && ch != 0x7F && AutoComplete && GetSelStart() == static_cast<int>(GetText().size()))
        Complete();
    else
        ItemIndex = Items->IndexOf(GetText());
}

void TComboBox::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    inherited::MouseDown(Button, Shift, X, Y);
    // In list style a click anywhere opens the list; otherwise only a click from the button's left
    // edge rightwards.
    if (Button == mbLeft && (Style == csDropDownList || X >= ButtonRect().Left))
        SetDroppedDown(!DroppedDown);
}

void TComboBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    case CM_WANTSPECIALKEY:
        // Answering 1 claims Return and Escape while the list is open, so they reach KeyDown,
        // which closes it.
        if (DroppedDown && (Message.WParam == VK_RETURN || Message.WParam == VK_ESCAPE)) {
            Message.Result = 1;
            return;
        }
        break;
    // Losing focus closes the list; the message still goes on to the edit.
    case CM_EXIT: SetDroppedDown(false); break;
    default: break;
    }
    inherited::Dispatch(Message);
}

// Inside the sunken edge, at the right end.
TRect TComboBox::ButtonRect()
{
    const TRect client = GetClientRect();
    // The button is inset 2 pixels from the client edges, with the scroll-bar width.
    return TRect{client.Right - ButtonWidth() - 2, client.Top + 2, client.Right - 2, client.Bottom - 2};
}

void TComboBox::Paint()
{
    inherited::Paint();
    // The button shows pushed while the list is open, and inactive when the control is disabled.
    const UINT state = DFCS_BUTTONPUSH | (DroppedDown ? UINT{DFCS_PUSHED} : 0u) | (GetEnabled() ? 0u : UINT{DFCS_INACTIVE});
    TRect button = ButtonRect();
    DrawFrameControl(GetCanvas()->GetHandle(), button, DFC_BUTTON, state);
}

// The defaults given here match the fields' initial values in the header.
PUBLISH_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable)

BEGIN_PUBLISHED(TComboBox)
    PROPERTY(Style, GetStyle, SetStyle).Default(csDropDown),
    PROPERTY(Items, GetItems, SetItems),
    PROPERTY(ItemIndex, GetItemIndex, SetItemIndex).Default(-1),
    PROPERTY(DropDownCount, GetDropDownCount, SetDropDownCount).Default(8),
    PROPERTY(AutoComplete, GetAutoComplete, SetAutoComplete).Default(true),
    PROPERTY(OnSelect, OnSelect, OnSelect),
    PROPERTY(OnDropDown, OnDropDown, OnDropDown),
    PROPERTY(OnCloseUp, OnCloseUp, OnCloseUp),
END_PUBLISHED
