/*
 * Tests a memo control's scrolling: clamping of line and column scrolls, paging, scroll-bar
 * messages and mouse clicks on the bars, wheel notches, centring and bringing a position into
 * view, partial repaints, and the hint shown while the thumb is dragged. The Scroll fixture adds a
 * memo holding 200 numbered lines, records each OnMemoScroll notification in Scrolls, and shows
 * the form in SetUp. Most tests set a top line or option, call a scroll method or send a bar
 * message, then compare the top line, left column, bar info or recorded notifications.
 * HintRecorder stands in for the OnVerticalScroll handler to log its calls and steer the hint it
 * returns.
 */
#include "tests/editor/memo_view_fixture.h"
#include "tests/support/scroll_bar_points.h"

#include "platform/classes/edit.h"
#include "platform/system/mouse.h"
#include "editor/popup_hint.h"
#include "platform/system/dc.h"
#include "platform/system/scroll_bars.h"

#include <vector>

namespace {

struct Scroll : MemoViewFixture {
    TDCMemo* Memo = AddMemo(0);
    // One (style, delta) pair per notification, in order; tests clear it before the step they
    // check.
    std::vector<std::pair<TScrollStyle, Integer>> Scrolls;

    void Scrolled(TObject*, TScrollStyle Style, Integer Delta) { Scrolls.emplace_back(Style, Delta); }

