/*
 * A grid of strings with one object pointer per cell, both stored column-major in flat vectors
 * indexed by At. Every setter for a count or for the fixed rows and columns goes through Resize2D,
 * which rebuilds that storage and clamps Row, Col and TopRow. Fixed rows stay at the top, and the
 * scrolling rows start at TopRow. CellRect, RowTop and ColLeft place cells for both painting and
 * hit testing. Keys and clicks go through MoveCurrent, which asks OnSelectCell and scrolls the
 * current row into view.
 */
#include "platform/classes/string_grid.h"

#include "platform/classes/brush.h"
#include "platform/classes/canvas.h"
#include "platform/classes/consts.h"
#include "platform/classes/control_paint.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/pen.h"
#include "platform/classes/typinfo.h"
#include "platform/system/virtual_keys.h"

#include <algorithm>

TStringGrid::TStringGrid(TComponent* AOwner) : TCustomControl(AOwner)
{
    ControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque};
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, 320, 120);
    Resize2D();
}

TStringGrid::~TStringGrid()
{
    Destroying();
}

std::size_t TStringGrid::At(int ACol, int ARow) const
{
    // Column-major: with RowCount 5, cell (2, 3) is at 2 * 5 + 3 = 13. The stride depends on
    // RowCount, so a change of RowCount needs Resize2D to move the cells.
    return static_cast<std::size_t>(ACol) * static_cast<std::size_t>(RowCount) + static_cast<std::size_t>(ARow);
}

// Rebuilds the cell store for the counts, keeping every cell that remains.
void TStringGrid::Resize2D()
{
    // The setter has already changed RowCount, so the old row count comes from the old vectors.
    // ColWidths still has the old column count at this point. For example, 25 cells over 5 widths
    // gives 5 rows.
    const int oldRows = Cells.empty() ? 0 : static_cast<int>(Cells.size() / std::max<std::size_t>(ColWidths.size(), 1));
    std::vector<std::string> cells(static_cast<std::size_t>(ColCount) * RowCount);
    std::vector<TObject*> objects(cells.size(), nullptr);
    const int oldCols = static_cast<int>(ColWidths.size());
    for (int c = 0; c < std::min(oldCols, ColCount); ++c)
        for (int r = 0; r < std::min(oldRows, RowCount); ++r) {
            // The source index uses the old row stride. The target uses the new one through At.
            const std::size_t from = static_cast<std::size_t>(c) * oldRows + r;
            cells[At(c, r)] = std::move(Cells[from]);
            objects[At(c, r)] = Objects[from];
        }
    Cells = std::move(cells);
    Objects = std::move(objects);
    // This must come after oldCols is read. Added columns get width 0, which means the default
    // width.
    ColWidths.resize(static_cast<std::size_t>(ColCount), 0);
    // The min keeps the lower bound no higher than the upper one, as std::clamp requires. With
    // RowCount 3, Row 7 becomes 2.
    Row = std::clamp(Row, std::min(FixedRows, RowCount - 1), RowCount - 1);
    Col = std::clamp(Col, std::min(FixedCols, ColCount - 1), ColCount - 1);
    // TopRow is never inside the fixed rows.
    TopRow = std::clamp(TopRow, FixedRows, std::max(FixedRows, RowCount - 1));
    Invalidate();
}

void TStringGrid::SetColCount(int Value)
{
    // At least one non-fixed column remains. With FixedCols 1, a value of 0 gives 2.
    ColCount = std::max(Value, FixedCols + 1);
    Resize2D();
}

void TStringGrid::SetRowCount(int Value)
{
    RowCount = std::max(Value, FixedRows + 1);
    Resize2D();
}

void TStringGrid::SetFixedCols(int Value)
{
    // At most ColCount - 1, so at least one column still scrolls.
    FixedCols = std::clamp(Value, 0, ColCount - 1);
    Resize2D();
}

