#include "host/client_message_form.h"

#include "host/library_globals.h"
#include "hostapp/standin_client.h"
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/canvas.h"
#include "platform/classes/image.h"
#include "platform/classes/label.h"
#include "platform/classes/text_measure.h"
#include "platform/classes/arithmetic.h"
#include "platform/system/focus.h"
#include "platform/system/help.h"
#include "platform/system/icons.h"
#include "platform/system/metrics.h"
#include "platform/system/window.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a box showed when it went modal.
struct TShownBox {
    std::string ClassName, Caption;
    std::string LabelCaption, Shown; // the label's caption and what it shows
    std::vector<std::string> Buttons; // "name caption" in layout order
    std::string DefaultButton, CancelButton;
    HWND Owner = 0;
    TRect Bounds;
};

TShownBox Describe(TCustomForm& Form)
{
    TShownBox box{Form.ClassName(), Form.GetCaption()};
    for (Integer i = 0; i < Form.GetComponentCount(); ++i)
        if (auto* b = dynamic_cast<TButton*>(Form.GetComponent(i))) {
            box.Buttons.push_back(b->GetName() + " " + b->GetCaption());
            if (b->GetDefault())
                box.DefaultButton = b->GetName();
            if (b->GetCancel())
                box.CancelButton = b->GetName();
        }
    // A box with no label named Message leaves both fields empty. Shown is the label's text after
    // accelerator handling, so it differs from the caption wherever ampersands are doubled.
    if (auto* label = UiDriver::Find<TLabel>(&Form, "Message")) {
        box.LabelCaption = label->GetCaption();
        box.Shown = label->GetLabelText();
    }
    box.Owner = GetWindowOwner(Form.GetHandle());
    box.Bounds = Form.GetBoundsRect();
    return box;
}

// Dialog units of a font: the mean width of the 52 letters and the line
// height.
TSize AverageCharSize(TFont* Font)
{
    TCanvas canvas;
    const HDC screen = GetDC(0);
    canvas.SetHandle(screen);
    canvas.SetFont(Font);
    // Using all 52 letters gives a mean width that no single letter dominates: an extent of 416
    // pixels gives cx 8.
    const TSize letters = canvas.TextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The handle is taken back from the canvas before the screen context is released, so the
    // canvas never holds a released context.
    canvas.SetHandle(0);
    ReleaseDC(0, screen);
    return TSize{letters.cx / 52, letters.cy};
}

// The host's main window lies on the second of two monitors and is active;
// the library's client names it.
struct MessageBoxes : testing::Test {
    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    TForm MainWindow{nullptr};

    void SetUp() override
    {
        // The first monitor's work area loses 40 pixels at the bottom; the second monitor's work
        // area equals the monitor itself, 1280 by 1024 starting at x 1920.
        SetMonitorLayout({{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}},
                          {TRect{1920, 0, 3200, 1024}, TRect{1920, 0, 3200, 1024}}});
        MainWindow.SetBounds(2000, 100, 800, 600);
        MainWindow.Show();
        UiDriver::Pump();
        // The handles are handed over only after Show and Pump, once the main window has its
        // handle.
        static_cast<TStandInClient*>(Client.Get())->SetWindowHandles(Application->GetHandle(), MainWindow.GetHandle());
        SetClient(Client.Get());
    }
    void TearDown() override
    {
        // Clearing the client and the layout keeps them out of later tests, including the one that
        // asserts there is no client.
        SetClient(nullptr);
        SetMonitorLayout({});
    }

    // Runs Show, answering the box by pressing Keys, and describes the box.
    TShownBox Answer(const std::function<void()>& Show, const std::string& Keys)
    {
        TShownBox shown;
        UiDriver::TModalAnswer answer([&](TCustomForm& f) {
            shown = Describe(f);
            UiDriver::Press(Keys);
        });
        Show();
        // Exactly one box must have gone modal during Show.
        EXPECT_EQ(answer.Calls(), 1);
        return shown;
    }

    bool IsCentredOnTheSecondMonitor(const TRect& R) const
    {
        // Centring uses the second monitor's work area. For example, a box 400 wide and 150 high
        // sits at Left (1920 + 3200 - 400) / 2 = 2360 and Top (1024 - 150) / 2 = 437.
        return R.Left == (1920 + 3200 - R.Width()) / 2 && R.Top == (0 + 1024 - R.Height()) / 2;
    }
};

} // namespace

