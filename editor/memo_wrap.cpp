// Word wrap: where each line breaks into display rows, how much is wrapped
// at a time, and the setters that re-wrap. A whole re-wrap covers the lines
// from the top down to 255 below it; later lines are wrapped when a
// conversion first reaches them.
#include "editor/dc_memo.h"

#include "editor/memo_measure_room.h"
#include "editor/memo_wrap_room.h"
#include "editor/wrap_breaks.h"
#include "platform/classes/arithmetic.h"
#include "platform/classes/exception.h"
#include "textsource/string_item.h"

#include <algorithm>

namespace {

// Clears a flag on every way out, exceptions included.
struct TFlagScope {
    bool& Flag;
    bool Old;
    explicit TFlagScope(bool& F) : Flag(F), Old(F) { Flag = true; }
    ~TFlagScope() { Flag = Old; }
    TFlagScope(const TFlagScope&) = delete;
    TFlagScope& operator=(const TFlagScope&) = delete;
};

} // namespace

void TCustomDCMemo::RefreshWrapColumns(bool Force)
{
    if (!Force && WrapRoom->WrapColumns >= 2)
        return;
    WrapRoom->WrapColumns =
        std::max(Options.Contains(moBreakWordAtMargin) ? GetMarginPos() - 1 : GetVisibleColumns(), 1);
}

Integer TCustomDCMemo::NextRowStart(Integer Line, std::string_view Text, std::string_view Colors, Integer Col,
                                    TRect& Size, Integer& Extent)
{
    Integer capacity = WrapRoom->WrapColumns;
    Size = TRect{};
    Extent = 0;
    Integer fastNext = 0;
    if (!UseMonoFont && MeasuresByTable(Colors, std::min<std::size_t>(Text.size(), MaxInt - 1)) &&
        NextRowStartFast(Text, Colors, Col, GetWrapRight() - GetTextLeft(), GetTextSource()->GetDelimiterSet(), Size,
                         Extent, fastNext))
        return fastNext;
    const auto from = static_cast<std::size_t>(std::max(Col - 1, 0));
    if (!UseMonoFont) {
        Size = TRect{0, 0, GetWrapRight() - GetTextLeft(), GetLineHeight()};
        capacity = std::max(CharsInWidth(Line, Col, true, Size, Extent, Colors.substr(std::min(from, Colors.size())),
                                         Text.substr(std::min(from, Text.size()))) - 1,
                            1);
    }
    const Integer next = FindRowEnd(Text, Col, capacity, GetTextSource()->GetDelimiterSet());
    if (!UseMonoFont) {
        TPoint measured;
        MeasureText(Text, Colors, measured, Extent, next - Col, Col - 1);
        Size = TRect{0, 0, measured.X, measured.Y};
    }
    return next;
}

void TCustomDCMemo::ComputeRow(Integer Line, Integer& Col, TRect& Size, Integer& Extent)
{
    ReadWrapLine(Line);
    const std::string_view text = WrapRoom->WrapLine.Text();
    const std::string_view colors = WrapRoom->WrapLine.Colors();
    Col = NextRowStart(Line, text, colors, std::max(Col, 1), Size, Extent);
}

