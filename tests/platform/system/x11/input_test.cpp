/*
 * Checks that keyboard and pointer input injected by the peer reaches a form on the private X
 * server in the right order. InputForm builds one form with two edits, a button and a TMouseProbe,
 * shows it, and waits until the server gives the form focus. Each test binds the handlers it
 * needs, and these append to Events in the order the pipeline calls them. An F9 stroke or the
 * clipboard sentinel marks the end of a test's own input. TearDown resets the keyboard state after
 * the fixture is gone.
 */
#include "tests/platform/system/x11/display_fixture.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/edit.h"
#include "platform/classes/form.h"
#include "platform/classes/screen.h"
#include "platform/system/cursor.h"
#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/messages.h"
#include "platform/system/presenter.h"
#include "platform/system/virtual_keys.h"

#include <X11/cursorfont.h>
#include <X11/keysym.h>

#include <algorithm>
#include <memory>

namespace {

using Lines = std::vector<std::string>;

// Records the mouse messages it receives.
class TMouseProbe : public TWinControl {
    // TMouseProbe logs button, double-click and wheel messages, and it counts mouse moves and
    // keeps the last position.
    DECLARE_CLASS(TMouseProbe, TWinControl)
public:
    // A tab stop lets the probe take focus, which the double-click test checks.
    explicit TMouseProbe(TComponent* AOwner) : TWinControl(AOwner) { SetTabStop(true); }
    Lines Log;
    int Moves = 0;
    TPoint LastMove;

    void WndProc(TMessage& Message) override
    {
        switch (Message.Msg) {
        case WM_MOUSEMOVE:
            ++Moves;
            // The low word of LParam is x and the high word is y; the short casts keep negative
            // coordinates, so a low word of 0xFFFB gives -5.
            LastMove = TPoint{static_cast<short>(Message.LParam & 0xFFFF), static_cast<short>((Message.LParam >> 16) & 0xFFFF)};
            break;
        case WM_LBUTTONDOWN: Log.push_back("down"); break;
        case WM_LBUTTONUP: Log.push_back("up"); break;
        case WM_LBUTTONDBLCLK: Log.push_back("double"); break;
        case WM_MOUSEWHEEL:
            // The signed wheel delta is in the high word of WParam, so one notch logs "wheel 120"
            // or "wheel -120".
            Log.push_back("wheel " + std::to_string(static_cast<short>((Message.WParam >> 16) & 0xFFFF)));
            break;
        default: break;
        }
        // Every message is passed on after it is logged, so the probe still behaves as an ordinary
        // control.
        inherited::WndProc(Message);
    }

protected:
    // This makes a click focus the probe.
    bool TakesFocusOnClick() const override { return true; }
};

// InputForm is a form made directly on the DisplayFixture, with four controls and a log of handler
// calls.
struct InputForm : DisplayFixture {
    std::unique_ptr<TForm> Form;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TButton* Button = nullptr;
    TMouseProbe* Probe = nullptr;
    // Events holds handler calls in the order they came, as "keydown 65" or "char a".
    Lines Events;
    unsigned long X = 0;

    template <class T>
    T* Add(const char* Name, int Left, int Top)
    {
        auto* c = new T(Form.get());
        c->SetName(Name);
        // Each added control is 120 by 24; the probe is made taller after it is added.
        c->SetBounds(Left, Top, 120, 24);
        c->SetParent(Form.get());
        return c;
    }

    void SetUp() override
    {
        DisplayFixture::SetUp();
        if (HasFatalFailure())
            return;
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(50, 50, 300, 200);
        Edit1 = Add<TEdit>("Edit1", 10, 10);
        Edit2 = Add<TEdit>("Edit2", 10, 40);
        Button = Add<TButton>("Button1", 10, 70);
        Probe = Add<TMouseProbe>("Probe", 150, 10);
        Probe->SetHeight(80);
        Form->Show();
        Edit1->SetFocus();
        // The focus is asked for before Shown pumps the loop, so it is in place once the window is
        // mapped.
        X = Shown(Form->GetHandle());
        ASSERT_NE(X, 0u);
        // Without the server's focus on the form's window, the peer's keys would go to no window
        // of the test's.
        ASSERT_TRUE(PumpUntil([&] { return Peer->FocusedWindow() == X; })) << "the active form has the server's focus";
    }