TEST_F(MessageBoxes, ErrorAndInformationShowOKOwnedByTheHostAndCentredOnItsMonitor)
{
    const struct {
        std::function<void()> Show;
        const char *Caption, *Text;
    } rows[] = {
        {[] { ShowErrorMessage("Cannot open the file"); }, "Pelorwin Error", "Cannot open the file"},
        {[] { ShowInformationMessage("Search passed the end"); }, "Pelorwin Information", "Search passed the end"},
    };
    for (const auto& r : rows) {
        const TShownBox box = Answer(r.Show, "Enter");
        EXPECT_EQ(box.ClassName, "TEDAClientMessageForm");
        EXPECT_EQ(box.Caption, r.Caption);
        EXPECT_EQ(box.Shown, r.Text);
        EXPECT_EQ(box.Buttons, std::vector<std::string>{"OK OK"});
        EXPECT_EQ(box.DefaultButton, "OK");
        // OK is the only button, so it is both the default and the cancel button, and Enter or Esc
        // answers it.
        EXPECT_EQ(box.CancelButton, "OK");
        EXPECT_EQ(box.Owner, MainWindow.GetHandle());
        EXPECT_TRUE(IsCentredOnTheSecondMonitor(box.Bounds)) << box.Bounds.Left << "," << box.Bounds.Top;
    }
}

TEST_F(MessageBoxes, ConfirmAnswersYesOnlyForYes)
{
    const struct {
        const char* Keys;
        bool Expected;
    } rows[] = {{"Enter", true}, {"Esc", false}, {"Alt+N", false}, {"Alt+Y", true}, {"Tab Space", false}};
    for (const auto& r : rows) {
        // The answer starts opposite to the expected one, so a box that never set it fails the
        // check.
        bool answer = !r.Expected;
        const TShownBox box = Answer([&] { answer = ConfirmMessage("Replace all?"); }, r.Keys);
        EXPECT_EQ(answer, r.Expected) << r.Keys;
        EXPECT_EQ(box.Caption, "Confirm");
        EXPECT_EQ(box.Shown, "Replace all?");
        EXPECT_EQ(box.Buttons, (std::vector<std::string>{"Yes &Yes", "No &No"}));
        EXPECT_EQ(box.DefaultButton, "Yes");
        EXPECT_EQ(box.CancelButton, "No");
    }
}

TEST_F(MessageBoxes, EveryButtonKindKeepsItsNameCaptionAndAnswer)
{
    const struct {
        TMsgDlgBtn Button;
        const char *Name, *Caption;
        TModalResult Result;
    } rows[] = {
        {mbYes, "Yes", "&Yes", 6},          {mbNo, "No", "&No", 7},
        {mbOK, "OK", "OK", 1},              {mbCancel, "Cancel", "Cancel", 2},
        {mbAbort, "Abort", "&Abort", 3},    {mbRetry, "Retry", "&Retry", 4},
        {mbIgnore, "Ignore", "&Ignore", 5}, {mbAll, "All", "All", 8},
        {mbNoToAll, "NoToAll", "NoToAll", 9}, {mbYesToAll, "YesToAll", "YesToAll", 10},
    };
    // Each kind is shown alone in a custom box, which has no icon, and clicking it must give the
    // listed modal result, from 1 for OK to 10 for YesToAll.
    for (const auto& r : rows) {
        TShownBox box;
        UiDriver::TModalAnswer answer([&](TCustomForm& f) {
            box = Describe(f);
            UiDriver::ClickNamed(f, r.Name);
        });
        EXPECT_EQ(ClientMessageDlg("Go on?", "Question", mtCustom, {r.Button}), r.Result) << r.Name;
        EXPECT_EQ(box.Buttons, std::vector<std::string>{std::string(r.Name) + " " + r.Caption});
    }
}

