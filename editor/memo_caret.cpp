// The system caret of the control: its shape in insert and overwrite mode,
// creation, and placement at the cursor. It exists only while the control
// has the focus; away from the cursor's cell it is parked outside the
// window.
#include "editor/dc_memo.h"

#include "editor/memo_caret_room.h"
#include "editor/memo_measure_room.h"
#include "platform/system/caret.h"

#include <algorithm>

Integer TCustomDCMemo::GetCaretWidth()
{
    const bool wide = Options.Contains(moOverwriteCaret) && GetTextSource()->GetOverwriteMode();
    return wide ? GetCharWidth() : CaretRoom->InsertCaretWidth;
}

void TCustomDCMemo::GetCursorDisplayPos(TTextPos Pos, TTextPos& D)
{
    D = Pos;
    if (!WordWrap)
        return;
    const TDisplayPos display = TextToDisplayPos(Pos);
    DisplayToText(display, true, D);
}

void TCustomDCMemo::GetCaretSize(TPoint& Size, Integer& Offset)
{
    Offset = 0;
    if (CaretRoom->HideCaret) {
        Size = TPoint{1, 1};
        return;
    }
    if (UseMonoFont) {
        Size = TPoint{GetCaretWidth(), GetLineHeight()};
        return;
    }
    TTextPos p;
    GetCursorDisplayPos(GetTextSource()->GetCursor(), p);
    TLineView& line = MeasureRoom->RowLine;
    ReadLine(p.Line, line);
    const auto length = static_cast<Integer>(line.Text().size());
    if (length == 0 || !HandleAllocated()) {
        Size = TPoint{GetSpaceWidth(1, p), GetRowHeight(p.Line)};
        Offset = GetLineExtent(p.Line);
    } else {
        // The character under the cursor (1-based), or the line's last one
        // beyond it; at a row's start with wrap, the row's first character.
        Integer i = std::min(p.Column.Value + 1, length);
        if (WordWrap && i > 1 && i < length) {
            const TDisplayPos d = TextToDisplayPos(TTextPos{TDisplayColumn(i - 1), p.Line});
            if (d.Column == 0)
                ++i;
        }
        // The conversion may have parsed lines, and storing their colours
        // may move the stored text the view points into.
        ReadLine(p.Line, line);
        MeasureText(line.Text(), line.Colors(), Size, Offset, 1, std::max(i - 1, 0));
        Size = TPoint{std::max(Size.X, 1), std::max(Size.Y, 1)};
    }
    if (!(Options.Contains(moOverwriteCaret) && GetTextSource()->GetOverwriteMode()))
        Size.X = CaretRoom->InsertCaretWidth;
}

void TCustomDCMemo::CreateMemoCaret()
{
    if (CaretRoom->CaretSize.X == 0 || CaretRoom->CaretSize.Y == 0)
        GetCaretSize(CaretRoom->CaretSize, CaretRoom->CaretOffset);
    CreateCaret(GetHandle(), 0, CaretRoom->CaretSize.X, CaretRoom->CaretSize.Y);
    ShowCaret(GetHandle());
}

bool TCustomDCMemo::UpdateCaret()
{
    if (!HandleAllocated() || GetComponentState().Contains(csDesigning) || !GetEnabled() || !Focused())
        return false;
    TPoint size;
    Integer offset = 0;
    GetCaretSize(size, offset);
    if (size == CaretRoom->CaretSize && offset == CaretRoom->CaretOffset)
        return false;
    CaretRoom->CaretSize = size;
    CaretRoom->CaretOffset = offset;
    ::HideCaret(GetHandle());
    // A caret made anew stands at the window's origin until it is placed.
    CreateMemoCaret();
    PlaceCaret();
    return true;
}

void TCustomDCMemo::PlaceCaret()
{
    if (!HandleAllocated())
        return;
    TPoint at{-5, -5};
    if (!CaretRoom->HideCaret) {
        TTextPos p;
        GetCursorDisplayPos(GetTextSource()->GetCursor(), p);
        // A cursor outside the rows shown is parked without measuring the
        // rows between it and the view.
        const Int64 row = VisibleRowOf(TextToDisplayPos(p).Row);
        const bool shown = row >= TopLine && row <= Int64(TopLine) + PageRows() + 1;
        at = shown ? TextToClient(p) : TPoint{-1, -1};
        if (at.X < GetTextLeft() || at.Y < 0) {
            at = TPoint{-GetCharWidth() - 10, -10};
        } else if (!UseMonoFont && CaretRoom->CaretOffset != 0) {
            // The caret's top meets the character's top on the row's baseline.
            Integer extent = 0;
            if (WordWrap) {
                Integer col = p.Column.Value + 1;
                GetRowMetrics(p.Line, col, true, true, extent);
            } else {
                extent = GetLineExtent(p.Line);
            }
            if (extent != 0)
                at.Y += extent - CaretRoom->CaretOffset;
        }
    }
    if (Focused())
        SetCaretPos(at.X, at.Y);
}

TPoint TCustomDCMemo::GetCaretSizeValue() const
{
    return CaretRoom->CaretSize;
}

Integer TCustomDCMemo::GetInsertCaretWidth() const
{
    return CaretRoom->InsertCaretWidth;
}

bool TCustomDCMemo::GetHideCaret() const
{
    return CaretRoom->HideCaret;
}
