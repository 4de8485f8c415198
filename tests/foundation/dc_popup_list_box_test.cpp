// The pick list through the driver: rows and widths, the columns as drawn,
// placement inside the monitor, how each way of closing answers, the editor
// keeping the focus, and a list freed while open or from its own callback.
#include "tests/support/scroll_bar_points.h"
#include "tests/support/ui/ui_driver.h"

#include "foundation/bold_text.h"
#include "foundation/dc_popup_list_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/font.h"
#include "platform/classes/string_list.h"
#include "platform/system/dc.h"
#include "platform/system/focus.h"
#include "platform/system/metrics.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"
#include "platform/system/window_styles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Reaches DrawItem, so a row can be drawn onto a logged canvas, and the
// automatic widths, so a row of the scaling table can be set up.
struct TListAccess : TDCPopupListBox {
    // Member pointers to DrawItem and AutomaticWidths, which the test cannot reach through
    // TDCPopupListBox itself. The test applies them to a plain list with ->*. The result of Widths
    // is assigned to, so the test can set the automatic widths directly.
    static constexpr auto Draw = &TListAccess::DrawItem;
    static constexpr auto Widths = &TListAccess::AutomaticWidths;
};

// Each test starts with a 400 x 300 form and a 300 x 200 editor that holds the focus. List owns
// the pick list now on screen. Answers records every index the callback has been given, in order,
// so a test can check that a close answered exactly once.
struct PickList : testing::Test {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TEdit* Memo = new TEdit(Form.get());
    std::unique_ptr<TDCPopupListBox> List;
    std::vector<Integer> Answers;
    // Set by a test whose callback frees the list.
    bool FreeInCallback = false;

    // Bound as the list's callback with the fixture as Self. It checks that by the time it runs,
    // the list already reports itself closed and OpenList is cleared. Freeing the list here, as
    // FreeInCallback asks, therefore happens to a list that has finished closing.
    static void Chosen(PickList* Self, TObject* Sender, Integer Index)
    {
        Self->Answers.push_back(Index);
        EXPECT_FALSE(static_cast<TDCPopupListBox*>(Sender)->IsOpen());
        EXPECT_EQ(TDCPopupListBox::OpenList(), nullptr);
        if (Self->FreeInCallback)
            Self->List.reset();
    }

    // Pumping once the form is shown and the editor focused lets those messages settle before any
    // test opens a list.
    void SetUp() override
    {
        Form->SetBounds(100, 100, 400, 300);
        Memo->SetBounds(10, 10, 300, 200);
        Memo->SetParent(Form.get());
        Form->Show();
        Memo->SetFocus();
        UiDriver::Pump();
    }
    // The list goes first, since its parent is the editor and the form owns the editor. The
    // monitor layout is reset so that one test's layout cannot carry into the next.
    void TearDown() override
    {
        List.reset();
        Form.reset();
        SetMonitorLayout({});
    }

    // At is a point in the editor's client coordinates; its X and Y are passed to ShowPopupListBox
    // apart. Columns holds one alignment byte per column; the tests use 1 for a right-aligned
    // column. Reset frees the previous list only after the new one is shown. So in the looping
    // tests, each new list opens while the old one still exists.
    void Open(const std::vector<std::string>& Items, int Rows, int MaxWidth = 0,
              const std::vector<Byte>& Columns = {}, TPoint At = {20, 30})
    {
        TStringList items;
        for (const std::string& item : Items)
            items.Add(item);
        List.reset(ShowPopupListBox(Memo, &items, At.X, Rows, MaxWidth,
                                    TPopupListCallback::BindFunction<&PickList::Chosen>(this), nullptr, Columns,
                                    At.Y));
        UiDriver::Pump();
    }
    // Measures Text on the list's own canvas in a copy of the list's font, made bold on request.
    // It then puts the list's font back, so later drawing is unaffected. The expected column
    // widths below are built from these measures.
    int TextWidth(const std::string& Text, bool Bold = false)
    {
        TFont font;
        font.Assign(List->GetFont());
        if (Bold)
            font.SetStyle(TFontStyles{fsBold});
        TCanvas* canvas = List->GetCanvas();
        canvas->SetFont(&font);
        const int width = canvas->TextWidth(Text);
        canvas->SetFont(List->GetFont());
        return width;
    }
};

