/*
 * Paints the text area one display row at a time. PaintTextArea clips to the text area, works out
 * the margin, the column span (in mono mode) and the colour settings, then walks the rows from the
 * clip's top. For each row, PrepareLine loads the line's display text and colour string unless the
 * line is already loaded, and PaintRow cuts the row's slice into runs through ComputeRuns into
 * PaintRoom->PaintLayout. DrawRuns draws those runs, then PaintSelectionRange, PaintRowEnd and
 * FillPart fill the space right of the text. The painter's fields carry the pass settings and the
 * loaded line between these calls.
 */
#include "editor/memo_painter.h"

#include "editor/memo_look_room.h"
#include "editor/memo_measure_room.h"
#include "editor/memo_paint_room.h"
#include "editor/memo_wrap_room.h"
#include "editor/saved_dc.h"
#include "foundation/simple_parser.h"
#include "foundation/striped_fill.h"
#include "platform/classes/arithmetic.h"
#include "platform/system/text.h"
#include "textsource/string_item.h"

#include <algorithm>

// Example: {0,0,10,10} and {20,0,30,10} give {20,0,10,10}, whose Right lies left of its Left.
TRect IntersectOf(const TRect& A, const TRect& B)
{
    return TRect{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
                 std::min(A.Bottom, B.Bottom)};
}

// The text left, character width and line height are read once here, so the whole pass uses the
// metrics the control had at construction.
TMemoPainter::TMemoPainter(TCustomDCMemo& Memo, TCanvas* Canvas)
    : M(Memo), C(Canvas), Source(Memo.GetTextSource()), Mono(Memo.UseMonoFont), TL(Memo.GetTextLeft()),
      W(Memo.GetCharWidth()), H(Memo.GetLineHeight())
{
}

void TMemoPainter::SetColors(TColor FontColor, TColor BackColor)
{
    M.SetPaintColors(FontColor, BackColor);
}