    void TearDown() override
    {
        Form.reset();
        DisplayFixture::TearDown();
        // The keyboard state is reset last, so a key left down by a failed test does not show in
        // the next test's GetKeyState.
        ResetKeyboardState();
    }

    // An ASSERT failure here returns only from TypeText, not from the test.
    void TypeText(const std::string& Text) { ASSERT_TRUE(Peer->Type(Text)) << "the server's keymap lacks a key"; }

    TPoint ScreenCentre(TControl* C)
    {
        TPoint p = C->ClientToScreen(TPoint{C->GetWidth() / 2, C->GetHeight() / 2});
        return p;
    }

    // A key sent after a test's own keys: once its event Last is recorded,
    // everything the test's keys caused has come, without waiting a while
    // to see that nothing more does. It types nothing.
    void AfterTheSentinel(const std::string& Last)
    {
        Peer->Stroke(XK_F9);
        // On failure the message prints how many events did come.
        ASSERT_TRUE(PumpUntil([&] { return !Events.empty() && Events.back() == Last; })) << Events.size();
    }
    // F9 is VK_F9 in decimal, the form the handlers record keys in.
    static inline const std::string F9 = std::to_string(VK_F9);

    void Record(const std::string& What) { Events.push_back(What); }
    void ShortCut(TMessage& Msg, bool& Handled)
    {
        Record("shortcut " + std::to_string(Msg.WParam));
        // Only Ctrl+S is handled. Every other shortcut goes on to the key-down, so Ctrl itself
        // (17) passes while 'S' (83) stops.
        Handled = Msg.WParam == 'S' && GetKeyState(VK_CONTROL) < 0;
    }
    void KeyDown(TObject*, Word& Key, TShiftState) { Record("keydown " + std::to_string(Key)); }
    void Pressed(TObject*, char& Key) { Record(std::string("char ") + Key); }
    void Entered(TObject*) { Record("enter"); }
    void Released(TObject*, Word& Key, TShiftState) { Record("keyup " + std::to_string(Key)); }
    void Clicked(TObject*) { Record("click"); }
};

TEST_F(InputForm, TypingReachesTheFocusedEdit)
{
    // The form's pixels before typing are kept to show that the text reached the screen.
    const std::vector<std::uint32_t> before = Peer->Pixels(X, 300, 200);
    TypeText("Hello, World! (x+y)=[1;2]");
    EXPECT_TRUE(PumpUntil([&] { return Edit1->GetText() == "Hello, World! (x+y)=[1;2]"; })) << Edit1->GetText();
    EXPECT_TRUE(PumpUntil([&] { return Peer->Pixels(X, 300, 200) != before; })) << "the text shows on the screen";
    EXPECT_EQ(Edit2->GetText(), "");
    Peer->Stroke(XK_BackSpace);
    Peer->Stroke(XK_Home);
    TypeText("<");
    // Backspace drops the final ']', Home puts the caret first, and "<" goes in before "Hello".
    EXPECT_TRUE(PumpUntil([&] { return Edit1->GetText() == "<Hello, World! (x+y)=[1;2"; })) << Edit1->GetText();
}

// A character on a key of its own (as a French layout has its e acute and
// the euro on AltGr+E) or composed with a dead key comes after a key-down of
// its own, and a single-line field takes it once after any key.
TEST_F(InputForm, CharactersNoUsKeyTypesReachTheEditOnceAfterAnyKey)
{
    // Each spare key is a key code given one symbol of its own; a 0 code means the map had no
    // spare key.
    const unsigned eacute = Peer->MapSpareKey(XK_eacute), euro = Peer->MapSpareKey(XK_EuroSign),
                   circumflex = Peer->MapSpareKey(XK_dead_circumflex);
    ASSERT_TRUE(eacute && euro && circumflex) << "the server's map has spare keys";
    Edit1->OnKeyDown = TKeyEvent::Bind<&InputForm::KeyDown>(this);
    Edit1->OnKeyPress = TKeyPressEvent::Bind<&InputForm::Pressed>(this);
    Peer->KeyByCode(eacute, true);
    Peer->KeyByCode(eacute, false);
    AfterTheSentinel("keydown " + F9);
    // A key with no virtual key gives a key-down of VK_PACKET and then its character.
    EXPECT_EQ(Events, (Lines{"keydown " + std::to_string(VK_PACKET), "char \xE9", "keydown " + F9}));

    // Each of these keys moves the caret or deletes before the three characters are typed. The
    // typed characters must each appear once and in order, so none is doubled or dropped.
    const std::uint32_t keysBefore[] = {XK_Left, XK_Right, XK_Home, XK_End, XK_Delete, XK_BackSpace};
    for (const std::uint32_t key : keysBefore) {
        Edit1->SetText("caf");
        Peer->Stroke(XK_Left);
        Peer->Stroke(key);
        Peer->KeyByCode(eacute, true);
        Peer->KeyByCode(eacute, false);
        Peer->KeyByCode(euro, true);
        Peer->KeyByCode(euro, false);
        Peer->KeyByCode(circumflex, true);
        Peer->KeyByCode(circumflex, false);
        // The dead circumflex followed by e composes a single character.
        Peer->Stroke(XK_e);
        ASSERT_TRUE(SentinelAnswered());
        const std::string text = Edit1->GetText();
        for (const char ch : {'\xE9', '\x80', '\xEA'})
            EXPECT_EQ(std::count(text.begin(), text.end(), ch), 1) << std::hex << key << ": " << text;
        EXPECT_NE(text.find("\xE9\x80\xEA"), std::string::npos) << std::hex << key << ": " << text;
    }
}

TEST_F(InputForm, KeysFollowThePipelineOrderWithTheFormsShortcutsFirst)
{
    Form->OnShortCut = TShortCutEvent::Bind<&InputForm::ShortCut>(this);
    Edit1->OnKeyDown = TKeyEvent::Bind<&InputForm::KeyDown>(this);
    Edit1->OnKeyPress = TKeyPressEvent::Bind<&InputForm::Pressed>(this);
    Peer->Stroke(XK_a);
    ASSERT_TRUE(PumpUntil([&] { return Events.size() >= 3; }));
    // 65 is 'A': the form's shortcut hook sees the key first, then the edit's key-down, then the
    // character.
    EXPECT_EQ(Events, (Lines{"shortcut 65", "keydown 65", "char a"}));

    // Ctrl+S is the form's: no key-down reaches the edit, no character.
    Events.clear();
    Peer->Key(XK_Control_L, true);
    Peer->Stroke(XK_s);
    Peer->Key(XK_Control_L, false);
    AfterTheSentinel("keydown " + F9);
    // Ctrl (17) reaches both the shortcut hook and the key-down; 'S' (83) stops at the handled
    // shortcut, so nothing is typed.
    EXPECT_EQ(Events, (Lines{"shortcut 17", "keydown 17", "shortcut 83", "shortcut " + F9, "keydown " + F9}));
    EXPECT_EQ(Edit1->GetText(), "a");
}

TEST_F(InputForm, AltChordsReachTheFormAndTypeNothing)
{
    Form->OnShortCut = TShortCutEvent::Bind<&InputForm::ShortCut>(this);
    Edit1->OnKeyDown = TKeyEvent::Bind<&InputForm::KeyDown>(this);
    Peer->Key(XK_Alt_L, true);
    Peer->Stroke(XK_x);
    Peer->Key(XK_Alt_L, false);
    AfterTheSentinel("keydown " + F9);
    // Alt (18) and 'X' (88) reach both handlers, but no character comes from the chord.
    EXPECT_EQ(Events, (Lines{"shortcut 18", "keydown 18", "shortcut 88", "keydown 88", "shortcut " + F9, "keydown " + F9}));
    EXPECT_EQ(Edit1->GetText(), "");
    // GetKeyState is negative only while the key is down.
    EXPECT_GE(GetKeyState(VK_MENU), 0) << "Alt was released";
}

TEST_F(InputForm, AHeldKeyRepeatsWithoutReleasesBetween)
{
    Edit1->OnKeyUp = TKeyEvent::Bind<&InputForm::Released>(this);
    Peer->Key(XK_a, true);
    // The server repeats the key after its delay, however busy the machine.
    EXPECT_TRUE(PumpUntil([&] { return Edit1->GetText().size() >= 3; }, std::chrono::seconds(30)));
    Peer->Key(XK_a, false);
    AfterTheSentinel("keyup " + F9);
    // Repeats arrive as key-downs alone, so the only release of 'a' comes at the end.
    EXPECT_EQ(Events, (Lines{"keyup 65", "keyup " + F9})) << "one release, at the end";
    EXPECT_EQ(Edit1->GetText().find_first_not_of('a'), std::string::npos) << Edit1->GetText();
}

TEST_F(InputForm, AFloodOfPointerMovesIsTakenInWithoutPilingUp)
{
    const TPoint p = ScreenCentre(Probe);
    // The final move goes 5 pixels off the flooded point, so reaching it shows that the whole
    // flood has been taken in.
    Peer->FloodMotion(100000, p.X, p.Y);
    Peer->MoveTo(p.X - 5, p.Y - 5);
    const TPoint last = Probe->ScreenToClient(TPoint{p.X - 5, p.Y - 5});
    ASSERT_TRUE(PumpUntil([&] { return Probe->LastMove == last; }, std::chrono::seconds(30)));
    // Far fewer than 100000 moves reach the probe because runs of queued moves are merged.
    EXPECT_LT(Probe->Moves, 10000) << "runs of moves are folded into their last";
}

TEST_F(InputForm, AClickFocusesAndThenClicks)
{
    Button->OnEnter = TNotifyEvent::Bind<&InputForm::Entered>(this);
    Button->OnClick = TNotifyEvent::Bind<&InputForm::Clicked>(this);
    const TPoint p = ScreenCentre(Button);
    Peer->Click(p.X, p.Y);
    ASSERT_TRUE(PumpUntil([&] { return Events.size() >= 2; }));
    // The button is entered before its click is reported.
    EXPECT_EQ(Events, (Lines{"enter", "click"}));
    EXPECT_TRUE(Button->Focused());
}

TEST_F(InputForm, ADoubleClickAndAWheelNotch)
{
    const TPoint p = ScreenCentre(Probe);
    Peer->Click(p.X, p.Y);
    Peer->Click(p.X, p.Y);
    ASSERT_TRUE(PumpUntil([&] { return Probe->Log.size() >= 4; }));
    // The second click is reported as "double" in place of a second "down".
    EXPECT_EQ(Probe->Log, (Lines{"down", "up", "double", "up"}));
    EXPECT_TRUE(Probe->Focused());
    Probe->Log.clear();
    // X buttons 4 and 5 are the wheel: 4 gives +120 and 5 gives -120.
    Peer->Click(p.X, p.Y, 4);
    Peer->Click(p.X, p.Y, 5);
    Peer->Click(p.X, p.Y, 5);
    ASSERT_TRUE(PumpUntil([&] { return Probe->Log.size() >= 3; }));
    EXPECT_EQ(Probe->Log, (Lines{"wheel 120", "wheel -120", "wheel -120"}));
}

TEST_F(InputForm, TheCursorFollowsTheControlUnderThePointer)
{
    const std::vector<unsigned long> hand = Peer->FontCursorImage(XC_hand2);
    const std::vector<unsigned long> beam = Peer->FontCursorImage(XC_xterm);
    ASSERT_FALSE(hand.empty());
    ASSERT_NE(hand, beam);
    // The hand is registered with Screen as cursor 1, and the probe asks for that cursor.
    constexpr TCursor crHand = 1;
    Screen->SetCursors(crHand, LoadCursor(IDC_HAND));
    Probe->SetCursor(crHand);
    Edit2->SetCursor(crIBeam);
    const TPoint over = ScreenCentre(Probe);
    Peer->MoveTo(over.X, over.Y);
    // The cursor's image is compared with the server's own font cursor, not a cursor handle.
    EXPECT_TRUE(PumpUntil([&] { return Peer->CursorImage() == hand; })) << "a hand over the control";
    const TPoint edit = ScreenCentre(Edit2);
    Peer->MoveTo(edit.X, edit.Y);
    EXPECT_TRUE(PumpUntil([&] { return Peer->CursorImage() == beam; })) << "an I-beam over the edit that asks for one";
}

} // namespace
