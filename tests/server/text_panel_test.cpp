// The search panel: its layout, its own history and the requests it sends
// to the host with the editor view as context.
#include "server/text_panel.h"

#include "hostapp/standin_client.h"
#include "tests/support/lines.h"
#include "tests/support/png_pixels.h"
#include "tests/support/scroll_bar_points.h"
#include "tests/support/ui/ui_driver.h"

#include "host/library_globals.h"
#include "host/panel_gradient.h"
#include "host/server_view.h"
#include "platform/classes/application.h"
#include "platform/classes/bevel.h"
#include "platform/classes/bitmap.h"
#include "platform/classes/canvas.h"
#include "platform/classes/dx_edit.h"
#include "platform/classes/image.h"
#include "platform/classes/themed_controls.h"
#include "platform/system/draw.h"
#include "platform/system/messages.h"
#include "platform/system/window.h"
#include "platform/system/window_dc.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace {

// One request the fixture's process handler recorded: the process name and the view it came with.
// The defaulted equality lets whole vectors of requests be compared in a single EXPECT_EQ.
struct TRequest {
    std::string Name;
    IServerView* View;
    bool operator==(const TRequest&) const = default;
};

// Lets gtest print a mismatched request as its name followed by the view pointer.
std::ostream& operator<<(std::ostream& Out, const TRequest& R)
{
    return Out << R.Name << " @" << R.View;
}

struct TextPanel : testing::Test {
    TStandInClient* StandIn = NewObject<TStandInClient>();
    TInterfacePtr<IClient> Client{StandIn};
    std::unique_ptr<TTextPanel> Panel;
    TInterfacePtr<IServerDocumentView> EditorView;
    std::vector<TRequest> Requests;

    void SetUp() override
    {
        SetClient(Client.Get());
        // Each request must pass a zero buffer size; its name and view are appended in call order.
        // Returning true reports it as handled.
        StandIn->SetProcessHandler([this](const std::string& Name, char*, Integer BufferSize, IServerView* View) {
            EXPECT_EQ(BufferSize, 0) << Name;
            Requests.push_back({Name, View});
            return true;
        });
        // The panel is built after the handler is installed, so any request sent while it is
        // created is recorded too.
        Panel.reset(NewObject<TTextPanel>(nullptr));
        EditorView = TInterfacePtr<IServerDocumentView>(
            NewObject<TServerDocumentView>(0, "TextEditor", nullptr, NewObject<TForm>(nullptr)));
    }
    // The panel is destroyed before the view and the handler are cleared, so anything it sends
    // while going away still reaches a live handler.
    void TearDown() override
    {
        Panel.reset();
        EditorView.Reset();
        StandIn->SetProcessHandler(nullptr);
        SetClient(nullptr);
    }

    // A missing control fails the test without stopping it and returns null, so callers that
    // dereference the result need their own ASSERT, as the layout test does.
    template <class T>
    T* Control(const char* Name)
    {
        auto* control = UiDriver::Find<T>(Panel.get(), Name);
        EXPECT_NE(control, nullptr) << Name;
        return control;
    }
    TListBox* History() { return Panel->GetSearchHistoryList(); }
    TListBox* Found() { return Panel->GetFoundInstanceList(); }
    std::string EditText() { return Panel->GetSearchEdit()->GetText(); }
    void Search(const std::string& Text)
    {
        Panel->SetSearchText(Text);
        Panel->butSearchClick(nullptr);
    }
    // Setting a view sends its own greeting requests (see
    // AViewIsGreetedWithTheSelectedSearchAndTheMarks). Clearing afterwards leaves only the
    // requests caused by the test's later steps.
    void Attach()
    {
        Panel->SetDocumentView(EditorView.Get());
        Requests.clear();
    }
    // Builds the request expected from the panel. For example, Sent("JumpToLineFromPanel") gives
    // {"TextEdit:JumpToLineFromPanel", the editor view}.
    TRequest Sent(const char* Process) { return {std::string("TextEdit:") + Process, EditorView.Get()}; }
};

} // namespace