void TMemoPainter::PaintTextArea(TRect Clip, bool Picture)
{
    OverPicture = Picture;
    const Integer collapse = M.HasCollapseColumn() ? H : 0;
    // When the clip reaches into the collapse band just left of TL, Right is pushed to at least
    // TL+1 so the intersection below is not empty and the rows are walked to paint their buttons.
    // Example: TL=40, H=16, clip x 30..35 becomes 30..41 and a spans 40..41.
    if (collapse > 0 && Clip.Left < TL && Clip.Right > TL - collapse)
        Clip.Right = std::max(Clip.Right, TL + 1);
    // Under a clip override (metafile or print) the clip sets the height and right edge instead of
    // the client size.
    const TRect bounds = M.HasClipOverride() ? TRect{TL, Clip.Top, Clip.Right, Clip.Bottom}
                                             : TRect{TL, 0, M.GetClientWidth(), M.GetClientHeight()};
    TRect a = IntersectOf(bounds, Clip);
    if (a.IsEmpty())
        return;
    a.Left -= TL;
    a.Right -= TL;
    // Pixel x of the margin column. Example: W=8, MarginPos=80, LeftColumn=10, TL=40 gives
    // 8*70+40=600.
    MarginX = Saturated(Int64(W) * (Int64(M.LookRoom->MarginPos) - M.LeftColumn) + TL);
    DrawMargin = M.Options.Contains(moDrawMargin) && MarginX >= std::max(Clip.Left, TL) && MarginX <= Clip.Right;
    if (Mono) {
        // Snaps the area out to whole cells. Example with W=8: Left 13 becomes 8 and Right 30
        // becomes 32, so FirstCol is LeftColumn+1 and LastCol is LeftColumn+4.
        a.Left = a.Left / W * W;
        a.Right = Saturated((Int64(a.Right) + W - 1) / W * W);
        FirstCol = Saturated(Int64(a.Left) / W + M.LeftColumn);
        LastCol = Saturated(Int64(a.Right) / W + M.LeftColumn);
    }
    Area = a;
    Back = M.GetBackColor(M.GetColor());
    SetColors(M.Font->GetColor(), Back);
    TSimpleParser* parser = M.GetSyntaxParser();
    // Colours are used only when colouring is on and either the parser has a font for style 0 or
    // style entries exist.
    UseColours = M.IsColoring() && ((parser && parser->GetFont(0)) || M.LookRoom->TextStyles->GetCount() > 0);
    Disabled = !M.GetEnabled();
    // CursorRow stays -1 unless the line highlight shows, so no row matches it.
    if (M.Focused() && M.LookRoom->LineHighlight->GetVisible())
        CursorRow = M.TextToDisplayPos(Source->GetCursor()).Row;

    // The saved DC restores the clip when the pass ends. The new clip also takes in the collapse
    // band left of TL.
    TSavedDc saved(C->GetHandle());
    IntersectClipRect(C->GetHandle(), TL - collapse + a.Left, a.Top, a.Right + TL, a.Bottom);

    Integer row = 0;
    Integer y = 0;
    if (Mono) {
        // Example with H=16 and a.Top=40: the first row is TopLine+2 at y=32, partly above the
        // clip. The DC clip trims it.
        row = Saturated(Int64(a.Top) / H + M.TopLine);
        y = Saturated((Int64(row) - M.TopLine) * H);
    } else {
        y = a.Top;
        Integer start = 1;
        // With a collapse column each row is one visible line. Otherwise the row is the display
        // row holding the line's start column for y.
        const Integer line = M.ClientYToLine(y, start, false);
        row = M.HasCollapseColumn() ? Source->LineToVisibleLine(line)
                                    : M.TextToDisplayPos(TTextPos{TDisplayColumn(start - 1), line}).Row;
    }
    // The MaxInt-1 bound keeps ++row from overflowing.
    while (y < a.Bottom && row < MaxInt - 1) {
        TRowPlace r;
        r.Row = row;
        r.Top = y;
        r.Line = M.HasCollapseColumn() ? Source->VisibleLineToLine(row) : M.RowToLine(row, r.Start);
        // Wrapped rows of one line reuse the loaded text and colours.
        if (r.Line != Line)
            PrepareLine(r.Line);
        const auto entries = M.WordWrap ? M.WrapRoom->WrapList.LineEntries(r.Line) : std::span<const TWrapEntry>{};
        // The first break past the row's start ends the row, and no such break means this is the
        // line's last row. Example: breaks at 20 and 45 with Start 20 give End 45. With Start 45
        // the row runs to the text's end, end marks included.
        const auto next = std::ranges::upper_bound(entries, r.Start, {}, &TWrapEntry::BreakCol);
        const bool lastRow = next == entries.end();
        r.End = lastRow ? static_cast<Integer>(Text.size()) : next->BreakCol;
        Integer l = 0, s = 0;
        // Height is at least 1, so y always advances and the loop ends.
        r.Height = std::max(Mono ? H : M.DisplayRowHeight(row, l, s), 1);
        // A printed row that would be cut at the page's foot starts the
        // next page instead; one taller than a whole page is printed cut.
        if (const Integer limit = M.PrintRowLimit(); limit > 0 && Int64(y) + r.Height > limit && y > 0)
            break;
        // DrawRuns uses Extent to place each run's top at Extent minus its ascent. It comes from
        // the next wrap entry, else the line's last wrap row, else the line itself.
        if (M.WordWrap && !lastRow)
            r.Extent = next->RowExtent;
        else if (const TWrapEntry* last = M.WordWrap ? M.WrapRoom->WrapList.LastRowOf(r.Line) : nullptr)
            r.Extent = last->RowExtent;
        else
            r.Extent = M.GetLineExtent(r.Line);
        PaintRow(r);
        const TSeparatorOptions separators = M.LookRoom->LineSeparator->GetOptions();
        // Without moWrappedLineSeparator only a line's last row gets a separator.
        if (separators.Contains(moDrawLineSeparator) &&
            (separators.Contains(moWrappedLineSeparator) || lastRow))
            DrawSeparator(y + r.Height);
        // The collapse button is drawn once per line, on its last row.
        if (collapse > 0 && lastRow)
            DrawCollapseButton(r.Line, y, r.Height);
        y = Saturated(Int64(y) + r.Height);
        ++row;
    }
}

