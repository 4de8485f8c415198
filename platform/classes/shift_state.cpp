/*
 * Builds TShiftState sets from message data and the thread's key state. It packs a key and its
 * modifiers into one 16-bit shortcut and unpacks them again. It also finds a caption's "&"
 * mnemonic.
 */
#include "platform/classes/shift_state.h"

#include "platform/classes/text_case.h"
#include "platform/system/keyboard.h"
#include "platform/system/messages.h"
#include "platform/system/virtual_keys.h"

namespace {

bool Down(UINT Vk)
{
    // GetKeyState sets the high bit, and so gives a negative value, while the key is down.
    return GetKeyState(static_cast<int>(Vk)) < 0;
}

} // namespace

TShiftState KeyDataToShiftState(NativeInt KeyData)
{
    TShiftState s;
    if (Down(VK_SHIFT))
        s.Include(ssShift);
    if (Down(VK_CONTROL))
        s.Include(ssCtrl);
    if (KeyData & KF_ALTDOWN_BIT)
        s.Include(ssAlt);
    return s;
}

TShiftState KeysToShiftState(NativeUInt Keys)
{
    TShiftState s;
    if (Keys & MK_SHIFT)
        s.Include(ssShift);
    if (Keys & MK_CONTROL)
        s.Include(ssCtrl);
    if (Keys & MK_LBUTTON)
        s.Include(ssLeft);
    if (Keys & MK_RBUTTON)
        s.Include(ssRight);
    if (Keys & MK_MBUTTON)
        s.Include(ssMiddle);
    if (Down(VK_MENU))
        s.Include(ssAlt);
    return s;
}

TShiftState CurrentKeyShiftState()
{
    TShiftState s;
    if (Down(VK_SHIFT))
        s.Include(ssShift);
    if (Down(VK_CONTROL))
        s.Include(ssCtrl);
    if (Down(VK_MENU))
        s.Include(ssAlt);
    return s;
}

TShortCut ShortCut(Word Key, TShiftState Shift)
{
    // A key above 0xFF cannot fit in the low byte, so it gives scNone. For example, ShortCut('S',
    // {ssCtrl}) is 0x53 | 0x4000 = 0x4053.
    if (Key & 0xFF00)
        return scNone;
    TShortCut sc = Key;
    if (Shift.Contains(ssShift))
        sc |= scShift;
    if (Shift.Contains(ssCtrl))
        sc |= scCtrl;
    if (Shift.Contains(ssAlt))
        sc |= scAlt;
    return sc;
}

void ShortCutToKey(TShortCut ShortCut, Word& Key, TShiftState& Shift)
{
    // Only the low byte is the key. Bits 8 to 12 of a shortcut are dropped.
    Key = ShortCut & 0xFF;
    Shift = TShiftState();
    if (ShortCut & scShift)
        Shift.Include(ssShift);
    if (ShortCut & scCtrl)
        Shift.Include(ssCtrl);
    if (ShortCut & scAlt)
        Shift.Include(ssAlt);
}

bool IsAccel(Word Key, const std::string& Caption)
{
    // Stopping one character short means a trailing "&" marks nothing.
    for (std::size_t i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] != '&')
            continue;
        if (Caption[i + 1] == '&') {
            ++i; // "&&" is a literal ampersand
            continue;
        }
        const char key = static_cast<char>(Key & 0xFF);
        // Only the first single "&" counts. In "a&&b&C", the "&&" is skipped, and 'C' is compared
        // with the low byte of Key, so 'c' matches.
        return SameText(std::string_view(&Caption[i + 1], 1), std::string_view(&key, 1));
    }
    return false;
}
