/*
 * Tests for the control and form classes, each building its own form on the stack and giving it
 * child controls as their owner. Window handles are expected to appear only when first used, and
 * form border style and icons to map onto the window style bits. Size and position follow moves
 * made on the window itself, and aligned children are laid out in the client area. Font, colour
 * and text are expected to stay in step between the control and its window. Destroying a focused
 * control clears the form's focus, and timers and mouse input reach the right control as UiDriver
 * moves the clock and clicks.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/timer.h"
#include "platform/system/paint.h"
#include "platform/system/timer.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"

namespace {

// Reading GetHandle is what creates windows; the test checks that HandleAllocated does not create
// one, that FindControl maps the new window back to its object, and that the window's class name
// and style bits come from the control.
TEST(Control, HandlesAreMadeOnDemandAndNotByAsking)
{
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    EXPECT_FALSE(form.HandleAllocated());
    EXPECT_FALSE(edit->HandleAllocated());
    // The edit's window is a child, so making it has to make the form's window first; the form
    // itself stays a top-level window without WS_CHILD.
    const HWND h = edit->GetHandle();
    EXPECT_TRUE(form.HandleAllocated()) << "a child's window needs its parent's";
    EXPECT_EQ(GetParent(h), form.GetHandle());
    EXPECT_EQ(FindControl(h), edit);
    EXPECT_EQ(GetClassName(h), "TEdit");
    EXPECT_TRUE(GetWindowLong(h, GWL_STYLE) & WS_TABSTOP);
    EXPECT_TRUE(GetWindowLong(h, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(GetWindowLong(h, GWL_STYLE) & WS_CHILD);
    EXPECT_FALSE(GetWindowLong(form.GetHandle(), GWL_STYLE) & WS_CHILD);
}

TEST(Control, FormCreationParametersFollowBorderStyleAndIcons)
{
    struct Row {
        TFormBorderStyle Border;
        TBorderIcons Icons;
        DWORD Style;
        DWORD ExStyle;
    };
    // Each row gives a border style and icon set with the frame bits and extended style expected
    // for it; bsNone is expected to have no caption or system menu even when biSystemMenu is asked
    // for.
    const Row rows[] = {
        {bsDialog, {biSystemMenu}, WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME},
        {bsSizeable, {biSystemMenu, biHelp}, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU, WS_EX_CONTEXTHELP},
        {bsSizeToolWin, {}, WS_CAPTION | WS_THICKFRAME, WS_EX_TOOLWINDOW},
        {bsNone, {biSystemMenu}, 0, 0},
    };
    for (const Row& r : rows) {
        TForm form(nullptr);
        form.SetBorderStyle(r.Border);
        form.SetBorderIcons(r.Icons);
        const DWORD style = static_cast<DWORD>(GetWindowLong(form.GetHandle(), GWL_STYLE));
        // Only the frame bits are compared, so other style bits the form sets do not affect the
        // result.
        const DWORD mask = WS_CAPTION | WS_THICKFRAME | WS_SYSMENU;
        EXPECT_EQ(style & mask, r.Style) << r.Border;
        EXPECT_EQ(static_cast<DWORD>(GetWindowLong(form.GetHandle(), GWL_EXSTYLE)), r.ExStyle) << r.Border;
        // Every form's window is expected to be owned by the application's window, whatever its
        // border.
        EXPECT_EQ(GetWindowOwner(form.GetHandle()), Application->GetHandle());
    }
    TForm onTop(nullptr);
    onTop.SetFormStyle(fsStayOnTop);
    EXPECT_TRUE(GetWindowLong(onTop.GetHandle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
}

TEST(Control, ClientSizeIsExactAndBoundsFollowTheWindow)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsDialog);
    form.SetClientWidth(300);
    form.SetClientHeight(120);
    EXPECT_EQ(form.GetClientWidth(), 300);
    EXPECT_EQ(form.GetClientHeight(), 120);
    int resized = 0;
    struct Sink {
        int* Count;
        void Resize(TObject*) { ++*Count; }
    } sink{&resized};
    form.OnResize = TNotifyEvent::Bind<&Sink::Resize>(&sink);
    // A move from outside must update the bounds: left 40 and width 200 give right 240, top 50 and
    // height 100 give bottom 150, and OnResize fires once.
    MoveWindow(form.GetHandle(), 40, 50, 200, 100); // from outside, as the host may
    EXPECT_EQ(form.GetBoundsRect(), (TRect{40, 50, 240, 150}));
    EXPECT_EQ(resized, 1);
    // Same size at a new place: the bounds move but OnResize is not fired again.
    MoveWindow(form.GetHandle(), 60, 70, 200, 100);
    EXPECT_EQ(form.GetBoundsRect(), (TRect{60, 70, 260, 170})) << "moved without a new size";
    // SetLeft keeps the width of 200, so right becomes 205; the count still being 1 shows that a
    // move alone raises no resize.
    form.SetLeft(5);
    EXPECT_EQ(form.GetBoundsRect(), (TRect{5, 70, 205, 170}));
    EXPECT_EQ(resized, 1);
}

TEST(Control, AlignPlacesChildrenInTheClientArea)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 100);
    // Each added edit starts as a square of the given size, then gets its alignment and parent;
    // aligned sides are expected to override that size.
    auto add = [&](TAlign align, int size) {
        auto* c = new TEdit(&form);
        c->SetBounds(0, 0, size, size);
        c->SetAlign(align);
        c->SetParent(&form);
        return c;
    };
    TEdit* client = add(alClient, 5);
    TEdit* top = add(alTop, 20);
    TEdit* left = add(alLeft, 30);
    // The layout is checked once the form's window exists. Top takes the full width and 20 rows,
    // left takes 30 columns from row 20 down to 100, and client gets the rest, (30,20)-(200,100),
    // even though it was added first.
    form.HandleNeeded();
    EXPECT_EQ(top->GetBoundsRect(), (TRect{0, 0, 200, 20}));
    EXPECT_EQ(left->GetBoundsRect(), (TRect{0, 20, 30, 100}));
    EXPECT_EQ(client->GetBoundsRect(), (TRect{30, 20, 200, 100}));
    // Growing the form to 300 by 150 stretches the client-aligned child to the new right and
    // bottom edges.
    form.SetBounds(0, 0, 300, 150);
    EXPECT_EQ(client->GetBoundsRect(), (TRect{30, 20, 300, 150}));
}

TEST(Control, ParentFontAndColourFollowUntilSetOwnValues)
{
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    form.GetFont()->SetName("Courier New");
    // With ParentFont left on, a change to the form's font reaches the child.
    EXPECT_EQ(edit->GetFont()->GetName(), "Courier New");
    EXPECT_TRUE(edit->GetParentFont());
    // Setting any part of the child's own font turns ParentFont off, so the later change to Arial
    // no longer reaches it.
    edit->GetFont()->SetSize(12);
    EXPECT_FALSE(edit->GetParentFont());
    form.GetFont()->SetName("Arial");
    EXPECT_EQ(edit->GetFont()->GetName(), "Courier New");
    edit->SetParentColor(true);
    form.SetColor(clRed);
    EXPECT_EQ(edit->GetColor(), clRed);
    // A control with no parent keeps its own default colour, clWindow.
    EXPECT_EQ(TEdit(nullptr).GetColor(), clWindow);
}

TEST(Control, TextCrossesAsWindowMessages)
{
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    int changes = 0;
    struct Sink {
        int* Count;
        void Change(TObject*) { ++*Count; }
    } sink{&changes};
    edit->OnChange = TNotifyEvent::Bind<&Sink::Change>(&sink);
    // SetText writes to the window, and SetWindowText from outside is read back by GetText; each
    // counts as one change, giving 2.
    edit->SetText("abc");
    EXPECT_EQ(GetWindowText(edit->GetHandle()), "abc");
    SetWindowText(edit->GetHandle(), "from outside");
    EXPECT_EQ(edit->GetText(), "from outside");
    EXPECT_EQ(changes, 2);
    edit->SetText("from outside");
    EXPECT_EQ(changes, 2) << "no change, no event";
}

TEST(Control, DestroyingAControlClearsTheFormsFocus)
{
    TForm form(nullptr);
    auto* edit = new TEdit(&form);
    edit->SetParent(&form);
    form.Show();
    edit->SetFocus();
    EXPECT_EQ(form.GetActiveControl(), edit);
    // Deleting the focused child must clear the form's active control and remove the child from
    // the form's control list, so neither points at a freed object.
    delete edit;
    EXPECT_EQ(form.GetActiveControl(), nullptr);
    EXPECT_EQ(form.GetControlCount(), 0);
}

TEST(Control, WindowTimersReachTheirControlWhenTheClockMoves)
{
    // Records the id carried in WParam of each WM_TIMER before passing the message on, so the
    // order and count of timer ticks can be checked.
    struct TTicking : public TWinControl {
        using TWinControl::TWinControl;
        std::vector<NativeUInt> Ticks;
        void Dispatch(TMessage& Message) override
        {
            if (Message.Msg == WM_TIMER)
                Ticks.push_back(Message.WParam);
            TWinControl::Dispatch(Message);
        }
    };
    TForm form(nullptr);
    auto* ticking = new TTicking(&form);
    ticking->SetParent(&form);
    // Timer 1 fires every 30 ms and timer 2 every 500 ms. After 100 ms timer 1 has fired at 30, 60
    // and 90 and timer 2 not at all; 400 ms more reaches 500 and fires timer 2 once.
    SetTimer(ticking->GetHandle(), 1, 30);
    SetTimer(ticking->GetHandle(), 2, 500);
    UiDriver::AdvanceTime(100);
    EXPECT_EQ(ticking->Ticks, (std::vector<NativeUInt>{1, 1, 1}));
    UiDriver::AdvanceTime(400);
    EXPECT_EQ(std::count(ticking->Ticks.begin(), ticking->Ticks.end(), 2u), 1);
}

TEST(Control, MouseEventsOfWindowlessChildrenComeThroughTheParent)
{
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    // A bare TControl has no window of its own, so its mouse input must come through the form's
    // window and be turned into the label's own coordinates, here (5,6).
    auto* label = new TControl(&form);
    label->SetBounds(20, 20, 50, 20);
    label->SetParent(&form);
    std::vector<std::string> seen;
    struct Sink {
        std::vector<std::string>* Seen;
        void Down(TObject*, TMouseButton, TShiftState, int X, int Y) { Seen->push_back("down " + std::to_string(X) + "," + std::to_string(Y)); }
        void Click(TObject*) { Seen->push_back("click"); }
        void DblClick(TObject*) { Seen->push_back("double"); }
    } sink{&seen};
    label->OnMouseDown = TMouseEvent::Bind<&Sink::Down>(&sink);
    label->OnClick = TNotifyEvent::Bind<&Sink::Click>(&sink);
    label->OnDblClick = TNotifyEvent::Bind<&Sink::DblClick>(&sink);
    form.Show();
    UiDriver::Click(label, TPoint{5, 6});
    EXPECT_EQ(seen, (std::vector<std::string>{"down 5,6", "click"}));
    seen.clear();
    // Moving the clock a full second on keeps the first click from pairing with the double click
    // that follows.
    SetClockMs(GetClockMs() + 1000);
    UiDriver::DoubleClick(label, TPoint{5, 6});
    // A double click is expected as down, click, double, then a second down, with no second click.
    EXPECT_EQ(seen, (std::vector<std::string>{"down 5,6", "click", "double", "down 5,6"}));
}

} // namespace

namespace {

// The timer needs no parent and fires only while it is enabled and its interval is above zero.
// With an interval of 50, 49 ms gives no tick and 101 ms more, 150 in all, gives ticks at 50, 100
// and 150.
TEST(Timer, FiresEveryIntervalWhileEnabled)
{
    int ticks = 0;
    struct Sink {
        int* Ticks;
        void Tick(TObject*) { ++*Ticks; }
    } sink{&ticks};
    auto timer = std::make_unique<TTimer>(nullptr);
    timer->SetInterval(50);
    timer->OnTimer = TNotifyEvent::Bind<&Sink::Tick>(&sink);
    UiDriver::AdvanceTime(49);
    EXPECT_EQ(ticks, 0);
    UiDriver::AdvanceTime(101);
    EXPECT_EQ(ticks, 3);
    timer->SetEnabled(false);
    UiDriver::AdvanceTime(500);
    EXPECT_EQ(ticks, 3);
    timer->SetEnabled(true);
    // Enabled again but with interval 0: still no ticks.
    timer->SetInterval(0);
    UiDriver::AdvanceTime(500);
    EXPECT_EQ(ticks, 3);
    timer->SetInterval(100);
    // Destroying the timer must remove its system timer, so NextTimerDue finds nothing due
    // afterwards.
    timer.reset();
    std::uint64_t due = 0;
    EXPECT_FALSE(NextTimerDue(due)) << "freed with its window";
}

} // namespace
