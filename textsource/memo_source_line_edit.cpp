// Replace-all's undo record per changed line: the line's old text and the
// edits of its matches, put back in one pass. Every mark on the line moves
// as the per-match inverses (a deletion of the replacement, an insertion of
// what it replaced) would move it, and the cursor ends where they leave it.
#include "platform/classes/text_case.h"
#include "textsource/scoped_value.h"
#include "textsource/search_options.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"
#include "textsource/undo_line_edit.h"

#include <algorithm>
#include <array>

namespace {

// Whether Line holds a character that no match of Find takes, whatever its
// case, and that is no blank: replaced with nothing or blanks, the line
// keeps it.
bool KeepsUnmatchedCharacter(std::string_view Line, std::string_view Find)
{
    std::array<bool, 256> taken{};
    taken[Byte(' ')] = taken[Byte('\t')] = true;
    for (const char c : Find)
        taken[AnsiUpperChar(Byte(c))] = true;
    return std::any_of(Line.begin(), Line.end(), [&](char C) { return !taken[AnsiUpperChar(Byte(C))]; });
}

} // namespace

// A line record serves a replace-all's matches in lines without a tab (a
// tab's expansion moves marks after it by other amounts than the edit's
// width), on a coloured line only when its colours cover its text, and not
// where deleting could empty the document. A document's only line is
// served where the match is not all of it and the line cannot end blank:
// the replacement holds a character that no cutting of trailing blanks
// takes, or the line one that no plain search's match takes. A blank only
// line would lose its blanks, and itself, when the cursor leaves it, which
// is not recorded, and undoing its record would find no line.
bool TCustomMemoSource::ServesLineRecord(const TSearchOptions& Search, Integer Line, Integer Count) const
{
    const std::string& replacement = Search.GetReplaceWith();
    if (!UndoRoom.AllowUndo || UndoRoom.UndoSwapped || UndoRoom.Absorb != TAbsorb::None ||
        SearchRoom.ReplaceLevels == 0 || Search.GetPromptOnReplace() ||
        (Search.GetDirection() != sdForward && !ServesBackward(Search)) || Count <= 0 || !LineEditable(Line) || LineHoldsTab(Line) || replacement.find('\t') != std::string::npos)
        return false;
    if (GetLineCount() < 2) {
        const std::string_view text = GetLineText(Line);
        if (Integer(text.size()) <= Count)
            return false;
        if (replacement.find_first_not_of(' ') == std::string::npos &&
            (Search.GetRegularExpr() || !KeepsUnmatchedCharacter(text, Search.GetTextToFind())))
            return false;
    }
    return !StoresColors() || GetLineItem(Line)->ColorString().size() == GetLineText(Line).size();
}

// Backward, a line record serves a plain search of the whole text on lines
// whose colours are not document data: an insertion backward takes the
// colour where it stands, and a mask or a selection is searched match by
// match.
bool TCustomMemoSource::ServesBackward(const TSearchOptions& Search) const
{
    return !StoresColors() && !Search.GetRegularExpr() && Search.GetScope() == ssGlobal;
}

TUndoRecord* TCustomMemoSource::LineEditRecord(const TSearchOptions& Search, Integer Line, Integer Count)
{
    return ServesLineRecord(Search, Line, Count) ? &StartLineRecord(Line) : nullptr;
}

TUndoRecord& TCustomMemoSource::StartLineRecord(Integer Line)
{
    // The search's move to the match, made after the last line's record,
    // joins this line's: undoing either goes where the move came from, as
    // the move's own inverse would, leaving the line it trims.
    TUndoList& list = UndoRoom.CurrentUndo();
    TTextPos origin = Cursor;
    Integer weight = 0;
    if (!UndoRoom.FirstRecord && list.Count() >= 2 && list.Last().Kind == ukMove && !list.Last().First &&
        !list.Last().LimitEOL && list[list.Count() - 2].Kind == ukLineEdit &&
        list.Last().InBlock == list[list.Count() - 2].InBlock) {
        const TUndoRecord& move = list.Last();
        origin = {TDisplayColumn(Cursor.Column.Value - move.Int2), Cursor.Line - move.Int1};
        weight = move.Weight;
        list.DeleteLast();
    }
    return LineRecordFrom(Line, origin, weight);
}

// A move from Origin, weighing Weight, along the line its record already
// serves adds to that record; otherwise the line's record starts, to put
// the cursor back at Origin. Undo is on and nothing absorbed (ServesLineRecord),
// so the record is written.
TUndoRecord& TCustomMemoSource::LineRecordFrom(Integer Line, TTextPos Origin, Integer Weight)
{
    TUndoList& list = UndoRoom.CurrentUndo();
    if (Cursor.Line == Line && Origin.Line == Line && Weight > 0 && list.Last().Int1 == Line) {
        list.AddWeight(Weight);
        return list.Last();
    }
    const std::string_view colors = StoresColors() ? GetLineItem(Line)->ColorString() : std::string_view();
    NewUndoRecord(ukLineEdit, Weight);
    StartLineEdit(list, Line, Origin, GetLineText(Line), colors, {}, LineHoldsTab(Line));
    return list.Last();
}

// Whether the search's move to a match, which a replace-all that asks
// nothing has not made, would join the newest record, a line record, in
// LineEditRecord: the move, along a line to the end of a match, is recorded
// as a move of its own first.
bool TCustomMemoSource::JoinsLineRecord(const TSearchOptions& Search, const TMatch& Found) const
{
    const TUndoList& list = UndoRoom.GetUndoList();
    return !UndoRoom.FirstRecord && !list.Empty() && list.Last().Kind == ukLineEdit &&
           list.Last().InBlock == (UndoRoom.UndoBlockCount > 0) &&
           ServesLineRecord(Search, Found.Start.Line, Found.Length) &&
           Found.Start.Column.Value < Integer(GetLineText(Found.Start.Line).size());
}

