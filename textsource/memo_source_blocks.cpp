// Block operations: deleting the selection, inserting lines as a stream or
// a column block, and copying or moving the selection.
#include "platform/classes/guid.h"
#include "platform/classes/string_list.h"
#include "platform/system/cleanup_on_throw.h"
#include "textsource/scoped_value.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"
#include "textsource/tracked_position.h"

#include <algorithm>
#include <deque>

namespace {

// Closes a block operation however it is left: the selection dropped, the
// cursor back at the tracked copy, the longest line found once.
template <class Body, class Finish>
void GuardedBlock(Body&& B, Finish&& F)
{
    {
        // The guard calls F only if B throws. On a normal exit F runs once the scope closes, so F
        // runs exactly once either way.
        const TCleanupOnThrow finish([&F] { F(); });
        B();
    }
    F();
}

} // namespace

void TCustomMemoSource::FinishBlockOperation()
{
    BlockRoom.InBlockOperation = false;
    // std::exchange clears the pending flag before recomputing, so the longest line is computed at
    // most once per block operation, however many edits set the flag.
    if (std::exchange(LongestLineRoom.MaxLinePending, false))
        ComputeMaxLineLength();
}

void TCustomMemoSource::DeleteSelection()
{
    if (!HasSelection())
        return;
    // A stream selection that spans several lines takes the line-joining path. Single-line stream
    // selections and all other selection types delete columns line by line.
    if (BlockRoom.SelectionType == stStream && BlockRoom.BottomRight.Line > BlockRoom.TopLeft.Line)
        DeleteStreamLines();
    else
        DeleteColumnsOfLines();
}

void TCustomMemoSource::DeleteStreamLines()
{
    TMemoUpdate update(*this, ChangeCode::DeleteSelection);
    const TTextPos topLeft = BlockRoom.TopLeft, bottomRight = BlockRoom.BottomRight;
    {
        // The blanks that end the top line before the selection are not
        // trailing once the bottom line's rest is joined after them: the
        // cursor leaving that line here cuts nothing.
        const TScopedValue keepBlanks(KeepTrailingBlanks, KeepTrailingBlanks || Cursor.Line == topLeft.Line);
        SetCursorPos(bottomRight);
    }
    // keep follows the cursor through the edits, and the cursor is put back there when the
    // operation ends.
    TTrackedPosition keep(*this, Cursor);
    BlockRoom.InBlockOperation = true;
    GuardedBlock(
        [&] {
            DeleteToLineStart();
            SetCursorPos({TDisplayColumn(0), topLeft.Line + 1});
            const Integer middle = bottomRight.Line - topLeft.Line - 1;
            // When RunMovable allows it, the middle lines are removed as one run; otherwise they
            // are deleted one at a time from the same line.
            if (middle > 0 && RunMovable(topLeft.Line + 1, bottomRight.Line))
                RemoveLineRun(topLeft.Line + 1, middle);
            else
                for (Integer i = 0; i < middle; ++i)
                    DeleteLine();
            SetCursorPos(topLeft);
            DeleteToLineEnd();
            DeleteChar();
        },
        [&] {
            BlockRoom.SelectionType = stNone;
            SetCursorPos(keep.Pos);
            FinishBlockOperation();
        });
    update.Close();
}

void TCustomMemoSource::DeleteColumnsOfLines()
{
    TMemoUpdate update(*this, ChangeCode::DeleteSelection);
    TTrackedPosition keep(*this, Cursor);
    const bool block = BlockRoom.SelectionType == stBlock;
    const TTextPos topLeft = BlockRoom.TopLeft, bottomRight = BlockRoom.BottomRight;
    // A block selection includes its right column and other selections do not. Columns 4 to 7 give
    // a width of 4 for a block and 3 otherwise.
    const Integer width = bottomRight.Column.Value - topLeft.Column.Value + (block ? 1 : 0);
    BlockRoom.InBlockOperation = true;
    GuardedBlock(
        [&] {
            for (Integer line = topLeft.Line; line <= bottomRight.Line; ++line) {
                SetCursorPos({topLeft.Column, line});
                // Without tab characters, display columns equal character positions, so exactly
                // width characters are deleted.
                if (!Options.Contains(soUseTabCharacter)) {
                    DeleteChars(width);
                    continue;
                }
                TDisplayColumn left = topLeft.Column, start, end;
                // When the left edge falls inside a tab's expansion, the deletion starts at the
                // tab itself, so the whole tab is removed.
                if (InTabExpansion(line, left, start, end)) {
                    SetCursorCharPos(start.Value);
                    left = start;
                }
                const std::string_view text = GetLineText(line);
                const TDisplayColumn right(bottomRight.Column.Value + (block ? 1 : 0));
                // Both edges are turned into character offsets in the line's text, so a tab counts
                // as one character however wide it displays.
                DeleteChars(DisplayPosToCharPos(text, right).Value - DisplayPosToCharPos(text, left).Value);
            }
        },
        [&] {
            BlockRoom.SelectionType = stNone;
            SetCursorPos(keep.Pos);
            FinishBlockOperation();
        });
    update.Close();
}

