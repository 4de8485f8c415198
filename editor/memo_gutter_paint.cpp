// Drawing the gutter: its background and edge, the line numbers, the
// line-state and bookmark images of the visible rows, and the bookmark mark
// in the text.
#include "editor/dc_memo.h"

#include "editor/memo_display.h"
#include "editor/memo_gutter_room.h"
#include "foundation/font_helpers.h"
#include "foundation/transparent_copy.h"
#include "platform/classes/color.h"
#include "platform/system/cleanup_on_throw.h"
#include "platform/system/dc.h"

#include <algorithm>

namespace {

// One display row of the gutter: its text line, its columns and its band.
struct TGutterRow {
    Integer Line = 0;
    Integer StartCol = 0;
    // Column where the next row of the same line starts, or MaxInt when this row ends its line;
    // bookmarks are looked up from StartCol up to this.
    Integer EndCol = MaxInt;
    // True when the row starts after column 0, so it is a wrapped tail of its line and gets no
    // number and no line-state images.
    bool Continuation = false;
    Integer Top = 0;
    Integer Height = 0;
};

// Visits the rows whose band meets Clip, from the first one there down, the
// way the text area finds them.
template <class F>
void ForEachGutterRow(TCustomDCMemo& Memo, const TRect& Clip, F Visit)
{
    TCustomMemoSource* source = Memo.GetTextSource();
    const bool collapsed = Memo.HasCollapseColumn();
    const bool mono = Memo.GetUseMonoFont();
    const Integer h = Memo.GetLineHeight();
    // Rows below the client never draw, whatever the clip says.
    const Integer bottom = std::min(Clip.Bottom, Memo.GetClientHeight());
    Int64 row = 0;
    Integer y = 0;
    // With one fixed row height the first row comes from arithmetic: 16-pixel rows and Clip.Top 40
    // give TopLine + 2, drawn from y 32.
    if (mono) {
        row = Int64(std::max(Clip.Top, 0)) / h + Memo.GetTopLine();
        y = static_cast<Integer>((row - Memo.GetTopLine()) * h);
    } else {
        // Otherwise the line under the clip top is looked up and its row found, counting visible
        // lines when lines collapse; y starts at the clip top itself.
        y = std::max(Clip.Top, 0);
        Integer start = 1;
        const Integer line = Memo.ClientYToLine(y, start, false);
        row = collapsed ? source->LineToVisibleLine(line)
                        : Memo.TextToDisplayPos(TTextPos{TDisplayColumn(start - 1), line}).Row;
    }
    // Stopping short of MaxInt - 1 keeps shown + 1 below from overflowing.
    for (; y < bottom && row < MaxInt - 1; ++row) {
        TGutterRow r;
        const auto shown = static_cast<Integer>(row);
        r.Line = collapsed ? source->VisibleLineToLine(shown) : Memo.RowToLine(shown, r.StartCol);
        Integer nextStart = 0;
        // When the next row still belongs to this line and starts further in, this row ends there.
        if (!collapsed && Memo.RowToLine(shown + 1, nextStart) == r.Line && nextStart > r.StartCol)
            r.EndCol = nextStart;
        r.Continuation = r.StartCol > 0;
        r.Top = y;
        Integer line = 0, start = 0;
        // At least one pixel high, so y always grows and the loop ends.
        r.Height = std::max(mono ? h : Memo.DisplayRowHeight(shown, line, start), 1);
        Visit(r);
        // Saturates at MaxInt instead of wrapping round.
        y = static_cast<Integer>(std::min<Int64>(Int64(y) + r.Height, MaxInt));
    }
}

// Pads Text with spaces to Digits characters, on the right when PadRight: "7" with 3 digits gives
// "  7", or "7  " when padded right. Longer text and a negative count leave it as it is.
std::string PaddedNumber(std::string Text, Integer Digits, bool PadRight)
{
    const auto width = static_cast<std::size_t>(std::max(Digits, 0));
    if (Text.size() < width)
        Text.insert(PadRight ? Text.end() : Text.begin(), width - Text.size(), ' ');
    return Text;
}

} // namespace

// Lets OnDrawGutter draw, with DrawState 0 before the default drawing and 1 after it. Returns true
// only when the handler set ownerDraw, which in state 0 skips the default background.
bool TCustomDCMemo::DoDrawGutter(TCanvas* Canvas, const TRect& Rect, Integer DrawState)
{
    bool ownerDraw = false;
    OnDrawGutter(this, Canvas, Rect, DrawState, ownerDraw);
    return ownerDraw;
}