TEST_F(MessageBoxes, ButtonsLieInTableOrderCentredBelowTheText)
{
    std::unique_ptr<TEDAClientMessageForm> form(
        CreateClientMessageForm("Two buttons", mtWarning, {mbHelp, mbCancel, mbAbort, mbYes}));
    std::vector<TButton*> buttons;
    for (Integer i = 0; i < form->GetComponentCount(); ++i)
        if (auto* b = dynamic_cast<TButton*>(form->GetComponent(i)))
            buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 4u);
    const std::vector<std::string> order{buttons[0]->GetName(), buttons[1]->GetName(), buttons[2]->GetName(),
                                         buttons[3]->GetName()};
    EXPECT_EQ(order, (std::vector<std::string>{"Yes", "Cancel", "Abort", "Help"}));
    EXPECT_EQ(buttons[0]->GetDefault(), true) << "no OK: Yes is the default";
    EXPECT_EQ(buttons[1]->GetCancel(), true);

    // Horizontal dialog units are x / 4 and vertical ones y / 8. With x = 8 and y = 16, a button
    // is 50 * 8 / 4 = 100 wide and 14 * 16 / 8 = 28 high, with gaps of 8.
    const auto [x, y] = AverageCharSize(form->GetFont());
    const int width = MulDiv(50, x, 4);
    const int gap = MulDiv(4, x, 4);
    // With y = 16 the top is 32 + 16 + 20 = 68: the icon's height, the upper margin and the space
    // above the buttons.
    const int top = 32 + MulDiv(8, y, 8) + MulDiv(10, y, 8); // one line of text beside a 32-pixel icon
    for (size_t i = 0; i < buttons.size(); ++i) {
        const TRect r = buttons[i]->GetBoundsRect();
        EXPECT_EQ(r.Width(), width);
        EXPECT_EQ(r.Height(), MulDiv(14, y, 8));
        EXPECT_EQ(r.Top, top);
        EXPECT_EQ(r.Left, buttons[0]->GetLeft() + static_cast<int>(i) * (width + gap));
    }
    // Four buttons and three gaps take 4 * 100 + 3 * 8 = 424 pixels at the numbers above, centred
    // in the client width.
    const int group = 4 * width + 3 * gap;
    EXPECT_EQ(buttons[0]->GetLeft(), (form->GetClientWidth() - group) / 2);
    EXPECT_EQ(form->GetClientHeight(), top + MulDiv(14, y, 8) + MulDiv(8, y, 8));
    // The form is built but not shown, so it is still centred on the primary screen; boxes that
    // are shown move to the host's monitor.
    EXPECT_EQ(form->GetLeft(), 1920 / 2 - form->GetWidth() / 2) << "laid out on the primary screen";
    EXPECT_EQ(form->GetCaption(), Application->GetTitle());
    EXPECT_EQ(form->GetOwner(), static_cast<TComponent*>(Application));
}

TEST_F(MessageBoxes, EachTypeShowsItsSystemIconAtTheMargins)
{
    const struct {
        TMsgDlgType Type;
        UINT Icon;
    } rows[] = {{mtWarning, IDI_EXCLAMATION}, {mtError, IDI_HAND}, {mtInformation, IDI_ASTERISK},
                {mtConfirmation, IDI_QUESTION}, {mtCustom, 0}};
    for (const auto& r : rows) {
        std::unique_ptr<TEDAClientMessageForm> form(CreateClientMessageForm("Text", r.Type, {mbOK}));
        auto* image = UiDriver::Find<TImage>(form.get(), "Image");
        if (r.Icon == 0) {
            EXPECT_EQ(image, nullptr);
            continue;
        }
        ASSERT_NE(image, nullptr) << r.Type;
        EXPECT_EQ(image->GetPicture()->GetIcon()->GetHandle(), LoadIcon(r.Icon));
        const auto [x, y] = AverageCharSize(form->GetFont());
        // The icon sits at the left and top margins, 8 horizontal and 8 vertical dialog units in,
        // and keeps its 32-pixel size.
        EXPECT_EQ(image->GetBoundsRect(), (TRect{MulDiv(8, x, 4), MulDiv(8, y, 8), MulDiv(8, x, 4) + 32, MulDiv(8, y, 8) + 32}));
        EXPECT_EQ(image->GetParent(), form.get());
    }
}

TEST_F(MessageBoxes, EveryAmpersandShowsAsSuch)
{
    const struct {
        std::function<void()> Show;
        const char *LabelCaption, *Shown;
    } rows[] = {
        {[] { ShowErrorMessage("Save & close"); }, "Save && close", "Save & close"},
        {[] { ShowInformationMessage("R&D && QA&"); }, "R&&D &&&& QA&&", "R&D && QA&"},
        {[] { ConfirmMessage("&Yes?"); }, "&&Yes?", "&Yes?"},
        // The positioned form takes the text as it is: "&" marks an accelerator.
        {[] { ClientMessageDlgPos("Save & close", "", mtCustom, {mbOK}, "", -1, -1, 0); }, "Save & close",
         "Save  close"},
    };
    // The first three boxes double every ampersand in their label captions, so the label shows the
    // text as given. The positioned form takes "&" as an accelerator mark, so "& " loses the
    // ampersand and keeps the space.
    for (const auto& r : rows) {
        const TShownBox box = Answer(r.Show, "Esc");
        EXPECT_EQ(box.LabelCaption, r.LabelCaption);
        EXPECT_EQ(box.Shown, r.Shown);
    }
}