// The visible rows are the requested number, capped at the item count, and never fewer than one.
// Three items with 5 requested give 3 rows. No items give 1 row with no selection (-1). One item
// with 0 requested gives 1 row.
TEST_F(PickList, RowsFollowTheRequestUpToTheItemsAndAtLeastOne)
{
    struct Row {
        std::vector<std::string> Items;
        int Requested;
        int Rows;
    };
    const Row rows[] = {
        {{"a", "b", "c"}, 5, 3}, {{}, 5, 1}, {{"a", "b", "c", "d"}, 2, 2}, {{"a"}, 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Requested);
        Open(row.Items, row.Requested);
        EXPECT_EQ(List->GetClientHeight(), row.Rows * List->GetItemHeight());
        EXPECT_EQ(List->GetItemIndex(), row.Items.empty() ? -1 : 0);
    }
}

// The list window has no window parent, yet its control parent is the editor. Its top-left corner
// is the editor's point (20, 30) in screen coordinates. The focus stays in the editor and the form
// stays active.
TEST_F(PickList, OpensAsATopmostToolWindowUnderThePointWithTheDefaultFontAndTheEditorFocused)
{
    Open({"alpha", "beta"}, 5);
    const HWND h = List->GetHandle();
    EXPECT_EQ(GetParent(h), HWND(0));
    EXPECT_EQ(List->GetParent(), Memo);
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_TRUE(GetWindowLong(h, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(GetWindowLong(h, GWL_EXSTYLE) & WS_EX_TOPMOST);
    TRect bounds;
    GetWindowRect(h, bounds);
    EXPECT_EQ((TPoint{bounds.Left, bounds.Top}), Memo->ClientToScreen(TPoint{20, 30}));
    EXPECT_EQ(List->GetFont()->GetName(), "MS Sans Serif");
    EXPECT_EQ(List->GetFont()->GetSize(), 8);
    EXPECT_EQ(GetFocus(), Memo->GetHandle());
    EXPECT_EQ(GetActiveWindow(), Form->GetHandle()) << "shown without activation";
    EXPECT_EQ(TDCPopupListBox::OpenList(), List.get());
}

// '|' splits an item into columns, and text between '~' marks is measured bold, as "~be~ta" shows.
// Each column is as wide as its widest text plus one blank. The client width is those widths plus
// 8.
TEST_F(PickList, ColumnsGrowToTheWidestTextAndScaleToTheMaximumWidth)
{
    Open({"a|b", "alphabet soup of letters|~be~ta and more text"}, 5, 0, {0, 1});
    const int blank = TextWidth(" ");
    ASSERT_EQ(List->GetAutoWidthCount(), 2);
    EXPECT_EQ(List->GetAutoWidth(0), TextWidth("alphabet soup of letters") + blank);
    EXPECT_EQ(List->GetAutoWidth(1), TextWidth("be", true) + TextWidth("ta and more text") + blank);
    EXPECT_EQ(List->GetClientWidth(), 8 + List->GetAutoWidth(0) + List->GetAutoWidth(1));
    // Widths never shrink when the widest item goes.
    const int first = List->GetAutoWidth(0);
    List->GetItems()->Delete(1);
    EXPECT_EQ(List->GetAutoWidth(0), first);

    // A fresh list whose automatic widths are set by hand to 150 and 50, against a maximum width
    // of 100. Both are scaled by 100 / 208: 150 gives about 72.1 and 50 about 24.0, checked as 72
    // and 24.
    auto* scaled = new TDCPopupListBox(nullptr);
    List.reset(scaled);
    scaled->SetParent(Memo);
    scaled->SetMaxWidth(100);
    scaled->SetClientWidth(50);
    scaled->GetItems()->Add("xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx|y");
    // The automatic widths the Part's row names: 150 and 50 (W = 208).
    TDCListBoxColumn* left = scaled->GetColumns()->Add();
    left->SetColumnSize(0);
    (scaled->*TListAccess::Widths)() = {150, 50};
    scaled->PlaceAt(200, 200);
    EXPECT_EQ(scaled->GetAutoWidth(0), 72);
    EXPECT_EQ(scaled->GetAutoWidth(1), 24);
    EXPECT_EQ(scaled->GetClientWidth(), 97);
}

// Row 0 is drawn onto a logged canvas, and each text's x is read back from the log. The left
// column's text starts at 2. The right-aligned column ends at 2 plus both widths minus 1, so its
// text starts at that edge minus its own width.
TEST_F(PickList, TheRightAlignedColumnEndsAtItsColumnsRightEdge)
{
    Open({"one|first", "three|second"}, 5, 0, {0, 1});
    TDCPopupListBox* list = List.get();
    TCanvas* canvas = list->GetCanvas();
    const HDC dc = canvas->GetHandle();
    canvas->SetFont(list->GetFont());
    StartDrawLog(dc);
    const TRect row{0, 0, list->GetClientWidth(), list->GetItemHeight()};
    (list->*TListAccess::Draw)(0, row, TOwnerDrawState{});
    std::vector<std::pair<std::string, int>> texts;
    // A log line reads as "text ", then the x that stoi takes from offset 5, then the string
    // between the first two quotes.
    for (const std::string& line : GetDrawLog(dc))
        if (line.starts_with("text ")) {
            const auto open = line.find('"'), close = line.find('"', open + 1);
            texts.emplace_back(line.substr(open + 1, close - open - 1), std::stoi(line.substr(5)));
        }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], (std::pair<std::string, int>{"one", 2}));
    const int columnRight = 2 + list->GetAutoWidth(0) + list->GetAutoWidth(1) - 1;
    EXPECT_EQ(texts[1].first, "first");
    EXPECT_EQ(texts[1].second, columnRight - TextWidth("first"));
}

