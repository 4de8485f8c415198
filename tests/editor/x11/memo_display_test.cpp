// The editor on a real display (a private Xvfb, keys and pointer from a
// second X client): typed keys reach it in the key pipeline's order and
// show on the server, the pointer over a link shows the hand, and the
// pointer works its scroll bar.
#include "tests/platform/system/x11/display_fixture.h"
#include "tests/support/scroll_bar_points.h"

#include "editor/dc_memo.h"
#include "platform/classes/form.h"
#include "platform/classes/strings.h"
#include "platform/system/keyboard.h"
#include "platform/system/scroll_bars.h"
#include "platform/system/virtual_keys.h"

#include <X11/cursorfont.h>
#include <X11/keysym.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct MemoOnDisplay : DisplayFixture {
    std::unique_ptr<TForm> Form;
    TDCMemo* Memo = nullptr;
    unsigned long X = 0;
    Lines Events;

    void SetUp() override
    {
        DisplayFixture::SetUp();
        if (HasFatalFailure())
            return;
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(50, 50, 420, 240);
        Memo = NewObject<TDCMemo>(Form.get());
        Memo->SetParent(Form.get());
        Memo->SetBounds(0, 0, 400, 200);
        Memo->SetHighlightUrls(true);
        Memo->GetLines()->SetText("see http://example.org/counter now\nsecond line\n");
        Form->Show();
        X = Shown(Form->GetHandle());
        ASSERT_NE(X, 0u);
        Memo->SetFocus();
        ASSERT_TRUE(PumpUntil([&] { return Peer->FocusedWindow() == X; }));
    }
    void TearDown() override
    {
        Form.reset();
        DisplayFixture::TearDown();
    }

    std::string Line(int Index) const { return Memo->GetLines()->Get(Index); }
    void ShortCut(TMessage& Msg, bool& Handled)
    {
        Events.push_back("shortcut " + std::to_string(Msg.WParam));
        Handled = Msg.WParam == 'S' && GetKeyState(VK_CONTROL) < 0;
    }
    void KeyDown(TObject*, Word& Key, TShiftState) { Events.push_back("keydown " + std::to_string(Key)); }
    void Pressed(TObject*, char& Key) { Events.push_back(std::string("char ") + Key); }
};

TEST_F(MemoOnDisplay, TypedKeysReachTheEditorAfterTheFormsShortcutsAndShow)
{
    Form->OnShortCut = TShortCutEvent::Bind<&MemoOnDisplay::ShortCut>(this);
    Memo->OnKeyDown = TKeyEvent::Bind<&MemoOnDisplay::KeyDown>(this);
    Memo->OnKeyPress = TKeyPressEvent::Bind<&MemoOnDisplay::Pressed>(this);
    const std::vector<std::uint32_t> before = Peer->Pixels(X, 420, 240);

    Peer->Stroke(XK_a);
    // Ctrl+S is the form's: the editor hears neither the key nor a character.
    Peer->Key(XK_Control_L, true);
    Peer->Stroke(XK_s);
    Peer->Key(XK_Control_L, false);
    Peer->Stroke(XK_b);
    ASSERT_TRUE(PumpUntil([&] { return Line(0).rfind("ab", 0) == 0; })) << Line(0);
    EXPECT_EQ(Events, (Lines{"shortcut 65", "keydown 65", "char a", "shortcut 17", "keydown 17", "shortcut 83",
                             "shortcut 66", "keydown 66", "char b"}));
    EXPECT_EQ(Line(0), "absee http://example.org/counter now");
    EXPECT_TRUE(PumpUntil([&] { return Peer->Pixels(X, 420, 240) != before; })) << "the typed text shows";
}

