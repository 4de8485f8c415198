// The wrap state of one editor control: for each text line, where its
// display rows start and, in proportional mode, how big each row is. Rows
// per line sit in a Fenwick tree beside the lines' breaks, which share one
// array (each line a span of it), so re-wrapping a line touches only that
// line and mapping between text lines and display rows costs O(log lines)
// without allocating.
#pragma once

#include "editor/row_count_tree.h"
#include "platform/classes/types.h"

#include <span>
#include <vector>

// A row of a wrapped line. As a break: BreakCol is where the next row starts
// (the number of characters in the line's rows so far) and the size is that
// of the row ending there. As a line's last row: BreakCol 0.
struct TWrapEntry {
    Integer BreakCol = 0;
    Integer Line = 0;
    Integer RowWidth = 0;   // pixels, 0 in monospace mode
    Integer RowHeight = 0;  // pixels, 0 in monospace mode
    Integer RowExtent = 0;  // the row's tallest ascent
    friend bool operator==(const TWrapEntry&, const TWrapEntry&) = default;
};

// The row a text position falls in.
struct TWrapDisplayPos {
    Integer Column = 0;  // within the row
    Integer Row = 0;
    Integer RowStartCol = 0;
    bool MoreRows = false;  // the line goes on in a later row
};

// A row and the text line and column it starts at.
struct TWrapRowStart {
    Integer Line = 0;
    Integer RowStartCol = 0;
};

class TWordWrapList {
public:
    TWordWrapList() = default;
    TWordWrapList(const TWordWrapList&) = delete;
    TWordWrapList& operator=(const TWordWrapList&) = delete;

    // The lines the list knows; lines beyond are unwrapped (one row each).
    Integer GetLineCount() const { return static_cast<Integer>(Spans.size()); }
    // Every break of every line (a line of n rows has n - 1).
    Integer GetCount() const { return EntryTotal; }
    void Clear();

    // Replaces the rows of Line: Breaks are its breaks in column order (their
    // Line fields are set here), LastRow the size of its last row, kept only
    // when the line has a break. Lines up to Line become known.
    void SetLineRows(Integer Line, std::span<const TWrapEntry> Breaks, const TWrapEntry& LastRow = {});
    // The breaks of Line, empty when it has none.
    std::span<const TWrapEntry> LineEntries(Integer Line) const;
    // The last row of Line when the line has a break, else nullptr.
    const TWrapEntry* LastRowOf(Integer Line) const;

    // Drops the breaks of FirstLine..LastLine; the lines stay, one row each.
    void DeleteLines(Integer FirstLine, Integer LastLine);
    // Text lines inserted before At, or removed: later lines move with them.
    void InsertLines(Integer At, Integer Count);
    void RemoveLines(Integer FirstLine, Integer Count);

    // The breaks of FirstLine..LastLine, without those of FirstLine at or
    // before column Col.
    Integer CountEntries(Integer FirstLine, Integer Col, Integer LastLine) const;
    // The first display row of Line.
    Integer LineToRow(Integer Line) const;
    TWrapDisplayPos TextToDisplay(Integer Column, Integer Line) const;
    TWrapRowStart RowToLine(Integer Row) const;

private:
    // Where a line's rows sit in Arena: its breaks, then its last row. One
    // flat arena spares a heap block per wrapped line.
    struct TLineSpan {
        Integer Offset = 0;
        Integer Breaks = 0;  // 0: the line has one row and nothing in Arena
    };
    std::vector<TLineSpan> Spans;
    std::vector<TWrapEntry> Arena;
    // Arena entries no line owns any more: a line re-wrapped to more breaks
    // moves to the end. Compacted once they are half the arena, so the
    // moves cost no more than the re-wraps that made the holes.
    Integer Holes = 0;
    TRowCountTree Rows;
    Integer EntryTotal = 0;

    void Grow(Integer LineCount);
    void ReleaseLine(Integer Line);
    // Span keeps its first Kept entries; the rest become holes.
    void DropTail(const TLineSpan& Span, Integer Kept);
    void CompactIfSparse();
    void CompactArena();
    void RebuildRows();
};

// Per wrapped line, the size of its last row: a view of the wrap list, which
// keeps both in step.
class TLineInfoList {
public:
    explicit TLineInfoList(const TWordWrapList& Wraps) : Wraps(&Wraps) {}
    const TWrapEntry* Find(Integer Line) const { return Wraps->LastRowOf(Line); }

private:
    const TWordWrapList* Wraps;
};
