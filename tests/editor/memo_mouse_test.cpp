// Mouse selection, block drag and drop, double and triple clicks, cursors,
// gutter and fold-button clicks, through the message loop and timer 1.
#include "tests/editor/memo_mouse_fixture.h"

#include "editor/editor_startup.h"
#include "tests/support/lambda_event.h"
#include "platform/system/cursor.h"
#include "platform/system/metrics.h"
#include "platform/system/mouse.h"

#include <vector>

namespace {

// One font and wrap setting for the click test; Name is used as the test-name suffix by the lambda
// passed to INSTANTIATE_TEST_SUITE_P.
struct ClickRow {
    const char* Name;
    bool MonoFont;
    bool Wrap;
};

// Each ClickRow reruns the same clicks on a fresh MouseFixture with its own font and wrap
// settings.
struct ClickPlacesTheCaret : MouseFixture, testing::WithParamInterface<ClickRow> {};

TEST_P(ClickPlacesTheCaret, AtTheCharacterUnderThePoint)
{
    Memo->SetUseMonoFont(GetParam().MonoFont);
    Memo->SetWordWrap(GetParam().Wrap);
    // The targets jump around (2 to 0 to 4 to 1), so every click moves the caret away from where
    // the last one left it. At(5, 4) is column 5 of "four four" and At(3, 2) is column 3 of "two
    // words here".
    for (TTextPos target : {At(3, 2), At(0, 0), At(5, 4), At(1, 1)}) {
        // PointAt adds one pixel to the top-left of the character cell, so the hit test lands on
        // the target column and does not round to a neighbouring one.
        Click(PointAt(target.Column.Value, target.Line));
        EXPECT_EQ(Source->GetCursor(), target);
        EXPECT_EQ(Selection(), "") << "a plain click deselects";
        // Mode 0 means the press and release left no mouse state behind; the timer must have
        // stopped as well.
        EXPECT_EQ(Memo->GetMouseMode(), 0);
        EXPECT_FALSE(TimerRuns());
    }
}

// The name lambda gives each instance a readable suffix, for example
// Mouse/ClickPlacesTheCaret.AtTheCharacterUnderThePoint/MonoWrapped.
INSTANTIATE_TEST_SUITE_P(Mouse, ClickPlacesTheCaret,
                         testing::Values(ClickRow{"Mono", true, false}, ClickRow{"Proportional", false, false},
                                         ClickRow{"MonoWrapped", true, true},
                                         ClickRow{"ProportionalWrapped", false, true}),
                         [](const testing::TestParamInfo<ClickRow>& Info) { return std::string(Info.param.Name); });

TEST_F(MouseFixture, ADragSelectsAfterOneTickAndAltMakesAColumnBlock)
{
    struct Row {
        bool Alt;
        const char* Expect;
    };
    for (const Row& row : {Row{false, "S 5,2-1,4"}, Row{true, "B 1,2-5,4"}}) {
        SCOPED_TRACE(row.Expect);
        UiDriver::AdvanceTime(1000); // no double click with the last press
        // Clears the previous row's selection so that the empty check after the move starts from
        // nothing.
        Source->SetSelectionType(stNone);
        if (row.Alt)
            UiDriver::KeyDown(VK_MENU);
        Down(PointAt(5, 2));
        // The press alone enters mode 1 and starts timer 1, before the mouse has moved.
        EXPECT_EQ(Memo->GetMouseMode(), 1);
        EXPECT_TRUE(TimerRuns());
        // The move only records the point; the selection is taken from it on the next timer tick.
        MoveTo(PointAt(1, 4));
        EXPECT_EQ(Selection(), "") << "mouse moves alone do not select";
        Tick();
        EXPECT_EQ(Selection(), row.Expect);
        // The Alt key is released only after the button, so the block type holds until the
        // release.
        Up(PointAt(1, 4));
        if (row.Alt)
            UiDriver::KeyUp(VK_MENU);
        EXPECT_EQ(Selection(), row.Expect) << "the release keeps it";
        EXPECT_EQ(Memo->GetMouseMode(), 0);
        EXPECT_FALSE(TimerRuns());
    }
}

TEST_F(MouseFixture, ShiftClickExtendsFromThePreviousCursor)
{
    // The caret at 2,1 is the anchor that the shifted click extends from.
    Source->SetCursorPos(At(2, 1));
    UiDriver::KeyDown(VK_SHIFT);
    Click(PointAt(6, 3));
    UiDriver::KeyUp(VK_SHIFT);
    EXPECT_EQ(Selection(), "S 2,1-6,3");

    // Drops the first selection so the second case starts from the caret alone.
    Source->SetSelectionType(stNone);
    Source->SetCursorPos(At(6, 1));
    UiDriver::KeyDown(VK_MENU);
    UiDriver::KeyDown(VK_SHIFT);
    // The anchor's column 6 is to the right of the click's column 2; the expectation below shows
    // the block reported from 2 to 6.
    Click(PointAt(2, 3));
    UiDriver::KeyUp(VK_SHIFT);
    UiDriver::KeyUp(VK_MENU);
    EXPECT_EQ(Selection(), "B 2,1-6,3") << "a column block comes out normalised";
}

TEST_F(MouseFixture, ABlockDragMovesOrCopiesAsOneUndoStep)
{
    struct Row {
        bool Ctrl;
        const char* Expect;
    };
    for (const Row& row : {Row{false, "ze\r\none line\r\ntwo words here\r\nero linthree\r\nfour four"},
                           Row{true, "zero line\r\none line\r\ntwo words here\r\nero linthree\r\nfour four"}}) {
        SCOPED_TRACE(row.Ctrl ? "copy" : "move");
        UiDriver::AdvanceTime(1000); // no double click with the last press
        // Each row restarts from the same five lines and an empty undo buffer, so the single Undo
        // below has to reach the original text.
        Memo->GetLines()->SetText("zero line\none line\ntwo words here\nthree\nfour four\n");
        Source->EmptyUndoBuffer();
        Source->SetSelection(stStream, At(1, 0), At(8, 0));
        // Column 3 lies inside the 1..8 selection, so the press enters mode 2 (block drag) and not
        // mode 1.
        Down(PointAt(3, 0));
        EXPECT_EQ(Memo->GetMouseMode(), 2);
        MoveTo(PointAt(0, 3));
        Tick();
        // Ctrl goes down only after the tick, just before the release, which is enough to turn the
        // drop into a copy.
        if (row.Ctrl)
            UiDriver::KeyDown(VK_CONTROL);
        Up(PointAt(0, 3));
        if (row.Ctrl)
            UiDriver::KeyUp(VK_CONTROL);
        EXPECT_EQ(Text(), row.Expect);
        // One Undo restores the text for both the move (delete plus insert) and the copy.
        Source->Undo();
        EXPECT_EQ(Text(), "zero line\r\none line\r\ntwo words here\r\nthree\r\nfour four") << "one step";
    }
}

TEST_F(MouseFixture, ReleasingInsideTheBlockOnlyDeselects)
{
    Source->SetSelection(stStream, At(1, 0), At(8, 0));
    DragText(PointAt(3, 0), PointAt(5, 0));
    EXPECT_EQ(Text(), "zero line\r\none line\r\ntwo words here\r\nthree\r\nfour four");
    EXPECT_EQ(Selection(), "");
}

TEST_F(MouseFixture, WithDragDisabledAPressInsideStartsANewSelection)
{
    // With moDisableDrag, a press inside the selection drops it and starts a new one (mode 1)
    // instead of a block drag.
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moDisableDrag});
    Source->SetSelection(stStream, At(1, 0), At(8, 0));
    Down(PointAt(3, 0));
    EXPECT_EQ(Memo->GetMouseMode(), 1);
    EXPECT_EQ(Selection(), "") << "the old selection went";
    MoveTo(PointAt(0, 1));
    Tick();
    Up(PointAt(0, 1));
    // The anchor is the press point 3,0 and the selection ends at the release point 0,1.
    EXPECT_EQ(Selection(), "S 3,0-0,1");
    EXPECT_EQ(Text(), "zero line\r\none line\r\ntwo words here\r\nthree\r\nfour four");
}

