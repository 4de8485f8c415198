// The keys of layouts other than the US one, on a private X server: each
// key's virtual key is the digit or letter it carries on any level, the
// character it types is the layout's; and a test leaves the server's key
// map as it found it.
#include "tests/platform/system/x11/display_fixture.h"

#include "platform/classes/edit.h"
#include "platform/classes/form.h"
#include "platform/system/keyboard.h"
#include "platform/system/virtual_keys.h"

#include <X11/keysym.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// A form whose one edit logs the keys it hears and the characters they type.
struct KeyLogForm : FormOnDisplay {
    TEdit* Edit = nullptr;
    Lines Log;

    KeyLogForm() : FormOnDisplay(50, 50, 300, 100) {}

    void SetUp() override
    {
        FormOnDisplay::SetUp();
        if (HasFatalFailure())
            return;
        Edit = new TEdit(Form.get());
        Edit->SetParent(Form.get());
        Edit->SetBounds(10, 10, 200, 24);
        Edit->OnKeyDown = TKeyEvent::Bind<&KeyLogForm::KeyDown>(this);
        Edit->OnKeyPress = TKeyPressEvent::Bind<&KeyLogForm::Pressed>(this);
        ShowForm();
        ASSERT_NE(X, 0u);
        Edit->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return Peer->FocusedWindow() == X; }));
    }
    void TearDown() override
    {
        FormOnDisplay::TearDown();
        ResetKeyboardState();
    }
    void KeyDown(TObject*, Word& Key, TShiftState) { Log.push_back("down " + std::to_string(Key)); }
    void Pressed(TObject*, char& Key) { Log.push_back("char " + std::to_string(static_cast<unsigned char>(Key))); }

    // What the edit hears of a stroke of a key, by its code, with Shift
    // held or not.
    Lines Heard(unsigned Code, bool Shifted)
    {
        Log.clear();
        if (Shifted)
            Peer->Key(XK_Shift_L, true);
        Peer->KeyByCode(Code, true);
        Peer->KeyByCode(Code, false);
        if (Shifted)
            Peer->Key(XK_Shift_L, false);
        EXPECT_TRUE(SentinelAnswered());
        return Log;
    }
    static Lines KeyAndChar(UINT Vk, unsigned char Ch, bool Shifted)
    {
        Lines heard;
        if (Shifted)
            heard.push_back("down " + std::to_string(VK_SHIFT));
        heard.push_back("down " + std::to_string(Vk));
        heard.push_back("char " + std::to_string(Ch));
        return heard;
    }
};

// The digit row, and the keys at a US keyboard's Q, A, W and Z.
constexpr const char* Places[] = {"AE01", "AE02", "AE03", "AE04", "AE05", "AE06", "AE07",
                                  "AE08", "AE09", "AE10", "AD01", "AC01", "AD02", "AB01"};

TEST_F(KeyLogForm, EveryLayoutsKeysAreTheDigitsAndLettersTheyCarryAndTypeTheLayoutsCharacters)
{
    struct TLayout {
        const char* Name;
        const char* Keys;    // the virtual key of each place
        const char* Plain;   // what each types
        const char* Shifted; // and with Shift
    };
    const TLayout layouts[] = {
        {"us", "1234567890QAWZ", "1234567890qawz", "!@#$%^&*()QAWZ"},
        {"fr", "1234567890AQZW", "&\xE9\"'(-\xE8_\xE7\xE0" "aqzw", "1234567890AQZW"},
        {"de", "1234567890QAWY", "1234567890qawy", "!\"\xA7$%&/()=QAWY"},
        {"be", "1234567890AQZW", "&\xE9\"'(\xA7\xE8!\xE7\xE0" "aqzw", "1234567890AQZW"},
    };
    std::vector<unsigned> codes;
    for (const char* place : Places) {
        codes.push_back(Peer->KeyAt(place));
        ASSERT_NE(codes.back(), 0u) << "the server's keyboard has a key " << place;
    }
    const unsigned keypad1 = Peer->KeyAt("KP1");
    ASSERT_NE(keypad1, 0u);
    for (const TLayout& layout : layouts) {
        ASSERT_TRUE(Peer->SetLayout(layout.Name)) << "the server has no layout " << layout.Name;
        for (std::size_t i = 0; i < codes.size(); ++i)
            for (const bool shifted : {false, true}) {
                const char ch = (shifted ? layout.Shifted : layout.Plain)[i];
                EXPECT_EQ(Heard(codes[i], shifted), KeyAndChar(static_cast<UINT>(layout.Keys[i]), ch, shifted))
                    << layout.Name << ", " << Places[i] << (shifted ? " with Shift" : "");
            }
        // The keypad stays the keypad: its "1" is not the digit row's.
        Peer->LockNumLock(true);
        EXPECT_EQ(Heard(keypad1, false), KeyAndChar(VK_NUMPAD0 + 1, '1', false)) << layout.Name << ", the keypad";
        Peer->LockNumLock(false);
        EXPECT_EQ(Heard(keypad1, false), (Lines{"down " + std::to_string(VK_END)})) << layout.Name << ", the keypad";
    }
}

// A user whose environment names an input method that is not running, in
// a character locale given by the environment: composing is the library's
// own, from that locale's table.
struct ComposingForm : KeyLogForm, testing::WithParamInterface<const char*> {
    struct TSaved {
        const char* Name;
        bool Had;
        std::string Value;
    };
    std::vector<TSaved> Saved;