void TMemoPainter::PrepareLine(Integer L)
{
    Line = L;
    LineStyle = 0;
    // These are the line's default colours, used for runs and for the row end unless a line style
    // replaces them.
    KeptFont = Disabled ? M.LookRoom->DisabledColor : M.Font->GetColor();
    KeptBack = Back;
    const Integer count = Source->GetLineCount();
    // A line highlight style replaces both colours. Parser fonts are suppressed only while the
    // style colours are looked up, and the flag is then restored.
    if (M.LookRoom->TextStyles->GetCount() > 0 && L >= 0 && L < count) {
        if (const Integer style = Source->GetLineHighlight(L); style != 0) {
            const bool suppressed = M.SuppressParserFonts;
            M.SuppressParserFonts = true;
            KeptFont = M.GetStyleFontColor(style);
            KeptBack = M.GetStyleBackColor(style);
            M.SuppressParserFonts = suppressed;
            LineStyle = style;
        }
    }
    Colors.clear();
    if (UseColours && L >= 0 && L < count)
        Source->GetDisplayAttributes(L, Colors);
    const TSpecialSymbols* symbols = M.LookRoom->SpecialSymbols.get();
    const bool marks = M.Options.Contains(moDrawSpecialSymbols);
    // Lines outside the source give empty text. Line count itself, the row after the last line,
    // still gets the end-of-file mark below.
    if (L < 0 || L >= count)
        Text.clear();
    else if (marks)
        Source->GetDisplayLine(L, M.UseMonoFont, Text, symbols->GetTabChar(), symbols->GetSpaceChar());
    else
        Text = Source->GetDisplayText(L);
    if (marks && L >= 0 && L <= count) {
        const std::string& mark = L < count ? symbols->GetEOLString() : symbols->GetEOFString();
        if (UseColours) {
            // The end marks take style 255, which no table holds; in rich
            // text a line's mark keeps the look the line ends in.
            Colors.resize(Text.size(), '\0');
            const bool richEnd = L < count && !Text.empty() && M.GetAttributeParser() != nullptr;
            Colors.append(mark.size(), richEnd ? Colors.back() : char(255));
        }
        Text += mark;
    }
    // The custom string handler may change both the text and its colours before any row is cut
    // from them.
    M.DoCustomString(Text, Colors);
}

// A proportional row is laid out from its start, but the characters wholly
// left of the text area are never drawn: where the style tables give their
// widths, they are summed there instead of being cut into runs. Where runs
// then start cannot show: runs of compatible styles look alike however they
// are cut. A custom-draw handler sees the runs, so it gets them as always.
void TMemoPainter::SkipTextLeftOfArea(TRunRequest& Q, TRect& R)
{
    // Pixels between the row's x origin and the area's left edge. Example: TL=40, Area.Left=100,
    // R.Left=-160 give 300.
    const Int64 hidden = Int64(TL) + Area.Left - R.Left;
    if (hidden <= 0 || M.OnCustomDraw.Assigned())
        return;
    Integer count = 0;
    Int64 width = 0;
    // When the table cannot measure the text, the row keeps its full layout from column 0.
    if (!M.FitByTable(Q.Text, Q.ColorStr, hidden, count, width))
        return;
    Q.Start = count;
    R.Left = Saturated(Int64(R.Left) + width);
}

void TMemoPainter::PaintRow(const TRowPlace& Row)
{
    const std::string_view text(Text);
    const std::string_view colors(Colors);
    // Start and end are clamped into the text. The colour slice may come out shorter when Colors
    // is shorter than Text.
    const auto start = std::min<std::size_t>(static_cast<std::size_t>(Row.Start), text.size());
    const auto end = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(Row.End, 0)), start, text.size());
    TRunRequest q;
    q.Text = text.substr(start, end - start);
    q.ColorStr = colors.substr(std::min(start, colors.size()), end > start ? end - start : 0);
    q.Line = Row.Line;
    q.StartColumn = Row.Start;
    q.LineStyle = LineStyle;
    q.KeepLineColours = LineStyle != 0 || Disabled;
    q.KeptFont = KeptFont;
    q.KeptBack = KeptBack;
    // r.Left is the x of the row's column 0, which is negative when scrolled right.
    TRect r{Saturated(Int64(TL) - Int64(M.LeftColumn) * W), Row.Top, 0, Row.Top + (Mono ? H : Row.Height)};
    if (Mono) {
        // Mono rows request only the visible columns. Example: TL=40, W=8, LeftColumn=10 and
        // FirstCol=12 put r.Left at 56.
        q.Start = std::max(FirstCol, 0);
        q.Count = std::max(LastCol - q.Start + 1, 0);
        r.Left = Saturated(Int64(TL) + (Int64(q.Start) - M.LeftColumn) * W);
        r.Right = M.GetClientWidth();
    } else {
        SkipTextLeftOfArea(q, r);
        // The row's drawn right edge is read back from PaintLayout.Right after ComputeRuns.
        r.Right = r.Left;
    }
    M.ComputeRuns(q, r, M.PaintRoom->PaintLayout);
    DrawRuns(Row, q);
    const Integer right = std::max(M.PaintRoom->PaintLayout.Right, TL);
    // The space right of the runs is filled only where it reaches into the area. Its rectangle
    // extends one pixel past the area's right.
    if (Area.Right + TL > right) {
        Integer selLeft = 0, selRight = 0;
        PaintSelectionRange(Row, selLeft, selRight);
        PaintRowEnd(Row, TRect{right, Row.Top, Area.Right + TL + 1, Row.Top + Row.Height}, selLeft, selRight);
    }
    if (DrawMargin) {
        C->SetPen(M.LookRoom->MarginPen.get());
        C->MoveTo(MarginX, Row.Top);
        C->LineTo(MarginX, Row.Top + Row.Height + 1);
    }
    if (M.Options.Contains(moDrawLineBookmarks))
        DrawBookmarks(Row);
}