void TCustomDCMemo::WrapOneLine(Integer Line, Integer Room)
{
    // A line within the room is one row: the tables the walk would measure
    // it by measured it when this wrap parsed it.
    if (!UseMonoFont && FitsAsMeasured(Line, Room))
        return;
    ReadWrapLine(Line);
    const std::string_view text = WrapRoom->WrapLine.Text();
    const std::string_view colors = WrapRoom->WrapLine.Colors();
    const Integer length = static_cast<Integer>(std::min<std::size_t>(text.size(), MaxInt - 1));
    if (length == 0 || (UseMonoFont && length <= WrapRoom->WrapColumns))
        return;
    WrapRoom->EntryScratch.clear();
    TWrapEntry last;
    TRect size;
    Integer extent = 0;
    // What every row of a line measured by tables shares, asked once.
    const bool byTable = !UseMonoFont && MeasuresByTable(colors, static_cast<std::size_t>(length));
    // A line in one style that fits is one row: its width is one sum of its
    // table, where the walk would look for a break as it sums.
    if (byTable && colors.empty() && FitsUncoloured(text, Room))
        return;
    const TDelimiterSet& delimiters = GetTextSource()->GetDelimiterSet();
    for (Integer col = 1; col <= length;) {
        Integer next = 0;
        if (!byTable || !NextRowStartFast(text, colors, col, Room, delimiters, size, extent, next))
            next = NextRowStart(Line, text, colors, col, size, extent);
        const TWrapEntry row{next - 1, Line, size.Right, size.Bottom, extent};
        // A long line's rows are about as long as its first: room for them
        // at once spares growing the list step by step. A first row cut
        // short by a blank counts as 16 characters, so it cannot make the
        // room many times what the line needs.
        if (col == 1 && next <= length)
            WrapRoom->EntryScratch.reserve(static_cast<std::size_t>(length / std::max(next - 1, 16)) + 16);
        if (next <= length)
            WrapRoom->EntryScratch.push_back(row);
        else
            last = row;
        col = next;
    }
    if (!WrapRoom->EntryScratch.empty())
        WrapRoom->WrapList.SetLineRows(Line, WrapRoom->EntryScratch, last);
}

bool TCustomDCMemo::FitsAsMeasured(Integer Line, Integer Room)
{
    if (Room <= 0 || Line < WrapRoom->MeasuredFrom || Line >= WrapRoom->MeasuredTo)
        return false;
    const TStringItem* item = GetTextSource()->GetLineItem(Line);
    return item && item->LineHeight() != 0 && item->LineWidth() <= Room;
}

void TCustomDCMemo::NoteMeasuredLine(Integer Line, bool ByTable)
{
    if (!WrapRoom->NotingMeasures || !ByTable)
        return;
    // One run of lines in order; a line outside it, or after a gap, is not
    // noted, and is walked as any other.
    if (WrapRoom->MeasuredFrom == WrapRoom->MeasuredTo)
        WrapRoom->MeasuredFrom = WrapRoom->MeasuredTo = Line;
    if (Line == WrapRoom->MeasuredTo)
        ++WrapRoom->MeasuredTo;
}

void TCustomDCMemo::WrapLines(Integer FirstLine, Integer LastLine)
{
    const TComponentState state = GetComponentState();
    if (state.Contains(csLoading) || state.Contains(csReading))
        return;
    TCustomMemoSource* source = GetTextSource();
    if (!WordWrap || source->GetLineCount() == 0) {
        WrapRoom->WrapList.Clear();
        WrapRoom->WrapHorizon = 0;
        return;
    }
    // A scroll bar that comes or goes changes the width and re-wraps: once.
    if (WrapRoom->WrapNesting >= 2)
        return;
    ++WrapRoom->WrapNesting;
    struct TLeave {
        Integer& Depth;
        ~TLeave() { --Depth; }
    } leave{WrapRoom->WrapNesting};

    const bool whole = LastLine == MaxInt;
    Integer oldCount = 0;
    Integer oldHeight = 0;
    {
        // Styles stay as they are while lines are parsed and wrapped.
        const TStyleWidthsBatch batch(MeasureRoom->StyleWidths);
        if (UseMonoFont) {
            RefreshWrapColumns(true);
        } else {
            if (!HandleAllocated())
                return;
            WrapRoom->MeasuredFrom = WrapRoom->MeasuredTo = 0;
            if (IsColoring()) {
                TFlagScope noting(WrapRoom->NotingMeasures);
                source->ParseToLine(whole ? Saturated(Int64(TopLine) + 255) : LastLine, true);
            }
        }
        FirstLine = std::max(FirstLine, 0);
        oldCount = CountWrapEntries(FirstLine, 0, LastLine);
        oldHeight = !UseMonoFont && FirstLine == LastLine ? GetLineTotalHeight(FirstLine) : 0;
        if (whole) {
            LastLine = Saturated(Int64(TopLine) + 255);
            WrapRoom->WrapHorizon = LastLine;
        } else {
            WrapRoom->WrapHorizon = std::max(WrapRoom->WrapHorizon, LastLine);
        }
        const Integer end = std::min(LastLine, source->GetLineCount() - 1);
        if (FirstLine > end)
            return;
        if (FirstLine == 0 && whole)
            WrapRoom->WrapList.Clear();
        else
            WrapRoom->WrapList.DeleteLines(FirstLine, end);
        // The window keeps its width while its lines are wrapped.
        const Integer room = UseMonoFont ? 0 : GetWrapRight() - GetTextLeft();
        for (Integer line = FirstLine; line <= end; ++line)
            WrapOneLine(line, room);
    }

    if (!WrapRoom->Rewrapping) {
        const Integer top = TopLine;
        MakeCursorVisible();
        TopLine = top;
        PlaceCaret();
    }
    UpdateScrollRanges();
    UpdateScrollPos();
    if ((oldHeight != 0 && GetLineTotalHeight(FirstLine) != oldHeight) ||
        CountWrapEntries(FirstLine, 0, LastLine) != oldCount)
        RepaintLines(FirstLine, MaxInt, false);
    else
        RepaintLines(FirstLine, LastLine, false);
}

