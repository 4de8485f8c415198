// The windowed control's side of the key pipeline: the pre-translation
// stages (reflected as CN_ messages) and the key events.
#include "platform/classes/win_control.h"

#include "platform/classes/form.h"
#include "platform/classes/menus.h"
#include "platform/system/messages.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_styles.h"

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

// A form whose window another window holds without being its parent
// control (a plug-in's view in its host's window) offers the key to the
// windows above it, nearest first, so that their shortcuts act while the
// focus is inside it. Windows that are no controls answer 0.
bool OfferToHolders(TCustomForm* Form, const TMessage& Message)
{
    if (Form->GetParent() || !Form->HandleAllocated())
        return false;
    for (HWND w = GetAncestor(Form->GetHandle(), GA_PARENT); w; w = GetAncestor(w, GA_PARENT))
        if (SendMessage(w, CM_ISSHORTCUT, Message.WParam, Message.LParam) != 0)
            return true;
    return false;
}

// Tab, the arrows and Alt (for a mnemonic) are how a user moves the focus
// by keys; from the first of them on, the window shows where the focus is.
void ShowFocusCues(TWinControl* Control, NativeUInt Key)
{
    if (Key == VK_TAB || Key == VK_MENU || DialogMask(Key) == DLGC_WANTARROWS)
        Control->Perform(WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

} // namespace

// The popup menus of the control and its parents, then the form's
// shortcuts, then those of the windows holding the form.
bool TWinControl::IsMenuKey(TMessage& Message)
{
    for (TControl* c = this; c; c = c->GetParent())
        if (c->GetPopupMenu() && c->GetPopupMenu()->IsShortCut(Message))
            return true;
    TCustomForm* form = GetParentForm(this);
    return form && (form->IsShortCut(Message) || OfferToHolders(form, Message));
}

void TWinControl::CMIsShortCut(TMessage& Message)
{
    TMessage key{CN_KEYDOWN, Message.WParam, Message.LParam, 0};
    Message.Result = IsMenuKey(key) ? 1 : 0;
}

// Stages after the control's own: the form's shortcuts, the child-key
// notice up the parent chain, then the dialog keys unless the control
// claims the key. Result 1 means consumed.
void TWinControl::CNKeyDown(TMessage& Message)
{
    ShowFocusCues(this, Message.WParam);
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
    ShowFocusCues(this, Message.WParam);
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