TEST_F(MouseFixture, ADoubleClickSelectsTheWordOrTheLine)
{
    struct Row {
        TWordSelectionType Kind;
        bool Line;
        const char* Expect;
    };
    // Two blanks separate "foo" and "bar", and one blank separates "bar" and "baz"; the click at
    // column 6 lies inside "bar" (columns 5 to 7).
    Memo->GetLines()->SetText("foo  bar baz\n");
    for (const Row& row : {Row{wsWordOnly, false, "S 5,0-8,0"}, Row{wsWordWithSpace, false, "S 5,0-9,0"},
                           Row{wsUntilNextWord, false, "S 5,0-9,0"}, Row{wsWordOnly, true, "S 0,0-0,1"}}) {
        SCOPED_TRACE(row.Expect);
        Memo->SetWordSelectionType(row.Kind);
        TMemoOptions options = Memo->GetOptions();
        if (row.Line)
            options.Include(moDblClickLine);
        else
            options.Exclude(moDblClickLine);
        Memo->SetOptions(options);
        // Waiting 1000 units of time keeps the double click from joining the previous row's clicks
        // into a triple click.
        UiDriver::AdvanceTime(1000);
        UiDriver::DoubleClick(Memo, PointAt(6, 0));
        EXPECT_EQ(Selection(), row.Expect);
        EXPECT_EQ(Memo->GetMouseMode(), 0) << "the release ends mode 3";
    }
}

