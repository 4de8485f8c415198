/*
 * Keeps every line's wrap rows in one shared arena reached through per-line spans. Rows holds each
 * line's row count, and EntryTotal holds the count of breaks. SetLineRows rewrites a line in place
 * when it has no more breaks than before, and otherwise gives the line a fresh block at the arena
 * end; freed entries become holes unless they sit at the arena end. Once holes pass half the
 * arena, CompactArena slides the live blocks down. Inserting or removing lines shifts Spans, so
 * Rows and each entry's Line field are rebuilt.
 */
#include "editor/word_wrap_list.h"

#include <algorithm>

void TWordWrapList::Clear()
{
    Spans.clear();
    Arena.clear();
    Holes = 0;
    Rows.Assign({});
    EntryTotal = 0;
}

void TWordWrapList::Grow(Integer LineCount)
{
    const Integer Known = GetLineCount();
    if (Known >= LineCount)
        return;
    Spans.resize(static_cast<std::size_t>(LineCount));
    // New lines have empty spans, so each starts with one row.
    Rows.Append(1, LineCount - Known);
}

void TWordWrapList::ReleaseLine(Integer Line)
{
    TLineSpan& Span = Spans[static_cast<std::size_t>(Line)];
    // A line without breaks owns nothing in the arena and already counts as one row, so there is
    // nothing to give back.
    if (Span.Breaks == 0)
        return;
    EntryTotal -= Span.Breaks;
    // One row is taken off per break, leaving the line its one base row.
    Rows.Add(Line, -Span.Breaks);
    DropTail(Span, 0);
    Span = {};
}

void TWordWrapList::DropTail(const TLineSpan& Span, Integer Kept)
{
    // The block at the arena's end gives its tail back at once: a line
    // wrapped again and again on its own leaves no holes.
    const Integer Dropped = Span.Breaks + 1 - Kept;
    // With Offset 10, Breaks 3 and an arena of 14, the block is the arena's end and the arena is
    // cut to 10 + Kept; elsewhere, Kept 2 leaves 2 holes.
    if (Span.Offset + Span.Breaks + 1 == static_cast<Integer>(Arena.size()))
        Arena.resize(static_cast<std::size_t>(Span.Offset + Kept));
    else
        Holes += Dropped;
}

void TWordWrapList::CompactIfSparse()
{
    if (Holes * 2 > static_cast<Integer>(Arena.size()))
        CompactArena();
}

void TWordWrapList::CompactArena()
{
    // Walks the arena, not the lines: the cost follows the entries. A live
    // block starts where its line's span says, and every live entry names
    // its line; no span starts inside a hole.
    std::size_t Kept = 0;
    for (std::size_t At = 0; At < Arena.size();) {
        const auto Owner = static_cast<std::size_t>(Arena[At].Line);
        // An entry starts a live block only if its line still has breaks and that line's span
        // begins exactly here; entries left in holes fail this and are skipped one at a time.
        if (Owner < Spans.size() && Spans[Owner].Breaks > 0 &&
            Spans[Owner].Offset == static_cast<Integer>(At)) {
            const auto Size = static_cast<std::size_t>(Spans[Owner].Breaks) + 1;
            // Kept never passes At, so each block moves down onto space already walked, and no
            // block not yet visited is overwritten.
            std::copy(Arena.begin() + static_cast<std::ptrdiff_t>(At),
                      Arena.begin() + static_cast<std::ptrdiff_t>(At + Size),
                      Arena.begin() + static_cast<std::ptrdiff_t>(Kept));
            Spans[Owner].Offset = static_cast<Integer>(Kept);
            Kept += Size;
            At += Size;
        } else {
            ++At;
        }
    }
    Arena.resize(Kept);
    Holes = 0;
}