TEST_F(TextPanel, IsReadFromItsLayout)
{
    EXPECT_EQ(Panel->GetName(), "TextPanel");
    EXPECT_EQ(Panel->GetCaption(), "Search");
    EXPECT_EQ(Panel->GetBorderStyle(), bsNone);
    EXPECT_EQ(Panel->GetFont()->GetName(), "Tahoma");
    EXPECT_EQ(Panel->GetFont()->GetHeight(), -11);
    EXPECT_EQ(Panel->GetActiveControl(), Panel->GetSearchEdit());
    EXPECT_TRUE(Panel->GetDoubleBuffered()) << "set when the form is created";
    EXPECT_EQ(Panel->GetDocumentView(), nullptr);

    // Each rectangle is left, top, right, bottom in the panel's client coordinates. For butGoto,
    // 16 to 91 gives the 75-pixel width that the widening test expects to stay fixed.
    const struct {
        const char* Name;
        TRect Bounds;
    } rows[] = {
        {"butSearch", {16, 72, 81, 96}},
        {"butClear", {86, 72, 153, 96}},
        {"butGoto", {16, 344, 91, 368}},
        {"chkCaseSensitive", {14, 416, 121, 436}},
        {"chkWholeWord", {14, 436, 121, 456}},
        {"chkRegularExpression", {14, 456, 145, 476}},
        {"chkDoAllTextDocument", {14, 476, 121, 496}},
        {"Image1", {160, 72, 201, 113}},
    };
    for (const auto& r : rows) {
        auto* control = Control<TControl>(r.Name);
        // Stops before a null control would be dereferenced.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetBoundsRect(), r.Bounds) << r.Name;
    }

    EXPECT_EQ(History()->GetItemHeight(), 16);
    EXPECT_EQ(Found()->GetItemHeight(), 16);
    EXPECT_EQ(Control<TButton>("butSearch")->GetCaption(), "Search");
    EXPECT_EQ(Control<TCheckBox>("chkCaseSensitive")->GetCaption(), "&Case sensitive");
    EXPECT_EQ(Control<TBevel>("SearchForBevel")->GetStyle(), bsRaised);
    EXPECT_EQ(Control<TTeButton>("butGoto")->GetThemeEngine(), nullptr) << "no data module yet";
    EXPECT_FALSE(Panel->GetCaseSensitive());
    EXPECT_FALSE(Panel->GetWholeWord());
    EXPECT_FALSE(Panel->GetRegularExpression());

    // Neither redraw class style is set, so a change of size does not make the whole window
    // repaint.
    const HWND h = Panel->GetHandle();
    EXPECT_EQ(GetClassStyle(h) & (CS_HREDRAW | CS_VREDRAW), 0u);
}

TEST_F(TextPanel, ErasesItsBackgroundWithTheGradient)
{
    Panel->SetBounds(0, 0, 100, 256);
    TBitmap bitmap;
    bitmap.SetSize(100, 256);
    const HDC dc = bitmap.GetCanvas()->GetHandle();
    // The bitmap's device context goes in wParam, as WM_ERASEBKGND expects. A Result of 1 reports
    // that the panel erased the background itself.
    TMessage message{WM_ERASEBKGND, static_cast<NativeUInt>(dc), 0, 0};
    Panel->Dispatch(message);
    EXPECT_EQ(message.Result, 1);
    COLORREF top = 0;
    COLORREF bottom = 0;
    GetPanelGradientColors(top, bottom);
    // Over 256 rows, the first row must be the gradient's top colour and the last row its bottom
    // colour.
    EXPECT_EQ(GetPixel(dc, 50, 0), top);
    EXPECT_EQ(GetPixel(dc, 50, 255), bottom);
}

// The panel as shown is left in the build folder for a person to look at.
// Its labels and themed check boxes show the gradient around their text:
// most of each one's pixels are the gradient's colour for their row.
TEST_F(TextPanel, LabelsAndCheckBoxesShowTheGradientAroundTheirText)
{
    // The panel is shown and messages are pumped so that it has painted before the window is
    // captured.
    Panel->Show();
    UiDriver::Pump();
    std::string error;
    const std::string path = BuildFolderPicture("search_panel.png");
    ASSERT_TRUE(SaveWindowPng(Panel->GetHandle(), path, error)) << error;
    const PngPixels picture = ReadPngPixels(path, error);
    ASSERT_EQ(picture.Width, Panel->GetWidth()) << error;

    // A reference gradient of the client's size, erased the same way. Column 0 of each row gives
    // the background colour that row should show.
    TBitmap gradient;
    gradient.SetSize(Panel->GetClientWidth(), Panel->GetClientHeight());
    TMessage erase{WM_ERASEBKGND, static_cast<NativeUInt>(gradient.GetCanvas()->GetHandle()), 0, 0};
    Panel->Dispatch(erase);
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "chkCaseSensitive", "chkWholeWord",
                             "chkRegularExpression", "chkDoAllTextDocument"}) {
        const TControl* control = Control<TControl>(name);
        const TRect r = control->GetBoundsRect();
        int onGradient = 0;
        for (int y = r.Top; y < r.Bottom; ++y) {
            const std::uint32_t row = PixelOf(GetPixel(gradient.GetCanvas()->GetHandle(), 0, y));
            for (int x = r.Left; x < r.Right; ++x)
                onGradient += picture.At(x, y) == row;
        }
        // More than half of the control's pixels must match. For chkCaseSensitive's 107 by 20
        // rectangle, onGradient must exceed 1070; doubling it avoids a division.
        EXPECT_GT(onGradient * 2, r.Width() * r.Height()) << name;
    }
}

