#include "tests/platform/classes/form_fixture.h"

#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/virtual_keys.h"

namespace {

using Lines = std::vector<std::string>;

struct KeyPipeline : FormFixture {
    int OkClicks = 0;
    int CancelClicks = 0;
    void OkClicked(TObject*) { ++OkClicks; }
    void CancelClicked(TObject*) { ++CancelClicks; }
    void ShortCut(TMessage& Msg, bool& Handled) { Handled = Msg.WParam == 'S' && GetKeyState(VK_CONTROL) < 0; }

    void SetUp() override
    {
        FormFixture::SetUp();
        Ok->OnClick = TNotifyEvent::Bind<&KeyPipeline::OkClicked>(this);
        Cancel->OnClick = TNotifyEvent::Bind<&KeyPipeline::CancelClicked>(this);
        Form->OnShortCut = TShortCutEvent::Bind<&KeyPipeline::ShortCut>(this);
        Probe->SetFocus();
        Probe->Log.clear();
    }
};

TEST_F(KeyPipeline, ChordsAgainstTheMessagesTheFocusedControlReceives)
{
    struct Row {
        const char* Keys;
        NativeInt DialogCode;
        Lines Expected;
    };
    const Row rows[] = {
        {"a", 0, {"CN_KEYDOWN 41", "KEYDOWN 41", "CN_CHAR 61", "CHAR 61"}},
        {"Ctrl+Z", 0, {"CN_KEYDOWN 11", "KEYDOWN 11", "CN_KEYDOWN 5A", "KEYDOWN 5A", "CN_CHAR 1A", "CHAR 1A"}},
        // a lone modifier is delivered
        {"Shift", 0, {"CN_KEYDOWN 10", "KEYDOWN 10"}},
        // Alt chords are system keys; F has no mnemonic here
        {"Alt+F", 0, {"CN_SYSKEYDOWN 12", "SYSKEYDOWN 12", "CN_SYSKEYDOWN 46", "SYSKEYDOWN 46", "CN_SYSCHAR 66", "SYSCHAR 66"}},
        // the form's shortcut check consumes Ctrl+S: no key-down, no character
        {"Ctrl+S", 0, {"CN_KEYDOWN 11", "KEYDOWN 11", "CN_KEYDOWN 53"}},
        // the child-key notice: the form takes F1; the help request still
        // follows, as the system sends it whoever takes the key
        {"F1", 0, {"CN_KEYDOWN 70", "HELP 00"}},
        // not taken: the key-down runs, and its default handling asks for help
        {"F3", 0, {"CN_KEYDOWN 72", "KEYDOWN 72"}},
        // dialog keys go to the form unless the control claims them
        {"Tab", 0, {"CN_KEYDOWN 09"}},
        {"Tab", DLGC_WANTTAB, {"CN_KEYDOWN 09", "KEYDOWN 09", "CN_CHAR 09", "CHAR 09"}},
        {"Enter", 0, {"CN_KEYDOWN 0D"}},
        {"Enter", DLGC_WANTALLKEYS, {"CN_KEYDOWN 0D", "KEYDOWN 0D", "CN_CHAR 0D", "CHAR 0D"}},
        {"Esc", 0, {"CN_KEYDOWN 1B"}},
        {"Down", 0, {"CN_KEYDOWN 28"}},
        {"Down", DLGC_WANTARROWS, {"CN_KEYDOWN 28", "KEYDOWN 28"}},
    };
    for (const Row& r : rows) {
        Probe->SetFocus();
        Probe->DialogCode = r.DialogCode;
        Probe->Log.clear();
        UiDriver::Press(r.Keys);
        EXPECT_EQ(Probe->Log, r.Expected) << r.Keys << " with dialog code " << r.DialogCode;
    }
}

TEST_F(KeyPipeline, AConsumedPreTranslationSuppressesKeyDownAndChar)
{
    Probe->ConsumedKey = 'Q';
    UiDriver::Type("q");
    EXPECT_EQ(Probe->Log, (Lines{"CN_KEYDOWN 51"}));
}

TEST_F(KeyPipeline, DialogKeysActOnTheForm)
{
    UiDriver::Press("Tab");
    EXPECT_TRUE(Edit2->Focused()) << "Tab moved on in tab order";
    UiDriver::Press("Shift+Tab");
    EXPECT_TRUE(Probe->Focused());
    UiDriver::Press("Enter");
    EXPECT_EQ(OkClicks, 1) << "the default button";
    UiDriver::Press("Esc");
    EXPECT_EQ(CancelClicks, 1) << "the cancel button";
    EXPECT_TRUE(Probe->Focused()) << "neither moved the focus";
    // A mnemonic clicks without moving the focus either.
    UiDriver::Press("Alt+O");
    EXPECT_EQ(OkClicks, 2);
    EXPECT_TRUE(Probe->Focused());
    EXPECT_EQ(Probe->Log.back(), "CN_SYSCHAR 6F") << "the mnemonic took the character";
}

TEST_F(KeyPipeline, ChildKeysWalkUpToTheFormWithTheReceivingControl)
{
    UiDriver::Press("F1");
    ASSERT_EQ(Form->ChildKeys.size(), 1u);
    EXPECT_EQ(Form->ChildKeys[0].first, VK_F1);
    EXPECT_EQ(Form->ChildKeys[0].second, Probe);
    EXPECT_EQ(Probe->Log, (Lines{"CN_KEYDOWN 70", "HELP 00"})) << "taken, F1 is still followed by help";
    // Not taken, F1 reaches the control too; help follows once.
    Form->TakeF1 = false;
    Probe->Log.clear();
    UiDriver::Press("F1");
    EXPECT_EQ(Form->ChildKeys.size(), 2u);
    EXPECT_EQ(Probe->Log, (Lines{"CN_KEYDOWN 70", "KEYDOWN 70", "HELP 00"}));
}

TEST_F(KeyPipeline, AutoRepeatAndKeyEvents)
{
    std::vector<Word> downs;
    struct Sink {
        std::vector<Word>* Downs;
        void KeyDown(TObject*, Word& Key, TShiftState Shift)
        {
            Downs->push_back(Key);
            if (Shift.Contains(ssCtrl))
                Key = 0; // stops the default handling, not the character
        }
    } sink{&downs};
    Edit->OnKeyDown = TKeyEvent::Bind<&Sink::KeyDown>(&sink);
    Edit->SetFocus();
    UiDriver::KeyDown(VK_LEFT);
    UiDriver::KeyDown(VK_LEFT);
    UiDriver::KeyUp(VK_LEFT);
    EXPECT_EQ(downs, (std::vector<Word>{VK_LEFT, VK_LEFT}));
    UiDriver::Type("ab");
    UiDriver::Press("Left Backspace");
    EXPECT_EQ(Edit->GetText(), "b");
    EXPECT_EQ(Edit->GetSelStart(), 0);
}

} // namespace
