/*
 * Tests the keyboard layer. Injected key events are queued as key messages to the focused window,
 * and the key-state functions and layout tables are checked as well. Each test focuses a
 * WindowRecorder window, injects presses and releases or characters, and pumps the queue. It then
 * compares the recorded key messages, reduced by Keys to the message, the wParam and the Alt and
 * repeat bits of lParam. Key state outlives each test, so tests that leave keys down or toggled
 * call ResetKeyboardState. GetAsyncKeyState follows injection, while GetKeyState follows the
 * retrieval of messages.
 */
#include "tests/platform/system/window_recorder.h"

#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/virtual_keys.h"

#include <gtest/gtest.h>

namespace {

struct KeyEvent {
    UINT Vk;
    bool Down;
};

// The defaulted == lets whole vectors be compared with EXPECT_EQ, and the operator<< below prints
// them in hex when they differ.
struct Delivered {
    UINT Msg;
    WPARAM W;
    bool AltBit;
    bool RepeatBit;
    friend bool operator==(const Delivered&, const Delivered&) = default;
};

std::ostream& operator<<(std::ostream& os, const Delivered& d)
{
    return os << "{0x" << std::hex << d.Msg << ", 0x" << d.W << std::dec << ", alt " << d.AltBit << ", rep "
              << d.RepeatBit << "}";
}

std::vector<Delivered> Keys(const WindowRecorder& Rec)
{
    std::vector<Delivered> out;
    // Only messages from WM_KEYFIRST to WM_KEYLAST are kept, so focus and other window messages
    // are dropped.
    for (const RecordedMessage& r : Rec.Log)
        if (r.Msg >= WM_KEYFIRST && r.Msg <= WM_KEYLAST)
            out.push_back(Delivered{r.Msg, r.W, (r.L & KF_ALTDOWN_BIT) != 0, (r.L & KF_REPEAT_BIT) != 0});
    return out;
}

std::vector<Delivered> Feed(const std::vector<KeyEvent>& Events)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    SetFocus(main);
    // Clearing the log drops the messages SetFocus produced. All events are queued before a single
    // Pump delivers them in order.
    rec.Log.clear();
    for (const KeyEvent& e : Events)
        InjectKey(e.Vk, e.Down);
    rec.Pump();
    return Keys(rec);
}

TEST(Keyboard, KeyEventsBecomeMessagesWithCharacters)
{
    struct Row {
        const char* Name;
        std::vector<KeyEvent> Events;
        std::vector<Delivered> Expected;
    };
    // In these rows every key-up has the repeat bit set, and a second key-down of a held key sets
    // it too. The Alt bit is set from Alt's own key-down until its key-up, which clears it. With
    // Alt held, or with F10, the keys become system messages; Ctrl with Alt gives no character at
    // all.
    const Row rows[] = {
        {"plain letter", {{'A', true}, {'A', false}},
         {{WM_KEYDOWN, 'A', false, false}, {WM_CHAR, 'a', false, false}, {WM_KEYUP, 'A', false, true}}},
        {"shifted digit", {{VK_SHIFT, true}, {'1', true}, {'1', false}, {VK_SHIFT, false}},
         {{WM_KEYDOWN, VK_SHIFT, false, false}, {WM_KEYDOWN, '1', false, false}, {WM_CHAR, '!', false, false},
          {WM_KEYUP, '1', false, true}, {WM_KEYUP, VK_SHIFT, false, true}}},
        {"ctrl letter gives a control code", {{VK_CONTROL, true}, {'Z', true}, {'Z', false}, {VK_CONTROL, false}},
         {{WM_KEYDOWN, VK_CONTROL, false, false}, {WM_KEYDOWN, 'Z', false, false}, {WM_CHAR, 0x1A, false, false},
          {WM_KEYUP, 'Z', false, true}, {WM_KEYUP, VK_CONTROL, false, true}}},
        {"alt chord is a system key with a system char", {{VK_MENU, true}, {'F', true}, {'F', false}, {VK_MENU, false}},
         {{WM_SYSKEYDOWN, VK_MENU, true, false}, {WM_SYSKEYDOWN, 'F', true, false}, {WM_SYSCHAR, 'f', true, false},
          {WM_SYSKEYUP, 'F', true, true}, {WM_SYSKEYUP, VK_MENU, false, true}}},
        {"ctrl alt gives no character", {{VK_CONTROL, true}, {VK_MENU, true}, {'Q', true}},
         {{WM_KEYDOWN, VK_CONTROL, false, false}, {WM_KEYDOWN, VK_MENU, true, false}, {WM_KEYDOWN, 'Q', true, false}}},
        {"F10 is a system key", {{VK_F10, true}, {VK_F10, false}},
         {{WM_SYSKEYDOWN, VK_F10, false, false}, {WM_SYSKEYUP, VK_F10, false, true}}},
        {"auto-repeat", {{VK_DOWN, true}, {VK_DOWN, true}, {VK_DOWN, false}},
         {{WM_KEYDOWN, VK_DOWN, false, false}, {WM_KEYDOWN, VK_DOWN, false, true}, {WM_KEYUP, VK_DOWN, false, true}}},
        {"return, escape and tab give characters", {{VK_RETURN, true}, {VK_ESCAPE, true}, {VK_TAB, true}},
         {{WM_KEYDOWN, VK_RETURN, false, false}, {WM_CHAR, '\r', false, false}, {WM_KEYDOWN, VK_ESCAPE, false, false},
          {WM_CHAR, 0x1B, false, false}, {WM_KEYDOWN, VK_TAB, false, false}, {WM_CHAR, '\t', false, false}}},
        {"navigation keys give none", {{VK_HOME, true}, {VK_DELETE, true}},
         {{WM_KEYDOWN, VK_HOME, false, false}, {WM_KEYDOWN, VK_DELETE, false, false}}},
    };
    for (const Row& r : rows) {
        // The reset matters because the "ctrl alt" row never releases its keys, and they would
        // otherwise still be down in later rows.
        ResetKeyboardState();
        EXPECT_EQ(Feed(r.Events), r.Expected) << r.Name;
    }
    ResetKeyboardState();
}