// The found list as a search with 25,000 matches fills it, left in the build
// folder for a person to look at: its scroll bar shows, the arrows drawn
// in the bar's column and the thumb at the top, the track below it plain;
// the bar's down arrow scrolls the list.
TEST_F(TextPanel, AFoundListPastItsHeightShowsItsScrollBar)
{
    Panel->Show();
    UiDriver::Pump();
    const int width = Found()->GetClientWidth();
    TStrings* entries = Found()->GetItems();
    entries->BeginUpdate();
    // Entries run from "0001:Doc1" up to "25000:Doc1", which still fits the 16-byte buffer.
    // BeginUpdate and EndUpdate batch the adds into one update.
    for (int line = 1; line <= 25000; ++line) {
        char entry[16];
        std::snprintf(entry, sizeof entry, "%04d:Doc1", line);
        entries->Add(entry);
    }
    entries->EndUpdate();
    UiDriver::Pump();
    // The vertical bar is 17 pixels wide and comes out of the list's client width.
    ASSERT_EQ(Found()->GetClientWidth(), width - 17) << "the bar takes its room";

    std::string error;
    const std::string path = BuildFolderPicture("search_panel_found_list.png");
    ASSERT_TRUE(SaveWindowPng(Panel->GetHandle(), path, error)) << error;
    const PngPixels picture = ReadPngPixels(path, error);
    ASSERT_EQ(picture.Width, Panel->GetWidth()) << error;
    // The list's client area in the picture; the bar stands right of it.
    const TPoint origin = Found()->ClientToScreen(TPoint{0, 0});
    TRect panel;
    GetWindowRect(Panel->GetHandle(), panel);
    // The bar's left edge in the picture is the client origin on screen, minus the panel's window
    // origin, plus the old client width less the bar's 17 pixels. Adding 8 reaches the bar's
    // middle column.
    const int left = origin.X - panel.Left + width - 17, top = origin.Y - panel.Top;
    const int middle = left + 8, height = Found()->GetClientHeight();
    const std::uint32_t text = PixelOf(GetSysColor(COLOR_BTNTEXT)), face = PixelOf(GetSysColor(COLOR_SCROLLBAR));
    // Counts the pixels in rows From up to To of the bar's middle column that equal Colour.
    const auto inColumn = [&](int From, int To, std::uint32_t Colour) {
        int n = 0;
        for (int y = From; y < To; ++y)
            n += picture.At(middle, top + y) == Colour;
        return n;
    };
    // The arrows fill the first and last 17 rows of the bar. Rows 17 to 26 hold the thumb, so
    // fewer than 10 of them show the track colour. Every row from 30 down to the down arrow must
    // be plain track.
    EXPECT_GT(inColumn(0, 17, text), 0) << "the up arrow";
    EXPECT_GT(inColumn(height - 17, height, text), 0) << "the down arrow";
    EXPECT_LT(inColumn(17, 27, face), 10) << "the thumb's edges at the top of the track";
    EXPECT_EQ(inColumn(30, height - 17, face), height - 17 - 30) << "the track below the thumb";

    // One click on the down arrow scrolls by one item and leaves the list with no selection.
    UiDriver::Click(Found(), ScrollBarPoints::DownArrow(Found()->GetHandle()));
    EXPECT_EQ(Found()->GetTopIndex(), 1);
    EXPECT_EQ(Found()->GetItemIndex(), -1);
}