// Characters no key of the US map types, on keys of their own as a French
// layout has them, and one composed with a dead key: each arrives once,
// where a plain letter typed after the same key lands, whatever that key
// was and whether a binding took it.
TEST_F(MemoOnDisplay, EveryCharacterALayoutTypesArrivesOnceAfterAnyKey)
{
    struct TTyped {
        const char* Name;
        char Ch;
        std::function<void()> Type;
    };
    const unsigned eacute = Peer->MapSpareKey(XK_eacute), euro = Peer->MapSpareKey(XK_EuroSign),
                   ccedilla = Peer->MapSpareKey(XK_ccedilla), circumflex = Peer->MapSpareKey(XK_dead_circumflex);
    ASSERT_TRUE(eacute && euro && ccedilla && circumflex) << "the server's map has spare keys";
    const auto stroke = [&](unsigned Code) {
        Peer->KeyByCode(Code, true);
        Peer->KeyByCode(Code, false);
    };
    const TTyped typed[] = {
        {"e acute", '\xE9', [&] { stroke(eacute); }},
        {"euro", '\x80', [&] { stroke(euro); }},
        {"c cedilla", '\xE7', [&] { stroke(ccedilla); }},
        {"dead circumflex, e", '\xEA', [&] { stroke(circumflex), Peer->Stroke(XK_e); }},
    };
    struct TKeyBefore {
        const char* Name;
        std::uint32_t Held; // 0: none
        std::uint32_t Key;
    };
    const TKeyBefore keysBefore[] = {
        {"Left", 0, XK_Left},           {"Right", 0, XK_Right}, {"End", 0, XK_End},
        {"Home", 0, XK_Home},           {"Ctrl+Home", XK_Control_L, XK_Home}, {"Delete", 0, XK_Delete},
        {"Shift+Left", XK_Shift_L, XK_Left}, {"a letter", 0, XK_x}, {"Backspace", 0, XK_BackSpace},
        {"Enter", 0, XK_Return},
    };
    const auto after = [&](const TKeyBefore& Key, const std::function<void()>& Type) {
        Memo->GetLines()->SetText("caf");
        Memo->GetTextSource()->SetCursorPos(TTextPos{TDisplayColumn(2), 0});
        if (Key.Held)
            Peer->Key(Key.Held, true);
        Peer->Stroke(Key.Key);
        if (Key.Held)
            Peer->Key(Key.Held, false);
        Type();
        EXPECT_TRUE(SentinelAnswered());
        return Memo->GetLines()->GetText();
    };
    for (const TKeyBefore& key : keysBefore) {
        const std::string reference = after(key, [&] { Peer->Stroke(XK_q); });
        ASSERT_EQ(std::count(reference.begin(), reference.end(), 'q'), 1) << key.Name;
        for (const TTyped& t : typed) {
            std::string expected = reference;
            expected[expected.find('q')] = t.Ch;
            EXPECT_EQ(after(key, t.Type), expected) << key.Name << " then " << t.Name;
        }
    }
}

// The bookmark keys are the digit keys on every layout: a bookmark set with
// the key labelled 1 on a French keyboard (where it types "&" and Shift
// makes the digit) is reached with the same key on a US one, in the
// Default map (Ctrl+Shift+1, Ctrl+1), the Classic map (Ctrl+K 1, Ctrl+Q 1)
// and the Brief map (Alt+1, Alt+J 1); none of them types a character.
TEST_F(MemoOnDisplay, BookmarksSetOnAFrenchKeyboardAreReachedOnAUsOne)
{
    const unsigned one = Peer->KeyAt("AE01"), k = Peer->KeyAt("AC08"), j = Peer->KeyAt("AC07"),
                   q = Peer->KeyAt("AD01");
    ASSERT_TRUE(one && k && j && q);
    const auto chord = [&](std::vector<std::uint32_t> Held, unsigned Code) {
        for (const std::uint32_t key : Held)
            Peer->Key(key, true);
        Peer->KeyByCode(Code, true);
        Peer->KeyByCode(Code, false);
        for (auto it = Held.rbegin(); it != Held.rend(); ++it)
            Peer->Key(*it, false);
    };
    struct TMap {
        const char* Name;
        std::function<void()> Set, Reach;
    };
    const TMap maps[] = {
        {"Default", [&] { chord({XK_Control_L, XK_Shift_L}, one); }, [&] { chord({XK_Control_L}, one); }},
        {"Classic", [&] { chord({XK_Control_L}, k), chord({}, one); }, [&] { chord({XK_Control_L}, q), chord({}, one); }},
        {"Brief", [&] { chord({XK_Alt_L}, one); }, [&] { chord({XK_Alt_L}, j), chord({XK_Alt_L}, one); }},
    };
    for (const TMap& map : maps) {
        Memo->SetKeyMapping(map.Name);
        Memo->GetLines()->SetText("first\nsecond\nthird\n");
        const std::string text = Memo->GetLines()->GetText();
        Memo->GetTextSource()->SetCursorPos(TTextPos{TDisplayColumn(2), 2});
        ASSERT_TRUE(Peer->SetLayout("fr")) << "the server has no French layout";
        map.Set();
        ASSERT_TRUE(SentinelAnswered());
        TTextPos mark;
        EXPECT_TRUE(Memo->GetTextSource()->GetBookmarkPos(1, mark)) << map.Name << ": bookmark 1 is set";
        Memo->GetTextSource()->SetCursorPos(TTextPos{TDisplayColumn(0), 0});
        ASSERT_TRUE(Peer->SetLayout("us"));
        map.Reach();
        ASSERT_TRUE(SentinelAnswered());
        EXPECT_EQ(Memo->GetTextSource()->GetCursor().Line, 2) << map.Name << ": the cursor is at the bookmark";
        EXPECT_EQ(Memo->GetLines()->GetText(), text) << map.Name << ": nothing typed";
    }
}

