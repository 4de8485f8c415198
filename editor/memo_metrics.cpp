// The control's metrics: the row height and character width, the monospace
// test, switching between the modes, and the per-line layout values. Every
// divisor is at least 1.
#include "editor/dc_memo.h"

#include "editor/memo_measure_room.h"
#include "foundation/font_helpers.h"
#include "foundation/font_manager.h"
#include "foundation/simple_parser.h"

#include <algorithm>

Integer TCustomDCMemo::GetLineHeight()
{
    // A cached value of 0 means the height is still to be computed.
    if (MeasureRoom->LineHeightCache > 0)
        return MeasureRoom->LineHeightCache;
    // The height is the largest of the control font, the tallest style in monospace mode, and
    // parser font -1 if the parser has one.
    Integer h = GetFontTextHeight(Font.get());
    if (UseMonoFont)
        h = std::max(h, GetTextStyles()->MaxTextHeight());
    if (TSimpleParser* parser = GetSyntaxParser())
        if (const TFont* font = parser->GetFont(-1))
            h = std::max(h, GetFontTextHeight(font));
    // The height is at least 1 so that it can serve as a divisor.
    MeasureRoom->LineHeightCache = std::max(h, 1);
    return MeasureRoom->LineHeightCache;
}

Integer TCustomDCMemo::GetCharWidth()
{
    if (MeasureRoom->CharWidthCache > 0)
        return MeasureRoom->CharWidthCache;
    Integer w = GetFontAveCharWidth(Font.get());
    if (UseMonoFont)
        w = std::max(w, GetTextStyles()->MaxCharWidth());
    if (TSimpleParser* parser = GetSyntaxParser())
        if (const TFont* font = parser->GetFont(-1))
            w = std::max(w, GetFontAveCharWidth(font));
    // The cache is set before EnsureWidthArray runs, because EnsureWidthArray calls back into this
    // method and must find a cached value there.
    MeasureRoom->CharWidthCache = std::max(w, 1);
    // The table is cleared first. Otherwise a table already holding 512 or more entries would keep
    // the old width.
    MeasureRoom->WidthArray.clear();
    EnsureWidthArray(512);
    return MeasureRoom->CharWidthCache;
}

void TCustomDCMemo::EnsureWidthArray(Integer Count)
{
    // The table only grows. A request for fewer entries than it holds leaves it unchanged, while a
    // larger one refills every entry with the current width.
    if (static_cast<Integer>(MeasureRoom->WidthArray.size()) >= Count)
        return;
    MeasureRoom->WidthArray.assign(static_cast<std::size_t>(Count), GetCharWidth());
}

void TCustomDCMemo::ResetLineHeight()
{
    MeasureRoom->LineHeightCache = 0;
    // The cache is cleared and then recomputed at once, so readers never see 0.
    GetLineHeight();
}

void TCustomDCMemo::ResetMetrics()
{
    // The width is recomputed before the height.
    MeasureRoom->CharWidthCache = 0;
    GetCharWidth();
    ResetLineHeight();
}

bool TCustomDCMemo::IsSameFixedFont(const TFont* F) const
{
    // The font must have the control font's handle, not only a fixed pitch.
    return IsFixedPitchFont(F) && F->GetHandle() == Font->GetHandle();
}

bool TCustomDCMemo::IsMonospaced() const
{
    // The control font must itself be fixed pitch. With no styles, it alone decides the result.
    if (!IsSameFixedFont(Font.get()))
        return false;
    const TTextStyles* styles = GetTextStyles();
    for (Integer i = 0; i < styles->GetCount(); ++i)
        if (!IsSameFixedFont(styles->GetItem(i)->GetFont()))
            return false;
    return true;
}

void TCustomDCMemo::UpdateMonoWidth()
{
    MeasureRoom->Monospaced = IsMonospaced();
}

void TCustomDCMemo::FontChanged(TObject*)
{
    Invalidate();
    // Both metrics are fresh before the line number width and the caret are updated. Lines are
    // rewrapped before the scroll ranges are recomputed.
    ResetLineHeight();
    UpdateLineNumberDigits();
    GetTextStyles()->UpdateFromMemo();
    UpdateAttributeDefaults();
    MeasureRoom->CharWidthCache = 0;
    GetCharWidth();
    UpdateLineNumberWidth();
    UpdateCaret();
    WrapLines(0, MaxInt);
    UpdateScrollRanges();
    UpdateScrollPos();
    UpdateScrollBars(true);
    UpdateMonoWidth();
    // Only proportional mode reparses, since parsing there measures each line it reaches.
    if (!UseMonoFont)
        GetTextSource()->ReparseAll();
}