void TStringGrid::SetFixedRows(int Value)
{
    FixedRows = std::clamp(Value, 0, RowCount - 1);
    Resize2D();
}

void TStringGrid::SetDefaultColWidth(int Value)
{
    DefaultColWidth = std::max(Value, 0);
    Invalidate();
}

void TStringGrid::SetDefaultRowHeight(int Value)
{
    // The height is at least 1 because VisibleRowCount divides by it.
    DefaultRowHeight = std::max(Value, 1);
    Invalidate();
}

int TStringGrid::GetColWidth(int ACol) const
{
    // An out-of-range column answers the default instead of raising, so ColLeft can ask about any
    // index.
    if (ACol < 0 || ACol >= ColCount)
        return DefaultColWidth;
    const int w = ColWidths[static_cast<std::size_t>(ACol)];
    return w > 0 ? w : DefaultColWidth;
}

void TStringGrid::SetColWidth(int ACol, int Value)
{
    CheckCell(ACol, 0);
    // An explicit width is at least 1, so a stored 0 always means the default.
    ColWidths[static_cast<std::size_t>(ACol)] = std::max(Value, 1);
    Invalidate();
}

void TStringGrid::SetOptions(TGridOptions Value)
{
    Options = Value;
    Invalidate();
}

void TStringGrid::CheckCell(int ACol, int ARow) const
{
    if (ACol < 0 || ACol >= ColCount || ARow < 0 || ARow >= RowCount)
        throw EListError(Format(Consts::SListIndexError, {ACol < 0 || ACol >= ColCount ? ACol : ARow}));
}

std::string TStringGrid::GetCell(int ACol, int ARow) const
{
    // The getters answer empty for a cell outside the grid. The setters raise through CheckCell.
    if (ACol < 0 || ACol >= ColCount || ARow < 0 || ARow >= RowCount)
        return {};
    return Cells[At(ACol, ARow)];
}

void TStringGrid::SetCell(int ACol, int ARow, const std::string& Value)
{
    CheckCell(ACol, ARow);
    Cells[At(ACol, ARow)] = Value;
    // Filling a long list asks for no repaint for each of its hidden rows.
    if (RowShown(ARow))
        Invalidate();
}

TObject* TStringGrid::GetObject(int ACol, int ARow) const
{
    if (ACol < 0 || ACol >= ColCount || ARow < 0 || ARow >= RowCount)
        return nullptr;
    return Objects[At(ACol, ARow)];
}

void TStringGrid::SetObject(int ACol, int ARow, TObject* Value)
{
    CheckCell(ACol, ARow);
    Objects[At(ACol, ARow)] = Value;
}

int TStringGrid::VisibleRowCount()
{
    int fixed = 0;
    for (int r = 0; r < FixedRows; ++r)
        fixed += DefaultRowHeight;
    // The answer is at least 1, even when the fixed rows fill the client. With client height 120,
    // row height 24 and one fixed row, it is (120 - 24) / 24 = 4.
    return std::max((GetClientHeight() - fixed) / DefaultRowHeight, 1);
}

void TStringGrid::SetTopRow(int Value)
{
    // The largest TopRow still fills the last page. With RowCount 10 and 4 visible rows it is 6. A
    // grid that fits keeps TopRow at FixedRows.
    Value = std::clamp(Value, FixedRows, std::max(FixedRows, RowCount - VisibleRowCount()));
    if (Value == TopRow)
        return;
    TopRow = Value;
    Invalidate();
}

int TStringGrid::ColLeft(int ACol) const
{
    int x = 0;
    // Each column adds its width plus one pixel for the line after it, so ColLeft(2) = w0 + 1 + w1
    // + 1.
    for (int c = 0; c < ACol; ++c)
        x += GetColWidth(c) + 1;
    return x;
}

