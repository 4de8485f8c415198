// Runs of whole lines taken out or put in as one splice of the line store
// and one undo record, with the positions, bookmarks, hidden lines and line
// marks ending where deleting and joining (or breaking and typing) line by
// line would put them. Restored lines keep their colours while the parser
// state they start from is unchanged, so nothing is parsed until asked for.
#include "textsource/line_run.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"

#include <algorithm>

bool TCustomMemoSource::RunMovable(Integer First, Integer Last) const
{
    if (GetReadOnly() || First < 0 || Last >= GetLineCount())
        return false;
    return !InternalStrings->GetStore().AnyFlag(First, Last, {lfReadOnly, lfBlockChild, lfExpanded, lfCollapsed});
}

void TCustomMemoSource::CheckParseChain(Integer Line)
{
    TStringItem* item = GetLineItem(Line);
    if (!item || !item->HasFlag(lfParsed))
        return;
    // A line above that waits to be parsed has the parse front at or above
    // it once the edit is reported, and that parse compares this line's
    // start state when it reaches it.
    const TStringItem* above = GetLineItem(Line - 1);
    const bool fits = above ? !above->HasFlag(lfParsed) || above->EndState() == item->StartState()
                            : item->StartState() == ColorRoom.DefaultParserState;
    if (!fits)
        item->SetFlag(lfParsed, false);
}

void TLineRunDelete::operator()(TLineRun* Run) const
{
    delete Run;
}

void TCustomMemoSource::TakeRunMarks(TStringItem& Next, Integer First, Integer Count, TLineRun& Run)
{
    Run.HasNextMarks = true;
    Run.NextStates = Next.LineStates;
    Run.NextHighlight = Next.Highlight;
    Run.NextObject = Next.LineObject();
    // The first highlight and object from the top win, as the joins would
    // leave them.
    Byte highlight = 0;
    TObject* object = nullptr;
    InternalStrings->GetStore().VisitRange(First, First + Count - 1, [&](const TStringItem& Item) {
        Next.LineStates = Word(Next.LineStates | Item.LineStates);
        if (highlight == 0)
            highlight = Item.Highlight;
        if (!object)
            object = Item.LineObject();
        return true;
    });
    if (highlight != 0)
        Next.Highlight = highlight;
    if (object)
        Next.SetLineObject(object);
}

void TCustomMemoSource::RemoveLineRun(Integer First, Integer Count)
{
    TMemoUpdate update(*this, ChangeCode::LinesDelete);
    std::unique_ptr<TLineRun, TLineRunDelete> run(new TLineRun);
    // Deleting the lines one by one, each deletion at column 0 of line First
    // moves what stands beyond the deleted text left by its width: positions
    // down to column 0, bookmarks only when they stand beyond it. Only the
    // lines below the first mark inside that stands beyond column 0 need
    // measuring (one at column 0 stays there).
    const Integer end = First + Count;
    Integer lowest = end;
    ForEachShiftedPosition([&](TTextPos& P, bool) {
        if (P.Line >= First && P.Line < end && P.Column.Value > 0)
            lowest = std::min(lowest, P.Line);
    });
    const TMemoBookMarkList& marks = MarkRoom.Bookmarks;
    for (Integer i = 0; i < marks.Count(); ++i)
        if (marks[i].LinePos >= First && marks[i].LinePos < end && marks[i].CharPos > 0)
            lowest = std::min(lowest, marks[i].LinePos);
    std::vector<Integer> widths(std::size_t(end - lowest));
    std::vector<Int64> below(widths.size() + 1, 0); // the widths from a line to the end of the run
    for (std::size_t i = widths.size(); i-- > 0;) {
        widths[i] = DisplayLength(lowest + Integer(i));
        below[i] = below[i + 1] + widths[i];
    }
    ForEachShiftedPosition([&](TTextPos& P, bool) {
        if (P.Line >= end) {
            P.Line -= Count;
        } else if (P.Line >= First) {
            P.Column.Value = P.Column.Value > 0
                                 ? Integer(std::max<Int64>(P.Column.Value - below[std::size_t(P.Line - lowest)], 0))
                                 : 0;
            P.Line = First;
        }
    });
    run->Bookmarks = MarkRoom.Bookmarks.ShiftForLineRemoval(First, Count, [&](Integer Column, Integer Line) {
        if (Column <= 0)
            return Column;
        for (std::size_t i = std::size_t(Line - lowest); i < widths.size(); ++i)
            if (Column >= widths[i])
                Column -= widths[i];
        return Column;
    });
    run->Hidden = MarkRoom.HiddenLines.RemoveLines(First, Count);

    // Joined line by line, the first line's record would collect the marks
    // of every later one and end up holding the text of the line after.
    // Lines at the end of the text (appended by typing below the last line)
    // have none after them.
    if (TStringItem* after = GetLineItem(First + Count))
        TakeRunMarks(*after, First, Count, *run);

    InternalStrings->GetStore().ExtractRange(First, Count, run->Items, run->Texts);
    CheckParseChain(First);
    if (TUndoRecord* record = NewUndoRecord(ukLinesOut, 2 * Count)) {
        record->Int1 = First;
        record->Int2 = Count;
        record->Run = std::move(run);
    }
    MarkTextChanged(First, MaxInt);
    if (LongestLineRoom.NeedMaxLineLength)
        RecomputeMaxLine();
    update.Close();
}

