/*
 * Implements a hidden list box that drops down under an edit field and handles its own mouse
 * messages. Pressing picks an item, moving with the left button held walks the selection, and
 * releasing calls CloseUp with whether the release fell inside the client area. Return and Escape
 * close it through KeyDown. Window-text messages read or select the chosen item's text, so the
 * owner can query it like a text control. A font change resets the item height and recreates the
 * window, and each window creation calls FillItems so descendants refill Items.
 */
#include "foundation/popup_list_box.h"

#include "foundation/component_helpers.h"
#include "foundation/font_helpers.h"
#include "platform/classes/class_registry.h"
#include "platform/classes/control_messages.h"
#include "platform/system/keyboard.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window_styles.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kMaxRows = 7;
constexpr int kMinItemHeight = 9;

TPoint MessagePoint(const TMessage& Message)
{
    return TPoint{GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam)};
}

} // namespace

TPopupListBox::TPopupListBox(TComponent* AOwner) : TDCListBox(AOwner)
{
    SetVisible(false);
    SetTabStop(false);
}

void TPopupListBox::CloseUp(bool) {}

void TPopupListBox::AdjustHeight()
{
    // An empty list still shows one row: item height 15 with 12 items gives 7 rows, 105 pixels.
    SetClientHeight(GetItemHeight() * std::clamp(GetCount(), 1, kMaxRows));
}

void TPopupListBox::UpdateItemHeight()
{
    // Keeps rows at least 9 pixels high even for a very small font.
    SetItemHeight(std::max(kMinItemHeight, GetFontLineHeight(GetFont())));
}

void TPopupListBox::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    Params.Style |= WS_BORDER | WS_VSCROLL;
    Params.ExStyle |= WS_EX_TOOLWINDOW;
    // CS_SAVEBITS asks the system to keep the screen under the popup so it need not be repainted
    // when the list closes.
    Params.WindowClass.style |= CS_SAVEBITS;
}

void TPopupListBox::CreateWnd()
{
    inherited::CreateWnd();
    // Items are filled after the window exists, and again after every RecreateWnd.
    FillItems();
}

void TPopupListBox::KeyDown(Word& Key, TShiftState Shift)
{
    inherited::KeyDown(Key, Shift);
    // Only unshifted Return or Escape close the list; Key is zeroed so nothing further handles it,
    // after the inherited handler has seen it.
    if ((Key == VK_RETURN || Key == VK_ESCAPE) && Shift.Empty()) {
        CloseUp(Key == VK_RETURN);
        Key = 0;
    }
}

void TPopupListBox::PressAt(TPoint Pos)
{
    const int index = ItemAtPos(Pos, true);
    // A press on no item leaves the selection as it is.
    if (index >= 0)
        SetItemIndex(index);
}

// Beyond the top or bottom edge the selection steps one item per movement,
// so holding the pointer there walks the list.
void TPopupListBox::TrackTo(TPoint Pos)
{
    int target = ItemAtPos(Pos, true);
    // Example: index 3 of 10 with the pointer below steps to 4, but at 9 stays 9; above, index 0
    // stays 0. With no items the target is -1 and nothing changes.
    if (Pos.Y >= GetClientHeight())
        target = std::min(GetItemIndex() + 1, GetCount() - 1);
    else if (Pos.Y < 0)
        target = GetItemIndex() > 0 ? GetItemIndex() - 1 : GetItemIndex();
    if (target >= 0 && target != GetItemIndex())
        SetItemIndex(target);
}

void TPopupListBox::SetWindowTextItem(const char* Text)
{
    // A nil text is searched as empty; when no item matches, the selection stays, but the height
    // is still adjusted.
    const int found = FindString(Text ? Text : "", -1);
    if (found >= 0)
        SetItemIndex(found);
    AdjustHeight();
}

void TPopupListBox::AnswerWindowText(TMessage& Message) const
{
    const int index = GetItemIndex();
    // With no selection both messages answer for empty text.
    const std::string text = index < 0 ? std::string() : GetItems()->Get(index);
    if (Message.Msg == WM_GETTEXTLENGTH) {
        Message.Result = static_cast<NativeInt>(text.size());
        return;
    }
    auto* buffer = reinterpret_cast<char*>(Message.LParam);
    if (Message.WParam == 0 || !buffer) {
        Message.Result = 0;
        return;
    }
    // WParam is the buffer size including the terminator: with WParam 4 and "Pascal", "Pas" is
    // copied and 3 is answered.
    const std::size_t n = std::min<std::size_t>(text.size(), Message.WParam - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    Message.Result = static_cast<NativeInt>(n);
}

void TPopupListBox::Dispatch(TMessage& Message)
{
    switch (Message.Msg) {
    // Mouse messages are handled here and never reach the inherited Dispatch.
    case WM_LBUTTONDOWN: PressAt(MessagePoint(Message)); return;
    case WM_MOUSEMOVE:
        // A negative GetAsyncKeyState means the left button is down now; plain moves do nothing.
        if (GetAsyncKeyState(VK_LBUTTON) < 0)
            TrackTo(MessagePoint(Message));
        return;
    case WM_LBUTTONUP: CloseUp(GetClientRect().Contains(MessagePoint(Message))); return;
    // Claiming Escape lets it reach KeyDown instead of the dialog.
    case CM_WANTSPECIALKEY: Message.Result = Message.WParam == VK_ESCAPE ? 1 : 0; return;
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH: AnswerWindowText(Message); return;
    case WM_SETTEXT:
        SetWindowTextItem(reinterpret_cast<const char*>(Message.LParam));
        // Answers 1 whether or not an item matched.
        Message.Result = 1;
        return;
    case CM_FONTCHANGED:
        // The base handles the font first, so the new height and the recreated window use the new
        // font.
        inherited::Dispatch(Message);
        UpdateItemHeight();
        RecreateWnd();
        return;
    default: inherited::Dispatch(Message);
    }
}

void RegisterPopupListBoxClass()
{
    SafeRegisterClass(TPopupListBox::StaticClass());
}
