// The geometry every editor aspect shares: where the text area begins, the
// gutter's width, the line height, and the cursor as a point.
#include "editor/dc_memo.h"

#include "editor/memo_gutter_room.h"
#include "foundation/font_helpers.h"

#include <algorithm>

bool TCustomDCMemo::HasCollapseColumn() const
{
    // A word-wrapped control never has a collapse column.
    return Options.Contains(moHideInvisibleLines) && !WordWrap;
}

Integer TCustomDCMemo::ClampToClient(Int64 X)
{
    // A negative client width counts as 0.
    return static_cast<Integer>(std::clamp<Int64>(X, 0, std::max(GetClientWidth(), 0)));
}

Integer TCustomDCMemo::GetLeftIndentWidth()
{
    Int64 width = Options.Contains(moLeftIndent) && LeftIndent > 0 ? LeftIndent : 0;
    // The collapse column is one line height wide. For example, LeftIndent 10 with h 16 gives 26.
    if (HasCollapseColumn())
        width += GetLineHeight();
    return ClampToClient(width);
}

Integer TCustomDCMemo::GetGutterWidth() const
{
    if (!Options.Contains(moDrawGutter))
        return 0;
    if (Options.Contains(moLineNumbers) && Options.Contains(moLineNumbersOnGutter))
        return std::max(GutterRoom->GutterWidth, GutterRoom->LineNumberWidth + GutterRoom->GutterLineIndent + 2);
    return GutterRoom->GutterWidth;
}

Integer TCustomDCMemo::GetShownGutterWidth()
{
    // The shown gutter is at most 2 pixels wider than the client.
    return static_cast<Integer>(std::min<Int64>(GetGutterWidth(), Int64(std::max(GetClientWidth(), 0)) + 2));
}

Integer TCustomDCMemo::GetTextLeft()
{
    const Integer gutter = GetGutterWidth();
    Int64 left = gutter;
    // Line numbers get a column of their own when they are not on the gutter or the gutter is
    // hidden. For example, a gutter of 32 plus 40 for the numbers gives 72, clamped to the client.
    if (Options.Contains(moLineNumbers) && (gutter == 0 || !Options.Contains(moLineNumbersOnGutter)))
        left += GutterRoom->LineNumberWidth;
    return ClampToClient(left + GetLeftIndentWidth());
}

bool TCustomDCMemo::IsColoring() const
{
    // URL highlighting counts as coloring even without a syntax parser.
    return (GetSyntaxParser() && Options.Contains(moColorSyntax)) || GetHighlightUrls();
}

void TCustomDCMemo::ForceStreamSelection(bool Force)
{
    TCustomMemoSource* source = GetTextSource();
    if (Force) {
        RememberedBlockOption = source->GetBlockOption();
        // bkBoth narrows to stream selection and bkBlockSel to none; the other options stay as
        // they are.
        if (RememberedBlockOption == bkBoth)
            source->SetBlockOption(bkStreamSel);
        else if (RememberedBlockOption == bkBlockSel)
            source->SetBlockOption(bkNone);
        StreamSelectionForced = true;
    } else if (StreamSelectionForced) {
        StreamSelectionForced = false;
        source->SetBlockOption(RememberedBlockOption);
    }
}

void TCustomDCMemo::GetCursorPoint(TPoint& P) const
{
    const TTextPos cursor = GetTextSource()->GetCursor();
    P = TPoint{cursor.Column.Value, cursor.Line};
}

void TCustomDCMemo::SetCursorPoint(TPoint P)
{
    GetTextSource()->SetCursorPos(TTextPos{TDisplayColumn(P.X), P.Y});
}

std::string TCustomDCMemo::GetCursorPosText() const
{
    const TTextPos cursor = GetTextSource()->GetCursor();
    // The sums are taken in Int64 so that adding 1 to MaxInt cannot overflow.
    return std::to_string(static_cast<Int64>(cursor.Line) + 1) + ": " +
           std::to_string(static_cast<Int64>(cursor.Column.Value) + 1);
}