TEST(Keyboard, ThreadStateFollowsRetrievalAsyncStateFollowsInjection)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    SetFocus(main);
    InjectKey(VK_SHIFT, true);
    // A negative value means the key is down. The async state changes at injection, while the
    // thread state waits until the key message is retrieved.
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "not retrieved yet";
    std::int16_t seenInHandler = 0;
    rec.OnMessage = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (m == WM_KEYDOWN)
            seenInHandler = GetKeyState(VK_SHIFT);
        return std::nullopt;
    };
    rec.Pump();
    EXPECT_LT(seenInHandler, 0);
    InjectKey(VK_SHIFT, false);
    rec.Pump();
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
}

TEST(Keyboard, ToggledBitFlipsOnEachPress)
{
    WindowRecorder rec;
    SetFocus(rec.Make(0, TRect{}));
    // The low bit is the toggle. Reading it first lets the test pass whatever the Caps Lock state
    // was at the start.
    const int before = GetKeyState(VK_CAPITAL) & 1;
    InjectKey(VK_CAPITAL, true);
    InjectKey(VK_CAPITAL, false);
    rec.Pump();
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1 - before);
    // Caps Lock changes letters, not digits.
    rec.Log.clear();
    InjectKey('Q', true);
    InjectKey('2', true);
    rec.Pump();
    ASSERT_EQ(rec.Of(WM_CHAR).size(), 2u);
    // If Caps Lock was off before, it is now on and 'Q' types 'Q'; otherwise it types 'q'.
    EXPECT_EQ(rec.Of(WM_CHAR)[0].W, static_cast<WPARAM>(before ? 'q' : 'Q'));
    EXPECT_EQ(rec.Of(WM_CHAR)[1].W, static_cast<WPARAM>('2'));
    ResetKeyboardState();
}

TEST(Keyboard, KeysWithoutAWindowStillChangeTheState)
{
    SetFocus(0);
    SetActiveWindow(0);
    InjectKey(VK_CONTROL, true);
    MSG m;
    // With no focus and no active window the event reaches no queue, yet the key state still
    // changes.
    EXPECT_FALSE(PeekMessage(m, 0, 0, 0, PM_REMOVE));
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    ResetKeyboardState();
}