TEST_F(MouseFixture, ATripleClickNeedsTheDoubleClickTimeAndDistance)
{
    struct Row {
        const char* Name;
        std::uint64_t Wait;
        int Shift;
        const char* Expect;
    };
    // One pixel more than the system's double-click width, so the third click lands too far from
    // the first.
    const int far = GetSystemMetrics(SM_CXDOUBLECLK) + 1;
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moTripleClick});
    for (const Row& row : {Row{"within", 10, 0, "S 0,2-0,3"},
                           Row{"late", GetDoubleClickTime() + 10, 0, ""},
                           Row{"far", 10, far, ""}}) {
        SCOPED_TRACE(row.Name);
        UiDriver::AdvanceTime(1000);
        UiDriver::DoubleClick(Memo, PointAt(5, 2));
        EXPECT_EQ(Selection(), "S 4,2-9,2");
        // Advances the clock between the double click and the third click; the "late" row waits 10
        // units past GetDoubleClickTime.
        UiDriver::AdvanceTime(row.Wait);
        const TPoint p = PointAt(5, 2);
        Click(TPoint{p.X + row.Shift, p.Y});
        EXPECT_EQ(Selection(), row.Expect);
    }
}

TEST_F(MouseFixture, ExtendedSelectionSnapsToWholeWords)
{
    Memo->GetLines()->SetText("alpha beta gamma\n");
    // Without the option the drag selects exactly 2..8. With moExtendedSel it snaps to the start
    // of "alpha" (0) and the end of "beta" (10).
    DragText(PointAt(2, 0), PointAt(8, 0));
    EXPECT_EQ(Selection(), "S 2,0-8,0") << "without the option";
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moExtendedSel});
    // Drops the first drag's selection; DragText advances the clock itself, so the second press is
    // not a double click.
    Source->SetSelectionType(stNone);
    DragText(PointAt(2, 0), PointAt(8, 0));
    EXPECT_EQ(Selection(), "S 0,0-10,0");
}

// However far beyond the edge the button is held, each tick moves the
// cursor one row and the view with it: the first tick as every later one.
TEST_F(MouseFixture, HoldingTheButtonBelowTheWindowScrollsOneStepPerTick)
{
    struct Row {
        const char* Name;
        bool Mono;
        bool Wrap;
        int Beyond; // pixels past the bottom edge, or above the top when negative
    };
    // The rows cover both directions, near and far, mono and proportional fonts, and word wrap, so
    // the one-line-per-tick rule is checked in each layout.
    const Row rows[] = {
        {"below", true, false, 5},
        {"far below", true, false, 400},
        {"above", true, false, -5},
        {"far above", true, false, -400},
        {"proportional below", false, false, 5},
        {"proportional above", false, false, -5},
        {"wrapped below", true, true, 5},
        {"wrapped above", true, true, -5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Memo->SetUseMonoFont(row.Mono);
        Memo->SetWordWrap(row.Wrap);
        Memo->GetLines()->SetText(Numbered(200));
        const bool up = row.Beyond < 0;
        Memo->SetTopLine(up ? 100 : 0);
        const Integer pressed = up ? 102 : 1;
        UiDriver::AdvanceTime(1000);
        Down(PointAt(2, pressed));
        // X stays at 20; Y is Beyond pixels above the top edge (negative) or Beyond pixels past
        // the client height.
        const TPoint out{20, up ? row.Beyond : Memo->GetClientHeight() + row.Beyond};
        MoveTo(out);
        Integer top = Memo->GetTopLine();
        for (int tick = 0; tick < 3; ++tick) {
            Tick();
            // Whether Beyond is 5 or 400, each tick changes the top line by exactly one.
            EXPECT_EQ(Memo->GetTopLine(), up ? top - 1 : top + 1) << "tick " << tick;
            top = Memo->GetTopLine();
            // Going down, the cursor sits on the row at top plus the page size; going up, it sits
            // on the new top row.
            const Integer edge = up ? top : top + Memo->GetPageSize();
            EXPECT_EQ(Source->GetCursor().Line, edge) << "tick " << tick << ": the cursor on the edge row";
        }
        Up(out);
        // The press line and the rows scrolled over form a selection that the release keeps.
        EXPECT_FALSE(Selection().empty()) << "the rows passed are selected";
    }
}

TEST_F(MouseFixture, RightClickMovesTheCaretUnlessDisabled)
{
    Source->SetCursorPos(At(0, 0));
    // Without the option, a right click moves the caret to the clicked character.
    UiDriver::RightClick(Memo, PointAt(3, 1));
    EXPECT_EQ(Source->GetCursor(), At(3, 1));
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moDisableRightClickMove});
    // After moDisableRightClickMove is set, the caret stays at 3,1.
    UiDriver::RightClick(Memo, PointAt(5, 3));
    EXPECT_EQ(Source->GetCursor(), At(3, 1));
}

