// The cursor, selection and page commands the control adds to the key maps.
#include "editor/dc_memo.h"

#include <algorithm>

namespace {

// Clears the selection after a plain move unless the source keeps blocks through
// soPersistentBlocks.
void DropSelectionUnlessPersistent(TCustomMemoSource* Source)
{
    if (!Source->GetOptions().Contains(soPersistentBlocks))
        Source->SetSelectionType(stNone);
}

} // namespace

// With the caret hidden, the arrow keys scroll the view instead of moving the cursor.
void TCustomDCMemo::CursorUp()
{
    if (GetHideCaret()) {
        ScrollLineUp();
        return;
    }
    DropSelectionUnlessPersistent(GetTextSource());
    GetTextSource()->CursorUp();
}

void TCustomDCMemo::CursorDown()
{
    if (GetHideCaret()) {
        ScrollLineDown();
        return;
    }
    DropSelectionUnlessPersistent(GetTextSource());
    GetTextSource()->CursorDown();
}

void TCustomDCMemo::CursorLeft()
{
    if (GetHideCaret())
        ScrollColumns(-1);
    else
        MoveCursorLeft();
}

void TCustomDCMemo::MoveCursorLeft()
{
    TCustomMemoSource* source = GetTextSource();
    const TTextPos cursor = source->GetCursor();
    if (cursor.Column.Value != 0 || !Options.Contains(moNotePadCursorStyle)) {
        source->CursorLeft();
        return;
    }
    if (cursor.Line <= 0)
        return;
    // Both cursor moves are grouped in one update that is closed after the second.
    TMemoUpdate update(*source, 2);
    source->SetCursorPos(TTextPos{TDisplayColumn(0), cursor.Line - 1});
    source->LineEnd();
    update.Close();
}

void TCustomDCMemo::CursorRight()
{
    if (GetHideCaret())
        ScrollColumns(1);
    else
        GetTextSource()->CursorRight();
}

void TCustomDCMemo::CursorToLineStart()
{
    if (!GetHideCaret()) {
        MoveToLineStart();
        return;
    }
    // With the caret hidden, the view also scrolls back to column 0.
    TMemoUpdate update(*GetTextSource(), 2);
    MoveToLineStart();
    SetLeftColumn(0);
    Invalidate();
    update.Close();
}

void TCustomDCMemo::MoveToLineStart()
{
    TCustomMemoSource* source = GetTextSource();
    // With WordWrap the start is that of the cursor's display row, not of its text line.
    if (WordWrap) {
        const TPoint row = CursorToView(source->GetCursor());
        source->SetCursorPos(ViewToCursor(TPoint{0, row.Y}));
    } else {
        source->LineStart();
    }
    DropSelectionUnlessPersistent(source);
}

void TCustomDCMemo::CursorToLineEnd()
{
    TCustomMemoSource* source = GetTextSource();
    if (WordWrap) {
        // A row that is not its line's last ends one before the next row's
        // start, so that the cursor stays on it.
        const TTextPos cursor = source->GetCursor();
        const TDisplayPos display = TextToDisplayPos(cursor);
        Integer nextStart = 0;
        // The row is checked against MaxInt before adding one. A next row starting at column 40 of
        // the same line puts the cursor at column 39.
        if (display.Row < MaxInt && RowToLine(display.Row + 1, nextStart) == cursor.Line && nextStart > 0)
            source->SetCursorPos(TTextPos{TDisplayColumn(nextStart - 1), cursor.Line});
        else
            source->LineEnd();
    } else {
        source->LineEnd();
    }
    DropSelectionUnlessPersistent(source);
}

// Each Select command runs a move inside ExtendSelection, with stStream for stream selection and
// stBlock for the column ones below.
void TCustomDCMemo::SelectUp() { GetTextSource()->ExtendSelection(stStream, [this] { CursorUp(); }); }
void TCustomDCMemo::SelectDown() { GetTextSource()->ExtendSelection(stStream, [this] { CursorDown(); }); }
void TCustomDCMemo::SelectLeft() { GetTextSource()->ExtendSelection(stStream, [this] { MoveCursorLeft(); }); }
void TCustomDCMemo::SelectToLineStart() { GetTextSource()->ExtendSelection(stStream, [this] { CursorToLineStart(); }); }
void TCustomDCMemo::SelectToLineEnd() { GetTextSource()->ExtendSelection(stStream, [this] { CursorToLineEnd(); }); }