void TCustomDCMemo::PaintGutter(TCanvas* Canvas, const TRect& Clip)
{
    const Integer width = GetShownGutterWidth();
    // One pixel taller than the client. The area is that band cut to Clip, and only that area is
    // copied from a background picture.
    const TRect gutter{0, 0, width, GetClientHeight() + 1};
    const TRect area{std::max(gutter.Left, Clip.Left), std::max(gutter.Top, Clip.Top),
                     std::min(gutter.Right, Clip.Right), std::min(gutter.Bottom, Clip.Bottom)};
    const bool meets = Options.Contains(moDrawGutter) && !area.IsEmpty();
    if (meets && !DoDrawGutter(Canvas, gutter, 0)) {
        if (GutterRoom->GutterBackground->HasBackground()) {
            TCanvas* picture = GutterRoom->GutterBackground->GetBitmap()->GetCanvas();
            Canvas->CopyRect(area, picture, area);
        } else {
            Canvas->SetBrush(GutterRoom->GutterBrush.get());
            // The brush fills all but the last two columns, where DrawGutterEdge draws at width -
            // 2.
            Canvas->FillRect(TRect{gutter.Left, gutter.Top, std::max(width - 2, 0), gutter.Bottom});
            DrawGutterEdge(Canvas, gutter, width - 2, GutterRoom->GutterLineColor, GutterRoom->GutterBackColor);
        }
    }
    // Line numbers and images are drawn even when moDrawGutter is off or the handler drew the
    // background itself.
    if (Options.Contains(moLineNumbers))
        DrawLineNumbers(Canvas, Clip);
    if (width > 0)
        DrawGutterImages(Canvas, Clip);
    // The after-call is made only when the before-call was.
    if (meets)
        DoDrawGutter(Canvas, gutter, 1);
}

// Writes one number per visible row as transparent text. OPAQUE is restored on return, or through
// the cleanup when something throws.
void TCustomDCMemo::DrawLineNumbers(TCanvas* Canvas, const TRect& Clip)
{
    if (!Options.Contains(moLineNumbers))
        return;
    TCustomMemoSource* source = GetTextSource();
    const TMemoGutterRoom& room = *GutterRoom;
    Canvas->SetFont(Font.get());
    Canvas->GetFont()->SetColor(room.LineNumColor);
    Canvas->GetBrush()->SetColor(GetColor());
    const HDC dc = Canvas->GetHandle();
    SetBkMode(dc, TRANSPARENT);
    const TCleanupOnThrow opaque([dc] { SetBkMode(dc, OPAQUE); });

    const Integer gutter = GetGutterWidth();
    const bool onGutter = Options.Contains(moLineNumbersOnGutter) && gutter > 0;
    Int64 left = gutter;
    // On the gutter, right-justified numbers end GutterLineIndent short of its right side. With a
    // 32-pixel gutter and 40-pixel numbers, left is -8, which is why x may be negative.
    if (onGutter)
        left = room.LineNumAlign == taRightJustify ? Int64(gutter) - room.LineNumberWidth - room.GutterLineIndent
                                                   : room.GutterLineIndent;
    else if (Options.Contains(moLeftIndent) && LeftIndent > 0)
        left += LeftIndent;
    // Numbers right of the client do not show; left of it they may in part.
    const Integer x = static_cast<Integer>(std::clamp<Int64>(left, -MaxInt, std::max(GetClientWidth(), 0)));
    const bool beyondEnd = source->GetOptions().Contains(soBeyondFileEnd);
    const bool limited = Options.Contains(moLimitLineNumbers);
    const Integer fontHeight = GetFontTextHeight(Font.get());
    ForEachGutterRow(*this, Clip, [&](const TGutterRow& Row) {
        const bool exists = Row.Line < source->GetLineCount();
        std::string text;
        if (!Row.Continuation && (exists || beyondEnd) && !(limited && !exists))
            text = std::to_string(Int64(Row.Line) + room.LineNumberOffset + 1);
        text = PaddedNumber(std::move(text), room.LineNumberDigits, room.LineNumAlign == taLeftJustify);
        Integer maxLen = room.LineNumberDigits;
        // The handler may replace the padded text, an empty one included.
        OnGetLineNumber(this, text, maxLen);
        // Off the gutter, the band behind the number is first filled in LineNumBackColor.
        if (!onGutter) {
            Canvas->GetBrush()->SetColor(room.LineNumBackColor);
            Canvas->FillRect(TRect{x, Row.Top, x + room.LineNumberWidth, Row.Top + Row.Height});
        }
        // A handler's text is not drawn where the numbers are limited to
        // the lines that exist.
        if (!(limited && !exists))
            Canvas->TextOut(x, Row.Top + std::max((Row.Height - fontHeight) / 2, 0), text);
    });
    SetBkMode(dc, OPAQUE);
}