TEST_F(MouseFixture, CursorsOverSelectionAndDuringABlockDrag)
{
    Source->SetSelection(stStream, At(1, 0), At(8, 0));
    MoveTo(PointAt(3, 0));
    EXPECT_EQ(GetCursorName(::GetCursor()), GetCursorName(LoadCursor(IDC_ARROW)));
    MoveTo(PointAt(3, 2));
    EXPECT_EQ(GetCursorName(::GetCursor()), GetCursorName(LoadCursor(IDC_IBEAM)));

    // SetDragCursor picks the cursor used during a block drag; the hourglass makes it easy to tell
    // apart from the default.
    Memo->SetDragCursor(crHourGlass);
    Down(PointAt(3, 0));
    // While the drag is still over its own block the cursor is crNoDrop. Outside the block it is
    // the drag cursor. The release restores crDefault.
    MoveTo(PointAt(4, 0));
    Tick();
    EXPECT_EQ(Screen->GetCursor(), crNoDrop);
    MoveTo(PointAt(2, 3));
    Tick();
    EXPECT_EQ(Screen->GetCursor(), crHourGlass);
    Up(PointAt(2, 3));
    EXPECT_EQ(Screen->GetCursor(), crDefault);
}

TEST_F(MouseFixture, EscapeDuringADragCancelsIt)
{
    Source->SetSelection(stStream, At(1, 0), At(8, 0));
    Down(PointAt(3, 0));
    MoveTo(PointAt(2, 3));
    Tick();
    // Escape ends the drag right away: mode 0, no timer, no selection and the default cursor.
    UiDriver::Press("Esc");
    EXPECT_EQ(Memo->GetMouseMode(), 0);
    EXPECT_FALSE(TimerRuns());
    EXPECT_EQ(Selection(), "");
    EXPECT_EQ(Screen->GetCursor(), crDefault);
    // A release after the cancel drops nothing.
    Up(PointAt(2, 3));
    EXPECT_EQ(Text(), "zero line\r\none line\r\ntwo words here\r\nthree\r\nfour four") << "nothing dropped";
}