// Moves the cursor by whole rows to the top row: on row 14 with TopLine 10 it moves -4.
void TCustomDCMemo::CursorToWindowTop()
{
    const Integer row = CursorToView(GetTextSource()->GetCursor()).Y;
    GetTextSource()->MoveCursor(TopLine - row, 0);
}

void TCustomDCMemo::CursorToWindowBottom()
{
    const Integer row = CursorToView(GetTextSource()->GetCursor()).Y;
    GetTextSource()->MoveCursor(TopLine + GetPageSize() - row, 0);
}

// Moves the cursor a page; without a fixed row height it also moves the view.
void TCustomDCMemo::MovePage(bool Down)
{
    TCustomMemoSource* source = GetTextSource();
    // With one row height only the cursor moves, by the page size.
    if (UseMonoFont) {
        const Integer page = GetPageSize();
        source->MoveCursor(Down ? page : -page, 0);
        return;
    }
    // Rows of unequal height: the row one client height away from the top
    // row, one row back towards it, becomes the top row, and the cursor
    // keeps its place in the window.
    Integer y = Down ? GetClientHeight() : -GetClientHeight();
    Integer start = 1;
    const Integer line = ClientYToLine(y, start, false);
    Integer row = HasCollapseColumn() ? source->LineToVisibleLine(line)
                                      : TextToDisplayPos(TTextPos{TDisplayColumn(start - 1), line}).Row;
    // Down always advances at least one row, and up goes back at least one but never above 0. For
    // example, TopLine 20 and row 35 at the client bottom give a new top of 34 and a 14-row move.
    row = Down ? std::max(row - 1, TopLine + 1) : std::max(std::min(row + 1, TopLine - 1), 0);
    // At the first row the view stays and the cursor still moves a page.
    const Integer delta = row != TopLine ? row - TopLine : -PageRows();
    SetTopLine(row);
    source->MoveCursor(delta, 0);
}

void TCustomDCMemo::PageUp() { MovePage(false); }
void TCustomDCMemo::PageDown() { MovePage(true); }
void TCustomDCMemo::SelectPageUp() { GetTextSource()->ExtendSelection(stStream, [this] { PageUp(); }); }
void TCustomDCMemo::SelectPageDown() { GetTextSource()->ExtendSelection(stStream, [this] { PageDown(); }); }
void TCustomDCMemo::SelectToWindowTop() { GetTextSource()->ExtendSelection(stStream, [this] { CursorToWindowTop(); }); }
void TCustomDCMemo::SelectToWindowBottom()
{
    GetTextSource()->ExtendSelection(stStream, [this] { CursorToWindowBottom(); });
}
void TCustomDCMemo::ColumnSelectPageUp() { GetTextSource()->ExtendSelection(stBlock, [this] { PageUp(); }); }
void TCustomDCMemo::ColumnSelectPageDown() { GetTextSource()->ExtendSelection(stBlock, [this] { PageDown(); }); }
void TCustomDCMemo::ColumnSelectToWindowTop()
{
    GetTextSource()->ExtendSelection(stBlock, [this] { CursorToWindowTop(); });
}
void TCustomDCMemo::ColumnSelectToWindowBottom()
{
    GetTextSource()->ExtendSelection(stBlock, [this] { CursorToWindowBottom(); });
}

// Any block drag is cancelled before the source handles Escape.
void TCustomDCMemo::EscapeKey()
{
    CancelBlockDrag();
    GetTextSource()->EscapePressed();
}

void TCustomDCMemo::ClearKeyList()
{
    GetKeyList()->Clear();
}

// Sets the cursor and centres its line within one update.
void TCustomDCMemo::GotoPosition(Integer Col, Integer Line)
{
    TCustomMemoSource* source = GetTextSource();
    TMemoUpdate update(*source, 2);
    source->SetCursorPos(TTextPos{TDisplayColumn(Col), Line});
    CenterCursorLine();
    update.Close();
}