TEST_F(MemoOnDisplay, ThePointerOverALinkShowsTheHand)
{
    const std::vector<unsigned long> hand = Peer->FontCursorImage(XC_hand2);
    ASSERT_FALSE(hand.empty());
    const auto over = [&](Integer Column) {
        const TPoint cell = Memo->TextToClient(TTextPos{TDisplayColumn(Column), 0});
        return Memo->ClientToScreen(TPoint{cell.X + 2, cell.Y + 2});
    };
    const TPoint word = over(1);
    Peer->MoveTo(word.X, word.Y);
    ASSERT_TRUE(SentinelAnswered()) << "the move was handled before it";
    const std::vector<unsigned long> plain = Peer->CursorImage();
    ASSERT_NE(plain, hand) << "no hand over plain text";

    const TPoint link = over(10);
    Peer->MoveTo(link.X, link.Y);
    EXPECT_TRUE(PumpUntil([&] { return Peer->CursorImage() == hand; })) << "a hand over the link";
    Peer->MoveTo(word.X, word.Y);
    EXPECT_TRUE(PumpUntil([&] { return Peer->CursorImage() == plain; })) << "the text cursor again beside it";
}

// The pointer on the editor's own vertical bar: a click on the down arrow
// moves the view a line and shows it, the arrow held repeats, and the
// thumb dragged below the bar shows the last page.
TEST_F(MemoOnDisplay, ThePointerOnTheScrollBarMovesTheView)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "line " + std::to_string(i) + "\n";
    Memo->GetLines()->SetText(text);
    Memo->SetScrollBars(ssVertical);
    const HWND h = Memo->GetHandle();
    ASSERT_TRUE(PumpUntil([&] { return IsScrollBarVisible(h, SB_VERT); }));
    ASSERT_TRUE(SentinelAnswered()) << "the long text is shown";
    const TPoint down = Memo->ClientToScreen(ScrollBarPoints::DownArrow(h));
    const std::vector<std::uint32_t> before = Peer->Pixels(X, 420, 240);

    Peer->Click(down.X, down.Y);
    ASSERT_TRUE(PumpUntil([&] { return Memo->GetTopLine() == 1; })) << Memo->GetTopLine();
    EXPECT_TRUE(PumpUntil([&] { return Peer->Pixels(X, 420, 240) != before; })) << "the moved view shows";

    Peer->Button(1, true);
    EXPECT_TRUE(PumpUntil([&] { return Memo->GetTopLine() >= 6; })) << "held, it repeats: " << Memo->GetTopLine();
    Peer->Button(1, false);
    ASSERT_TRUE(SentinelAnswered());

    SCROLLINFO bar;
    bar.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(h, SB_VERT, bar));
    const TPoint thumb = Memo->ClientToScreen(ScrollBarPoints::VerticalThumb(h));
    Peer->MoveTo(thumb.X, thumb.Y);
    Peer->Button(1, true);
    Peer->MoveTo(thumb.X, thumb.Y + Memo->GetClientHeight());
    Peer->Button(1, false);
    EXPECT_TRUE(PumpUntil([&] { return Memo->GetTopLine() == bar.nMax - bar.nPage + 1; })) << Memo->GetTopLine();
    EXPECT_EQ(GetScrollPos(h, SB_VERT), Memo->GetTopLine());
}

} // namespace