TEST(Keyboard, LayoutTablesRoundTrip)
{
    // Every printable ASCII character, 0x20 to 0x7E, maps to a key and a Shift flag, and
    // CharForKey types it back with Ctrl and Caps off and Num on.
    for (int c = 0x20; c < 0x7F; ++c) {
        UINT vk = 0;
        bool shift = false;
        ASSERT_TRUE(KeyForChar(static_cast<unsigned char>(c), vk, shift)) << c;
        EXPECT_EQ(CharForKey(vk, shift, false, false, true), c) << c;
    }
    UINT vk = 0;
    bool shift = false;
    EXPECT_FALSE(KeyForChar(0xE9, vk, shift));
    struct Row {
        UINT Vk;
        bool Shift, Ctrl, Caps, Num;
        int Expected;
    };
    // In these rows -1 means no character. A numpad digit types only with Num Lock on, Ctrl rows
    // give the listed control codes, Shift cancels Caps Lock on a letter, and F3 types nothing.
    const Row rows[] = {
        {VK_NUMPAD0 + 7, false, false, false, true, '7'}, {VK_NUMPAD0 + 7, false, false, false, false, -1},
        {VK_OEM_4, false, true, false, true, 0x1B},     {VK_RETURN, false, true, false, true, '\n'},
        {VK_BACK, false, true, false, true, 0x7F},      {'A', true, false, true, true, 'a'},
        {VK_MULTIPLY, true, false, false, true, '*'},   {VK_F3, false, false, false, true, -1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(CharForKey(r.Vk, r.Shift, r.Ctrl, r.Caps, r.Num), r.Expected) << r.Vk;
}

TEST(Keyboard, VkKeyScanAnswersTheUsKeyWithItsModifiersInTheHighByte)
{
    const struct {
        char Ch;
        int Expected;
    } rows[] = {
        {'[', 0x00DB},  {'{', 0x01DB},  {'a', 0x0041},  {'A', 0x0141},  {'1', 0x0031},  {'!', 0x0131},
        {'*', 0x0138},  {' ', 0x0020},  {'\t', 0x0009}, {'\r', 0x000D}, {'\b', 0x0008}, {'\x1B', 0x001B},
        {'\x01', 0x0241}, {'\x1A', 0x025A}, {'\n', 0x020D}, {'\x7F', 0x0208}, {'\x1C', 0x02DC},
        {'\x1E', 0x0336}, {'\x1F', 0x03BD}, {'\xE9', -1},    {'\0', -1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(VkKeyScan(row.Ch), row.Expected) << static_cast<int>(static_cast<unsigned char>(row.Ch));
    // Every key the layout answers types the character back.
    for (int c = 1; c < 0x100; ++c) {
        const int scan = VkKeyScan(static_cast<char>(c));
        if (scan < 0)
            continue;
        // Decodes the scan as the code does: the low byte is the key, 0x100 passes as Shift and
        // 0x200 as Ctrl, with Caps off and Num on.
        EXPECT_EQ(CharForKey(static_cast<UINT>(scan & 0xFF), (scan & 0x100) != 0, (scan & 0x200) != 0, false, true), c)
            << c;
    }
}

// A character no key of the layout types comes as its own stroke of the
// packet key, whose key-down carries it and whose translation makes it: a
// control that took the key before it knows the character is another key's.
TEST(Keyboard, InjectedCharactersComeAfterAKeyDownOfTheirOwn)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    SetFocus(main);
    rec.Log.clear();
    for (const unsigned char ch : {0xE9, 0x80, 0xE7}) {
        InjectChar(ch);
        rec.Pump();
        // The packet wParam holds VK_PACKET in its low bits and the character from bit 16 up, so
        // 0xE9 adds 0xE90000.
        const WPARAM packet = VK_PACKET | (WPARAM{ch} << 16);
        EXPECT_EQ(Keys(rec), (std::vector<Delivered>{{WM_KEYDOWN, packet, false, false}, {WM_CHAR, ch, false, false},
                                                      {WM_KEYUP, packet, false, true}}))
            << int{ch};
        // CharOfKeyDown recovers the character from the packet wParam alone.
        EXPECT_EQ(CharOfKeyDown(packet, false), int{ch});
        rec.Log.clear();
    }
    // Other keys' characters follow the layout and the key state.
    EXPECT_EQ(CharOfKeyDown('A', false), 'a');
    EXPECT_EQ(CharOfKeyDown(VK_SUBTRACT, false), '-');
    EXPECT_EQ(CharOfKeyDown(VK_LEFT, false), -1);
    ResetKeyboardState();
}

// A key of the display's layout keeps its virtual key and types the
// layout's character: the window sees the key alone in WParam, translation
// and a control that took the key see the character, and the key's next
// plain stroke is the US layout's again.
TEST(Keyboard, ALayoutKeyTypesTheLayoutsCharacterUnderItsOwnKey)
{
    WindowRecorder rec;
    const HWND main = rec.Make(0, TRect{});
    SetFocus(main);
    struct Row {
        const char* Name;
        UINT Vk;
        int Ch;
        std::vector<Delivered> Expected;
    };
    const Row rows[] = {
        {"e acute on the 2 key", '2', 0xE9,
         {{WM_KEYDOWN, '2', false, false}, {WM_CHAR, 0xE9, false, false}, {WM_KEYUP, '2', false, true}}},
        {"an ampersand on the 1 key", '1', '&',
         {{WM_KEYDOWN, '1', false, false}, {WM_CHAR, '&', false, false}, {WM_KEYUP, '1', false, true}}},
        {"a dead key, typing nothing", VK_OEM_4, -1, {{WM_KEYDOWN, VK_OEM_4, false, false}, {WM_KEYUP, VK_OEM_4, false, true}}},
    };
    for (const Row& r : rows) {
        rec.Log.clear();
        // The layout's character goes with the key-down only, so the key-up is a plain InjectKey.
        // A dead key, given -1, produces no WM_CHAR.
        InjectLayoutKeyDown(r.Vk, r.Ch);
        InjectKey(r.Vk, false);
        rec.Pump();
        EXPECT_EQ(Keys(rec), r.Expected) << r.Name;
        EXPECT_EQ(CharOfKeyDown(r.Vk, false), r.Ch) << r.Name;
        rec.Log.clear();
        InjectKey(r.Vk, true);
        InjectKey(r.Vk, false);
        rec.Pump();
        // After a plain stroke, the key types what CharForKey gives with Num on: the US layout's
        // character again.
        EXPECT_EQ(CharOfKeyDown(r.Vk, false), CharForKey(r.Vk, false, false, false, true)) << r.Name << ", then plain";
    }
    ResetKeyboardState();
}

} // namespace