void TWordWrapList::SetLineRows(Integer Line, std::span<const TWrapEntry> Breaks, const TWrapEntry& LastRow)
{
    if (Line < 0)
        return;
    Grow(Line + 1);
    // Clamped below MaxInt so that Count + 1, the block size with the last row, still fits an
    // Integer.
    const auto Count = static_cast<Integer>(std::min<std::size_t>(Breaks.size(), MaxInt - 1));
    TLineSpan& Span = Spans[static_cast<std::size_t>(Line)];
    // A fresh block is needed when the line loses all its breaks or gains more than its current
    // block holds.
    if (Count == 0 || Count > Span.Breaks) {
        // Releasing first trims a block at the arena's end, so the new block starts where the old
        // one did and reuses that space.
        ReleaseLine(Line);
        if (Count != 0) {
            Span.Offset = static_cast<Integer>(Arena.size());
            // Room for the breaks and the last row at once: a long line
            // copied twice would cost as much as wrapping it.
            if (const std::size_t Need = Arena.size() + static_cast<std::size_t>(Count) + 1; Need > Arena.capacity())
                Arena.reserve(Arena.empty() ? Need : std::max(Need, 2 * Arena.capacity()));
            Arena.insert(Arena.end(), Breaks.begin(), Breaks.begin() + Count);
            Arena.push_back(LastRow);
        }
    } else {
        // As many breaks or fewer: in place.
        DropTail(Span, Count + 1);
        std::copy(Breaks.begin(), Breaks.begin() + Count, Arena.begin() + Span.Offset);
        Arena[static_cast<std::size_t>(Span.Offset + Count)] = LastRow;
        // The old break count comes off here; the new one is added below, in the step shared with
        // the fresh-block path.
        EntryTotal -= Span.Breaks;
        Rows.Add(Line, -Span.Breaks);
    }
    if (Count != 0) {
        Span.Breaks = Count;
        EntryTotal += Count;
        Rows.Add(Line, Count);
        const auto Own = Arena.begin() + Span.Offset;
        // Every entry of the block is stamped with its line so CompactArena can find the block's
        // owner. The last row's BreakCol is zeroed by the entry rule.
        for (auto E = Own; E != Own + Count + 1; ++E)
            E->Line = Line;
        (Own + Count)->BreakCol = 0;
    }
    CompactIfSparse();
}

std::span<const TWrapEntry> TWordWrapList::LineEntries(Integer Line) const
{
    if (Line < 0 || Line >= GetLineCount())
        return {};
    const TLineSpan& Span = Spans[static_cast<std::size_t>(Line)];
    // The span covers only the breaks; the last row sits right after them, at Offset + Breaks,
    // where LastRowOf reads it.
    return {Arena.data() + Span.Offset, static_cast<std::size_t>(Span.Breaks)};
}

const TWrapEntry* TWordWrapList::LastRowOf(Integer Line) const
{
    if (Line < 0 || Line >= GetLineCount() || Spans[static_cast<std::size_t>(Line)].Breaks == 0)
        return nullptr;
    const TLineSpan& Span = Spans[static_cast<std::size_t>(Line)];
    return &Arena[static_cast<std::size_t>(Span.Offset + Span.Breaks)];
}

void TWordWrapList::DeleteLines(Integer FirstLine, Integer LastLine)
{
    // Clamped to the known lines, since lines beyond them have no breaks to drop.
    const Integer Last = std::min(LastLine, GetLineCount() - 1);
    for (Integer L = std::max(FirstLine, 0); L <= Last; ++L)
        ReleaseLine(L);
    CompactIfSparse();
}

void TWordWrapList::InsertLines(Integer At, Integer Count)
{
    // Lines beyond the known ones are unwrapped anyway: nothing to move.
    if (Count <= 0 || At < 0 || At >= GetLineCount())
        return;
    // Later lines change index, so every entry's Line field and the row tree are rebuilt, at a
    // cost that grows with lines plus entries.
    Spans.insert(Spans.begin() + At, static_cast<std::size_t>(Count), TLineSpan{});
    RebuildRows();
}