    void SetUp() override
    {
        // Without a border the bounds set later in ShowPage are not reduced by a frame.
        Memo->SetBorderStyle(bsNone);
        Memo->GetLines()->SetText(Numbered(200));
        Memo->OnMemoScroll = TMemoScrollEvent::Bind<&Scroll::Scrolled>(this);
        Show();
    }
    // A client that shows Rows + 1 whole rows, so the page is Rows.
    void ShowPage(Integer Rows)
    {
        Memo->SetBounds(0, 0, 300, (Rows + 1) * Memo->GetLineHeight());
        // Pump so the resize is handled before the page size is read; the ASSERT returns only from
        // this helper, so callers go on even if it fails.
        UiDriver::Pump();
        ASSERT_EQ(Memo->GetPageSize(), Rows);
    }
    SCROLLINFO Bar(int Which)
    {
        // fMask SIF_ALL asks for the range, page, position and track position together.
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        GetScrollInfo(Memo->GetHandle(), Which, info);
        return info;
    }
};

TEST_F(Scroll, LinesClampAtTheTopAndAtTheLastRow)
{
    struct Row {
        Integer Top;
        Integer Delta;
        TStringsOptions Extra;
        bool EofMark;
        Integer Expected;
    };
    // Traces: 2 - 5 clamps to 0; 190 + 50 stops at 199, the last of 200 rows; with the end-of-file
    // mark drawn one more row is allowed, giving 200; soBeyondFileEnd lets the top reach 240;
    // MaxInt deltas clamp without overflowing.
    const Row rows[] = {
        {2, -5, {}, false, 0},     {0, -1, {}, false, 0},      {10, 3, {}, false, 13},
        {190, 50, {}, false, 199}, {199, 1, {}, false, 199},   {190, 50, {}, true, 200},
        {190, 50, {soBeyondFileEnd}, false, 240}, {0, MaxInt, {}, false, 199},
        {5, -MaxInt, {}, false, 0},
    };
    for (const Row& r : rows) {
        TCustomMemoSource* source = Memo->GetTextSource();
        // Removing soBeyondFileEnd before adding the row's Extra makes each row start from the
        // same options, whatever the previous row set.
        source->SetOptions(source->GetOptions() - TStringsOptions{soBeyondFileEnd} + r.Extra);
        Memo->SetOptions(r.EofMark ? Memo->GetOptions() + TMemoOptions{moDrawSpecialSymbols}
                                   : Memo->GetOptions() - TMemoOptions{moDrawSpecialSymbols});
        Memo->SetTopLine(r.Top);
        // The start must be reachable, or the expected value would be measured from the wrong top.
        ASSERT_EQ(Memo->GetTopLine(), r.Top);
        Scrolls.clear();
        Memo->ScrollLines(r.Delta);
        EXPECT_EQ(Memo->GetTopLine(), r.Expected) << r.Top << " " << r.Delta;
        // A notification comes only when the top moves, and it carries the real movement: for 2
        // and -5 the delta is -2, not -5.
        if (r.Expected != r.Top) {
            ASSERT_EQ(Scrolls.size(), 1u);
            EXPECT_EQ(Scrolls[0], std::make_pair(ssVertical, r.Expected - r.Top));
        } else {
            EXPECT_TRUE(Scrolls.empty());
        }
    }
}

TEST_F(Scroll, ColumnsStopAtZeroOnly)
{
    // From 0 this moves nothing and so reports nothing, which is why expected holds only two
    // entries.
    Memo->ScrollColumns(-3);
    EXPECT_EQ(Memo->GetLeftColumn(), 0);
    // No right-hand limit applies: 700 is accepted though the lines are far shorter.
    Memo->ScrollColumns(700);
    EXPECT_EQ(Memo->GetLeftColumn(), 700);
    Memo->ScrollColumns(-702);
    EXPECT_EQ(Memo->GetLeftColumn(), 0);
    const std::vector<std::pair<TScrollStyle, Integer>> expected{{ssHorizontal, 700}, {ssHorizontal, -700}};
    EXPECT_EQ(Scrolls, expected);
}

TEST_F(Scroll, PagesByTheClientsRowsAndColumns)
{
    ShowPage(9);
    // rows and columns count the whole rows and text columns the client holds; paging is checked
    // against these counts, not against GetPageSize.
    const Integer rows = Memo->GetClientHeight() / Memo->GetLineHeight();
    const Integer columns = (Memo->GetClientWidth() - Memo->GetTextLeft()) / Memo->GetCharWidth();
    Memo->ScrollPageDown();
    EXPECT_EQ(Memo->GetTopLine(), rows);
    Memo->ScrollPageDown();
    // Down then up returns to the first page's top.
    Memo->ScrollPageUp();
    EXPECT_EQ(Memo->GetTopLine(), rows);
    Memo->ScrollPageRight();
    EXPECT_EQ(Memo->GetLeftColumn(), columns);
    Memo->ScrollPageLeft();
    EXPECT_EQ(Memo->GetLeftColumn(), 0);
}

TEST_F(Scroll, ThumbAndLineMessagesOfTheVerticalBar)
{
    Memo->SetScrollBars(ssVertical);
    UiDriver::Pump();
    struct Row {
        bool Tracking;
        int Code;
        int TrackPos;
        Integer Expected;
    };
    // Without moThumbTracking a track message leaves the top at 10; with it the top follows to 40.
    // SB_THUMBPOSITION moves in both cases, line messages step by one, and SB_ENDSCROLL leaves the
    // top alone.
    const Row rows[] = {
        {false, SB_THUMBTRACK, 40, 10},    {true, SB_THUMBTRACK, 40, 40},   {false, SB_THUMBPOSITION, 40, 40},
        {false, SB_LINEDOWN, 0, 11},       {false, SB_LINEUP, 0, 9},        {false, SB_ENDSCROLL, 40, 10},
    };
    for (const Row& r : rows) {
        Memo->SetOptions(r.Tracking ? Memo->GetOptions() + TMemoOptions{moThumbTracking} : Memo->GetOptions() - TMemoOptions{moThumbTracking});
        Memo->SetTopLine(10);
        SendScrollMessage(Memo->GetHandle(), SB_VERT, r.Code, r.TrackPos);
        EXPECT_EQ(Memo->GetTopLine(), r.Expected) << r.Code << " " << r.TrackPos;
        // After every message the bar's position matches the top line.
        EXPECT_EQ(GetScrollPos(Memo->GetHandle(), SB_VERT), Memo->GetTopLine());
    }
    EXPECT_TRUE(Memo->Focused()) << "using the bar focuses the control";
    // The thumb's position is read in 32 bits; the message has 16.
    Memo->GetLines()->SetText(Numbered(100000));
    // The bar's range must cover 100000 lines before 70000, above the 16-bit limit of 65535, can
    // be set.
    Memo->UpdateScrollRanges();
    SendScrollMessage(Memo->GetHandle(), SB_VERT, SB_THUMBPOSITION, 70000);
    EXPECT_EQ(Memo->GetTopLine(), 70000);
    // Top and bottom move the cursor, and the view follows it.
    SendScrollMessage(Memo->GetHandle(), SB_VERT, SB_BOTTOM);
    // 99999 is the last line of 100000.
    EXPECT_EQ(Memo->GetTextSource()->GetCursor().Line, 99999);
    EXPECT_TRUE(Memo->IsPositionVisible(Memo->GetTextSource()->GetCursor()));
    SendScrollMessage(Memo->GetHandle(), SB_VERT, SB_TOP);
    EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(0, 0));
    EXPECT_EQ(Memo->GetTopLine(), 0);
}

