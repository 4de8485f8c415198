// Block drag and drop, and the fold buttons left of the text.
#include "editor/dc_memo.h"
#include "editor/memo_mouse_room.h"
#include "editor/memo_rich_text_room.h"

#include <algorithm>

namespace {

// Update kind passed to TMemoUpdate while a block drag is being cancelled.
constexpr Integer CancelDragUpdate = 44;

} // namespace

// A cursor inside the selection refuses the drop and reports false, so the selection is never
// dropped into itself. If the clipboard type is RTF and the rich-text room declines, the plain
// move or copy of the block runs instead.
bool TCustomDCMemo::DropBlock(bool Move)
{
    TCustomMemoSource* source = GetTextSource();
    if (source->IsInSelection(source->GetCursor()))
        return false;
    if (ClipboardType == cbRtf && RichText->DropRtfBlock(Move))
        return true;
    return Move ? source->MoveBlockToCursor() : source->CopyBlockToCursor();
}

void TCustomDCMemo::CancelBlockDrag()
{
    // Only mouse modes 1 and 2 are cancelled; in every other mode nothing happens.
    if (MouseRoom->MouseMode != 1 && MouseRoom->MouseMode != 2)
        return;
    TCustomMemoSource* source = GetTextSource();
    TMemoUpdate update(*source, CancelDragUpdate);
    EndMouseMode();
    source->SetSelectionType(stNone);
    update.Close();
}

// Only X decides whether the point is on the button; Y only picks the line. The margin is h / 8,
// raised to (h - 16) / 2 for tall lines. With h = 24 the margin is max(3, 4) = 4, so for a text
// left of 100 the button spans 80 < X < 96. With h = 40 it spans 72 < X < 88, so it stays 16
// pixels wide.
bool TCustomDCMemo::IsCollapseButtonAt(Integer X, Integer Y)
{
    if (!HasCollapseColumn())
        return false;
    TCustomMemoSource* source = GetTextSource();
    const Integer line = MouseRoom->MouseTextPos(X, Y, false).Line;
    if (line < 0 || line >= source->GetLineCount() || source->GetBlockState(line) == lbNone)
        return false;
    const Integer h = GetLineHeight();
    if (h == 0)
        return false;
    Integer d = h / 8;
    if (h > 16)
        d = std::max((h - 16) / 2, d);
    const Integer left = GetTextLeft();
    return left + d - h < X && X < left - d;
}

void TMemoMouseRoom::ToggleCollapseAt(Integer X, Integer Y)
{
    TCustomMemoSource* source = Memo.GetTextSource();
    // A click is ignored while any selection exists.
    if (!Memo.IsCollapseButtonAt(X, Y) || source->HasSelection())
        return;
    const Integer line = MouseTextPos(X, Y, false).Line;
    const TLineBlockState state = source->GetBlockState(line);
    bool allow = true;
    Memo.DoCollapseStateChanging(line, state == lbCollapsed, allow);
    if (!allow)
        return;
    // Every state other than lbCollapsed becomes lbCollapsed. IsCollapseButtonAt has already
    // excluded lbNone.
    const TLineBlockState next = state == lbCollapsed ? lbExpanded : lbCollapsed;
    source->SetBlockState(line, next);
    Memo.DoCollapseStateChanged(line, next == lbCollapsed);
    Memo.MoveCaretToMouse(X, Y);
}