TEST_F(MouseFixture, AGutterClickReportsTheLineAndTheButton)
{
    struct GutterClick {
        Integer Line;
        Integer Image;
        TShiftState Shift;
    };
    // Each OnClickGutter call is recorded, so the test can check the count and every field.
    std::vector<GutterClick> clicks;
    TLambdaHandler<void(TObject*, Integer, Integer, TShiftState)> onClick;
    Memo->OnClickGutter = onClick.Bind([&](TObject*, Integer Line, Integer Image, TShiftState Shift) {
        clicks.push_back({Line, Image, Shift});
    });
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moDrawGutter});
    // Line 3 shows image 0 from x 1; line 2 shows none.
    Source->SetLineState(3, 0, true);
    const Integer y = PointAt(0, 2).Y;
    // X 5 lies inside the gutter, which is turned on by moDrawGutter.
    Click(TPoint{5, y});
    UiDriver::KeyDown(VK_SHIFT);
    Click(TPoint{5, PointAt(0, 3).Y});
    UiDriver::KeyUp(VK_SHIFT);
    // A right click in the gutter is reported too, with ssRight as the only shift state.
    UiDriver::RightClick(Memo, TPoint{5, y});
    // Just past GetGutterWidth the click is in the text and raises no event, which leaves three
    // events in all.
    Click(TPoint{Memo->GetGutterWidth() + 5, y});
    ASSERT_EQ(clicks.size(), 3u) << "a click right of the gutter is not one";
    EXPECT_EQ(clicks[0].Line, 2);
    EXPECT_EQ(clicks[0].Image, -1);
    EXPECT_EQ(clicks[0].Shift, (TShiftState{ssLeft}));
    EXPECT_EQ(clicks[1].Line, 3);
    EXPECT_EQ(clicks[1].Image, 0) << "the image under the point";
    EXPECT_EQ(clicks[1].Shift, (TShiftState{ssShift, ssLeft}));
    EXPECT_EQ(clicks[2].Shift, (TShiftState{ssRight}));
}

TEST_F(MouseFixture, AFoldButtonAsksThenFolds)
{
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moHideInvisibleLines});
    Source->SetBlockState(1, lbExpanded);
    Source->MakeBlockChild(2);
    Source->MakeBlockChild(3);
    std::vector<std::string> events;
    bool allow = false;
    TLambdaHandler<void(TObject*, Integer, bool, bool&)> onChanging;
    TLambdaHandler<void(TObject*, Integer, bool)> onChanged;
    Memo->OnCollapseStateChanging = onChanging.Bind([&](TObject*, Integer Line, bool Collapsed, bool& Handled) {
        events.push_back("changing " + std::to_string(Line) + (Collapsed ? " collapsed" : " expanded"));
        // The fold state changes only when the changing handler sets Handled; while allow is false
        // the click changes nothing and no changed event follows.
        Handled = allow;
    });
    Memo->OnCollapseStateChanged = onChanged.Bind([&](TObject*, Integer Line, bool Collapsed) {
        events.push_back("changed " + std::to_string(Line) + (Collapsed ? " collapsed" : " expanded"));
    });
    const Integer h = Memo->GetLineHeight();
    const TPoint button{Memo->GetTextLeft() - h / 2, PointAt(0, 1).Y};
    ASSERT_TRUE(Memo->IsCollapseButtonAt(button.X, button.Y));
    EXPECT_FALSE(Memo->IsCollapseButtonAt(button.X, PointAt(0, 0).Y)) << "not a header";

    Click(button);
    EXPECT_EQ(Source->GetBlockState(1), lbExpanded) << "the handler refused";
    allow = true;
    Click(button);
    EXPECT_EQ(Source->GetBlockState(1), lbCollapsed);
    Click(button);
    EXPECT_EQ(Source->GetBlockState(1), lbExpanded);
    // The changing event carries the state before the click and the changed event the state after
    // it. The refused first click adds only a changing event.
    EXPECT_EQ(events, (std::vector<std::string>{"changing 1 expanded", "changing 1 expanded", "changed 1 collapsed",
                                                "changing 1 collapsed", "changed 1 expanded"}));
}

// Mouse state ends with the window.

TEST_F(MouseFixture, HidingTheControlDuringADragEndsIt)
{
    // A press with no selection, followed by a tick, puts the memo in a selection drag with the
    // mouse captured.
    Down(PointAt(1, 1));
    MoveTo(PointAt(4, 2));
    Tick();
    ASSERT_EQ(GetCapture(), Memo->GetHandle());
    // The test sets crDrag itself so it can check that Hide puts back crDefault.
    Screen->SetCursor(crDrag);
    Memo->Hide();
    EXPECT_EQ(Memo->GetMouseMode(), 0);
    EXPECT_FALSE(TimerRuns());
    EXPECT_EQ(GetCapture(), HWND(0));
    EXPECT_EQ(Screen->GetCursor(), crDefault);
    // After the hide, a tick and a release sent to the form must find no mouse state left to act
    // on.
    Tick();
    UiDriver::MouseButton(Form.get(), PointAt(4, 2), false);
}