// The bars as a user works them with the mouse: the down arrow scrolls a
// line, the track a page, the right arrow a column, and the thumb dragged
// to the bottom shows the last page.
TEST_F(Scroll, TheMouseOnTheBarsMovesTheView)
{
    ShowPage(10);
    Memo->SetScrollBars(ssBoth);
    // A 300-character line gives the horizontal bar something to scroll.
    Memo->GetLines()->Add(std::string(300, 'x'));
    UiDriver::Pump();
    ASSERT_TRUE(IsScrollBarVisible(Memo->GetHandle(), SB_VERT));
    ASSERT_TRUE(IsScrollBarVisible(Memo->GetHandle(), SB_HORZ));
    const int w = Memo->GetClientWidth(), h = Memo->GetClientHeight();
    // x = w + 8 lies in the vertical bar right of the client; h - 4 is near its bottom end.
    UiDriver::Click(Memo, TPoint{w + 8, h - 4});
    EXPECT_EQ(Memo->GetTopLine(), 1) << "the down arrow";
    UiDriver::Click(Memo, TPoint{w + 8, h - 20});
    EXPECT_EQ(Memo->GetTopLine(), 1 + h / Memo->GetLineHeight()) << "the track below the thumb: the rows it shows";
    // y = h + 8 lies in the horizontal bar below the client; w - 4 is near its right end.
    UiDriver::Click(Memo, TPoint{w - 4, h + 8});
    EXPECT_EQ(Memo->GetLeftColumn(), 1) << "the right arrow";
    // The bar is read before the drag; the expected top nMax - nPage + 1 is the last page start,
    // so nMax 199 with nPage 10 would give 190.
    const SCROLLINFO bar = Bar(SB_VERT);
    // The drop point lies 100 pixels below the client, past the bar's bottom.
    UiDriver::Drag(Memo, ScrollBarPoints::VerticalThumb(Memo->GetHandle()), TPoint{w + 8, h + 100});
    EXPECT_EQ(Memo->GetTopLine(), bar.nMax - bar.nPage + 1);
    EXPECT_EQ(GetScrollPos(Memo->GetHandle(), SB_VERT), Memo->GetTopLine());
}

// A form not shown yet, or disabled, cannot give its controls the focus: a
// bar message scrolls without it.
TEST(ScrollOnAnInactiveForm, BarMessagesScrollWithoutTheFocus)
{
    // Once with the form never shown, once shown and then disabled after the edit has taken the
    // focus.
    for (const bool shown : {false, true}) {
        TForm form(nullptr);
        form.SetBounds(50, 50, 320, 340);
        auto* edit = NewObject<TEdit>(&form);
        edit->SetParent(&form);
        auto* memo = NewObject<TDCMemo>(&form);
        memo->SetParent(&form);
        memo->SetBounds(0, 30, 300, 150);
        memo->GetLines()->SetText(MemoViewFixture::Numbered(200));
        // The memo needs a window handle to receive the message even when the form is never shown.
        memo->HandleNeeded();
        if (shown) {
            form.Show();
            edit->SetFocus();
            UiDriver::Pump();
            form.SetEnabled(false);
        }
        SendScrollMessage(memo->GetHandle(), SB_VERT, SB_LINEDOWN);
        EXPECT_EQ(memo->GetTopLine(), 1) << shown;
        // In contrast with the shown, enabled case in the vertical bar test, where the bar gives
        // the memo the focus.
        EXPECT_FALSE(memo->Focused()) << shown;
    }
}

TEST_F(Scroll, HorizontalLeftAndRightAreAbsolute)
{
    Memo->SetScrollBars(ssHorizontal);
    UiDriver::Pump();
    const SCROLLINFO bar = Bar(SB_HORZ);
    ASSERT_EQ(bar.nMax, Memo->GetHorzMaxPos());
    // The largest left column whose page still fits inside the range.
    const Integer last = bar.nMax - (bar.nPage - 1);
    // The cursor's column plays no part in either.
    Memo->GetTextSource()->SetCursorPos(At(3, 0));
    Memo->SetLeftColumn(17);
    SendScrollMessage(Memo->GetHandle(), SB_HORZ, SB_LEFT);
    EXPECT_EQ(Memo->GetLeftColumn(), 0);
    SendScrollMessage(Memo->GetHandle(), SB_HORZ, SB_RIGHT);
    EXPECT_EQ(Memo->GetLeftColumn(), last);
    EXPECT_EQ(GetScrollPos(Memo->GetHandle(), SB_HORZ), last);
    SendScrollMessage(Memo->GetHandle(), SB_HORZ, SB_THUMBPOSITION, 12);
    // A thumb position is absolute; the line message then steps one column from it.
    EXPECT_EQ(Memo->GetLeftColumn(), 12);
    SendScrollMessage(Memo->GetHandle(), SB_HORZ, SB_LINELEFT);
    EXPECT_EQ(Memo->GetLeftColumn(), 11);
}