void TCustomMemoSource::InsertLineRun(Integer First, TLineRun& Run)
{
    const Integer count = Integer(Run.Items.size());
    if (count == 0)
        return;
    TMemoUpdate update(*this, ChangeCode::LinesInsert);
    ForEachShiftedPosition([&](TTextPos& P, bool IsTopLeft) {
        if (P.Line > First || (P.Line == First && (IsTopLeft || P.Column.Value > 0)))
            P.Line += count;
    });
    MarkRoom.Bookmarks.ShiftForLineInsertion(First, count, Run.Bookmarks);
    if (Run.HasNextMarks) {
        MarkRoom.HiddenLines.InsertLines(First, count, Run.Hidden);
        TStringItem& next = *GetLineItem(First);
        next.LineStates = Run.NextStates;
        next.Highlight = Run.NextHighlight;
        next.SetLineObject(Run.NextObject);
    } else {
        MarkRoom.HiddenLines.Shift(First - 1, count);
    }
    InternalStrings->GetStore().InsertRange(First, std::move(Run.Items), std::move(Run.Texts));
    // The run's colours stand while it starts from the state it was parsed
    // from, and the line after it likewise.
    const TStringItem* head = GetLineItem(First);
    const bool headParsed = head->HasFlag(lfParsed);
    CheckParseChain(First);
    if (headParsed && !head->HasFlag(lfParsed))
        for (Integer line = First + 1; line < First + count; ++line)
            GetLineItem(line)->SetFlag(lfParsed, false);
    CheckParseChain(First + count);
    if (TUndoRecord* record = NewUndoRecord(ukLinesIn, 2 * count)) {
        record->Int1 = First;
        record->Int2 = count;
    }
    MarkTextChanged(First, MaxInt);
    if (LongestLineRoom.NeedMaxLineLength)
        RecomputeMaxLine();
    update.Close();
}

// The middle lines of a stream paste, when breaking and typing them one by
// one would leave nothing else behind: no read-only, block, hidden or
// second-text marks on the line they go before, and colours given for
// every line where the document stores them.
bool TCustomMemoSource::PasteAsRun(Integer First, const std::vector<std::string_view>& Lines,
                                   const std::vector<std::string_view>* Colors)
{
    const std::size_t last = Lines.size() - 1;
    const bool colored = StoresColors();
    if (last < 2 || !RunMovable(First, First) || MarkRoom.HiddenLines.Contains(First) ||
        !GetLineItem(First)->AuxText().empty() || (colored && (!Colors || Colors->size() < last)))
        return false;
    TLineRun run;
    TLineStore::MakeRange(Lines, 1, last, !KeepTrailingBlanks, colored ? Colors : nullptr, run.Items, run.Texts);
    // Breaking before a coloured line takes the typing attribute from it.
    const std::string_view colors = GetLineItem(First)->ColorString();
    if (colored && !colors.empty() && !UpdateRoom.UpdateState.Contains(msUndoRedo) && !ColorRoom.InImport) {
        ColorRoom.DefaultAttribute = Byte(colors[0]);
        ColorRoom.UseDefaultAttribute = true;
    }
    InsertLineRun(First, run);
    return true;
}