std::vector<std::string> TCustomMemoSource::SelectedParts(bool Raw) const
{
    std::vector<std::string> parts;
    const bool was = InternalStrings->IgnoreTabs;
    // The selection lines are read with IgnoreTabs set to Raw, and the previous value is restored
    // before returning.
    InternalStrings->IgnoreTabs = Raw;
    for (Integer i = 0; i < SelectionStrings->GetCount(); ++i)
        parts.push_back(SelectionStrings->Get(i));
    InternalStrings->IgnoreTabs = was;
    return parts;
}

void TCustomMemoSource::InsertBlock(TStrings* Lines, bool ColumnMode)
{
    std::vector<std::string> lines;
    lines.reserve(std::size_t(Lines->GetCount()));
    for (Integer i = 0; i < Lines->GetCount(); ++i)
        lines.push_back(Lines->Get(i));
    InsertBlock(std::move(lines), ColumnMode);
}

void TCustomMemoSource::InsertBlock(std::vector<std::string> Lines, bool ColumnMode)
{
    InsertBlockViews(std::vector<std::string_view>(Lines.begin(), Lines.end()), ColumnMode);
}

// Lines that hold a tab go in expanded unless the document keeps tabs; the
// others go in as they are, not copied.
void TCustomMemoSource::InsertBlockViews(std::vector<std::string_view> Lines, bool ColumnMode)
{
    // A deque is used because adding to it leaves earlier strings where they are, so the views
    // pointing into them stay valid.
    std::deque<std::string> expansions;
    if (!Options.Contains(soUseTabCharacter))
        for (std::string_view& line : Lines) {
            if (line.find('\t') == std::string_view::npos)
                continue;
            std::string& expanded = expansions.emplace_back();
            for (char c : line)
                expanded.append(c == '\t' ? std::size_t(SpacesInTab) : 1u, c == '\t' ? ' ' : c);
            line = expanded;
        }
    InsertBlockLines(Lines, nullptr, ColumnMode);
}

void TCustomMemoSource::InsertBlockLines(const std::vector<std::string_view>& Lines,
                                         const std::vector<std::string_view>* Colors, bool ColumnMode)
{
    // An empty list returns before any update is opened.
    if (Lines.empty())
        return;
    TMemoUpdate update(*this, ChangeCode::InsertBlock);
    BlockRoom.InBlockOperation = true;
    GuardedBlock(
        [&] {
            if (Lines.size() == 1 || ColumnMode)
                InsertColumnLines(Lines, Colors, ColumnMode);
            else
                InsertStreamLines(Lines, Colors);
        },
        [&] { FinishBlockOperation(); });
    update.Close();
}

namespace {

Integer InsertLine(TCustomMemoSource& Source, const std::vector<std::string_view>& Lines,
                   const std::vector<std::string_view>* Colors, std::size_t Index)
{
    // The colour attributes are used only for an index they cover; other lines are inserted as
    // plain text and report their length through GetInsertedLength.
    if (Colors && Index < Colors->size())
        return Source.InsertTextWithAttributes(std::string(Lines[Index]), std::string((*Colors)[Index]));
    Source.InsertText(std::string(Lines[Index]));
    return Source.GetInsertedLength();
}

} // namespace

void TCustomMemoSource::InsertColumnLines(const std::vector<std::string_view>& Lines,
                                          const std::vector<std::string_view>* Colors, bool ColumnMode)
{
    const TTextPos at = Cursor;
    const Integer c = at.Column.Value, l = at.Line;
    // A single line is selected as a stream from the old cursor to c plus its length. In column
    // mode the cursor then moves down one line; otherwise MoveCursor is called with the inserted
    // length.
    if (Lines.size() == 1) {
        const Integer a = InsertLine(*this, Lines, Colors, 0);
        SetSelection(stStream, at, {TDisplayColumn(c + a), l});
        if (ColumnMode)
            CursorDown();
        else
            MoveCursor(0, a);
        return;
    }
    Integer a = 0;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const Integer inserted = InsertLine(*this, Lines, Colors, i);
        if (i == 0)
            a = inserted;
        // Each block line goes in at the same column on the next line. When the document runs out
        // of lines, a new line is broken off and the cursor is set back to column c.
        if (Cursor.Line < GetLineCount() - 1) {
            CursorDown();
        } else {
            // The line's very end, past any blanks or tab the line just took
            // in: a break before them would carry them down into the next
            // line of the block.
            SetCursorCharPos(DisplayLength(Cursor.Line));
            BreakLine();
            CursorDown();
            SetCursorCharPos(c);
        }
    }
    SetSelection(stBlock, at, {TDisplayColumn(c + a - 1), l + Integer(Lines.size()) - 1});
}