void TCustomDCMemo::RewrapChangedLines(Integer FirstLine, Integer LastLine)
{
    TFlagScope scope(WrapRoom->Rewrapping);
    WrapLines(FirstLine, LastLine);
}

void TCustomDCMemo::EnsureWrapped(Integer Line)
{
    if (!WordWrap || Line < WrapRoom->WrapHorizon)
        return;
    TFlagScope scope(WrapRoom->Rewrapping);
    WrapLines(WrapRoom->WrapHorizon, Saturated(Int64(Line) + 100));
}

Integer TCustomDCMemo::CountWrapEntries(Integer FirstLine, Integer Col, Integer LastLine)
{
    return WrapRoom->WrapList.CountEntries(FirstLine, Col, LastLine);
}

void TCustomDCMemo::SetWordWrap(bool Value)
{
    if (Value == WordWrap)
        return;
    WordWrap = Value;
    if (Value)
        LeftColumn = 0;
    WrapLines(0, MaxInt);
    if (!Value && !UseMonoFont)
        GetTextSource()->ReparseAll();
    ForceStreamSelection(!UseMonoFont || WordWrap);
    if (!Value) {
        MakeCursorVisible();
        PlaceCaret();
        UpdateScrollRanges();
        UpdateScrollPos();
    }
    Invalidate();
    UpdateScrollBars(false);
}

void TCustomDCMemo::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    if (!HandleAllocated()) {
        inherited::SetBounds(ALeft, ATop, AWidth, AHeight);
        return;
    }
    const auto measure = [this] { return UseMonoFont ? GetVisibleColumns() : GetClientWidth(); };
    const Integer oldMeasure = measure();
    const Integer oldHeight = GetClientHeight();
    inherited::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (WordWrap && !Options.Contains(moBreakWordAtMargin) && measure() != oldMeasure) {
        TCustomMemoSource* source = GetTextSource();
        const TTextPos cursor = source->GetCursor();
        if (cursor.Column.Value > static_cast<Integer>(DisplayView(cursor.Line).size()))
            source->LineEnd();
        WrapLines(0, MaxInt);
    }
    if (GetClientHeight() != oldHeight)
        UpdateLineNumberDigits();
}

std::string_view TCustomDCMemo::DisplayView(Integer Line)
{
    TCustomMemoSource* source = GetTextSource();
    MeasureRoom->DisplayLine.Read(source->GetTabRack(), source->GetLineText(Line), source->GetStoreGeneration());
    return MeasureRoom->DisplayLine.Text();
}

void TCustomDCMemo::ReadWrapLine(Integer Line)
{
    if (!UseMonoFont) {
        ReadLine(Line, WrapRoom->WrapLine);
        return;
    }
    TCustomMemoSource* source = GetTextSource();
    WrapRoom->WrapLine.Read(source->GetTabRack(), source->GetLineText(Line), source->GetStoreGeneration());
}

const TWordWrapList& TCustomDCMemo::GetWrapList() const
{
    return WrapRoom->WrapList;
}

Integer TCustomDCMemo::GetWrapColumns() const
{
    return WrapRoom->WrapColumns;
}

Integer TCustomDCMemo::GetWrapHorizon() const
{
    return WrapRoom->WrapHorizon;
}