void TCustomDCMemo::SetUseMonoFont(bool Value)
{
    // Setting the current value does nothing.
    if (Value == UseMonoFont)
        return;
    UseMonoFont = Value;
    // The active view measures the lines; a view alone becomes it, so that
    // proportional rows are measured before it is first focused.
    TCustomMemoSource* source = GetTextSource();
    if (!source->GetActiveMemo() || source->GetActiveMemo() == this) {
        BecomeActiveView(source);
        if (Value)
            source->OnGetLineHeight = TGetLineHeightEvent();
    }
    // Proportional mode forces stream selection.
    ForceStreamSelection(!Value);
    UpdateScrollBars(true);
    GetTextSource()->ReparseAll();
    // The metrics are recomputed after the reparse, and lines are rewrapped only when word wrap is
    // on.
    ResetMetrics();
    if (WordWrap)
        WrapLines(0, MaxInt);
    UpdateCaret();
    Invalidate();
}

Integer TCustomDCMemo::GetWrapRight()
{
    if (Options.Contains(moBreakWordAtMargin))
        return static_cast<Integer>(std::min<Int64>(Int64(GetCharWidth()) * GetMarginPos() + GetTextLeft(), MaxInt));
    return GetClientWidth();
}

Integer TCustomDCMemo::GetSpaceWidth(Integer Count, TTextPos)
{
    // Without a handle, or for a count of 0, the width is 0.
    if (!HandleAllocated() || Count == 0)
        return 0;
    const Int64 width = static_cast<Int64>(Count) * FontTextWidth(Font->GetHandle(), " ");
    // If a space measures 0 pixels, the result is still ±1 so that a nonzero count never gives a
    // zero width.
    if (width == 0)
        return Count < 0 ? -1 : 1;
    return static_cast<Integer>(std::clamp<Int64>(width, -MaxInt, MaxInt));
}

namespace {

// The line's record after parsing it, in proportional mode; nil otherwise.
// Parsing measures every line it reaches, with styles unchanged throughout.
TStringItem* MeasuredLine(TStyleWidths& Widths, TCustomMemoSource* Source, bool Proportional, Integer Line)
{
    // Only proportional mode returns a record. The record is fetched again after parsing rather
    // than reusing the pointer read before it.
    TStringItem* item = Proportional ? Source->GetLineItem(Line) : nullptr;
    if (item && !item->HasFlag(lfParsed)) {
        const TStyleWidthsBatch batch(Widths);
        Source->ParseToLine(Line, true);
        item = Source->GetLineItem(Line);
    }
    return item;
}

} // namespace

TCustomDCMemo::TLineLayout TCustomDCMemo::LineLayout(Integer Line)
{
    const TStringItem* item = MeasuredLine(MeasureRoom->StyleWidths, GetTextSource(), !UseMonoFont, Line);
    if (!item)
        return TLineLayout{};
    // A stored layout is used when its height is nonzero or when records keep layouts. Otherwise
    // the line is measured now.
    if (item->LineHeight() != 0 || !KeepsNoLayout())
        return TLineLayout{item->LineHeight(), item->LineWidth(), item->LineExtent()};
    return MeasureLineLayout(*item);
}

Integer TCustomDCMemo::GetRowHeight(Integer Line)
{
    const Integer height = LineLayout(Line).Height;
    // A zero height, as monospace mode gives, falls back to the control's line height.
    return height != 0 ? height : GetLineHeight();
}

Integer TCustomDCMemo::GetLinePixelWidth(Integer Line)
{
    const Integer width = LineLayout(Line).Width;
    if (width != 0)
        return width;
    // The fallback is characters times the character width: 100 characters at width 8 give 800,
    // clamped to MaxInt.
    const auto length = static_cast<Int64>(DisplayView(Line).size());
    return static_cast<Integer>(std::min<Int64>(length * GetCharWidth(), MaxInt));
}

Integer TCustomDCMemo::GetLineExtent(Integer Line)
{
    return LineLayout(Line).Extent;
}

const std::vector<Integer>& TCustomDCMemo::GetWidthArray() const
{
    return MeasureRoom->WidthArray;
}

bool TCustomDCMemo::GetMonospaced() const
{
    return MeasureRoom->Monospaced;
}