// Fixed rows stay at the top; the scrolling rows start with TopRow.
int TStringGrid::RowTop(int ARow)
{
    if (ARow < FixedRows)
        return ARow * (DefaultRowHeight + 1);
    // With one fixed row, TopRow 3 and height 24, row 3 lands at (1 + 3 - 3) * 25 = 25, just under
    // the fixed row. Rows between the fixed ones and TopRow would get negative tops, which is why
    // CellRect refuses them.
    return (FixedRows + ARow - TopRow) * (DefaultRowHeight + 1);
}

// Read from the control's height, which no client area exceeds: a row
// counted as shown that the client area cuts off costs a repaint, never
// a stale picture.
bool TStringGrid::RowShown(int ARow)
{
    return ARow < FixedRows || (ARow >= TopRow && RowTop(ARow) < GetHeight());
}

TRect TStringGrid::CellRect(int ACol, int ARow)
{
    // Only the rows scrolled off above give an empty rect. Rows below the client still get a rect.
    if (ACol < 0 || ACol >= ColCount || ARow < 0 || ARow >= RowCount || (ARow >= FixedRows && ARow < TopRow))
        return TRect{};
    const int left = ColLeft(ACol), top = RowTop(ARow);
    return TRect{left, top, left + GetColWidth(ACol), top + DefaultRowHeight};
}

bool TStringGrid::MouseToCell(int X, int Y, int& ACol, int& ARow)
{
    for (int r = 0; r < RowCount; ++r)
        for (int c = 0; c < ColCount; ++c) {
            const TRect cell = CellRect(c, r);
            // The edges count as inside, so the line pixel at Right or Bottom hits the cell before
            // it. The first match in row order wins.
            if (!cell.IsEmpty() && X >= cell.Left && X <= cell.Right && Y >= cell.Top && Y <= cell.Bottom) {
                ACol = c;
                ARow = r;
                return true;
            }
        }
    return false;
}

bool TStringGrid::SelectCell(int ACol, int ARow)
{
    bool can = true;
    // The handler may set can to false to refuse the move.
    OnSelectCell(this, ACol, ARow, can);
    return can;
}

void TStringGrid::MoveCurrent(int ACol, int ARow)
{
    CheckCell(ACol, ARow);
    // The same cell, or a refusal, leaves everything unchanged with no repaint.
    if ((ACol == Col && ARow == Row) || !SelectCell(ACol, ARow))
        return;
    Col = ACol;
    Row = ARow;
    // Scrolls just enough to show the row. With TopRow 1, 4 visible rows and Row 6, TopRow becomes
    // 3, so rows 3 to 6 show. A fixed row never scrolls.
    if (Row >= FixedRows && Row < TopRow)
        SetTopRow(Row);
    else if (Row >= TopRow + VisibleRowCount())
        SetTopRow(Row - VisibleRowCount() + 1);
    Invalidate();
}

void TStringGrid::KeyDown(Word& Key, TShiftState Shift)
{
    inherited::KeyDown(Key, Shift);
    const int page = VisibleRowCount();
    const int first = FixedRows, last = RowCount - 1;
    // Ctrl, or row selection, makes Home and End move between rows instead of columns.
    const bool rows = Shift.Contains(ssCtrl) || Options.Contains(goRowSelect);
    int r = Row, c = Col;
    switch (Key) {
    case VK_UP: r = std::max(Row - 1, first); break;
    case VK_DOWN: r = std::min(Row + 1, last); break;
    case VK_PRIOR: r = std::max(Row - page, first); break;
    case VK_NEXT: r = std::min(Row + page, last); break;
    // The conditional picks which of r or c is assigned. Home goes to the first scrolling row or
    // the first non-fixed column.
    case VK_HOME: (rows ? r : c) = rows ? first : FixedCols; break;
    case VK_END: (rows ? r : c) = rows ? last : ColCount - 1; break;
    // In row-select mode, left and right keep the column.
    case VK_LEFT: c = Options.Contains(goRowSelect) ? Col : std::max(Col - 1, FixedCols); break;
    case VK_RIGHT: c = Options.Contains(goRowSelect) ? Col : std::min(Col + 1, ColCount - 1); break;
    // Any other key returns before MoveCurrent, so OnSelectCell is not asked.
    default: return;
    }
    MoveCurrent(c, r);
}

void TStringGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y)
{
    inherited::MouseDown(Button, Shift, X, Y);
    int c = 0, r = 0;
    // Clicks on fixed cells, or outside every cell, do not move the current cell.
    if (Button == mbLeft && MouseToCell(X, Y, c, r) && c >= FixedCols && r >= FixedRows)
        MoveCurrent(c, r);
}

void TStringGrid::Dispatch(TMessage& Message)
{
    if (Message.Msg == WM_GETDLGCODE) {
        // Asks the dialog to hand the arrow keys to the grid instead of moving the focus. The base
        // class does not see this message.
        Message.Result = DLGC_WANTARROWS;
        return;
    }
    inherited::Dispatch(Message);
}

void TStringGrid::DrawCell(int ACol, int ARow, const TRect& Rect, TGridDrawState State)
{
    if (DefaultDrawing)
        GetCanvas()->TextRect(Rect, Rect.Left + 2, Rect.Top + 2, GetCell(ACol, ARow));
    OnDrawCell(this, ACol, ARow, Rect, State);
}

void TStringGrid::Paint()
{
    TCanvas* canvas = GetCanvas();
    const TRect client = GetClientRect();
    FillWith(canvas, client, GetColor());
    for (int r = 0; r < RowCount; ++r) {
        if (r >= FixedRows && r < TopRow)
            continue;
        // Row tops only grow, so the first row starting below the client ends the loop.
        if (RowTop(r) >= client.Bottom)
            break;
        for (int c = 0; c < ColCount && ColLeft(c) < client.Right; ++c) {
            const TRect cell = CellRect(c, r);
            TGridDrawState state;
            // Fixed cells are never drawn selected or focused.
            const bool fixed = c < FixedCols || r < FixedRows;
            if (fixed)
                state.Include(gdFixed);
            else if (r == Row && (c == Col || Options.Contains(goRowSelect)))
                state.Include(gdSelected);
            if (!fixed && r == Row && c == Col && Focused())
                state.Include(gdFocused);
            // The font is set again for each cell because the line below may switch it to the
            // highlight colour.
            canvas->SetFont(GetFont());
            const bool selected = state.Contains(gdSelected);
            canvas->GetBrush()->SetStyle(bsSolid);
            canvas->GetBrush()->SetColor(fixed ? clBtnFace : selected ? clHighlight : GetColor());
            canvas->GetFont()->SetColor(selected ? clHighlightText : GetFont()->GetColor());
            canvas->FillRect(cell);
            DrawCell(c, r, cell, state);
        }
    }
}

PUBLISH_ENUM(TGridOption, goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect, goRowSelect)

BEGIN_PUBLISHED(TStringGrid)
    PROPERTY(ColCount, GetColCount, SetColCount).Default(5),
    PROPERTY(RowCount, GetRowCount, SetRowCount).Default(5),
    PROPERTY(FixedCols, GetFixedCols, SetFixedCols).Default(1),
    PROPERTY(FixedRows, GetFixedRows, SetFixedRows).Default(1),
    PROPERTY(DefaultColWidth, GetDefaultColWidth, SetDefaultColWidth).Default(64),
    PROPERTY(DefaultRowHeight, GetDefaultRowHeight, SetDefaultRowHeight).Default(24),
    PROPERTY(Options, GetOptions, SetOptions),
    PROPERTY(DefaultDrawing, GetDefaultDrawing, SetDefaultDrawing).Default(true),
    PROPERTY(OnDrawCell, OnDrawCell, OnDrawCell),
    PROPERTY(OnSelectCell, OnSelectCell, OnSelectCell),
END_PUBLISHED
