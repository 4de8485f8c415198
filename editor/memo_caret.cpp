// The system caret of the control: its shape in insert and overwrite mode,
// creation, and placement at the cursor. It exists only while the control
// has the focus; away from the cursor's cell it is parked outside the
// window.
#include "editor/dc_memo.h"

#include "foundation/font_helpers.h"
#include "platform/system/caret.h"

#include <algorithm>

Integer TCustomDCMemo::GetCaretWidth()
{
    const bool wide = Options.Contains(moOverwriteCaret) && GetTextSource()->GetOverwriteMode();
    return wide ? GetCharWidth() : InsertCaretWidth;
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
    if (HideCaretFlag) {
        Size = TPoint{1, 1};
        return;
    }
    if (UseMonoFont) {
        Size = TPoint{GetCaretWidth(), GetLineHeight()};
        return;
    }
    TTextPos p;
    GetCursorDisplayPos(GetTextSource()->GetCursor(), p);
    const std::string text = GetTextSource()->GetDisplayText(p.Line);
    if (text.empty() || !HandleAllocated()) {
        Size = TPoint{GetSpaceWidth(1, p), GetRowHeight(p.Line)};
        Offset = GetLineExtent(p.Line);
    } else {
        // The character under the cursor, or the line's last one beyond it.
        const auto under = static_cast<std::size_t>(std::clamp<Integer>(p.Column.Value, 0, Integer(text.size()) - 1));
        TCanvas* canvas = GetCanvas();
        canvas->SetFont(Font.get());
        const TSize extent = canvas->TextExtent(text.substr(under, 1));
        Size = TPoint{std::max(extent.cx, 1), std::max(extent.cy, 1)};
        TEXTMETRIC metrics;
        GetFontMetrics(Font.get(), metrics);
        Offset = metrics.tmAscent;
    }
    if (!(Options.Contains(moOverwriteCaret) && GetTextSource()->GetOverwriteMode()))
        Size.X = InsertCaretWidth;
}

void TCustomDCMemo::CreateMemoCaret()
{
    if (CaretSize.X == 0 || CaretSize.Y == 0)
        GetCaretSize(CaretSize, CaretOffset);
    CreateCaret(GetHandle(), 0, CaretSize.X, CaretSize.Y);
    ShowCaret(GetHandle());
}

bool TCustomDCMemo::UpdateCaret()
{
    if (!HandleAllocated() || GetComponentState().Contains(csDesigning) || !GetEnabled() || !Focused())
        return false;
    TPoint size;
    Integer offset = 0;
    GetCaretSize(size, offset);
    if (size == CaretSize && offset == CaretOffset)
        return false;
    CaretSize = size;
    CaretOffset = offset;
    ::HideCaret(GetHandle());
    PlaceCaret();
    CreateMemoCaret();
    return true;
}

void TCustomDCMemo::PlaceCaret()
{
    if (!HandleAllocated())
        return;
    TPoint at{-5, -5};
    if (!HideCaretFlag) {
        TTextPos p;
        GetCursorDisplayPos(GetTextSource()->GetCursor(), p);
        at = TextToClient(p);
        if (at.X < GetTextLeft() || at.Y < 0) {
            at = TPoint{-GetCharWidth() - 10, -10};
        } else if (!UseMonoFont && CaretOffset != 0) {
            // The caret's top meets the character's top on the row's baseline.
            const Integer extent = GetLineExtent(p.Line);
            if (extent != 0)
                at.Y += extent - CaretOffset;
        }
    }
    if (Focused())
        SetCaretPos(at.X, at.Y);
}
