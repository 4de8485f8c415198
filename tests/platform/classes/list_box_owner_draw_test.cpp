/*
 * Tests TListBox owner drawing, its item messages and its update brackets on the test form.
 * TWatchingList records each add, insert and delete message before passing it on, and counts
 * paints; OwnerDrawList records each OnDrawItem call with the canvas colours as the list set them.
 * RedrawCount is a window filter that logs every WM_SETREDRAW value, which lets the tests check
 * that nested or bulk changes switch redrawing off once and repaint once.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/brush.h"
#include "platform/classes/canvas.h"
#include "platform/classes/list_box.h"
#include "platform/system/dc.h"
#include "platform/system/draw.h"
#include "platform/system/window.h"
#include "platform/system/window_filter.h"
#include "platform/system/window_styles.h"

#include <string>
#include <vector>

namespace {

// Sees the item messages as the pick list does, to measure what is added,
// and counts its paints.
class TWatchingList : public TListBox {
    DECLARE_CLASS(TWatchingList, TListBox)
public:
    explicit TWatchingList(TComponent* AOwner) : TListBox(AOwner) { SetTabStop(false); }
    std::vector<std::string> Seen;
    int Paints = 0;

    void Dispatch(TMessage& Message) override
    {
        switch (Message.Msg) {
        // LParam carries a pointer to the item text for the string messages.
        case LB_ADDSTRING: Seen.push_back(std::string("add ") + reinterpret_cast<const char*>(Message.LParam)); break;
        case LB_INSERTSTRING:
            Seen.push_back("insert " + std::to_string(Message.WParam) + " " +
                           reinterpret_cast<const char*>(Message.LParam));
            break;
        case LB_DELETESTRING: Seen.push_back("delete " + std::to_string(Message.WParam)); break;
        default: break;
        }
        // Recording never consumes a message, so the list behaves as it would unwatched.
        inherited::Dispatch(Message);
    }

protected:
    void Paint() override
    {
        ++Paints;
        inherited::Paint();
    }
};

struct Drawn {
    int Index;
    bool Selected;
    TColor Brush;
    TColor FontColor;
    TRect Rect;
};

struct OwnerDrawList : FormFixture {
    TWatchingList* List = Add<TWatchingList>("Watched", 150, 10);
    std::vector<Drawn> Rows;

    void Draw(TWinControl*, int Index, TRect Rect, TOwnerDrawState State)
    {
        TCanvas* canvas = List->GetCanvas();
        // Brush and font colours are read before FillRect, showing what the list set up for this
        // row's state.
        Rows.push_back(Drawn{Index, State.Contains(odSelected), canvas->GetBrush()->GetColor(),
                             canvas->GetFont()->GetColor(), Rect});
        canvas->FillRect(Rect);
    }

    void SetUp() override
    {
        FormFixture::SetUp();
        // A 60-pixel height with 15-pixel rows leaves room for rows 0 to 3.
        List->SetBounds(150, 10, 120, 60);
        List->SetItemHeight(15);
    }
};

TEST_F(OwnerDrawList, EachVisibleRowIsDrawnWithItsStatesColoursPreset)
{
    List->SetStyle(lbOwnerDrawFixed);
    List->GetItems()->SetCommaText("a,b,c,d,e,f");
    List->SetItemIndex(1);
    List->OnDrawItem = TDrawItemEvent::Bind<&OwnerDrawList::Draw>(this);
    EXPECT_TRUE(GetWindowLong(List->GetHandle(), GWL_STYLE) & LBS_OWNERDRAWFIXED);
    Rows.clear();
    List->Invalidate();
    UiDriver::Pump();
    // 60 / 15 = 4 rows, with tops at 0, 15, 30 and 45.
    ASSERT_EQ(Rows.size(), 4u) << "rows 0-3 are (partly) in the 60-pixel client area";
    for (const Drawn& row : Rows) {
        EXPECT_EQ(row.Selected, row.Index == 1) << row.Index;
        // Only the selected row (index 1) gets the highlight pair; the others get the list's own
        // colour and font colour.
        EXPECT_EQ(row.Brush, row.Index == 1 ? clHighlight : List->GetColor()) << row.Index;
        EXPECT_EQ(row.FontColor, row.Index == 1 ? clHighlightText : List->GetFont()->GetColor()) << row.Index;
        EXPECT_EQ(row.Rect.Top, row.Index * 15);
    }
}

TEST_F(OwnerDrawList, WithoutAHandlerTheSelectedRowShowsTheHighlight)
{
    List->SetStyle(lbOwnerDrawFixed);
    List->GetItems()->SetCommaText("a,b,c");
    List->SetItemIndex(2);
    UiDriver::Pump();
    const HDC dc = GetDC(List->GetHandle());
    // The middle of row 2 (2 * 15 + 7 = 37) is sampled against the middle of row 0 (y = 7).
    const COLORREF selected = GetPixel(dc, 100, 2 * 15 + 7);
    const COLORREF plain = GetPixel(dc, 100, 7);
    ReleaseDC(List->GetHandle(), dc);
    EXPECT_EQ(selected, RGB(10, 36, 106));
    EXPECT_EQ(plain, RGB(255, 255, 255));
}

TEST_F(OwnerDrawList, ItemChangesTravelAsTheListsOwnMessages)
{
    List->GetItems()->Add("one");
    List->GetItems()->Insert(0, "zero");
    auto* marker = new TObject;
    List->GetItems()->AddObject("two", marker);
    // After "one", "zero" at 0 and "two", the order is zero, one, two; deleting index 1 removes
    // "one".
    List->GetItems()->Delete(1);
    EXPECT_EQ(List->Seen, (std::vector<std::string>{"add one", "insert 0 zero", "add two", "delete 1"}));
    EXPECT_EQ(List->GetItems()->GetCommaText(), "zero,two");
    EXPECT_EQ(List->GetItems()->GetObject(1), marker) << "the object travels with its item";
    List->GetItems()->Clear();
    delete marker;
    List->SetSorted(true);
    List->Seen.clear();
    EXPECT_EQ(List->GetItems()->Add("m"), 0);
    // In a sorted list, Add returns the item's sorted position: "c" lands before "m" at 0, and "x"
    // lands last at 2.
    EXPECT_EQ(List->GetItems()->Add("c"), 0) << "a sorted list answers where the item went";
    EXPECT_EQ(List->GetItems()->Add("x"), 2);
}

struct RedrawCount {
    std::vector<WPARAM> Values;
    static bool Filter(void* Context, HWND, UINT Msg, WPARAM W, LPARAM, LRESULT&) noexcept
    {
        if (Msg == WM_SETREDRAW)
            static_cast<RedrawCount*>(Context)->Values.push_back(W);
        // Returning false lets the message carry on to the list.
        return false;
    }
};

TEST_F(OwnerDrawList, AnUpdateBracketTurnsRedrawingOffOnceAndPaintsOnceAtTheEnd)
{
    RedrawCount count;
    const TWindowFilter filter(List->GetHandle(), &RedrawCount::Filter, &count);
    UiDriver::Pump();
    List->Paints = 0;
    List->GetItems()->BeginUpdate();
    // Nested brackets: only the outer one switches redrawing.
    List->GetItems()->BeginUpdate();
    for (int i = 0; i < 1000; ++i)
        List->GetItems()->Add("item " + std::to_string(i));
    List->GetItems()->EndUpdate();
    // The inner EndUpdate leaves redrawing off, so only the first 0 is logged.
    EXPECT_EQ(count.Values, std::vector<WPARAM>{0}) << "nested brackets switch once";
    UiDriver::Pump();
    EXPECT_EQ(List->Paints, 0) << "nothing is painted while redrawing is off";
    List->GetItems()->EndUpdate();
    // The outer EndUpdate switches redrawing back on.
    EXPECT_EQ(count.Values, (std::vector<WPARAM>{0, 1}));
    UiDriver::Pump();
    EXPECT_EQ(List->Paints, 1);
}

// A whole list assigned goes in as one batch with redrawing off: the
// bracket's switch pair, no message per item, the selection cleared.
TEST_F(OwnerDrawList, AnAssignedListGoesInAsOneBatchWithRedrawingOff)
{
    List->GetItems()->Add("old");
    List->SetItemIndex(0);
    TStringList items;
    TObject marker;
    for (int i = 0; i < 1000; ++i)
        items.Add("item " + std::to_string(i));
    items.PutObject(999, &marker);
    RedrawCount count;
    const TWindowFilter filter(List->GetHandle(), &RedrawCount::Filter, &count);
    UiDriver::Pump();
    List->Paints = 0;
    List->Seen.clear();
    List->GetItems()->Assign(&items);
    EXPECT_EQ(count.Values, (std::vector<WPARAM>{0, 1}));
    // No item messages were dispatched; front() is evaluated only if the check fails.
    EXPECT_TRUE(List->Seen.empty()) << List->Seen.front();
    EXPECT_TRUE(List->GetItems()->Equals(&items));
    EXPECT_EQ(List->GetItems()->GetObject(999), &marker);
    // The old selection ("old", index 0) is gone with the replaced items.
    EXPECT_EQ(List->GetItemIndex(), -1);
    // The prefix search ignores case and starts after index 100, so items 99 and earlier are
    // skipped and "item 990" is the first match.
    EXPECT_EQ(List->FindString("ITEM 99", 100), 990) << "searched from the item after Start";
    UiDriver::Pump();
    EXPECT_EQ(List->Paints, 1);
}

} // namespace
