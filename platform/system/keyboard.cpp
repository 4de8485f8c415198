/*
 * Keeps two 256-entry key tables, plus the character each retrieved layout key-down carried. The
 * asynchronous table changes as key events are queued; the thread table changes as the loop
 * retrieves their messages. InjectKey, InjectChar and InjectLayoutKeyDown build key messages
 * through QueueKeyEvent and hand them to the message queue. On retrieval the queue calls
 * ApplyToKeyState and then StripLayoutCharacter, and TranslateMessage asks CharOfKeyDown for the
 * character. CharForKey, KeyForChar and VkKeyScan map between keys and US-layout characters
 * through the same two tables and ControlChar, so both directions agree.
 */
#include "platform/system/keyboard.h"

#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/mouse.h"
#include "platform/system/system_objects.h"
#include "platform/system/timer.h"
#include "platform/system/virtual_keys.h"

#include <array>

namespace {

// Each key byte keeps kDown in its high bit and kToggled in its low bit; GetKeyState turns them
// into 0x8000 and 1.
constexpr std::uint8_t kDown = 0x80;
constexpr std::uint8_t kToggled = 0x01;

// What a key-down carries beside its key in the high word of WParam: the
// packet key's character, or a layout key's character (or none).
constexpr WPARAM LayoutTypes = 0x100, LayoutTypesNothing = 0x200;

struct KeyboardState {
    // Thread follows messages as they are retrieved and Async follows events as they are injected,
    // so the two differ while events wait in the queue.
    std::array<std::uint8_t, 256> Thread{};
    std::array<std::uint8_t, 256> Async{};
    // Per key, what its last retrieved key-down carried: translation and a
    // control that took the key both ask for the character it makes.
    std::array<std::uint16_t, 256> Typed{};
    KeyboardState()
    {
        Thread[VK_NUMLOCK] = Async[VK_NUMLOCK] = kToggled;
    }
};

// Every function here reaches the one shared state through this accessor.
KeyboardState& KeyStates()
{
    static constinit pfsys::TSystemObject<KeyboardState> state;
    return *state;
}

// The toggle bit flips only on an up-to-down change, so an auto-repeat down keeps it. Example: Num
// Lock at 0x01 pressed gives 0x80 (toggled off, down), released gives 0x00, and pressed again
// gives 0x81.
void Press(std::array<std::uint8_t, 256>& keys, UINT Vk, bool Down)
{
    // Vk is masked to a byte so any value indexes within the 256 entries.
    std::uint8_t& k = keys[Vk & 0xFF];
    if (Down && !(k & kDown))
        k ^= kToggled;
    k = Down ? (k | kDown) : (k & ~kDown);
}

bool AsyncDown(UINT Vk)
{
    return (KeyStates().Async[Vk] & kDown) != 0;
}

void QueueKeyInput(UINT Message, WPARAM W, LPARAM L)
{
    MSG m;
    m.message = Message;
    m.wParam = W;
    m.lParam = L;
    // Time and cursor position are taken when the event is queued; the target window is chosen by
    // the queue at retrieval.
    m.time = GetTickCount();
    pfsys::CurrentCursorPos(m.pt);
    pfsys::EnqueueInput(m, pfsys::InputKind::Key);
}

// Shifted and unshifted characters of the US layout's punctuation keys.
struct PunctuationKey {
    UINT Vk;
    char Plain;
    char Shifted;
};
// KeyForChar searches this table before kFixed, so characters found in both ('*', '+', '-', '.',
// '/') map to these main-keyboard keys rather than the numeric pad.
constexpr PunctuationKey kPunctuation[] = {
    {VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'},  {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'},  {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'},      {VK_OEM_4, '[', '{'},      {VK_OEM_5, '\\', '|'},
    {VK_OEM_6, ']', '}'},      {VK_OEM_7, '\'', '"'},     {VK_SPACE, ' ', ' '},
    {'1', '1', '!'}, {'2', '2', '@'}, {'3', '3', '#'}, {'4', '4', '$'}, {'5', '5', '%'},
    {'6', '6', '^'}, {'7', '7', '&'}, {'8', '8', '*'}, {'9', '9', '('}, {'0', '0', ')'},
};

// Keys whose character does not depend on Shift.
struct FixedKey {
    UINT Vk;
    char Ch;
};
constexpr FixedKey kFixed[] = {
    {VK_BACK, '\b'}, {VK_TAB, '\t'}, {VK_RETURN, '\r'}, {VK_ESCAPE, '\x1B'},
    {VK_MULTIPLY, '*'}, {VK_ADD, '+'}, {VK_SUBTRACT, '-'}, {VK_DECIMAL, '.'}, {VK_DIVIDE, '/'},
};

// Ctrl with a key: letters give 1..26, a few others their control codes.
int ControlChar(UINT Vk, bool Shift)
{
    // VkKeyScan runs this same function over every key to map control characters back, so a change
    // here changes both directions.
    if (Vk >= 'A' && Vk <= 'Z')
        return static_cast<int>(Vk - 'A' + 1);
    switch (Vk) {
    case VK_OEM_4: return 0x1B;
    case VK_OEM_5: return 0x1C;
    case VK_OEM_6: return 0x1D;
    case VK_RETURN: return '\n';
    case VK_BACK: return 0x7F;
    case VK_SPACE: return ' ';
    case VK_ESCAPE: return 0x1B;
    // The '6' and minus keys give a code only with Shift; unshifted they give -1, which is why
    // VkKeyScan also tries Shift.
    case '6': return Shift ? 0x1E : -1;
    case VK_OEM_MINUS: return Shift ? 0x1F : -1;
    default: return -1;
    }
}

// A key event with what the key-down carries beside the key (the packet
// key's character) in the high word of WParam.
void QueueKeyEvent(UINT Vk, bool Down, WPARAM Carried)
{
    // Masking first keeps AsyncDown and Press on the same entry the message will name.
    Vk &= 0xFF;
    // Read before Press so the repeat bit reflects the state before this event.
    const bool wasDown = AsyncDown(Vk);
    Press(KeyStates().Async, Vk, Down);
    // On the Alt key itself Alt counts as held even on its key-up, so releasing Alt still yields
    // WM_SYSKEYUP unless Ctrl is down.
    const bool alt = Vk == VK_MENU ? true : AsyncDown(VK_MENU);
    // F10 is a system key even without Alt; Ctrl together with Alt gives plain key messages.
    const bool sys = Vk == VK_F10 || (alt && !AsyncDown(VK_CONTROL));
    const UINT message = Down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
    // The low word is the repeat count, 1 for every event made here.
    LPARAM l = 1;
    // Alt's own key-up leaves the Alt bit clear; every other event while Alt is held sets it.
    if (alt && (Down || Vk != VK_MENU))
        l |= KF_ALTDOWN_BIT;
    // Key-ups always carry the previous-state bit, since the key was down.
    if (wasDown || !Down)
        l |= KF_REPEAT_BIT;
    if (!Down)
        l |= KF_UP_BIT;
    // Carried sits in WParam's high word above the key code: InjectChar(0x78) makes VK_PACKET |
    // 0x78 << 16.
    QueueKeyInput(message, Vk | (Carried << 16), l);
}

} // namespace

std::int16_t GetKeyState(int Vk) noexcept
{
    // Reads the thread table, so it answers as of the last retrieved message; the down bit becomes
    // 0x8000, which makes the int16 negative.
    const std::uint8_t k = KeyStates().Thread[static_cast<std::size_t>(Vk) & 0xFF];
    return static_cast<std::int16_t>(((k & kDown) ? 0x8000 : 0) | (k & kToggled));
}

std::int16_t GetAsyncKeyState(int Vk) noexcept
{
    const std::uint8_t k = KeyStates().Async[static_cast<std::size_t>(Vk) & 0xFF];
    // The asynchronous answer carries no toggle bit.
    return static_cast<std::int16_t>((k & kDown) ? 0x8000 : 0);
}

void InjectKey(UINT Vk, bool Down) noexcept
{
    QueueKeyEvent(Vk, Down, 0);
}

void InjectChar(unsigned char Ch) noexcept
{
    // Down and up are queued together; a Ch of 0 makes a key-down for which CharOfKeyDown gives no
    // character.
    QueueKeyEvent(VK_PACKET, true, Ch);
    QueueKeyEvent(VK_PACKET, false, Ch);
}

void InjectLayoutKeyDown(UINT Vk, int Ch) noexcept
{
    // Ch 0x41 is carried as 0x141 and -1 as 0x200; the flag bits sit above the character byte, so
    // a character 0 still differs from none.
    QueueKeyEvent(Vk, true, Ch >= 0 ? LayoutTypes | static_cast<WPARAM>(Ch & 0xFF) : LayoutTypesNothing);
}

void ResetKeyboardState() noexcept
{
    // Replaces the whole state, so Typed is cleared and Num Lock is toggled again, as at start.
    KeyStates() = KeyboardState();
}

int CharForKey(UINT Vk, bool Shift, bool Ctrl, bool CapsLock, bool NumLock) noexcept
{
    // Ctrl is tested first, so a Ctrl chord never falls back to the plain character.
    if (Ctrl)
        return ControlChar(Vk, Shift);
    if (Vk >= 'A' && Vk <= 'Z')
        return static_cast<int>((Shift != CapsLock) ? Vk : Vk - 'A' + 'a');
    if (Vk >= VK_NUMPAD0 && Vk <= VK_NUMPAD9)
        return NumLock ? static_cast<int>('0' + Vk - VK_NUMPAD0) : -1;
    for (const FixedKey& k : kFixed)
        if (k.Vk == Vk)
            return static_cast<unsigned char>(k.Ch);
    for (const PunctuationKey& k : kPunctuation)
        if (k.Vk == Vk)
            return static_cast<unsigned char>(Shift ? k.Shifted : k.Plain);
    return -1;
}

int CharOfKeyDown(WPARAM Key, bool Alt) noexcept
{
    // The packet key's character stays in its own WParam, which StripLayoutCharacter leaves in
    // place; 0 there means none.
    if (LOWORD(Key) == VK_PACKET)
        return HIWORD(Key) != 0 ? HIWORD(Key) & 0xFF : -1;
    // Set by ApplyToKeyState at retrieval from the key-down's high word; a plain InjectKey down
    // stores 0 and so falls through to the US rule.
    const std::uint16_t typed = KeyStates().Typed[LOWORD(Key) & 0xFF];
    if (typed & LayoutTypes)
        return typed & 0xFF;
    if (typed & LayoutTypesNothing)
        return -1;
    // The modifiers come from the thread table, as of the messages already retrieved.
    const auto down = [](UINT vk) { return GetKeyState(static_cast<int>(vk)) < 0; };
    const auto toggled = [](UINT vk) { return (GetKeyState(static_cast<int>(vk)) & 1) != 0; };
    const bool ctrl = down(VK_CONTROL);
    if (Alt && ctrl)
        return -1; // the US layout has no characters on Ctrl+Alt
    return CharForKey(LOWORD(Key), down(VK_SHIFT), ctrl, toggled(VK_CAPITAL), toggled(VK_NUMLOCK));
}

bool KeyForChar(unsigned char Ch, UINT& Vk, bool& Shift) noexcept
{
    // Lower case needs no Shift and upper case needs Shift; Caps Lock is not considered.
    if (Ch >= 'a' && Ch <= 'z') {
        Vk = Ch - 'a' + 'A';
        Shift = false;
        return true;
    }
    if (Ch >= 'A' && Ch <= 'Z') {
        Vk = Ch;
        Shift = true;
        return true;
    }
    // The space key has equal plain and shifted entries and so reports no Shift.
    for (const PunctuationKey& k : kPunctuation)
        if (static_cast<unsigned char>(k.Plain) == Ch || static_cast<unsigned char>(k.Shifted) == Ch) {
            Vk = k.Vk;
            Shift = static_cast<unsigned char>(k.Plain) != Ch;
            return true;
        }
    for (const FixedKey& k : kFixed)
        if (static_cast<unsigned char>(k.Ch) == Ch) {
            Vk = k.Vk;
            Shift = false;
            return true;
        }
    return false;
}

std::int16_t VkKeyScan(char Ch) noexcept
{
    constexpr int kShiftBit = 0x100;
    constexpr int kCtrlBit = 0x200;
    const auto ch = static_cast<unsigned char>(Ch);
    UINT vk = 0;
    bool shift = false;
    // 'A' gives 0x141 (key 0x41 plus the Shift bit). Otherwise keys 1 to 0xFE are tried unshifted
    // before shifted, so 0x1E gives 0x336 ('6' with Ctrl and Shift).
    if (KeyForChar(ch, vk, shift))
        return static_cast<std::int16_t>(static_cast<int>(vk) | (shift ? kShiftBit : 0));
    // The control characters the Ctrl chords type, searched in the layout's
    // own table so the two directions cannot disagree.
    for (const bool withShift : {false, true})
        for (UINT key = 1; key < 0xFF; ++key)
            if (ControlChar(key, withShift) == ch)
                return static_cast<std::int16_t>(static_cast<int>(key) | kCtrlBit | (withShift ? kShiftBit : 0));
    return -1;
}

namespace pfsys {

void SetLockToggles(bool CapsLock, bool NumLock)
{
    KeyboardState& k = KeyStates();
    // Only the toggle bit changes, in both tables; a key held down stays down.
    for (auto* keys : {&k.Thread, &k.Async}) {
        (*keys)[VK_CAPITAL] = static_cast<std::uint8_t>(((*keys)[VK_CAPITAL] & ~kToggled) | (CapsLock ? kToggled : 0));
        (*keys)[VK_NUMLOCK] = static_cast<std::uint8_t>(((*keys)[VK_NUMLOCK] & ~kToggled) | (NumLock ? kToggled : 0));
    }
}


void ApplyToKeyState(const MSG& Msg)
{
    // Only the thread table changes here; the asynchronous one changed when the event was
    // injected.
    std::array<std::uint8_t, 256>& keys = KeyStates().Thread;
    switch (Msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        Press(keys, static_cast<UINT>(Msg.wParam), true);
        // Each layout-key down rewrites its entry, so a later ordinary down of the same key clears
        // the layout character; packet downs keep their character in WParam instead.
        if (LOWORD(Msg.wParam) != VK_PACKET)
            KeyStates().Typed[Msg.wParam & 0xFF] = static_cast<std::uint16_t>(HIWORD(Msg.wParam));
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP: Press(keys, static_cast<UINT>(Msg.wParam), false); break;
    // Mouse buttons, double clicks included, also update the thread table so GetKeyState answers
    // for VK_LBUTTON and the others.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: Press(keys, VK_LBUTTON, true); break;
    case WM_LBUTTONUP: Press(keys, VK_LBUTTON, false); break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: Press(keys, VK_RBUTTON, true); break;
    case WM_RBUTTONUP: Press(keys, VK_RBUTTON, false); break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: Press(keys, VK_MBUTTON, true); break;
    case WM_MBUTTONUP: Press(keys, VK_MBUTTON, false); break;
    default: break;
    }
}

void StripLayoutCharacter(MSG& Msg)
{
    const bool key = Msg.message == WM_KEYDOWN || Msg.message == WM_SYSKEYDOWN;
    // Must run after ApplyToKeyState has read the high word into Typed, or the layout character is
    // lost.
    if (key && LOWORD(Msg.wParam) != VK_PACKET)
        Msg.wParam = LOWORD(Msg.wParam);
}

void SetAsyncKeyDown(UINT Vk, bool Down)
{
    // Changes only the asynchronous table and queues no message.
    Press(KeyStates().Async, Vk, Down);
}

WPARAM ModifierKeyFlags()
{
    // Read from the asynchronous table, so it reflects keys injected but not yet retrieved.
    return (AsyncDown(VK_SHIFT) ? MK_SHIFT : 0) | (AsyncDown(VK_CONTROL) ? MK_CONTROL : 0);
}

} // namespace pfsys
