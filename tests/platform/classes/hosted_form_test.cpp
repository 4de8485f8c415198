/*
 * Tests two kinds of form that do not run as plain top-level windows. HostedForm is a borderless
 * form placed by SetParentWindow inside another window. It makes no window until it is shown, it
 * keeps its controls' state when its window is destroyed, and it keeps its window when moved
 * between hosts, remaking it only when detached. ModelessForm is a progress form owned by the
 * application, and a work loop polls its ModalResult after pumping messages at each step. Input
 * queued during one page stops the work after that page, without any modal state or disabled
 * window.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/label.h"
#include "platform/classes/progress_bar.h"
#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/mouse.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"

#include <string>
#include <vector>

namespace {

// A borderless form living in the fixture form's window, as a plug-in's
// view lives in a host window.
struct HostedForm : FormFixture {
    // View has no owner, so the unique_ptr is what frees it.
    std::unique_ptr<TForm> View = std::make_unique<TForm>(nullptr);
    TEdit* ViewEdit = nullptr;

    void SetUp() override
    {
        FormFixture::SetUp();
        View->SetName("ViewForm");
        View->SetBorderStyle(bsNone);
        // The edit is owned by View and freed with it. SetParent makes it a control shown inside
        // View.
        ViewEdit = new TEdit(View.get());
        ViewEdit->SetName("ViewEdit");
        ViewEdit->SetParent(View.get());
    }
};

TEST_F(HostedForm, AskingForTheWindowCreatesNone)
{
    EXPECT_FALSE(View->HandleAllocated());
    View->SetBounds(5, 6, 120, 80);
    View->Hide();
    View->SetParentWindow(0);
    EXPECT_FALSE(View->HandleAllocated()) << "bounds, hiding and detaching make no window";
    EXPECT_FALSE(ViewEdit->HandleAllocated());
}

TEST_F(HostedForm, ShownInsideTheHostWindowAtItsClientPoint)
{
    const HWND host = Form->GetHandle();
    // The host is set before Show, so the window is created as a child of the host.
    View->SetParentWindow(host);
    View->SetBounds(5, 6, 120, 80);
    View->Show();
    ASSERT_TRUE(View->HandleAllocated());
    const HWND h = View->GetHandle();
    EXPECT_EQ(GetParent(h), host);
    EXPECT_TRUE(GetWindowLong(h, GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(IsWindowVisible(h));
    // View's client origin maps onto the host's client point (5, 6).
    EXPECT_EQ(View->ClientToScreen(TPoint{0, 0}), Form->ClientToScreen(TPoint{5, 6}));
    View->Hide();
    EXPECT_FALSE(IsWindowVisible(h));
    EXPECT_TRUE(View->HandleAllocated()) << "hiding keeps the window";
}

TEST_F(HostedForm, DestroyingTheWindowKeepsTheFormAndItsControls)
{
    View->SetParentWindow(Form->GetHandle());
    View->SetBounds(5, 6, 120, 80);
    View->Show();
    ViewEdit->SetText("kept");
    const HWND first = View->GetHandle();
    View->DestroyHandle();
    // Hide and detach now happen with no window, and neither one creates a new window.
    View->Hide();
    View->SetParentWindow(0);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(View->HandleAllocated());
    EXPECT_FALSE(ViewEdit->HandleAllocated()) << "the children's windows went with it";
    EXPECT_EQ(ViewEdit->GetText(), "kept");
    // The bounds 5, 6, 120 x 80 are kept as 5, 6, 125, 86.
    EXPECT_EQ(View->GetBoundsRect(), (TRect{5, 6, 125, 86}));

    View->SetParentWindow(Form->GetHandle());
    View->Show();
    EXPECT_EQ(GetParent(View->GetHandle()), Form->GetHandle()) << "attached again";
    // When the window is remade, the edit's kept text is written back into it.
    EXPECT_EQ(GetWindowText(ViewEdit->GetHandle()), "kept");
}

TEST_F(HostedForm, MovingFromOneHostWindowToAnotherKeepsTheWindow)
{
    TForm other(nullptr);
    other.SetBounds(300, 300, 200, 150);
    other.Show();
    View->SetParentWindow(Form->GetHandle());
    View->Show();
    const HWND h = View->GetHandle();
    // Moving from one host window to another reparents the existing window.
    View->SetParentWindow(other.GetHandle());
    EXPECT_EQ(View->GetHandle(), h);
    EXPECT_EQ(GetParent(h), other.GetHandle());

    View->SetParentWindow(0);
    EXPECT_NE(View->GetHandle(), h) << "a free form is a popup, so its window is remade";
    EXPECT_FALSE(GetWindowLong(View->GetHandle(), GWL_STYLE) & WS_CHILD);
    EXPECT_TRUE(IsWindowVisible(View->GetHandle())) << "a visible form stays visible";
    View->Hide();
}

// A progress form owned by the application, shown without a modal loop;
// the work polls its ModalResult between steps and pumps the queue.
struct ModelessForm : FormFixture {
    // Progress is owned by the application, and Bar and StopButton are owned by Progress, so
    // deleting Progress in TearDown frees all three.
    TForm* Progress = new TForm(Application);
    TProgressBar* Bar = new TProgressBar(Progress);
    TButton* StopButton = new TButton(Progress);

    void SetUp() override
    {
        FormFixture::SetUp();
        Progress->SetCaption("Printing Status");
        Bar->SetParent(Progress);
        Bar->SetMax(20);
        Bar->SetStep(1);
        StopButton->SetName("btnCancel");
        StopButton->SetCaption("Cancel");
        // As the cancel button, it is pressed by Escape. Its modal result of mrCancel is what the
        // work loop watches for.
        StopButton->SetCancel(true);
        StopButton->SetModalResult(mrCancel);
        StopButton->SetBounds(10, 40, 75, 25);
        StopButton->SetParent(Progress);
        Progress->Show();
        UiDriver::Pump();
    }
    void TearDown() override { delete Progress; }

    // Steps through pages, with Input queued while page InputPage runs;
    // answers the pages done.
    std::vector<int> Work(int Pages, int InputPage, const std::function<void()>& Input)
    {
        std::vector<int> done;
        // Input is queued before the page is done, ProcessMessages delivers it, and the check
        // after that ends the loop. So input on page 2 gives pages 1 and 2. An InputPage of 0
        // never matches, which is why Input may be empty.
        for (int page = 1; page <= Pages; ++page) {
            if (page == InputPage)
                Input();
            done.push_back(page);
            Bar->StepIt();
            Application->ProcessMessages();
            if (Progress->GetModalResult() == mrCancel)
                break;
        }
        return done;
    }
};

TEST_F(ModelessForm, CancelWhilePageTwoRunsEndsTheWorkAfterPageTwo)
{
    const TPoint at = UiDriver::ScreenPoint(StopButton);
    const std::vector<std::function<void()>> inputs = {
        [&] { // a click, queued as the user makes it
            // The pointer is moved onto the button before it is pressed and released there.
            InjectMouseMove(at);
            InjectMouseButton(VK_LBUTTON, true, at);
            InjectMouseButton(VK_LBUTTON, false, at);
        },
        [] {
            InjectKey(VK_ESCAPE, true);
            InjectKey(VK_ESCAPE, false);
        },
    };
    for (const auto& input : inputs) {
        // The first run leaves mrCancel and a position of 2, so both are reset before each run.
        Progress->SetModalResult(mrNone);
        Bar->SetPosition(0);
        EXPECT_EQ(Work(5, 2, input), (std::vector<int>{1, 2}));
        EXPECT_EQ(Bar->GetPosition(), 2);
        EXPECT_TRUE(Progress->GetVisible()) << "a modeless form stays up until its caller frees it";
    }
}

TEST_F(ModelessForm, UntouchedTheWorkRunsToTheEndWithNoWindowDisabled)
{
    EXPECT_EQ(Work(5, 0, nullptr), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Progress->GetModalResult(), mrNone);
    // The form never entered a modal state and did not disable the fixture's form.
    EXPECT_FALSE(Progress->GetFormState().Contains(fsModal));
    EXPECT_TRUE(IsWindowEnabled(Form->GetHandle()));
    EXPECT_EQ(Progress->GetOwner(), Application);
}

} // namespace