// For each row of an existing, visible line, draws its line-state images and then its bookmark
// image. They sit side by side from one running x, the layout GutterImageAt hit-tests.
void TCustomDCMemo::DrawGutterImages(TCanvas* Canvas, const TRect& Clip)
{
    const Integer count = GutterRoom->GutterImgs->GetCount();
    if (count == 0)
        return;
    TCustomMemoSource* source = GetTextSource();
    const Integer usable = GetGutterWidth() - 3;
    const bool fromRight = GutterRoom->GutterImgsAlign == iaRight;
    const HDC dest = Canvas->GetHandle();
    ForEachGutterRow(*this, Clip, [&](const TGutterRow& Row) {
        if (Row.Line >= source->GetLineCount() || !source->IsLineVisible(Row.Line))
            return;
        // The running x restarts for each row and is shared by every image placed on it.
        Integer x = fromRight ? usable - 1 : 1;
        // Places image Index at x when it fits and steps past it.
        const auto place = [&](Integer Index) {
            const TSize size = GetGutterImageSize(Index);
            Integer left = x;
            if (fromRight) {
                left = x - (size.cx + 1);
                if (left < 0)
                    return;
                x = left;
            } else {
                if (x + size.cx + 1 > usable)
                    return;
                x += size.cx + 1;
            }
            // Right of the client (a gutter wider than it) nothing shows.
            if (size.cx <= 0 || size.cy <= 0 || left >= GetClientWidth())
                return;
            TBitmap* glyph = GutterRoom->GutterImgs->GetItem(Index)->GetGlyph();
            // Centred vertically in the row band.
            const Integer top = Row.Top + (Row.Height - size.cy) / 2;
            // Stretches the whole glyph into the scaled size, leaving its transparent colour
            // undrawn.
            TransparentCopyRect(glyph->GetCanvas()->GetHandle(), dest,
                                TRect{0, 0, glyph->GetWidth(), glyph->GetHeight()},
                                static_cast<COLORREF>(ColorToRGB(glyph->GetTransparentColor())),
                                TRect{left, top, left + size.cx, top + size.cy});
        };
        // Only a line's first row shows its line-state images, and only the first 16 images are
        // looked at.
        if (!Row.Continuation)
            for (Integer i = 0; i < std::min(count, 16); ++i)
                if (source->HasLineState(Row.Line, i))
                    place(i);
        // With WordWrap the bookmark is looked for within this row's columns, so it shows on the
        // wrapped row that holds it. Otherwise only a line's first row shows one.
        const Integer bookmark = WordWrap ? source->GetBookmarkInRange(Row.Line, Row.StartCol, Row.EndCol)
                                          : (Row.Continuation ? 0 : source->GetBookmarkAtLine(Row.Line));
        if (bookmark >= 1 && bookmark <= 10) {
            // Bookmarks 1 to 9 use entries 1 to 9 and bookmark 10 uses entry 0. Entries hold the
            // image index plus one, so an empty entry becomes -1 and is skipped.
            const Integer image = GutterRoom->BookmarkImageTable[std::size_t(bookmark % 10)] - 1;
            if (image >= 0 && image < count)
                place(image);
        }
    });
}

// Fills a small triangle in LineBookmarkColor near the bottom of a row of height Hr starting at P.
// With Hr 16 the base runs from X - 4 to X + 4 at Y + 15 and the apex is at Y + 11. Only the brush
// colour is put back afterwards.
void TCustomDCMemo::DrawBookmarkMark(TCanvas* Canvas, TPoint P, Integer Hr)
{
    const TColor oldBrush = Canvas->GetBrush()->GetColor();
    Canvas->GetPen()->SetWidth(1);
    Canvas->GetPen()->SetStyle(psSolid);
    Canvas->GetPen()->SetColor(GutterRoom->LineBookmarkColor);
    Canvas->GetBrush()->SetColor(GutterRoom->LineBookmarkColor);
    const TPoint corners[] = {TPoint{P.X - Hr / 4, P.Y + Hr - 1}, TPoint{P.X + Hr / 4, P.Y + Hr - 1},
                              TPoint{P.X, P.Y + Hr - Hr / 4 - 1}};
    Canvas->Polygon(corners);
    Canvas->GetBrush()->SetColor(oldBrush);
}
