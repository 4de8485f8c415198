#include "foundation/dc_custom_control.h"

#include "tests/support/ui/ui_driver.h"

#include "platform/classes/button.h"
#include "platform/classes/form.h"
#include "platform/system/dc.h"
#include "platform/system/draw.h"
#include "platform/system/virtual_keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// An editor-like control: its built-in mapping binds a few commands, every
// command and typed character goes into a log.
class TTestMemo : public TDCCustomControl {
    DECLARE_CLASS(TTestMemo, TDCCustomControl)
public:
    explicit TTestMemo(TComponent* AOwner) : TDCCustomControl(AOwner) { SetTabStop(true); }

    std::string Log;
    int DefaultFills = 0;

    void Cmd(const char* Name) { Log += Name, Log += ';'; }
    void Enter() { Cmd("enter"); }
    void Tab() { Cmd("tab"); }
    void BlockStart() { Cmd("block-start"); }
    void Mark() { Cmd("mark"); }
    void Home() { Cmd("home"); }
    void Top() { Cmd("top"); }
    void Alt() { Cmd("alt-f"); }
    // Switches the mapping from inside a key handler, as a mapping-switch
    // command does; the list that held the running binding is rebuilt.
    void SwitchMapping() { Cmd("switch"), SetKeyMapping("Other"); }
    void Recolour() { SetColor(clBlue), Invalidate(); }

    template <auto Member>
    TKeyHandler Bound() { return TKeyHandler::Bind<Member>(this); }

    void InitDefaultKeyMapping() override
    {
        ++DefaultFills;
        TKeyList* keys = GetKeyList();
        keys->AddKey(VK_RETURN, {}, Bound<&TTestMemo::Enter>());
        keys->AddKey(VK_TAB, {}, Bound<&TTestMemo::Tab>());
        keys->AddStateKey('K', {ssCtrl}, {}, 0, 1);
        keys->AddStateKey('B', {}, Bound<&TTestMemo::BlockStart>(), 1, 0);
        keys->AddStateKey('M', {}, Bound<&TTestMemo::Mark>(), 1, 1);
        keys->AddStateKey(VK_HOME, {}, Bound<&TTestMemo::Home>(), 0, 8);
        keys->AddStateKey(VK_HOME, {}, Bound<&TTestMemo::Top>(), 8, 0);
        keys->AddKey('F', {ssAlt}, Bound<&TTestMemo::Alt>());
        keys->AddStateKey('S', {ssCtrl}, Bound<&TTestMemo::SwitchMapping>(), 0, 5);
        keys->AddKey('P', {ssCtrl}, Bound<&TTestMemo::Recolour>());
    }

    // Like the editor, takes printable characters only: a bound key's
    // character (Return's CR) still arrives and must be left alone.
    bool ProcessChar(char Ch) override
    {
        if (static_cast<unsigned char>(Ch) < 32)
            return false;
        Log += "char ";
        Log += Ch;
        Log += ';';
        return true;
    }

protected:
    // Fills the client area with the colour, as an editor paints its text.
    void Paint() override
    {
        GetCanvas()->GetBrush()->SetColor(GetColor());
        GetCanvas()->FillRect(GetClientRect());
    }
};

class TTestCodeMemo : public TTestMemo {
    DECLARE_CLASS(TTestCodeMemo, TTestMemo)
public:
    using TTestMemo::TTestMemo;
};

void ClassicMapping(TDCCustomControl* Control)
{
    auto* memo = static_cast<TTestMemo*>(Control);
    memo->Cmd("classic-fill");
    memo->GetKeyList()->AddKey(VK_RETURN, {}, memo->Bound<&TTestMemo::Top>());
}

void CodeMapping(TDCCustomControl* Control)
{
    static_cast<TTestMemo*>(Control)->Cmd("code-fill");
}

struct ControlBase : testing::Test {
    static void SetUpTestSuite()
    {
        RegisterKeyboardClass(TTestMemo::StaticClass(), "Classic", &ClassicMapping);
        RegisterKeyboardClass(TTestCodeMemo::StaticClass(), "Code", &CodeMapping);
    }

    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TTestMemo* Memo = NewObject<TTestMemo>(Form.get());
    TButton* Ok = new TButton(Form.get());
    int OkClicks = 0;
    void OkClicked(TObject*) { ++OkClicks; }

    void SetUp() override
    {
        Memo->SetParent(Form.get());
        Memo->SetBounds(10, 10, 200, 100);
        Ok->SetParent(Form.get());
        Ok->SetBounds(10, 120, 80, 24);
        Ok->SetDefault(true);
        Ok->OnClick = TNotifyEvent::Bind<&ControlBase::OkClicked>(this);
        Form->SetBounds(100, 100, 300, 200);
        Form->Show();
        UiDriver::Pump();
        Memo->SetFocus();
        UiDriver::Pump();
    }

    std::string TakeLog() { return std::exchange(Memo->Log, ""); }
};

} // namespace

TEST_F(ControlBase, StartsWithTheDefaultMapping)
{
    EXPECT_EQ(Memo->GetKeyMapping(), "Default");
    EXPECT_EQ(Memo->DefaultFills, 1);
    EXPECT_TRUE(Memo->GetWantReturns());
    EXPECT_FALSE(Memo->GetWantTabs());
    EXPECT_EQ(Memo->GetKeySequenceState(), 0u);
}

