// Extended mouse selection: once the mouse has crossed into a word beyond
// the anchor, the selection grows by whole words, and its anchor snaps to
// the edge of the word it started in.
#include "editor/dc_memo.h"
#include "editor/memo_mouse_room.h"

namespace {

bool HasWord(const TWordBounds& W)
{
    return W.End != 0 && W.End >= W.Start;
}

} // namespace

void TMemoMouseRoom::MoveCursorToMouseWord(TTextPos Pos)
{
    TCustomMemoSource* source = Memo.GetTextSource();
    const TWordBounds w = source->GetWordBounds(Pos, wsWordOnly);
    const Integer col = Pos.Column.Value;
    const Integer anchorCol = MouseAnchor.Column.Value;
    bool beyond;
    if (Pos.Line == MouseAnchor.Line)
        beyond = (col >= anchorCol) == MovingRight;
    else
        beyond = MovingRight ? Pos.Line > MouseAnchor.Line : Pos.Line < MouseAnchor.Line;
    const bool anchorOutside = Pos.Line != MouseAnchor.Line || anchorCol < w.Start - 1 || anchorCol > w.End;
    if (Memo.GetOptions().Contains(moExtendedSel) && HasWord(w) && col >= w.Start - 1 && col <= w.End && beyond &&
        anchorOutside) {
        source->SetCursorPos(TTextPos{TDisplayColumn(MovingRight ? w.End : w.Start - 1), Pos.Line});
        WordSnapping = true;
        return;
    }
    source->SetCursorPos(Pos);
}

// The corner that is not the cursor is the anchor's.
void TMemoMouseRoom::SnapAnchorToWord()
{
    AnchorSnapped = true;
    TCustomMemoSource* source = Memo.GetTextSource();
    const TWordBounds w = source->GetWordBounds(MouseAnchor, wsWordOnly);
    const Integer col = MouseAnchor.Column.Value;
    if (!HasWord(w) || col <= w.Start - 1 || col >= w.End)
        return;
    if (MovingRight)
        source->SetSelectionRect(TTextPos{TDisplayColumn(w.Start - 1), MouseAnchor.Line}, source->GetBottomRight());
    else
        source->SetSelectionRect(source->GetTopLeft(), TTextPos{TDisplayColumn(w.End), MouseAnchor.Line});
}