// "  clock  " is stored trimmed, and "CLOCK" matches it ignoring case, so it adds nothing. New
// entries go on top, so the empty search ends first. Each of the five searches sends one update,
// duplicates and the empty text included.
TEST_F(TextPanel, SearchingKeepsOneHistoryEntryPerTextIgnoringCase)
{
    Attach();
    Search("  clock  ");
    Search("reset");
    Search("CLOCK");
    Search("");
    EXPECT_EQ(LinesOf(*History()->GetItems()), (Lines{"", "reset", "clock"}));
    EXPECT_EQ(History()->GetItemIndex(), 0);
    Search("Reset");
    EXPECT_EQ(History()->GetItemIndex(), 1) << "the existing entry selected, not reordered";
    EXPECT_EQ(LinesOf(*History()->GetItems()), (Lines{"", "reset", "clock"}));
    EXPECT_EQ(Panel->GetSelectedHistoryEntry(), "reset");
    EXPECT_EQ(EditText(), "Reset") << "the edit keeps what was typed";
    EXPECT_EQ(Requests, std::vector<TRequest>(5, Sent("UpdateFoundInstanceList")));
}

TEST_F(TextPanel, HistoryEntriesAreCutTo255Characters)
{
    // No view is attached, so nothing is sent; only the stored entry is cut, to 255 characters.
    Search(std::string(300, 'x'));
    EXPECT_EQ(History()->GetItems()->Get(0).size(), 255u);
    EXPECT_EQ(EditText().size(), 300u);
}

TEST_F(TextPanel, EnterInTheEditSearchesAndOtherKeysDoNot)
{
    Attach();
    Panel->Show();
    Panel->GetSearchEdit()->SetFocus();
    UiDriver::Pump();
    // Typing alone neither searches nor adds history. Only Enter does both, once.
    UiDriver::Type("mux");
    EXPECT_TRUE(Requests.empty());
    EXPECT_EQ(History()->GetCount(), 0);
    UiDriver::Press("Enter");
    EXPECT_EQ(LinesOf(*History()->GetItems()), (Lines{"mux"}));
    EXPECT_EQ(Requests, (std::vector<TRequest>{Sent("UpdateFoundInstanceList")}));
}

TEST_F(TextPanel, AClickOnHistoryRefreshesAKeyOnlyFillsTheEdit)
{
    // With no view attached, these searches send nothing and leave the history as {"beta",
    // "alpha"}, so item 1 is "alpha".
    Search("alpha");
    Search("beta");
    Attach();
    Panel->Show();
    UiDriver::Pump();

    // The click lands 4 pixels inside item 1's rectangle.
    UiDriver::Click(History(), TPoint{10, History()->ItemRect(1).Top + 4});
    EXPECT_EQ(EditText(), "alpha");
    EXPECT_EQ(Requests, (std::vector<TRequest>{Sent("UpdateFoundInstanceList")}));

    Requests.clear();
    Panel->SetSearchText("typed");
    // Item 1 is the last entry, so Down keeps the selection where it is. It still refills the edit
    // over "typed", but it sends nothing.
    UiDriver::Press("Down");
    EXPECT_EQ(EditText(), "alpha") << "a key that moves nothing only fills the edit";
    EXPECT_EQ(History()->GetItemIndex(), 1);
    EXPECT_TRUE(Requests.empty());
}

TEST_F(TextPanel, FoundListAndGotoAskForTheJumpEvenWithoutASelection)
{
    // A button click, a direct call to the list's click handler, and Space with the list focused
    // each send one jump request, even though no found entry is selected.
    Attach();
    Panel->Show();
    UiDriver::Pump();
    UiDriver::ClickNamed(*Panel, "butGoto");
    Panel->lbFoundInstanceListClick(Found());
    Found()->SetFocus();
    UiDriver::Press("Space");
    EXPECT_EQ(Requests, std::vector<TRequest>(3, Sent("JumpToLineFromPanel")));
    EXPECT_EQ(Panel->GetSelectedFoundInstance(), "");
}

TEST_F(TextPanel, WithoutAViewOnlyTheControlsChange)
{
    // With no view, a search still fills the history, but Goto, a history click and a marks
    // refresh send nothing. Clear then empties the history, the found list and the edit.
    Search("clock");
    Found()->GetItems()->Add("0001:Doc1");
    Panel->butGotoClick(nullptr);
    Panel->lbSearchHistoryListClick(nullptr);
    Panel->RequestUpdateLocationMarks();
    EXPECT_TRUE(Requests.empty());
    EXPECT_EQ(History()->GetCount(), 1);

    Panel->butClearClick(nullptr);
    EXPECT_EQ(History()->GetCount(), 0);
    EXPECT_EQ(Found()->GetCount(), 0);
    EXPECT_EQ(EditText(), "");
}

