// The windowed control's side of the key pipeline: the pre-translation
// stages (reflected as CN_ messages) and the key events.
#include "platform/classes/win_control.h"

#include "platform/classes/form.h"
#include "platform/classes/menus.h"
#include "platform/system/virtual_keys.h"

namespace {

// The dialog code a key needs for the control to keep it from the dialog.
NativeInt DialogMask(NativeUInt Key)
{
    switch (Key) {
    case VK_TAB: return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN: return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_ESCAPE: return DLGC_WANTALLKEYS;
    default: return 0;
    }
}

} // namespace

// The popup menus of the control and its parents, then the form's
// shortcuts.
bool TWinControl::IsMenuKey(TMessage& Message)
{
    for (TControl* c = this; c; c = c->GetParent())
        if (c->GetPopupMenu() && c->GetPopupMenu()->IsShortCut(Message))
            return true;
    TCustomForm* form = GetParentForm(this);
    return form && form->IsShortCut(Message);
}

// Stages after the control's own: the form's shortcuts, the child-key
// notice up the parent chain, then the dialog keys unless the control
// claims the key. Result 1 means consumed.
void TWinControl::CNKeyDown(TMessage& Message)
{
    Message.Result = 1;
    if (IsMenuKey(Message))
        return;
    if (Perform(CM_CHILDKEY, Message.WParam, reinterpret_cast<NativeInt>(this)) != 0)
        return;
    const NativeInt mask = DialogMask(Message.WParam);
    TCustomForm* form = GetParentForm(this);
    if (mask && form && Perform(CM_WANTSPECIALKEY, Message.WParam, Message.LParam) == 0 &&
        (Perform(WM_GETDLGCODE, 0, 0) & mask) == 0 &&
        form->Perform(CM_DIALOGKEY, Message.WParam, Message.LParam) != 0)
        return;
    Message.Result = 0;
}

void TWinControl::CNSysKeyDown(TMessage& Message)
{
    Message.Result = IsMenuKey(Message) ? 1 : 0;
}

// A character the control does not want may be a mnemonic of the form.
void TWinControl::CNChar(TMessage& Message)
{
    Message.Result = 0;
    const bool wantsChars = Message.Msg == CN_CHAR && (Perform(WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS) != 0;
    TCustomForm* form = GetParentForm(this);
    if (!wantsChars && form && form->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam) != 0)
        Message.Result = 1;
}

void TWinControl::CMChildKey(TMessage& Message)
{
    Message.Result = GetParent() ? GetParent()->Perform(CM_CHILDKEY, Message.WParam, Message.LParam) : 0;
}

bool TWinControl::DoKeyDown(TMessage& Message)
{
    Word key = static_cast<Word>(Message.WParam);
    KeyDown(key, KeyDataToShiftState(Message.LParam));
    Message.WParam = key;
    return key == 0;
}

bool TWinControl::DoKeyUp(TMessage& Message)
{
    Word key = static_cast<Word>(Message.WParam);
    KeyUp(key, KeyDataToShiftState(Message.LParam));
    Message.WParam = key;
    return key == 0;
}

bool TWinControl::DoKeyPress(TMessage& Message)
{
    char ch = static_cast<char>(Message.WParam);
    KeyPress(ch);
    Message.WParam = static_cast<unsigned char>(ch);
    return ch == 0;
}

void TWinControl::KeyDown(Word& Key, TShiftState Shift)
{
    OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(Word& Key, TShiftState Shift)
{
    OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key)
{
    OnKeyPress(this, Key);
}