void TCustomMemoSource::InsertStreamLines(const std::vector<std::string_view>& Lines,
                                          const std::vector<std::string_view>* Colors)
{
    const TTextPos at = Cursor;
    const Integer l = at.Line;
    const std::size_t last = Lines.size() - 1;
    // The first line is appended at the cursor. The last line goes at the start of line l+1, in
    // front of the text that BreakLine carried down from after the cursor.
    BreakLine();
    InsertLine(*this, Lines, Colors, 0);
    SetCursorPos({TDisplayColumn(0), l + 1});
    const Integer a = InsertLine(*this, Lines, Colors, last);
    for (std::size_t i = PasteAsRun(l + 1, Lines, Colors) ? last : 1; i < last; ++i) {
        SetCursorPos({TDisplayColumn(0), l + Integer(i)});
        BreakLine();
        InsertLine(*this, Lines, Colors, i);
    }
    // The selection covers all the inserted text, and the cursor ends just after the text of the
    // last line.
    const TTextPos end{TDisplayColumn(a), l + Integer(last)};
    SetSelection(stStream, at, end);
    SetCursorPos(end);
}

void TCustomMemoSource::InsertTextBlock(const std::string& Text)
{
    TMemoUpdate update(*this, ChangeCode::InsertTextBlock);
    // The selection is saved first and put back by the finish step, even if the insertion throws.
    const TSelectionType type = BlockRoom.SelectionType;
    const TTextPos topLeft = BlockRoom.TopLeft, bottomRight = BlockRoom.BottomRight;
    TStringList lines;
    lines.SetText(Text);
    GuardedBlock([&] { InsertBlock(&lines, false); },
                 [&] { PlaceSelection(type, topLeft, bottomRight); });
    update.Close();
}

void TCustomMemoSource::InsertGuid()
{
    TGUID guid{};
    CoCreateGuid(&guid);
    // The GUID text is wrapped in brackets and quotes before it is inserted.
    InsertTextBlock("['" + GUIDToString(guid) + "']");
}

void TCustomMemoSource::CopyBlock()
{
    if (!HasSelection())
        return;
    TMemoUpdate update(*this, ChangeCode::CopyBlock);
    TStringList copy;
    for (const std::string& part : SelectedParts(false))
        copy.Add(part);
    const bool block = BlockRoom.SelectionType == stBlock;
    // The selection is dropped before inserting, so the copy goes in at the cursor; a block
    // selection is reinserted in column mode.
    SetSelectionType(stNone);
    InsertBlock(&copy, block);
    update.Close();
}

bool TCustomMemoSource::MoveBlockToCursor()
{
    return CopyOrMoveToCursor(true);
}

bool TCustomMemoSource::CopyBlockToCursor()
{
    return CopyOrMoveToCursor(false);
}

// The parts go over as they are, NUL bytes included.
bool TCustomMemoSource::CopyOrMoveToCursor(bool Move)
{
    // It returns false with nothing changed when there is no selection or the cursor is inside it.
    if (!HasSelection() || IsInSelection(Cursor))
        return false;
    TMemoUpdate update(*this, ChangeCode::MoveBlock);
    // The selected text is copied before any deletion, so a move still has its parts to insert.
    TStringList parts;
    for (const std::string& part : SelectedParts(false))
        parts.Add(part);
    const bool block = BlockRoom.SelectionType == stBlock;
    {
        // target follows the cursor's text, so when a deleted selection sits before the cursor,
        // the insertion point shifts with the lines that remain.
        TTrackedPosition target(*this, Cursor);
        if (Move)
            DeleteSelection();
        SetCursorPos(target.Pos);
    }
    InsertBlock(&parts, block);
    update.Close();
    return true;
}

void TCustomMemoSource::ClearText()
{
    TMemoUpdate update(*this, ChangeCode::LinesClear);
    // Selecting everything and deleting it happens inside one LinesClear update, followed by a
    // return to the origin.
    SelectAll();
    DeleteSelection();
    SetCursorPos({});
    update.Close();
}