TEST_F(ControlBase, KeyMappingByNameAndClass)
{
    Memo->SetKeyMapping("CLASSIC");  // other case: still found
    EXPECT_EQ(TakeLog(), "classic-fill;");
    EXPECT_EQ(Memo->GetKeyList()->GetCount(), 1);
    Memo->SetKeyMapping("CLASSIC");  // the current name: no refill
    EXPECT_EQ(TakeLog(), "");
    Memo->SetKeyMapping("Code");  // registered for a descendant only
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(Memo->DefaultFills, 2);
    Memo->SetKeyMapping("Nowhere");
    EXPECT_EQ(Memo->DefaultFills, 3);

    TTestCodeMemo* code = NewObject<TTestCodeMemo>(Form.get());
    code->SetKeyMapping("Classic");  // registered for the ancestor
    code->SetKeyMapping("code");
    EXPECT_EQ(code->Log, "classic-fill;code-fill;");
    EXPECT_EQ(code->GetKeyList()->GetCount(), 0);
}

TEST_F(ControlBase, KeySequencesThroughThePipeline)
{
    UiDriver::Press("Ctrl+K B");
    EXPECT_EQ(TakeLog(), "block-start;");
    EXPECT_EQ(Memo->GetKeySequenceState(), 0u);
    // The same key without the prefix is an ordinary character.
    UiDriver::Press("B");
    EXPECT_EQ(TakeLog(), "char b;");
    // A binding that keeps the state pending.
    UiDriver::Press("Ctrl+K M M B");
    EXPECT_EQ(TakeLog(), "mark;mark;block-start;");
    // Home twice: the second Home in state 8 goes to the top.
    UiDriver::Press("Home Home Home");
    EXPECT_EQ(TakeLog(), "home;top;home;");
    EXPECT_EQ(Memo->GetKeySequenceState(), 8u);
}

TEST_F(ControlBase, AnUnboundKeyEndsTheSequenceAndKeepsItsMeaning)
{
    UiDriver::Press("Ctrl+K X");
    EXPECT_EQ(TakeLog(), "char x;");
    EXPECT_EQ(Memo->GetKeySequenceState(), 0u);
    // A modifier pressed on its own is not: users write "Ctrl+K Ctrl+B"
    // and may let go of Ctrl between the two.
    UiDriver::Press("Ctrl+K Shift B");
    EXPECT_EQ(TakeLog(), "block-start;");
    EXPECT_EQ(Memo->GetKeySequenceState(), 0u);
    // A character no key of the map types comes with a key of its own,
    // which ends the sequence and is typed like the X above.
    UiDriver::Press("Ctrl+K");
    UiDriver::Type("\xE9");
    EXPECT_EQ(TakeLog(), "char \xE9;");
    EXPECT_EQ(Memo->GetKeySequenceState(), 0u);
}

TEST_F(ControlBase, AHandlerThatRebuildsTheListKeepsItsStateOut)
{
    UiDriver::Press("Ctrl+S");
    EXPECT_EQ(TakeLog(), "switch;");
    EXPECT_EQ(Memo->GetKeyMapping(), "Other");
    EXPECT_EQ(Memo->DefaultFills, 2);
    EXPECT_EQ(Memo->GetKeySequenceState(), 5u);
}

TEST_F(ControlBase, AltCombinationsComeBeforeMenuKeys)
{
    UiDriver::Press("Alt+F");
    EXPECT_EQ(TakeLog(), "alt-f;");
}

TEST_F(ControlBase, ReturnAndTabFollowWantReturnsAndWantTabs)
{
    UiDriver::Press("Enter");
    EXPECT_EQ(TakeLog(), "enter;");
    EXPECT_EQ(OkClicks, 0);

    Memo->SetWantReturns(false);
    UiDriver::Press("Enter");
    EXPECT_EQ(TakeLog(), "");
    EXPECT_EQ(OkClicks, 1);  // the dialog's default button took it
    UiDriver::Press("Ctrl+Enter");
    EXPECT_EQ(TakeLog(), "enter;");
    EXPECT_EQ(OkClicks, 1);

    // Without WantTabs the dialog moves the focus on Tab; Ctrl+Tab is the
    // control's Tab.
    UiDriver::Press("Ctrl+Tab");
    EXPECT_EQ(TakeLog(), "tab;");
    EXPECT_TRUE(Memo->Focused());
    UiDriver::Press("Tab");
    EXPECT_EQ(TakeLog(), "");
    EXPECT_FALSE(Memo->Focused());
}

TEST_F(ControlBase, DialogCodes)
{
    struct Row {
        bool wantTabs, wantReturns;
        NativeInt code;
    };
    const Row rows[] = {{false, true, 0x85}, {true, true, 0x87}, {false, false, 0x81}, {true, false, 0x83}};
    for (const Row& r : rows) {
        Memo->SetWantTabs(r.wantTabs);
        Memo->SetWantReturns(r.wantReturns);
        EXPECT_EQ(Memo->Perform(WM_GETDLGCODE, 0, 0), r.code) << r.wantTabs << r.wantReturns;
    }
}

TEST_F(ControlBase, PaintsItselfAndRepaintsAfterABoundCommand)
{
    Memo->SetColor(clRed);
    Memo->Invalidate();
    UiDriver::Pump();
    const auto pixel = [this] {
        const HDC dc = GetDC(Memo->GetHandle());
        const COLORREF c = GetPixel(dc, 50, 50);
        ReleaseDC(Memo->GetHandle(), dc);
        return c;
    };
    EXPECT_EQ(pixel(), RGB(255, 0, 0));
    UiDriver::Press("Ctrl+P");
    EXPECT_EQ(pixel(), RGB(0, 0, 255));
}