    void Set(const char* Name, const char* Value)
    {
        const char* old = std::getenv(Name);
        Saved.push_back(TSaved{Name, old != nullptr, old ? old : ""});
        if (Value)
            setenv(Name, Value, 1);
        else
            unsetenv(Name);
    }
    void SetUp() override
    {
        Set("XMODIFIERS", "@im=nonesuch");
        Set("LC_ALL", nullptr);
        Set("LC_CTYPE", GetParam());
        KeyLogForm::SetUp();
    }
    void TearDown() override
    {
        KeyLogForm::TearDown();
        for (auto it = Saved.rbegin(); it != Saved.rend(); ++it)
            it->Had ? setenv(it->Name, it->Value.c_str(), 1) : unsetenv(it->Name);
    }
    static bool Installed(const char* Locale)
    {
        const std::string before = std::setlocale(LC_CTYPE, nullptr);
        const bool installed = std::setlocale(LC_CTYPE, Locale) != nullptr;
        std::setlocale(LC_CTYPE, before.c_str());
        return installed;
    }
    void Stroke(unsigned Code)
    {
        Peer->KeyByCode(Code, true);
        Peer->KeyByCode(Code, false);
    }
    std::vector<int> KeysDown()
    {
        std::vector<int> down;
        for (int vk = 1; vk < 256; ++vk)
            if (GetAsyncKeyState(vk) < 0 || GetKeyState(vk) < 0)
                down.push_back(vk);
        return down;
    }
};

// A dead key composes in any locale; the euro only with a table of a
// character set that has it; a composed character is a stroke of a key of
// its own, which leaves no key down.
TEST_P(ComposingForm, DeadKeysAndComposeWorkWithoutTheNamedInputMethod)
{
    const bool utf8 = Installed(GetParam());
    if (!utf8 && std::string(GetParam()) == "C.UTF-8")
        GTEST_SKIP() << "the machine has no C.UTF-8 locale (scripts/install-deps.sh)";
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << "number formats stay the C library's";
    ASSERT_TRUE(Peer->SetLayout("fr")) << "the server has no French layout";
    Stroke(Peer->KeyAt("AD11")); // ^, a dead key
    Stroke(Peer->KeyAt("AD03")); // e
    ASSERT_TRUE(SentinelAnswered());
    EXPECT_EQ(Log, KeyAndChar(VK_PACKET, 0xEA, false));
    EXPECT_EQ(Edit->GetText(), "\xEA");

    const unsigned compose = Peer->MapSpareKey(XK_Multi_key);
    ASSERT_NE(compose, 0u);
    Edit->SetText("");
    Stroke(compose);
    Peer->Key(XK_Shift_L, true);
    Stroke(Peer->KeyAt("AB03")); // C
    Peer->Key(XK_Shift_L, false);
    Stroke(Peer->KeyAt("AE12")); // =
    ASSERT_TRUE(SentinelAnswered());
    EXPECT_EQ(Edit->GetText(), utf8 ? "\x80" : "") << GetParam();

    ASSERT_TRUE(Peer->SetLayout("us", "intl")) << "the server has no US-International layout";
    Edit->SetText("");
    Log.clear();
    Stroke(Peer->KeyAt("AC11")); // a dead acute
    Stroke(Peer->KeyAt("SPCE"));
    ASSERT_TRUE(SentinelAnswered());
    EXPECT_EQ(Log, KeyAndChar(VK_PACKET, '\'', false));
    EXPECT_EQ(Edit->GetText(), "'");
    EXPECT_EQ(KeysDown(), std::vector<int>{});
}

// A locale the machine has with a table that holds the euro, and one it
// lacks, which leaves the process's own.
INSTANTIATE_TEST_SUITE_P(Locales, ComposingForm, testing::Values("C.UTF-8", "xx_XX.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& Info) {
                             return Info.index == 0 ? std::string("Installed") : std::string("Missing");
                         });

// A key map changed by a test (a layout, a key given a symbol of its own)
// is the server's again once the peer that changed it is gone.
TEST_F(DisplayFixture, APeerPutsBackTheKeyMapItChanged)
{
    const std::vector<std::string> layout = Peer->LayoutNames();
    const unsigned one = Peer->KeyAt("AE01");
    ASSERT_EQ(Peer->SymbolOf(one, 0), static_cast<std::uint32_t>(XK_1));
    unsigned spare = 0;
    {
        TPeer changer(Server.Name());
        spare = changer.MapSpareKey(XK_EuroSign);
        ASSERT_NE(spare, 0u);
        ASSERT_EQ(changer.SymbolOf(spare, 0), static_cast<std::uint32_t>(XK_EuroSign));
    }
    EXPECT_EQ(TPeer(Server.Name()).SymbolOf(spare, 0), 0u) << "the spare key is empty again";
    {
        TPeer changer(Server.Name());
        ASSERT_TRUE(changer.SetLayout("fr"));
        ASSERT_EQ(changer.SymbolOf(one, 0), static_cast<std::uint32_t>(XK_ampersand));
    }
    TPeer after(Server.Name());
    EXPECT_EQ(after.LayoutNames(), layout);
    EXPECT_EQ(after.SymbolOf(one, 0), static_cast<std::uint32_t>(XK_1)) << "the US layout is back";
}

} // namespace
