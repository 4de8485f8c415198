// The window's scroll bars: ranges and pages from the rows and columns of
// the text, positions from TopLine and LeftColumn. A page of -1 shows
// nothing to scroll, which hides the bar.
#include "editor/dc_memo.h"

#include "editor/memo_scroll_room.h"
#include "foundation/scroll_helpers.h"
#include "platform/system/cleanup_on_throw.h"
#include "platform/system/scroll_bars.h"

#include <algorithm>

namespace {

// Each is true for its own bar or for both bars.
bool HasHorzBar(TScrollStyle Bars) { return Bars == ssHorizontal || Bars == ssBoth; }
bool HasVertBar(TScrollStyle Bars) { return Bars == ssVertical || Bars == ssBoth; }

} // namespace

// Says whether the horizontal bar counts columns or pixels. It counts pixels in two cases: for
// hidden bars with a proportional font and a known longest line, and for wrapped text whose wrap
// edge lies past the client. The ranges set in UpdateScrollRanges use the same units.
bool TCustomDCMemo::IsHorzBarInColumns()
{
    if (WordWrap && ScrollRoom->HideScrollBars && GetWrapRight() > GetClientWidth())
        return false;
    return !(ScrollRoom->HideScrollBars && !UseMonoFont && GetMaxLineLength() > 0);
}

void TCustomDCMemo::UpdateScrollBars(bool Force)
{
    const TComponentState state = GetComponentState();
    // Does nothing while the bars are held still or while the component loads.
    if (!ScrollRoom->ScrollUpdate || state.Contains(csLoading) || state.Contains(csReading))
        return;
    TCustomMemoSource* source = GetTextSource();
    const bool wanted = ScrollRoom->HideScrollBars && !WordWrap && HasHorzBar(ScrollRoom->ScrollBars);
    // The source is asked for the longest line when forced, or when a hideable horizontal bar
    // needs that length and it is still 0 although lines exist.
    if (Force || (wanted && source->GetMaxLineLength() == 0 && source->GetLineCount() > 0))
        source->RequestMaxLineLength(wanted);
    // Ranges go first, so the positions set next land inside the new ranges.
    UpdateScrollRanges();
    UpdateScrollPos();
}

void TCustomDCMemo::UpdateScrollRanges()
{
    if (!HandleAllocated())
        return;
    const HWND handle = GetHandle();
    if (HasHorzBar(ScrollRoom->ScrollBars)) {
        const Integer longest = GetMaxLineLength();
        const bool pixels = ScrollRoom->HideScrollBars && !UseMonoFont && longest > 0;
        // With a pixel range the page is the text area's width. Otherwise it is the visible
        // columns plus one, at least 1.
        Integer page = pixels ? GetClientWidth() - GetTextLeft() : std::max(GetVisibleColumns() + 1, 1);
        Integer max = ScrollRoom->HorzMaxPos;
        // Wrapped text scrolls only as far as the wrap edge, and a client that is wider than that
        // edge hides the bar with a page of -1.
        if (ScrollRoom->HideScrollBars && WordWrap) {
            const Integer wrapRight = GetWrapRight();
            max = GetClientWidth() < wrapRight ? wrapRight : 0;
            page = GetClientWidth() < wrapRight ? GetClientWidth() : -1;
        } else if (ScrollRoom->HideScrollBars) {
            // A longest line shorter than the page leaves nothing to scroll, so the bar hides.
            if (longest < page)
                page = -1;
            max = longest;
        }
        SetScrollRangePage(handle, SB_HORZ, 0, max, page);
    }
    if (HasVertBar(ScrollRoom->ScrollBars)) {
        // A bar that appears or vanishes changes the width the rows wrap in.
        const Integer measureBefore = UseMonoFont ? GetVisibleColumns() : GetClientWidth();
        Integer max = GetRowCount();
        Integer page = PageRows() + 1;
        // With too few rows to scroll, hideable bars vanish. Otherwise the range is raised to the
        // page, so the thumb fills the bar.
        if (max < page) {
            if (ScrollRoom->HideScrollBars)
                page = -1;
            else
                max = page;
        }
        SetScrollRangePage(handle, SB_VERT, 0, max, page);
        const Integer measureAfter = UseMonoFont ? GetVisibleColumns() : GetClientWidth();
        // The re-wrap sets the ranges again itself; with scroll updates off
        // meanwhile, it cannot re-wrap once more nor update the bars twice.
        if (measureAfter != measureBefore && WordWrap && ScrollRoom->ScrollUpdate) {
            ScrollRoom->ScrollUpdate = false;
            // Scroll updates come back on even if the re-wrap throws.
            const TCleanupOnThrow reset([this] { ScrollRoom->ScrollUpdate = true; });
            WrapLines(0, MaxInt);
            ScrollRoom->ScrollUpdate = true;
        }
    }
}

void TCustomDCMemo::UpdateScrollPos()
{
    if (!HandleAllocated())
        return;
    const HWND handle = GetHandle();
    if (HasHorzBar(ScrollRoom->ScrollBars)) {
        // In pixel mode, LeftColumn columns are turned into pixels at the character width and
        // capped at MaxInt.
        const Int64 pos = IsHorzBarInColumns() ? LeftColumn : Int64(LeftColumn) * GetCharWidth();
        SetScrollPosIfChanged(handle, SB_HORZ, Integer(std::min<Int64>(pos, MaxInt)));
    }
    if (HasVertBar(ScrollRoom->ScrollBars))
        SetScrollPosIfChanged(handle, SB_VERT, TopLine);
}