TEST_F(MessageBoxes, TheTextStandsBesideTheIconAtItsMeasuredSize)
{
    std::string longText;
    for (int i = 0; i < 200; ++i)
        longText += "word ";
    const struct {
        TMsgDlgType Type;
        std::string Text;
        bool Icon;
    } rows[] = {{mtWarning, "One line", true}, {mtCustom, "One line", false}, {mtError, longText, true}};
    for (const auto& r : rows) {
        std::unique_ptr<TEDAClientMessageForm> form(CreateClientMessageForm(r.Text, r.Type, {mbOK}));
        auto* label = UiDriver::Find<TLabel>(form.get(), "Message");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->GetWordWrap());
        EXPECT_EQ(label->GetCaption(), r.Text);
        const auto [x, y] = AverageCharSize(form->GetFont());
        // The text is measured with wrapping at half the primary screen's width, 960 pixels, and
        // only the long text needs more than one line.
        const TSize text = MeasureText(form->GetFont(), r.Text, 1920 / 2, true);
        EXPECT_LE(text.cx, 960) << "wrapped within half the screen";
        EXPECT_EQ(text.cy > FontLineHeight(form->GetFont()), r.Text == longText);
        // The label starts after the left margin, plus a gap of 10 horizontal units and the
        // 32-pixel icon when there is an icon: with x = 8 that is 16 + 20 + 32 = 68.
        const int left = MulDiv(8, x, 4) + (r.Icon ? MulDiv(10, x, 4) + 32 : 0);
        EXPECT_EQ(label->GetBoundsRect(), (TRect{left, MulDiv(8, y, 8), left + text.cx, MulDiv(8, y, 8) + text.cy}));
        const int margin = MulDiv(8, x, 4);
        // The client width fits the wider of the text and one 50-unit button, plus a margin on
        // each side.
        EXPECT_EQ(form->GetClientWidth(), std::max(left - margin + text.cx, MulDiv(50, x, 4)) + 2 * margin);
        // With an icon the text area is at least 32 pixels high, so one short line of text does
        // not lift the buttons above the icon's bottom.
        const int textArea = r.Icon ? std::max(text.cy, 32) : text.cy;
        EXPECT_EQ(UiDriver::Find<TButton>(form.get(), "OK")->GetTop(), textArea + MulDiv(8, y, 8) + MulDiv(10, y, 8));
    }
}

TEST_F(MessageBoxes, AnUnansweredBoxFailsTheTestWithItsText)
{
    // With no modal answer installed, the box reports a nonfatal test failure that carries its
    // text, with the ampersand as given.
    EXPECT_NONFATAL_FAILURE(ShowErrorMessage("Cannot read the scheme & its colours"),
                            "Cannot read the scheme & its colours");
}

TEST_F(MessageBoxes, AGivenPositionReplacesTheCentring)
{
    const struct {
        int X, Y;
        bool KeepsLeft, KeepsTop;
    } rows[] = {{40, 50, false, false}, {40, -1, false, true}, {-1, 50, true, false}};
    std::unique_ptr<TEDAClientMessageForm> laidOut(CreateClientMessageForm("Where?", mtInformation, {mbOK}));
    for (const auto& r : rows) {
        TShownBox box;
        UiDriver::TModalAnswer answer([&](TCustomForm& f) {
            box = Describe(f);
            f.Close();
        });
        // Closing the form without pressing a button gives mrCancel.
        EXPECT_EQ(ClientMessageDlgPos("Where?", "Place", mtInformation, {mbOK}, "", r.X, r.Y, 0), mrCancel);
        EXPECT_EQ(box.Bounds.Left, r.KeepsLeft ? laidOut->GetLeft() : r.X);
        EXPECT_EQ(box.Bounds.Top, r.KeepsTop ? laidOut->GetTop() : r.Y);
        EXPECT_EQ(box.Caption, "Place");
    }
}

TEST_F(MessageBoxes, TheHelpButtonOpensTheFormsHelpContext)
{
    ClearHelpRequests();
    // Help does not close the box; it only records a help request, and OK then closes the box with
    // mrOk.
    UiDriver::TModalAnswer answer([](TCustomForm& f) {
        UiDriver::ClickNamed(f, "Help");
        UiDriver::ClickNamed(f, "OK");
    });
    EXPECT_EQ(ClientMessageDlgPos("See help", "Help", mtInformation, {mbOK, mbHelp}, "/help/server.hlp", -1, -1, 120),
              mrOk);
    const std::vector<THelpRequest> requests = GetHelpRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].File, "/help/server.hlp");
    EXPECT_EQ(requests[0].Command, HELP_CONTEXT);
    EXPECT_EQ(requests[0].Data, 120u);
}

TEST(MessageBoxesWithoutAClient, TheBoxHasNoOwnerWindowAndStillAnswers)
{
    ASSERT_FALSE(GetClient());
    // 99 serves as a sentinel, so the check below proves the answer really read the owner.
    HWND owner = 99;
    UiDriver::TModalAnswer answer([&](TCustomForm& f) {
        owner = GetWindowOwner(f.GetHandle());
        UiDriver::Press("Enter");
    });
    // Without a client the box has no owner window, and Enter still answers Yes.
    EXPECT_TRUE(ConfirmMessage("Without a host?"));
    EXPECT_EQ(owner, 0u);
}
