#include "editor/word_wrap_list.h"

#include <algorithm>

void TWordWrapList::Clear()
{
    Slots.clear();
    Pool.clear();
    FreeSlots.clear();
    Rows.Assign({});
    EntryTotal = 0;
}

void TWordWrapList::Grow(Integer LineCount)
{
    while (GetLineCount() < LineCount) {
        Slots.push_back(0);
        Rows.Append(1);
    }
}

void TWordWrapList::ReleaseSlot(Integer Line)
{
    Integer& Slot = Slots[static_cast<std::size_t>(Line)];
    if (Slot == 0)
        return;
    const Integer Breaks = static_cast<Integer>(Pool[static_cast<std::size_t>(Slot - 1)].Breaks.size());
    EntryTotal -= Breaks;
    Rows.Add(Line, -Breaks);
    Pool[static_cast<std::size_t>(Slot - 1)].Breaks.clear();
    FreeSlots.push_back(Slot);
    Slot = 0;
}

void TWordWrapList::SetLineRows(Integer Line, std::span<const TWrapEntry> Breaks, const TWrapEntry& LastRow)
{
    if (Line < 0)
        return;
    Grow(Line + 1);
    ReleaseSlot(Line);
    if (Breaks.empty())
        return;
    Integer& Slot = Slots[static_cast<std::size_t>(Line)];
    if (FreeSlots.empty()) {
        Pool.emplace_back();
        Slot = static_cast<Integer>(Pool.size());
    } else {
        Slot = FreeSlots.back();
        FreeSlots.pop_back();
    }
    TLineRows& Target = Pool[static_cast<std::size_t>(Slot - 1)];
    Target.Breaks.assign(Breaks.begin(), Breaks.end());
    for (TWrapEntry& E : Target.Breaks)
        E.Line = Line;
    Target.LastRow = LastRow;
    Target.LastRow.BreakCol = 0;
    Target.LastRow.Line = Line;
    const Integer Count = static_cast<Integer>(Breaks.size());
    EntryTotal += Count;
    Rows.Add(Line, Count);
}

std::span<const TWrapEntry> TWordWrapList::LineEntries(Integer Line) const
{
    if (Line < 0 || Line >= GetLineCount() || Slots[static_cast<std::size_t>(Line)] == 0)
        return {};
    return Pool[static_cast<std::size_t>(Slots[static_cast<std::size_t>(Line)] - 1)].Breaks;
}

const TWrapEntry* TWordWrapList::LastRowOf(Integer Line) const
{
    if (Line < 0 || Line >= GetLineCount() || Slots[static_cast<std::size_t>(Line)] == 0)
        return nullptr;
    return &Pool[static_cast<std::size_t>(Slots[static_cast<std::size_t>(Line)] - 1)].LastRow;
}

void TWordWrapList::DeleteLines(Integer FirstLine, Integer LastLine)
{
    const Integer Last = std::min(LastLine, GetLineCount() - 1);
    for (Integer L = std::max(FirstLine, 0); L <= Last; ++L)
        ReleaseSlot(L);
}

void TWordWrapList::InsertLines(Integer At, Integer Count)
{
    // Lines beyond the known ones are unwrapped anyway: nothing to move.
    if (Count <= 0 || At < 0 || At >= GetLineCount())
        return;
    Slots.insert(Slots.begin() + At, static_cast<std::size_t>(Count), 0);
    RebuildRows();
}

void TWordWrapList::RemoveLines(Integer FirstLine, Integer Count)
{
    if (FirstLine < 0 || FirstLine >= GetLineCount() || Count <= 0)
        return;
    const Integer End = FirstLine + std::min(Count, GetLineCount() - FirstLine);
    DeleteLines(FirstLine, End - 1);
    Slots.erase(Slots.begin() + FirstLine, Slots.begin() + End);
    RebuildRows();
}

void TWordWrapList::RebuildRows()
{
    std::vector<Integer> PerLine(Slots.size(), 1);
    for (std::size_t L = 0; L < Slots.size(); ++L) {
        if (Slots[L] != 0) {
            TLineRows& Entry = Pool[static_cast<std::size_t>(Slots[L] - 1)];
            PerLine[L] += static_cast<Integer>(Entry.Breaks.size());
            for (TWrapEntry& E : Entry.Breaks)
                E.Line = static_cast<Integer>(L);
            Entry.LastRow.Line = static_cast<Integer>(L);
        }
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
    const auto AtOrBefore = std::ranges::upper_bound(Own, Col, {}, &TWrapEntry::BreakCol) - Own.begin();
    return InRange - static_cast<Integer>(AtOrBefore);
}

Integer TWordWrapList::LineToRow(Integer Line) const
{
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
    const TRowCountTree::TFound Found = Rows.FindRow(std::max(Row, 0));
    if (Found.Line >= GetLineCount())
        return {Found.Line + (std::max(Row, 0) - Found.FirstRow), 0};
    const Integer Index = Row - Found.FirstRow;  // 0: the line's first row
    const auto Own = LineEntries(Found.Line);
    return {Found.Line, Index == 0 ? 0 : Own[static_cast<std::size_t>(Index - 1)].BreakCol};
}