void TWordWrapList::RemoveLines(Integer FirstLine, Integer Count)
{
    if (FirstLine < 0 || FirstLine >= GetLineCount() || Count <= 0)
        return;
    const Integer End = FirstLine + std::min(Count, GetLineCount() - FirstLine);
    // Breaks are dropped before the spans are erased, so any compaction inside DeleteLines still
    // sees Line fields that match Spans.
    DeleteLines(FirstLine, End - 1);
    Spans.erase(Spans.begin() + FirstLine, Spans.begin() + End);
    RebuildRows();
}

void TWordWrapList::RebuildRows()
{
    // Each line starts at one row, and its breaks are added to that.
    std::vector<Integer> PerLine(Spans.size(), 1);
    for (std::size_t L = 0; L < Spans.size(); ++L) {
        const TLineSpan& Span = Spans[L];
        if (Span.Breaks == 0)
            continue;
        PerLine[L] += Span.Breaks;
        const auto Own = Arena.begin() + Span.Offset;
        for (auto E = Own; E != Own + Span.Breaks + 1; ++E)
            E->Line = static_cast<Integer>(L);
    }
    Rows.Assign(PerLine);
}

Integer TWordWrapList::CountEntries(Integer FirstLine, Integer Col, Integer LastLine) const
{
    const Integer First = std::max(FirstLine, 0);
    const Integer End = std::min(LastLine, GetLineCount() - 1);
    if (First > End)
        return 0;
    // Rows of the range minus one row per line leaves the breaks.
    const Integer InRange = Rows.RowsBefore(End + 1) - Rows.RowsBefore(First) - (End + 1 - First);
    const auto Own = LineEntries(First);
    // Breaks are in column order, so upper_bound counts those at or before Col; with breaks at 20
    // and 40 and Col 20, one break is left out.
    const auto AtOrBefore = std::ranges::upper_bound(Own, Col, {}, &TWrapEntry::BreakCol) - Own.begin();
    return InRange - static_cast<Integer>(AtOrBefore);
}

Integer TWordWrapList::LineToRow(Integer Line) const
{
    // Lines up to and including the line count are read from the tree, which gives the total rows
    // for the line count itself.
    if (Line <= GetLineCount())
        return Rows.RowsBefore(Line);
    // Unknown lines hold one row each; saturate rather than wrap around.
    const long long Row = static_cast<long long>(Rows.RowsBefore(GetLineCount())) + (Line - GetLineCount());
    return static_cast<Integer>(std::min<long long>(Row, MaxInt - 1));
}

TWrapDisplayPos TWordWrapList::TextToDisplay(Integer Column, Integer Line) const
{
    TWrapDisplayPos D{Column, LineToRow(Line), 0, false};
    const auto Own = LineEntries(Line);
    // The breaks at or before Column give the row within the line. With breaks at 20 and 40,
    // Column 25 gives row + 1, RowStartCol 20, Column 5 and MoreRows set; Column 40 gives row + 2,
    // start 40, Column 0 and no more rows.
    const auto After = std::ranges::upper_bound(Own, Column, {}, &TWrapEntry::BreakCol);
    if (After != Own.begin()) {
        D.RowStartCol = std::prev(After)->BreakCol;
        D.Column = Column - D.RowStartCol;
        D.Row += static_cast<Integer>(After - Own.begin());
    }
    D.MoreRows = After != Own.end();
    return D;
}

TWrapRowStart TWordWrapList::RowToLine(Integer Row) const
{
    // Negative rows are looked up as row 0.
    const TRowCountTree::TFound Found = Rows.FindRow(std::max(Row, 0));
    if (Found.Line >= GetLineCount())
        return {Found.Line + (std::max(Row, 0) - Found.FirstRow), 0};
    const Integer Index = Row - Found.FirstRow;  // 0: the line's first row
    const auto Own = LineEntries(Found.Line);
    // Row k of a line, for k above 0, starts at the column of break k - 1.
    return {Found.Line, Index == 0 ? 0 : Own[static_cast<std::size_t>(Index - 1)].BreakCol};
}