// The second monitor spans x 1920 to 3200 and y 0 to 1024. The form is placed near its corner, so
// a wide list opened at (250, 150) in the editor would overrun its right and bottom edges. The
// list is pulled back to end on those edges, yet stays on that monitor.
TEST_F(PickList, AListNearAMonitorsEdgeMovesInsideThatMonitor)
{
    SetMonitorLayout({TMonitorLayout{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}},
                      TMonitorLayout{{1920, 0, 3200, 1024}, {1920, 0, 3200, 1024}}});
    Form->SetBounds(2900, 800, 300, 220);
    Memo->SetBounds(0, 0, 290, 200);
    Open({"a fairly long item to make the list wide", "b", "c", "d", "e"}, 5, 0, {}, TPoint{250, 150});
    TRect bounds;
    GetWindowRect(List->GetHandle(), bounds);
    EXPECT_EQ(bounds.Right, 3200);
    EXPECT_EQ(bounds.Bottom, 1024);
    EXPECT_GE(bounds.Left, 1920);
}

// Each row opens a fresh list selected at 0 and closes it one way. Esc, a click outside and a
// switch of application answer -1. "Down Down Enter" answers 2. Shift+Enter leaves the list open,
// so the later Enter answers 1. A click at twice the row height plus 2 lands in item 2.
TEST_F(PickList, EachWayOfClosingAnswersItsIndex)
{
    struct Row {
        const char* Name;
        void (*Close)(PickList&);
        Integer Answer;
    };
    const Row rows[] = {
        {"Esc", [](PickList&) { UiDriver::Press("Esc"); }, -1},
        {"Enter", [](PickList&) { UiDriver::Press("Down Down Enter"); }, 2},
        {"Shift+Enter stays", [](PickList&) { UiDriver::Press("Down Shift+Enter Enter"); }, 1},
        {"click elsewhere", [](PickList& T) { UiDriver::Click(T.Memo, TPoint{200, 150}); }, -1},
        {"click on an item", [](PickList& T) { UiDriver::Click(T.List.get(), TPoint{10, T.List->GetItemHeight() * 2 + 2}); }, 2},
        {"switching applications", [](PickList&) { UiDriver::SwitchApplication(false); UiDriver::SwitchApplication(true); }, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Answers.clear();
        Open({"zero", "one", "two", "three"}, 5);
        row.Close(*this);
        EXPECT_EQ(Answers, std::vector<Integer>{row.Answer});
        EXPECT_FALSE(List->IsOpen());
        EXPECT_FALSE(IsWindowVisible(List->GetHandle()));
        EXPECT_EQ(GetFocus(), Memo->GetHandle());
        // Closed, the list no longer takes the editor's keys.
        Memo->SetText("");
        // Typing "x" into the emptied editor must give exactly "x".
        UiDriver::Type("x");
        EXPECT_EQ(Memo->GetText(), "x");
    }
}

// The open list's scroll bar scrolls it: the arrow a row, the thumb dragged
// below it to the last page; the list stays open with its selection.
TEST_F(PickList, TheScrollBarScrollsTheOpenListWithoutPickingOrClosing)
{
    // Forty items in 5 rows need a vertical scroll bar. Dragging the thumb 60 pixels below the
    // list reaches the last page, whose top is 40 - 5 = 35.
    std::vector<std::string> items;
    for (int i = 0; i < 40; ++i)
        items.push_back("item " + std::to_string(i));
    Open(items, 5);
    const HWND h = List->GetHandle();
    ASSERT_TRUE(IsScrollBarVisible(h, SB_VERT));
    UiDriver::Click(List.get(), ScrollBarPoints::DownArrow(h));
    EXPECT_EQ(List->GetTopIndex(), 1);
    const TPoint thumb = ScrollBarPoints::VerticalThumb(h);
    UiDriver::Drag(List.get(), thumb, TPoint{thumb.X, List->GetClientHeight() + 60});
    EXPECT_EQ(List->GetTopIndex(), 40 - 5);
    EXPECT_EQ(List->GetItemIndex(), 0);
    EXPECT_TRUE(List->IsOpen());
    EXPECT_TRUE(Answers.empty());
    EXPECT_EQ(GetFocus(), Memo->GetHandle());
}

TEST_F(PickList, OneListIsOpenAtATime)
{
    Open({"a", "b"}, 5);
    // The first list is moved out of List so that Open's reset does not free it. Opening the
    // second must close it with an answer of -1.
    std::unique_ptr<TDCPopupListBox> first = std::move(List);
    Open({"c", "d"}, 5);
    EXPECT_FALSE(first->IsOpen());
    EXPECT_EQ(Answers, std::vector<Integer>{-1});
    EXPECT_EQ(TDCPopupListBox::OpenList(), List.get());
}

TEST_F(PickList, AListFreedWhileOpenOrByItsOwnCallbackLeavesNoHookBehind)
{
    Open({"a", "b"}, 5);
    // Freeing an open list clears OpenList. Typing, clicking and switching applications afterwards
    // reach the editor as usual, and no answer arrives.
    List.reset();
    EXPECT_EQ(TDCPopupListBox::OpenList(), nullptr);
    UiDriver::Type("k");
    UiDriver::Click(Memo, TPoint{5, 5});
    UiDriver::SwitchApplication(false);
    UiDriver::SwitchApplication(true);
    EXPECT_EQ(Memo->GetText(), "k");
    EXPECT_TRUE(Answers.empty());

    // Here the callback frees the list itself. Enter answers 0 and Esc answers -1, and each later
    // click and keystroke goes to the editor.
    for (const char* keys : {"Enter", "Esc"}) {
        SCOPED_TRACE(keys);
        FreeInCallback = true;
        Open({"a", "b"}, 5);
        UiDriver::Press(keys);
        EXPECT_EQ(List, nullptr);
        UiDriver::Click(Memo, TPoint{5, 5});
        UiDriver::Type("z");
    }
    EXPECT_EQ(Answers, (std::vector<Integer>{0, -1}));
}

TEST_F(PickList, OddItemsOpenWithoutHarm)
{
    // Odd inputs: no items, one item of ten columns against three alignment bytes, unbalanced '~'
    // and empty columns, a 1 MiB item, and 100000 items. "End Enter" must answer the last index,
    // or -1 when there are no items.
    const std::string huge(1 << 20, 'w');
    std::vector<std::string> many(100000, "item|~bold~|x");
    const std::vector<std::vector<std::string>> lists = {
        {}, {"a|b|c|d|e|f|g|h|i|j"}, {"~unbalanced", "~~", "|", "||||"}, {huge}, many,
    };
    for (const auto& items : lists) {
        Open(items, 8, 300, {1, 0, 1});
        EXPECT_TRUE(List->IsOpen());
        List->Repaint();
        UiDriver::Press("End Enter");
        EXPECT_EQ(Answers.back(), items.empty() ? -1 : Integer(items.size()) - 1);
    }
}

} // namespace