TEST_F(Scroll, BarRangesOfAShortText)
{
    Memo->GetLines()->SetText(Numbered(5));
    Memo->SetScrollBars(ssVertical);
    ShowPage(9);
    SCROLLINFO bar = Bar(SB_VERT);
    // With 5 lines and ShowPage(9) the range and page are both 10.
    EXPECT_EQ(bar.nMax, 10);
    EXPECT_EQ(bar.nPage, 10);
    Memo->SetHideScrollBars(true);
    EXPECT_FALSE(IsScrollBarVisible(Memo->GetHandle(), SB_VERT));
    // A text longer than the page shows the bar with its rows.
    Memo->GetLines()->SetText(Numbered(50));
    // Changing the text alone updates the bar, with no explicit update call.
    bar = Bar(SB_VERT);
    EXPECT_TRUE(IsScrollBarVisible(Memo->GetHandle(), SB_VERT));
    // 50 lines give a range ending at 49, the last line index.
    EXPECT_EQ(bar.nMax, 49);
    EXPECT_EQ(bar.nPage, 10);
}

TEST_F(Scroll, HorizontalBarFollowsTheLongestLineWhenHiding)
{
    Memo->SetScrollBars(ssHorizontal);
    Memo->SetHideScrollBars(true);
    UiDriver::Pump();
    EXPECT_FALSE(IsScrollBarVisible(Memo->GetHandle(), SB_HORZ)) << "every line fits";
    Memo->GetLines()->SetText(std::string(300, 'x') + "\nshort\n");
    // Unlike the vertical bar case, the bar is refreshed explicitly here after the text changes.
    Memo->UpdateScrollBars(true);
    EXPECT_TRUE(IsScrollBarVisible(Memo->GetHandle(), SB_HORZ));
    // The range ends at 300, the length of the longest line.
    EXPECT_EQ(Bar(SB_HORZ).nMax, 300);
}

TEST_F(Scroll, WheelNotchesScrollTheSystemsLinesAndKeepHalfNotches)
{
    // The memo must hold the focus for the injected wheel to reach it.
    Focus(Memo);
    Memo->SetTopLine(10);
    const TPoint inside = UiDriver::ScreenPoint(Memo);
    InjectMouseWheel(60, inside);
    UiDriver::Pump();
    EXPECT_EQ(Memo->GetTopLine(), 10) << "half a notch waits";
    InjectMouseWheel(60, inside);
    UiDriver::Pump();
    // Two halves make one 120 notch, three lines up: 10 becomes 7, which assumes the system
    // setting of three lines per notch.
    EXPECT_EQ(Memo->GetTopLine(), 7);
    InjectMouseWheel(-120, inside);
    UiDriver::Pump();
    // A notch the other way moves three lines down again.
    EXPECT_EQ(Memo->GetTopLine(), 10);
    EXPECT_EQ(Memo->GetTextSource()->GetCursor(), At(0, 0)) << "the cursor stays";
}

TEST_F(Scroll, WheelAccumulatorHoldsMoreThanSixteenBits)
{
    Memo->GetLines()->SetText(Numbered(2000));
    Memo->SetTopLine(1500);
    Memo->WheelScroll(100);
    Memo->WheelScroll(32767);
    // 32867 is 273 notches of 3 lines, with 107 left over.
    EXPECT_EQ(Memo->GetTopLine(), 1500 - 273 * 3);
    EXPECT_EQ(Memo->GetWheelAccumulator(), 107);
}

TEST_F(Scroll, CentringTheCursorLine)
{
    ShowPage(20);
    struct Row {
        Integer Line;
        Integer Top;
    };
    // With ShowPage(20) the cursor line ends up ten rows below the top: 100 gives 90, 11 gives 1,
    // and 10 or 3 clamp at 0.
    const Row rows[] = {{3, 0}, {100, 90}, {10, 0}, {11, 1}, {199, 189}};
    for (const Row& r : rows) {
        Memo->GetTextSource()->SetCursorPos(At(0, r.Line));
        Memo->CenterCursorLine();
        EXPECT_EQ(Memo->GetTopLine(), r.Top) << r.Line;
    }
}