TEST_F(TextPanel, ClearingSendsNothing)
{
    Attach();
    Search("clock");
    Requests.clear();
    Panel->butClearClick(nullptr);
    EXPECT_EQ(History()->GetCount(), 0);
    EXPECT_EQ(EditText(), "");
    EXPECT_TRUE(Requests.empty());
}

TEST_F(TextPanel, AViewIsGreetedWithTheSelectedSearchAndTheMarks)
{
    // With no history entry selected, the greeting is only a request for the marks.
    Panel->SetDocumentView(EditorView.Get());
    EXPECT_EQ(Requests, (std::vector<TRequest>{Sent("UpdateLocationMarks")})) << "no history entry selected";

    Panel->SetDocumentView(EditorView.Get());
    EXPECT_EQ(Requests.size(), 1u) << "the same view again changes nothing";

    // While detached, the search for "count" sends nothing. Attaching again puts the selected
    // entry back into the edit over "other" and sends the update before the marks.
    Panel->SetDocumentView(nullptr);
    Search("count");
    Panel->SetSearchText("other");
    Requests.clear();
    Panel->SetDocumentView(EditorView.Get());
    EXPECT_EQ(EditText(), "count");
    EXPECT_EQ(Requests, (std::vector<TRequest>{Sent("UpdateFoundInstanceList"), Sent("UpdateLocationMarks")}));
    EXPECT_EQ(Panel->GetDocumentView(), EditorView.Get());

    Requests.clear();
    Panel->SetDocumentView(nullptr);
    EXPECT_TRUE(Requests.empty());
    EXPECT_EQ(Panel->GetDocumentView(), nullptr);
}

// Traced from index 0: "0012:Doc1" selects 1, "0012:DOC1" leaves 1, "0012" matches nothing and
// clears the selection to -1, the empty text leaves the selection as it was, and "0120:Doc1"
// selects 2.
TEST_F(TextPanel, SelectsAFoundEntryByItsExactText)
{
    for (const char* entry : {"0003:Doc1", "0012:Doc1", "0120:Doc1"})
        Found()->GetItems()->Add(entry);
    const struct {
        const char* Entry;
        int Index;
    } rows[] = {{"0012:Doc1", 1}, {"0012:DOC1", 1}, {"0012", -1}, {"", -1}, {"0120:Doc1", 2}};
    Found()->SetItemIndex(0);
    for (const auto& r : rows) {
        const int before = Found()->GetItemIndex();
        Panel->SelectFoundInstance(r.Entry);
        EXPECT_EQ(Found()->GetItemIndex(), *r.Entry ? r.Index : before) << r.Entry;
    }
    EXPECT_EQ(Panel->GetSelectedFoundInstance(), "0120:Doc1");
}

// The rows run in order, so 202 coming after 201 and 180 checks that the image is shown again once
// it has room. Image1's right edge in the layout is 201.
TEST_F(TextPanel, WideningStretchesTheEditAndListsToEightPixelsFromTheEdge)
{
    const struct {
        int ClientWidth;
        bool ImageShown;
    } rows[] = {{400, true}, {288, true}, {201, false}, {180, false}, {202, true}};
    for (const auto& r : rows) {
        Panel->SetClientWidth(r.ClientWidth);
        for (const char* name : {"SearchForBevel", "ebSearchText", "lbSearchHistoryList", "lbFoundInstanceList",
                                 "SearchResultsBevel", "SearchOptionsBevel"}) {
            auto* control = Control<TControl>(name);
            EXPECT_EQ(control->GetLeft() + control->GetWidth(), r.ClientWidth - 8) << name << " at " << r.ClientWidth;
        }
        EXPECT_EQ(Control<TImage>("Image1")->GetVisible(), r.ImageShown) << r.ClientWidth;
    }
    EXPECT_EQ(Control<TButton>("butGoto")->GetWidth(), 75) << "the buttons keep their size";
}

TEST_F(TextPanel, TheHistoryListCanBeEnabledAgain)
{
    History()->SetEnabled(false);
    Panel->EnableHistoryList();
    EXPECT_TRUE(History()->GetEnabled());
}

TEST_F(TextPanel, BookmarkIndicatorsAcceptEveryNumber)
{
    // Every number from 0 to 11 is set without failing.
    for (int n = 0; n <= 11; ++n)
        Panel->SetBookmarkIndicator(n, true);
    Panel->ClearBookmarkIndicators();
    Attach();
    Panel->SetDocumentView(nullptr);
    EXPECT_TRUE(Requests.empty()) << "clearing the indicators asks the host for nothing";
}