// What LineEditRecord makes of that move, from where the cursor is: the
// move's own record would have trimmed the list first.
void TCustomMemoSource::JoinLineRecord(Integer Line)
{
    UndoRoom.TrimUndo();
    LineRecordFrom(Line, Cursor, 1);
}

// The mirror record for redo is written into the other list's image
// blocks once the line has its old text back: undoing a replace-all
// allocates nothing per line. R is the newest record of the list being
// undone, which is the other list while an undo replays.
void TCustomMemoSource::UndoLineEdit(TUndoRecord& R)
{
    const TUndoList& undone = UndoRoom.OtherUndo();
    const TLineEditImage image(undone, undone.Count() - 1);
    const Integer line = R.Int1;
    const TTextPos back = image.Cursor();
    const TTextPos cursor = Cursor;
    // What the mirror puts back, taken before the line changes.
    const std::string_view text = GetLineText(line);
    const std::size_t textSize = text.size();
    UndoRoom.MirrorText.assign(text);
    if (StoresColors())
        UndoRoom.MirrorText.append(GetLineItem(line)->ColorString());
    UndoRoom.MirrorOps.clear();
    if (LineEditable(line)) {
        // The inverses newest first, each deleting what its edit inserted
        // (no further than the line's end, which trimming may have moved)
        // and inserting what it deleted.
        // On a line with tabs, in display columns.
        const bool tabbed = image.Tabbed();
        Integer length = tabbed ? DisplayLength(line) : Integer(textSize);
        for (std::size_t i = image.OpCount(); i-- > 0;) {
            const TLineEditOp op = image.Op(i);
            const TTextPos at{TDisplayColumn(op.Column), line};
            const Integer gone = op.Column < length ? std::min(op.Inserted, length - op.Column) : 0;
            if (gone > 0) {
                length -= tabbed ? op.Grew : gone;
                ShiftPositions(TShiftKind::skDelete, at, gone);
                MarkRoom.Bookmarks.ShiftForDelete(line, op.Column, gone);
            }
            if (op.Deleted > 0) {
                length = std::max(length, op.Column) + op.Deleted;
                MarkRoom.Bookmarks.ShiftForInsert(line, op.Column, op.Deleted);
                ShiftPositions(TShiftKind::skInsert, at, op.Deleted);
            }
            // Redoing the edit takes out and puts in what it did.
            UndoRoom.MirrorOps.push_back(tabbed ? TLineEditOp{op.Column, op.Grew, op.Took, gone, op.Deleted}
                                                : TLineEditOp{op.Column, gone, op.Deleted});
        }
        PutLineBack(line, image.Text(), image.Colors());
    }
    if (NewUndoRecord(ukLineEdit, 0)) {
        StartLineEdit(UndoRoom.CurrentUndo(), line, cursor, std::string_view(UndoRoom.MirrorText).substr(0, textSize),
                      std::string_view(UndoRoom.MirrorText).substr(textSize), UndoRoom.MirrorOps, R.Tabbed);
        UndoRoom.WeighMirror(R.Weight);
    }
    const TScopedValue drop(UndoRoom.Absorb, TAbsorb::Drop);
    MoveAsRecorded(back.Line - Cursor.Line, back.Column.Value - Cursor.Column.Value, false);
}

// Undoing a replace-all is bound by memory: the image and the line entry
// of a record some way ahead are fetched, and the text of a nearer one,
// whose entry has arrived by then.
void TCustomMemoSource::PrefetchLineEdit(const TUndoList& List, Integer Index) const
{
    constexpr Integer EntryAhead = 8, TextAhead = 3;
    if (Index >= EntryAhead) {
        const TUndoRecord& far = List[Index - EntryAhead];
        if (far.Kind == ukLineEdit) {
            __builtin_prefetch(List.ImageStart(Index - EntryAhead));
            __builtin_prefetch(GetLineItem(far.Int1));
        }
    }
    if (Index >= TextAhead) {
        const TUndoRecord& near = List[Index - TextAhead];
        if (near.Kind == ukLineEdit)
            if (const TStringItem* item = GetLineItem(near.Int1))
                __builtin_prefetch(item->Text().data());
    }
}

void TCustomMemoSource::PutLineBack(Integer Line, std::string_view Text, std::string_view Colors)
{
    if (!Store().Overwrite(Line, Text))
        Store().SetText(Line, Text);
    if (StoresColors())
        Store().SetColors(Line, Colors);
    RemeasureLine(Line);
}

// A line whose text has changed without the primitives is parsed and
// measured again: a view measures it by parsing it, so its width is known
// only after the parse.
void TCustomMemoSource::RemeasureLine(Integer Line)
{
    GetLineItem(Line)->SetFlag(lfParsed, false);
    MarkTextChanged(Line, Line);
    const TSourceLongestLineRoom& longest = LongestLineRoom;
    const bool wasLongest = longest.NeedMaxLineLength && longest.MaxLineIndex == Line;
    const bool changed = ReparseEditedLine(Line);
    const Integer width = longest.NeedMaxLineLength ? MeasureLine(Line) : 0;
    if (changed || (wasLongest && width < longest.MaxLineLength))
        RecomputeMaxLine();
    else
        UpdateMaxLineAfterInsert(Line, false, width);
}