TEST_F(Scroll, APositionComesIntoViewWithRoomForTheCaret)
{
    ShowPage(9);
    const Integer w = Memo->GetCharWidth();
    // The text area is exactly 40 columns wide, so columns 0 to 39 fit with left column 0.
    Memo->SetBounds(0, 0, Memo->GetTextLeft() + 40 * w, Memo->GetHeight());
    // The 100-character first line can be scrolled sideways; the numbered lines give rows to
    // scroll down to.
    Memo->GetLines()->SetText(std::string(100, 'x') + "\n" + Numbered(40));
    struct Row {
        Integer Col;
        Integer Line;
        Integer Left;
        Integer Top;
    };
    // Column 40 starts exactly at the client's right edge: its caret would
    // not show there.
    const Row rows[] = {{39, 0, 0, 0}, {40, 0, 1, 0}, {60, 0, 21, 0}, {5, 0, 5, 0}, {0, 30, 0, 21}, {0, 3, 0, 3}};
    for (const Row& r : rows) {
        Memo->ScrollPointIntoView(At(r.Col, r.Line));
        EXPECT_EQ(Memo->GetLeftColumn(), r.Left) << r.Col << " " << r.Line;
        EXPECT_EQ(Memo->GetTopLine(), r.Top) << r.Col << " " << r.Line;
        EXPECT_TRUE(Memo->IsPositionVisible(At(r.Col, r.Line)));
    }
}

// Records the band each paint was asked for.
class TBandMemo : public TDCMemo {
public:
    using TDCMemo::TDCMemo;
    // Clip box of each paint, in order.
    std::vector<TRect> Painted;

protected:
    void Paint() override
    {
        TRect box;
        // The clip box is the part of the client this paint is asked to draw.
        GetClipBox(GetCanvas()->GetHandle(), box);
        Painted.push_back(box);
        TDCMemo::Paint();
    }
};

TEST_F(Scroll, OneRowOrColumnRepaintsOnlyTheUncoveredStrip)
{
    auto* memo = NewObject<TBandMemo>(Form.get());
    memo->SetParent(Form.get());
    memo->SetBorderStyle(bsNone);
    memo->SetBounds(0, 0, 300, 200);
    memo->GetLines()->SetText(Numbered(100));
    // Hiding the fixture's memo leaves only the recording memo to paint.
    Memo->SetVisible(false);
    UiDriver::Pump();
    const Integer h = memo->GetLineHeight();
    const Integer w = memo->GetCharWidth();
    const Integer width = memo->GetClientWidth();
    const Integer height = memo->GetClientHeight();
    memo->SetTopLine(10);
    memo->SetLeftColumn(4);
    // Starting at top 10 and column 4 leaves room to scroll each way; the pump flushes the paint
    // for this move before recording.
    UiDriver::Pump();
    struct Row {
        Integer Rows;
        Integer Columns;
        TRect Band;
    };
    // One row or column exposes a strip one line high or one character wide on the side scrolled
    // into view; three rows repaint the whole client.
    const Row rows[] = {
        {1, 0, {0, height - h, width, height}},
        {-1, 0, {0, 0, width, h}},
        {0, -1, {0, 0, w, height}},
        {0, 1, {width - w, 0, width, height}},
        {3, 0, {0, 0, width, height}},
    };
    for (const Row& r : rows) {
        memo->Painted.clear();
        memo->ScrollLines(r.Rows);
        memo->ScrollColumns(r.Columns);
        UiDriver::Pump();
        // Each step must give exactly one paint.
        ASSERT_EQ(memo->Painted.size(), 1u) << r.Rows << " " << r.Columns;
        EXPECT_EQ(memo->Painted[0], r.Band) << r.Rows << " " << r.Columns;
    }
}

