#include "tests/platform/classes/form_fixture.h"
#include "tests/support/foreign/foreign_module.h"

#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/mouse.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"

namespace {

// The fixture's form hosts a form of another class-library copy, as the
// host holds a plug-in's editor window.
struct ForeignModule : FormFixture {
    HWND ForeignEdit = 0;

    void SetUp() override
    {
        FormFixture::SetUp();
        ForeignEdit = ForeignCreate(Form->GetHandle(), TRect{150, 10, 280, 60});
        ASSERT_NE(ForeignEdit, 0u);
    }
    void TearDown() override { ForeignDestroy(); }

    TPoint Centre(HWND h)
    {
        TRect r;
        GetWindowRect(h, r);
        return TPoint{r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    }
};

TEST_F(ForeignModule, EachLibraryFindsOnlyItsOwnControls)
{
    EXPECT_EQ(FindControl(ForeignEdit), nullptr);
    EXPECT_EQ(FindControl(ForeignFormWindow()), nullptr);
    EXPECT_EQ(FindControl(Edit->GetHandle()), Edit);
    EXPECT_TRUE(ForeignFindsControl(ForeignEdit));
    EXPECT_FALSE(ForeignFindsControl(Edit->GetHandle()));
    EXPECT_FALSE(ForeignFindsControl(Form->GetHandle()));
    EXPECT_NE(GetWindowModule(ForeignEdit), GetWindowModule(Form->GetHandle()));
}

TEST_F(ForeignModule, ParentingAcrossTheLibraries)
{
    EXPECT_EQ(GetParent(ForeignFormWindow()), Form->GetHandle());
    EXPECT_TRUE(IsChild(Form->GetHandle(), ForeignEdit));
    EXPECT_EQ(WindowFromPoint(Centre(ForeignEdit)), ForeignEdit);
    Form->Hide();
    EXPECT_FALSE(IsWindowVisible(ForeignEdit));
    Form->Show();
    EXPECT_TRUE(IsWindowVisible(ForeignEdit));
    // Freeing the host form takes the foreign windows with it.
    Form.reset();
    EXPECT_FALSE(IsWindow(ForeignEdit));
    EXPECT_EQ(ForeignFormWindow(), 0u) << "the foreign control forgot its handle";
}

TEST_F(ForeignModule, FocusAndTypingThroughThisLibrarysLoop)
{
    Edit->SetFocus();
    InjectMouseButton(VK_LBUTTON, true, Centre(ForeignEdit));
    InjectMouseButton(VK_LBUTTON, false, Centre(ForeignEdit));
    UiDriver::Pump();
    EXPECT_EQ(GetFocus(), ForeignEdit);
    EXPECT_EQ(ForeignEnterCount(), 1);
    EXPECT_FALSE(Edit->Focused());
    UiDriver::Type("xy");
    EXPECT_EQ(ForeignEditText(), "xy");
    EXPECT_EQ(Edit->GetText(), "");
    UiDriver::Click(Edit);
    EXPECT_TRUE(Edit->Focused());
}

// The form holding the other library's form is where its window's
// shortcuts live (a host's window holding a plug-in's view): they act while
// the focus is in the foreign edit, after the foreign form's own, and keys
// they do not take still reach the edit.
TEST_F(ForeignModule, TheHoldingFormsShortcutsActFromTheForeignEdit)
{
    std::vector<std::string> taken;
    struct TShortCuts {
        std::vector<std::string>* Taken;
        void ShortCut(TMessage& Message, bool& Handled)
        {
            Handled = GetKeyState(VK_CONTROL) < 0 && (Message.WParam == 'S' || Message.WParam == 'W');
            if (Handled)
                Taken->push_back(std::string("Ctrl+") + static_cast<char>(Message.WParam));
        }
    } shortcuts{&taken};
    Form->OnShortCut = TShortCutEvent::Bind<&TShortCuts::ShortCut>(&shortcuts);
    InjectMouseButton(VK_LBUTTON, true, Centre(ForeignEdit));
    InjectMouseButton(VK_LBUTTON, false, Centre(ForeignEdit));
    UiDriver::Pump();
    ASSERT_EQ(GetFocus(), ForeignEdit);
    UiDriver::Press("Ctrl+S");
    UiDriver::Type("ab");
    UiDriver::Press("Ctrl+W");
    EXPECT_EQ(taken, (std::vector<std::string>{"Ctrl+S", "Ctrl+W"}));
    EXPECT_EQ(ForeignEditText(), "ab");
    EXPECT_EQ(GetFocus(), ForeignEdit);
}

TEST_F(ForeignModule, CaptureTakenByTheOtherLibrary)
{
    ForeignCaptureEdit();
    EXPECT_EQ(GetCapture(), ForeignEdit);
    const int before = ForeignMouseMoves();
    InjectMouseMove(TPoint{5, 5}); // far outside both forms
    UiDriver::Pump();
    EXPECT_EQ(ForeignMouseMoves(), before + 1);
    // Taking the capture here moves it away from the foreign edit.
    Edit->SetMouseCapture(true);
    EXPECT_EQ(GetCapture(), Edit->GetHandle());
    Edit->SetMouseCapture(false);
    EXPECT_EQ(GetCapture(), 0u);
}

} // namespace
