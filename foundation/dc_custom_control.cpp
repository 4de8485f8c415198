#include "foundation/dc_custom_control.h"

#include "platform/classes/code_page.h"
#include "platform/system/messages.h"
#include "platform/system/virtual_keys.h"

TDCCustomControl::TDCCustomControl(TComponent* AOwner)
    : TCustomControl(AOwner), KeyList(std::make_unique<TKeyList>())
{
}

TDCCustomControl::~TDCCustomControl() = default;

void TDCCustomControl::AfterConstruction()
{
    inherited::AfterConstruction();
    SetKeyMapping(SDefaultKeyMapping);
}

void TDCCustomControl::SetKeyMapping(const std::string& Value)
{
    if (Value == KeyMapping)
        return;
    KeyMapping = Value;
    KeyboardInitProc = FindKeyboardInitProc(ClassType(), KeyMapping);
    ResetKeyMapping();
}

void TDCCustomControl::ResetKeyMapping()
{
    KeyList->Clear();
    if (KeyboardInitProc)
        KeyboardInitProc(this);
    else
        InitDefaultKeyMapping();
}

namespace {

// Shift, Ctrl, Alt (Meta comes as Alt; AltGr sends no key of its own) and
// the system keys.
bool IsModifierKey(Word Key)
{
    switch (Key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LSHIFT:
    case VK_RSHIFT:
    case VK_LCONTROL:
    case VK_RCONTROL:
    case VK_LMENU:
    case VK_RMENU:
    case VK_LWIN:
    case VK_RWIN: return true;
    default: return false;
    }
}

} // namespace

void TDCCustomControl::KeyDown(Word& Key, TShiftState Shift)
{
    inherited::KeyDown(Key, Shift);
    // A Return or Tab the control does not want stays the dialog's; with
    // Ctrl it is the control's plain Return or Tab.
    if ((Key == VK_RETURN && !WantReturns) || (Key == VK_TAB && !WantTabs)) {
        if (!Shift.Contains(ssCtrl))
            return;
        Shift = {};
    }
    if (Key == 0 || Designing())
        return;
    const TKeyData* data = KeyList->FindKey(Key, Shift, static_cast<Byte>(KeySequenceState & 0xFF));
    if (!data) {
        // A modifier pressed alone is on the way to the next key of a
        // sequence ("Ctrl+K Ctrl+L" with Ctrl let go between, or Shift
        // pressed for the next key): only another key ends the sequence.
        if (!IsModifierKey(Key))
            KeySequenceState = 0;
        return;
    }
    // The handler may rebuild the key list and so free the binding.
    const Byte stateOut = data->StateOut;
    const TKeyHandler handler = data->Handler;
    handler();
    Key = 0;
    KeySequenceState = stateOut;
}

void TDCCustomControl::KeyPress(char& Key)
{
    inherited::KeyPress(Key);
    if (Designing() || KeySequenceState != 0)
        return;
    if (OemConvert)
        CharToOemBuff(&Key, &Key, 1);
    if (ProcessChar(Key))
        Key = 0;
}

void TDCCustomControl::Dispatch(TMessage& Message)
{
    static constexpr TMessageHandler<TDCCustomControl> table[] = {
        {WM_GETDLGCODE, &TDCCustomControl::WMGetDlgCode},
        {CN_KEYDOWN, &TDCCustomControl::CNKeyDown},
        {CN_SYSKEYDOWN, &TDCCustomControl::CNSysKeyDown},
    };
    if (!DispatchToHandler(*this, table, Message))
        inherited::Dispatch(Message);
}

void TDCCustomControl::WMGetDlgCode(TMessage& Message)
{
    NativeInt code = DLGC_WANTARROWS | DLGC_WANTALLKEYS | DLGC_WANTCHARS;
    if (WantTabs)
        code |= DLGC_WANTTAB;
    if (!WantReturns)
        code &= ~DLGC_WANTALLKEYS;
    Message.Result = code;
}

bool TDCCustomControl::KeyDownFirst(TMessage& Message)
{
    Word key = static_cast<Word>(Message.WParam);
    KeyDown(key, CurrentKeyShiftState());
    return key == 0;
}

// The second key of a sequence is the control's before the form's
// shortcuts and dialog keys see it.
void TDCCustomControl::CNKeyDown(TMessage& Message)
{
    if (KeySequenceState != 0 && KeyDownFirst(Message)) {
        Message.Result = 1;
        return;
    }
    inherited::Dispatch(Message);
}

// Alt combinations bound in the list win over menu shortcuts.
void TDCCustomControl::CNSysKeyDown(TMessage& Message)
{
    if (KeyDownFirst(Message)) {
        Message.Result = 1;
        return;
    }
    inherited::Dispatch(Message);
}
