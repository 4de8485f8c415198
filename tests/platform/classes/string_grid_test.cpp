/*
 * Drives a two-column string grid on a test form through keys, clicks, code and painting, and
 * checks its selection, scrolling, cell storage and repaint region. The fixture fills rows 1 to 10
 * under a fixed title row and turns on whole-row selection. It also hooks OnSelectCell and
 * OnDrawCell to handlers that log into vectors each test reads back. Refuse lets a test veto
 * moves, and SetUp pumps the UI once so each test starts from a grid that has already been shown.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/brush.h"
#include "platform/classes/canvas.h"
#include "platform/classes/exception.h"
#include "platform/classes/string_grid.h"
#include "platform/system/paint.h"

#include <string>
#include <vector>

namespace {

// A two-column list of templates as the template editor shows it: one
// fixed title row, whole rows selected.
struct StringGrid : FormFixture {
    TStringGrid* Grid = Add<TStringGrid>("CodeStringGrid", 10, 140);
    // Each OnSelectCell request as "col,row", logged whether or not it is refused.
    std::vector<std::string> Selected;
    // Only column-1 cells drawn as selected, as "row title brush flag"; the flag is 1 when the
    // canvas brush already holds clHighlight while the handler runs.
    std::vector<std::string> Drawn;
    bool Refuse = false;

    void SelectCell(TObject*, int ACol, int ARow, bool& CanSelect)
    {
        Selected.push_back(std::to_string(ACol) + "," + std::to_string(ARow));
        CanSelect = !Refuse;
    }
    void DrawCell(TObject*, int ACol, int ARow, TRect, TGridDrawState State)
    {
        if (ACol == 1 && State.Contains(gdSelected))
            Drawn.push_back(std::to_string(ARow) + " " + Grid->GetCell(0, ARow) + " brush " +
                            std::to_string(Grid->GetCanvas()->GetBrush()->GetColor() == clHighlight));
    }

    void SetUp() override
    {
        FormFixture::SetUp();
        // Height 102 fits the title row and rows 1 to 3 at 25 pixels each, with the top pixels of
        // row 4 showing; the visible-row count and the repaint cases below rely on this.
        Grid->SetBounds(10, 10, 260, 4 * 25 + 2); // a title row and three rows
        Grid->SetColCount(2);
        Grid->SetFixedCols(0);
        // Row 0 is the fixed title, so rows 1 to 10 hold data.
        Grid->SetRowCount(11);
        // Adds goRowSelect to the grid's existing options rather than replacing them.
        Grid->SetOptions(Grid->GetOptions() + TGridOptions{goRowSelect});
        for (int r = 1; r < 11; ++r) {
            Grid->SetCell(0, r, "t" + std::to_string(r));
            Grid->SetCell(1, r, "d" + std::to_string(r));
        }
        Grid->OnSelectCell = TSelectCellEvent::Bind<&StringGrid::SelectCell>(this);
        Grid->OnDrawCell = TDrawCellEvent::Bind<&StringGrid::DrawCell>(this);
        Grid->SetFocus();
        UiDriver::Pump();
    }
};

TEST_F(StringGrid, KeysMoveTheRowAndTheTopRowFollows)
{
    EXPECT_EQ(Grid->VisibleRowCount(), 3);
    // Each step starts where the previous one left off. PgDn moves by the three visible rows (4 to
    // 7) and scrolls so row 7 is the last one shown (top row 5). End goes to row 10 with top row
    // 8, and Up at row 1 stays put because row 0 is fixed.
    const struct {
        const char* Keys;
        int Row, TopRow;
    } steps[] = {
        {"Down", 2, 1}, {"Down Down", 4, 2}, {"PgDn", 7, 5}, {"End", 10, 8},
        {"Up", 9, 8},   {"Home", 1, 1},      {"Up", 1, 1},   {"PgUp", 1, 1},
    };
    for (const auto& step : steps) {
        UiDriver::Press(step.Keys);
        EXPECT_EQ(Grid->GetRow(), step.Row) << step.Keys;
        EXPECT_EQ(Grid->GetTopRow(), step.TopRow) << step.Keys;
    }
    EXPECT_EQ(Grid->GetCol(), 1) << "rows are selected whole: the column stays where it started";
}

TEST_F(StringGrid, OnSelectCellHearsEveryMoveAndMayRefuseIt)
{
    UiDriver::Press("Down");
    Grid->SetRow(5);
    // SetRow in code reaches OnSelectCell just as a key press does.
    EXPECT_EQ(Selected, (std::vector<std::string>{"1,2", "1,5"}));
    Refuse = true;
    UiDriver::Press("Down");
    Grid->SetRow(1);
    // Both refused requests (1,6 by key and 1,1 by code) are still logged, which makes four
    // entries, but the row stays at 5.
    EXPECT_EQ(Grid->GetRow(), 5);
    EXPECT_EQ(Selected.size(), 4u);
}

TEST_F(StringGrid, AClickSelectsTheRowUnderIt)
{
    const TRect third = Grid->CellRect(1, 3);
    UiDriver::Click(Grid, TPoint{third.Left + 5, third.Top + 5});
    EXPECT_EQ(Grid->GetRow(), 3);
    int c = 0, r = 0;
    EXPECT_TRUE(Grid->MouseToCell(third.Left + 1, third.Top + 1, c, r));
    EXPECT_EQ(r, 3);
    // A y of 290 lies far below the 102-pixel grid, so no cell is found.
    EXPECT_FALSE(Grid->MouseToCell(255, 90 + 200, c, r)) << "below the cells";
    const TRect title = Grid->CellRect(0, 0);
    UiDriver::Click(Grid, TPoint{title.Left + 5, title.Top + 5});
    EXPECT_EQ(Grid->GetRow(), 3) << "a title cell is not selected";
}

TEST_F(StringGrid, TheSelectedRowIsDrawnInTheHighlightColours)
{
    Grid->SetRow(2);
    Drawn.clear();
    Grid->Invalidate();
    UiDriver::Pump();
    // Only row 2 is selected, and its column-1 cell is drawn with the highlight brush already set.
    EXPECT_EQ(Drawn, std::vector<std::string>{"2 t2 brush 1"});
}

TEST_F(StringGrid, CellsAndObjectsSurviveResizingAndOutsideIsEmpty)
{
    TObject marker;
    Grid->SetObject(1, 4, &marker);
    // Shrinking to rows 0 to 4 keeps row 4 with its text and object and drops rows 5 to 10.
    Grid->SetRowCount(5);
    EXPECT_EQ(Grid->GetCell(1, 4), "d4");
    EXPECT_EQ(Grid->GetObject(1, 4), &marker);
    // Reading outside the grid yields an empty string, while writing outside throws EListError, as
    // checked below.
    EXPECT_EQ(Grid->GetCell(1, 7), "") << "dropped with its row";
    Grid->SetRowCount(8);
    EXPECT_EQ(Grid->GetCell(1, 7), "") << "a new row starts empty";
    Grid->SetColCount(3);
    EXPECT_EQ(Grid->GetCell(0, 2), "t2");
    // With three columns, column 3 is one past the last.
    EXPECT_THROW(Grid->SetCell(3, 0, "x"), EListError);
    EXPECT_THROW(Grid->SetCell(0, -1, "x"), EListError);
    Grid->SetRowCount(0);
    EXPECT_EQ(Grid->GetRowCount(), 2) << "at least one row under the title";
}

TEST_F(StringGrid, ACellRepaintsTheGridOnlyWhereItsRowIsShown)
{
    // A title row and rows 1 to 3 whole; row 4 shows its top pixels.
    const struct {
        int TopRow, Row;
        bool Repaints;
    } cases[] = {
        {1, 0, true}, {1, 1, true}, {1, 3, true}, {1, 4, true}, {1, 5, false}, {1, 10, false},
        {5, 0, true}, {5, 4, false}, {5, 1, false}, {5, 5, true}, {5, 8, true}, {5, 9, false},
    };
    for (const auto& c : cases) {
        Grid->SetTopRow(c.TopRow);
        ASSERT_EQ(Grid->GetTopRow(), c.TopRow);
        // Clears any pending update region, so GetUpdateRect reports only what SetCell
        // invalidated.
        ValidateRect(Grid->GetHandle(), nullptr);
        Grid->SetCell(1, c.Row, "x" + std::to_string(c.Row));
        TRect update;
        // Row 0 is always shown. With top row 5, the rows shown are 5 to 7 and part of 8, so rows
        // 1 to 4 and 9 leave nothing to repaint.
        EXPECT_EQ(GetUpdateRect(Grid->GetHandle(), update), c.Repaints) << "top row " << c.TopRow << ", row " << c.Row;
        EXPECT_EQ(Grid->GetCell(1, c.Row), "x" + std::to_string(c.Row));
    }
}

TEST_F(StringGrid, ColumnsTakeTheirOwnWidths)
{
    Grid->SetColWidth(0, 100);
    EXPECT_EQ(Grid->CellRect(0, 1).Width(), 100);
    // Column 1 starts at 101, after the 100-pixel column 0 and its grid line, and keeps its own
    // 64-pixel width.
    EXPECT_EQ(Grid->CellRect(1, 1).Left, 101) << "after a one-pixel grid line";
    EXPECT_EQ(Grid->CellRect(1, 1).Width(), 64);
}

} // namespace