// Losing the focus in the middle of a selection or a block drag ends it and
// drops the selection; the next tick changes nothing.
TEST_F(MouseFixture, LosingTheFocusDuringADragEndsItAndDropsTheSelection)
{
    // A second memo to take the focus away.
    TDCMemo* other = AddMemo(160);
    for (const bool block : {false, true}) {
        SCOPED_TRACE(block ? "block drag" : "selection");
        Focus(Memo);
        UiDriver::AdvanceTime(1000);
        // In the block case the press at column 3 falls inside the 1..8 selection, which starts a
        // block drag (mode 2); otherwise it starts a plain selection (mode 1).
        if (block)
            Source->SetSelection(stStream, At(1, 0), At(8, 0));
        Down(PointAt(3, 0));
        MoveTo(PointAt(2, 3));
        Tick();
        ASSERT_EQ(Memo->GetMouseMode(), block ? 2 : 1);
        Focus(other);
        EXPECT_EQ(Memo->GetMouseMode(), 0);
        EXPECT_FALSE(TimerRuns());
        EXPECT_EQ(Selection(), "");
        EXPECT_EQ(Screen->GetCursor(), crDefault);
        // The cursor after the focus loss must not move on the later move and tick.
        const TTextPos cursor = Source->GetCursor();
        MoveTo(PointAt(4, 4));
        Tick();
        EXPECT_EQ(Source->GetCursor(), cursor);
        Up(PointAt(4, 4));
    }
    EXPECT_EQ(Text(), "zero line\r\none line\r\ntwo words here\r\nthree\r\nfour four") << "nothing dropped";
}

TEST_F(MouseFixture, FreeingTheControlDuringADragEndsIt)
{
    Source->SetSelection(stStream, At(1, 0), At(8, 0));
    Down(PointAt(3, 0));
    MoveTo(PointAt(2, 3));
    Tick();
    // A press inside the selection followed by a tick has shown the drag cursor.
    ASSERT_EQ(Screen->GetCursor(), crDrag);
    // Deleting the memo in the middle of a drag must put back the default cursor and release the
    // capture.
    delete Memo;
    EXPECT_EQ(Screen->GetCursor(), crDefault);
    EXPECT_EQ(GetCapture(), HWND(0));
    UiDriver::AdvanceTime(100);
    // A later release goes to the form, because the memo is gone.
    UiDriver::MouseButton(Form.get(), TPoint{10, 10}, false);
}

// Bad input.

TEST_F(MouseFixture, DragsPastEveryEdgeStayInTheText)
{
    const int w = Memo->GetClientWidth();
    const int h = Memo->GetClientHeight();
    // The targets lie past the top-left corner, the right edge, the bottom edge, the bottom-left
    // corner and, far out, the top-right corner.
    for (TPoint to : {TPoint{-50, -50}, TPoint{w + 500, 20}, TPoint{20, h + 500}, TPoint{-500, h + 50},
                      TPoint{w + 9999, -9999}}) {
        SCOPED_TRACE(std::to_string(to.X) + "," + std::to_string(to.Y));
        Source->SetSelectionType(stNone);
        Down(PointAt(2, 2));
        MoveTo(to);
        // Two ticks, so scrolling continues past the first step while the mouse is outside.
        Tick();
        Tick();
        Up(to);
        const TTextPos cursor = Source->GetCursor();
        // Wherever the mouse ends up, the caret stays on an existing line and a non-negative
        // column, and the drag leaves a selection.
        EXPECT_GE(cursor.Line, 0);
        EXPECT_LT(cursor.Line, Memo->GetLines()->GetCount());
        EXPECT_GE(cursor.Column.Value, 0);
        EXPECT_NE(Selection(), "");
    }
}

TEST_F(MouseFixture, ClicksOnAnEmptyDocumentAndBelowTheLastLine)
{
    // A click in the client's bottom two pixels, below the last text line, puts the caret on the
    // last line.
    Click(TPoint{30, Memo->GetClientHeight() - 2});
    EXPECT_EQ(Source->GetCursor().Line, Memo->GetLines()->GetCount() - 1);
    Memo->GetLines()->Clear();
    for (TPoint p : {TPoint{1, 1}, TPoint{100, 100}, TPoint{-5, -5}}) {
        UiDriver::AdvanceTime(1000);
        Click(p);
        EXPECT_EQ(Source->GetCursor().Line, 0);
        DragText(p, TPoint{200, 120});
        EXPECT_EQ(Memo->GetLines()->GetCount(), 0);
    }
}

} // namespace