void TMemoPainter::DrawRuns(const TRowPlace& Row, const TRunRequest& Q)
{
    // The cheap CursorRow test runs before the control's own highlight check.
    const bool highlightRow = Row.Row == CursorRow && M.IsHighlightRow(Row.Row);
    // Example for the alignment: Extent 14 and a run ascent of 11 set the run 3 pixels below the
    // row's top.
    const bool align = !Mono && M.IsColoring() && Row.Extent > 0;
    std::string upper;
    for (const TMemoRun& run : M.PaintRoom->PaintLayout.Runs) {
        std::string_view piece = Q.Text.substr(static_cast<std::size_t>(run.Start), static_cast<std::size_t>(run.Count));
        TDrawStates states{dsTextRun};
        if (run.Selected)
            states.Include(dsSelectedPart);
        if (run.Matched)
            states.Include(dsFoundPart);
        TRect rect = run.Rect;
        if (!Mono) {
            const Integer shift = align ? Row.Extent - run.Ascent : 0;
            const Integer height = rect.Height();
            rect.Top = Row.Top + shift;
            rect.Bottom = rect.Top + height;
        }
        // Proportional runs are laid out from the line start; those left of
        // the text area are not drawn.
        if (!Mono && rect.Right <= TL + Area.Left)
            continue;
        const Integer column = Row.Start + run.Start;
        // The handler asked before the run sees the run's own look on the canvas.
        C->SetFont(run.Font);
        SetColors(run.FontColor, run.BackColor);
        // A true return from the handler skips the run's drawing and its after-draw call.
        if (M.DoCustomDraw(C, rect, states + TDrawStates{dsBeforeDraw}, Row.Line, column, piece))
            continue;
        if (run.UpperCase) {
            // piece then views into upper, which is declared outside the loop so it outlives
            // ExtTextOut.
            piece = UpperCasedInto(piece, upper);
        }
        const bool memoBack = run.BackColor == Back;
        if (!Mono && !(OverPicture && memoBack)) {
            // The strips above and below a shorter run belong to the row.
            C->FillRect(TRect{rect.Left, Row.Top, rect.Right, rect.Top});
            C->FillRect(TRect{rect.Left, rect.Bottom, rect.Right, Row.Top + Row.Height});
        }
        // Text is drawn transparent over the picture or over a drawn highlight. Otherwise
        // ETO_OPAQUE fills the run's background.
        bool opaque = true;
        if (memoBack && (OverPicture || highlightRow)) {
            if (highlightRow)
                M.DrawLineHighlight(C, rect);
            opaque = false;
        } else if (OverPicture) {
            C->FillRect(rect);
            opaque = false;
        }
        const HDC dc = C->GetHandle();
        SetBkMode(dc, opaque ? OPAQUE : TRANSPARENT);
        std::span<const int> advances;
        // In mono mode with a font that is not monospaced, WidthArray supplies the advances, cut
        // to the piece's length.
        if (const TMemoMeasureRoom& measure = *M.MeasureRoom; Mono && !measure.Monospaced)
            advances =
                std::span<const int>(measure.WidthArray.data(), std::min(measure.WidthArray.size(), piece.size()));
        ExtTextOut(dc, rect.Left, rect.Top, (opaque ? UINT{ETO_OPAQUE} : UINT{0}) | ETO_CLIPPED, &rect, piece, advances);
        // Opaque mode is restored for later drawing on this canvas.
        SetBkMode(dc, OPAQUE);
        M.DoCustomDraw(C, rect, states + TDrawStates{dsAfterDraw}, Row.Line, column, piece);
    }
}