TEST_F(Scroll, EmptyDocumentsAndTinyClients)
{
    // A zero-size and a one-pixel client, plus a normal one, each with and without text.
    const TSize clients[] = {{0, 0}, {1, 1}, {300, 150}};
    for (const TSize client : clients) {
        for (const bool empty : {true, false}) {
            Memo->SetScrollBars(ssBoth);
            Memo->SetBounds(0, 0, client.cx, client.cy);
            Memo->GetLines()->SetText(empty ? "" : Numbered(30));
            Focus(Memo);
            Memo->ScrollLines(5);
            Memo->ScrollPageDown();
            Memo->ScrollPageRight();
            Memo->CenterCursorLine();
            Memo->ScrollCursorIntoView();
            Memo->WheelScroll(-360);
            Memo->UpdateScrollBars(true);
            SendScrollMessage(Memo->GetHandle(), SB_VERT, SB_BOTTOM);
            if (empty) {
                EXPECT_EQ(Memo->GetTopLine(), 0) << client.cx;
            }
            // Whatever the client size, the left column never goes negative.
            EXPECT_GE(Memo->GetLeftColumn(), 0);
        }
    }
}

} // namespace

namespace {

// Logs each call's top line, end flag and incoming hint text, then answers with Show and, when
// Replace is not empty, Replace as the hint.
struct HintRecorder {
    std::vector<std::pair<Integer, bool>> Calls;
    std::vector<std::string> Texts;
    bool Show = true;
    std::string Replace;
    void Scrolled(TObject*, Integer TopLine, bool EndScroll, bool& ShowHint, std::string& Hint)
    {
        Calls.emplace_back(TopLine, EndScroll);
        Texts.push_back(Hint);
        ShowHint = Show;
        if (!Replace.empty())
            Hint = Replace;
    }
};

TEST_F(Scroll, ThumbDragShowsTheLineHintUntilTheEnd)
{
    HintRecorder recorder;
    Memo->OnVerticalScroll = TVerticalScrollEvent::Bind<&HintRecorder::Scrolled>(&recorder);
    Memo->SetScrollBars(ssVertical);
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moShowScrollHint});
    UiDriver::Pump();
    TPopupHint* hint = Memo->GetHint();
    SendScrollMessage(Memo->GetHandle(), SB_VERT, SB_THUMBTRACK, 0);
    EXPECT_TRUE(hint->GetVisible());
    EXPECT_EQ(hint->GetCaption(), "~Line~ 1");
    // The hint's right edge is the client area's.
    const TRect shown = hint->GetHintRect();
    EXPECT_EQ(shown.Right, Memo->ClientToScreen(TPoint{Memo->GetClientWidth(), 0}).X);
    SendScrollMessage(Memo->GetHandle(), SB_VERT, SB_THUMBTRACK, 41);
    EXPECT_EQ(hint->GetCaption(), "~Line~ 42");
    SendScrollMessage(Memo->GetHandle(), SB_VERT, SB_ENDSCROLL);
    EXPECT_FALSE(hint->GetVisible());
    // Two track calls and the end call, which carries the last top, 41, and the end flag.
    const std::vector<std::pair<Integer, bool>> calls{{0, false}, {41, false}, {41, true}};
    EXPECT_EQ(recorder.Calls, calls);
    // Replace is still empty here, so the recorded text is what the memo built.
    EXPECT_EQ(recorder.Texts[1], "~Line~ 42") << "the handler gets the raw text";

    // Without thumb tracking the thumb's own position is shown.
    Memo->SetOptions(Memo->GetOptions() - TMemoOptions{moThumbTracking});
    recorder.Replace = "row ~seven~";
    SendScrollMessage(Memo->GetHandle(), SB_VERT, SB_THUMBTRACK, 7);
    // The earlier track to 41 moved the top, so tracking was on; now the top stays and the handler
    // gets the thumb's position 7.
    EXPECT_EQ(Memo->GetTopLine(), 41);
    EXPECT_EQ(recorder.Calls.back(), std::make_pair(Integer(7), false));
    EXPECT_EQ(hint->GetCaption(), "row ~seven~");
    SendScrollMessage(Memo->GetHandle(), SB_VERT, SB_ENDSCROLL);
    // A handler may keep the hint away.
    recorder.Show = false;
    SendScrollMessage(Memo->GetHandle(), SB_VERT, SB_THUMBTRACK, 9);
    EXPECT_FALSE(hint->GetVisible());
    // Without the option nothing is asked.
    Memo->SetOptions(Memo->GetOptions() - TMemoOptions{moShowScrollHint});
    // Call count before the message, to show that none is added.
    const std::size_t asked = recorder.Calls.size();
    SendScrollMessage(Memo->GetHandle(), SB_VERT, SB_THUMBTRACK, 9);
    EXPECT_EQ(recorder.Calls.size(), asked);
}

} // namespace
