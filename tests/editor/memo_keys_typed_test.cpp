// A typed character arrives once whatever key came before it: a binding
// that took a key drops only the character that very key made (the key-map
// tables show a bound keypad key typing nothing extra), never the next one
// typed.
#include "tests/editor/memo_view_fixture.h"

#include "platform/system/message_queue.h"
#include "platform/system/messages.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

struct TypedAfterKeys : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);

    void SetUp() override
    {
        Show();
        Focus(Memo);
    }

    // The text after Keys and then Deliver, from "caf" with the cursor
    // after the "a".
    std::string After(const char* Keys, const std::function<void()>& Deliver)
    {
        Memo->GetLines()->SetText("caf");
        Memo->GetTextSource()->SetCursorPos(At(2, 0));
        UiDriver::Press(Keys);
        Deliver();
        return Memo->GetLines()->GetText();
    }
};

// Each key's own effect is what a plain letter typed after it shows; the
// character must land where that letter does, once.
TEST_F(TypedAfterKeys, EveryCharacterArrivesOnceAfterAnyKey)
{
    const char* keysBefore[] = {"Left", "Right", "End",       "Home", "Ctrl+Home",
                                "Delete", "Shift+Left", "x", "Backspace", "Enter"};
    // e acute, the euro sign (0x80 in the code page) and c cedilla.
    const char typed[] = {'\xE9', '\x80', '\xE7'};
    const HWND h = Memo->GetHandle();
    for (const char* keys : keysBefore) {
        const std::string reference = After(keys, [] { UiDriver::Type("q"); });
        ASSERT_EQ(std::count(reference.begin(), reference.end(), 'q'), 1) << keys;
        for (const char ch : typed) {
            std::string expected = reference;
            expected[expected.find('q')] = ch;
            const int code = static_cast<unsigned char>(ch);
            // As a key of its own (a layout's, an input method's) ...
            EXPECT_EQ(After(keys, [&] { UiDriver::Type(std::string(1, ch)); }), expected) << keys << " then " << code;
            // ... and as a character another program posts without a key.
            EXPECT_EQ(After(keys, [&] {
                          PostMessage(h, WM_CHAR, static_cast<WPARAM>(code), 1);
                          UiDriver::Pump();
                      }),
                      expected)
                << keys << " then a posted " << code;
        }
    }
}

} // namespace