void TMemoPainter::PaintSelectionRange(const TRowPlace& Row, Integer& Left, Integer& Right)
{
    Left = Right = 0;
    Integer first = 0, last = 0;
    Source->GetSelectionOnLine(Row.Line, first, last);
    const auto entries = M.WordWrap ? M.WrapRoom->WrapList.LineEntries(Row.Line) : std::span<const TWrapEntry>{};
    const bool lastRow = std::ranges::upper_bound(entries, Row.Start, {}, &TWrapEntry::BreakCol) == entries.end();
    // Nothing is selected when the range is empty, ends at or before the row, or starts past a
    // non-last row's end.
    if (first >= last || last <= Row.Start || (!lastRow && first >= Row.End))
        return;
    Left = first <= Row.Start ? Saturated(Int64(TL) - Int64(M.LeftColumn) * W)
                              : M.TextToClientX(TTextPos{TDisplayColumn(first), Row.Line});
    // A last of MaxInt, or a selection running past a non-last row, reaches the client's right
    // edge.
    Right = last == MaxInt || (!lastRow && last > Row.End) ? M.GetClientWidth()
                                                          : M.TextToClientX(TTextPos{TDisplayColumn(last), Row.Line});
}

void TMemoPainter::PaintRowEnd(const TRowPlace& Row, TRect Part, Integer SelLeft, Integer SelRight)
{
    const TRect s = IntersectOf(TRect{SelLeft, Part.Top, SelRight, Part.Bottom}, Part);
    const bool column = Source->GetSelectionType() == stBlock;
    // Outside a block selection, moSelectOnlyText keeps the row end unselected.
    if (s.IsEmpty() || (M.Options.Contains(moSelectOnlyText) && !column)) {
        FillPart(Row, Part, false);
        return;
    }
    FillPart(Row, TRect{Part.Left, Part.Top, s.Left, Part.Bottom}, false);
    FillPart(Row, TRect{s.Right, Part.Top, Part.Right, Part.Bottom}, false);
    FillPart(Row, s, true);
}

void TMemoPainter::FillPart(const TRowPlace& Row, const TRect& Part, bool Selected)
{
    if (Part.IsEmpty())
        return;
    TColor font = KeptFont, back = KeptBack;
    if (Selected) {
        // With no line style, or inversion disabled, the selection colours apply. A styled line
        // that is unfocused with HideSelection keeps its own colours. Otherwise a styled line
        // swaps its font and back.
        if (LineStyle == 0 || M.Options.Contains(moDisableInvertedSel)) {
            if (LineStyle == 0 || M.Focused() || !M.LookRoom->HideSelection) {
                font = M.SelectionFontColor();
                back = M.SelectionBackColor();
            }
        } else if (M.Focused() || !M.LookRoom->HideSelection) {
            font = KeptBack;
            back = KeptFont;
        }
    }
    TDrawStates states{dsRowEnd};
    if (Selected)
        states.Include(dsSelectedPart);
    // A true return from the handler leaves the part unpainted.
    if (M.DoCustomDraw(C, Part, states + TDrawStates{dsBeforeDraw}, Row.Line, Row.End, {}))
        return;
    SetColors(font, back);
    // The highlight replaces the fill only where the part shows the memo's own back colour.
    const bool highlight = back == Back && Row.Row == CursorRow && M.IsHighlightRow(Row.Row);
    if (highlight)
        M.DrawLineHighlight(C, Part);
    else if (!(OverPicture && back == Back))
        C->FillRect(Part);
    M.DoCustomDraw(C, Part, states + TDrawStates{dsAfterDraw}, Row.Line, Row.End, {});
}

void TMemoPainter::DrawBookmarks(const TRowPlace& Row)
{
    for (const TPositionRec& mark : Source->GetBookmarksInRange(Row.Line, Row.Start, Row.End))
        M.DrawBookmarkMark(C, M.TextToClient(TTextPos{TDisplayColumn(mark.CharPos), mark.LinePos}), Row.Height);
}

void TMemoPainter::DrawSeparator(Integer Bottom)
{
    C->SetPen(M.LookRoom->LineSeparator->GetPen());
    // The separator sits on the row's last pixel line, inside the row.
    C->MoveTo(TL, Bottom - 1);
    C->LineTo(Area.Right + TL, Bottom - 1);
}

void TMemoPainter::DrawCollapseButton(Integer L, Integer Top, Integer Height)
{
    // The band is cleared on each line's last row, even when no button follows.
    C->GetBrush()->SetColor(M.GetColor());
    C->FillRect(TRect{TL - H, Top, TL, Top + Height});
    if (L < 0 || L >= Source->GetLineCount())
        return;
    const TLineBlockState state = Source->GetBlockState(L);
    if (state == lbNone)
        return;
    // Example: H=24 gives max(4,3)=4 and H=12 gives 1. The button is centred in rows taller than
    // H.
    const Integer inset = H <= 16 ? H / 8 : std::max((H - 16) / 2, H / 8);
    DrawOutlineButton(C, TL - H, Top + std::max(0, (Height - H) / 2), state == lbExpanded, inset, H);
}
