// The line primitives: splitting a line at the cursor and joining the next
// line onto it.
#include "foundation/simple_parser.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"

#include <algorithm>

bool TCustomMemoSource::StoresColors() const
{
    return ColorRoom.SyntaxParser && ColorRoom.SyntaxParser->StoresAttributes();
}

bool TCustomMemoSource::LineEditable(Integer Line) const
{
    const TStringItem* item = GetLineItem(Line);
    return item && !GetReadOnly() && !item->HasFlag(lfReadOnly);
}

// States, highlight and object go with the text that moves to another line.
void TCustomMemoSource::MoveLineMarks(TStringItem& From, TStringItem& To)
{
    MergeLineMarks(From, To);
    From.LineStates = 0;
    From.Highlight = 0;
    if (From.LineObject())
        From.SetLineObject(nullptr);
}

void TCustomMemoSource::MergeLineMarks(const TStringItem& From, TStringItem& To)
{
    To.LineStates = Word(To.LineStates | From.LineStates);
    if (To.Highlight == 0)
        To.Highlight = From.Highlight;
    if (!To.LineObject() && From.LineObject())
        To.SetLineObject(From.LineObject());
}

Integer TCustomMemoSource::MeasureLine(Integer Line) const
{
    const TStringItem* item = GetLineItem(Line);
    if (OnGetLineHeight.Assigned() && item && item->LineWidth() != 0)
        return item->LineWidth();
    return DisplayLength(Line);
}

// Inside a block insert or delete the longest line is found once, at its end.
void TCustomMemoSource::RecomputeMaxLine()
{
    if (BlockRoom.InBlockOperation)
        LongestLineRoom.MaxLinePending = true;
    else
        ComputeMaxLineLength();
}

void TCustomMemoSource::MaxLineAfterBreak(Integer Line)
{
    if (!LongestLineRoom.NeedMaxLineLength)
        return;
    if (LongestLineRoom.MaxLineIndex == Line)
        RecomputeMaxLine();
    else if (LongestLineRoom.MaxLineIndex > Line)
        ++LongestLineRoom.MaxLineIndex;
}

void TCustomMemoSource::MaxLineAfterJoin(Integer Line)
{
    if (!LongestLineRoom.NeedMaxLineLength)
        return;
    const Integer width = MeasureLine(Line);
    if (width >= LongestLineRoom.MaxLineLength) {
        LongestLineRoom.MaxLineLength = width;
        LongestLineRoom.MaxLineIndex = Line;
    } else if (LongestLineRoom.MaxLineIndex >= Line && --LongestLineRoom.MaxLineIndex == -1) {
        RecomputeMaxLine();
    }
}

void TCustomMemoSource::BreakLine()
{
    // Below the last line nothing happens; an empty text's first line is
    // made inside the update, so that it is part of the step.
    const Integer count = GetLineCount();
    if (GetReadOnly() || Cursor.Line >= std::max<Integer>(count, 1) ||
        (Cursor.Line < count && !LineEditable(Cursor.Line)))
        return;
    TMemoUpdate update(*this, ChangeCode::BreakLine);
    AppendLinesToCursor();
    const TTextPos at = Cursor;
    const Integer cl = at.Line;
    if (GetBlockState(cl) == lbCollapsed)
        SetBlockState(cl, lbExpanded);
    InternalStrings->Insert(cl + 1, "");
    MarkRoom.HiddenLines.Shift(cl, 1);
    const TStringItem& source = *GetLineItem(cl);
    if (source.HasFlag(lfBlockChild) || source.HasFlag(lfExpanded) || source.HasFlag(lfCollapsed))
        MakeBlockChild(cl + 1);

    const std::size_t k = std::size_t(LineCharPos(cl, at.Column).Value);
    const std::string text(GetLineText(cl));
    TStringItem& next = *GetLineItem(cl + 1);
    if (at.Column.Value == 0)
        next.SetAuxText(GetLineItem(cl)->AuxText());
    const bool split = text.size() > k;
    // Taken before the split cuts them to the head.
    const std::string colors(StoresColors() ? GetLineItem(cl)->ColorString() : std::string_view());
    if (split && k == 0) { // the whole text moves down, without a copy
        InternalStrings->GetStore().MoveText(cl, cl + 1);
        GetLineItem(cl)->SetFlag(lfParsed, false);
        GetLineItem(cl + 1)->SetFlag(lfParsed, false);
    } else if (split) {
        InternalStrings->Put(cl + 1, text.substr(k));
        InternalStrings->Put(cl, text.substr(0, k));
    }
    if (!colors.empty()) {
        if (!UpdateRoom.UpdateState.Contains(msUndoRedo) && !ColorRoom.InImport) {
            ColorRoom.DefaultAttribute = Byte(colors[std::min(k + 1, colors.size()) - 1]);
            ColorRoom.UseDefaultAttribute = true;
        }
        if (split)
            Store().SetColors(cl + 1, std::string_view(colors).substr(std::min(k, colors.size())));
    }
    MarkRoom.Bookmarks.ShiftForBreak(cl, at.Column.Value);
    ReparseEditedLine(cl);
    if (at.Column.Value == 0 || text.empty())
        MoveLineMarks(*GetLineItem(cl), *GetLineItem(cl + 1));
    MaxLineAfterBreak(cl);
    NewUndoRecord(ukBreak);
    ShiftPositions(TShiftKind::skBreak, at, 0);
    MarkTextChanged(cl, MaxInt);
    update.Close();
}

void TCustomMemoSource::DropLoneEmptyLine()
{
    if (GetLineCount() != 1 || !GetLineText(0).empty())
        return;
    InternalStrings->Delete(0);
    MarkChanged(0, 0);
}

void TCustomMemoSource::JoinLines()
{
    const TTextPos at = Cursor;
    const Integer cl = at.Line;
    const std::size_t c = std::size_t(LineCharPos(cl, at.Column).Value);
    const std::string text(GetLineText(cl));
    std::string working = text;
    if (UpdateRoom.UpdateState.Contains(msUndoRedo) && c < text.size() &&
        text.find_last_not_of(" \t") + 1 <= c)
        working.resize(c);
    if (cl >= GetLineCount() - 1 || !LineEditable(cl) || !LineEditable(cl + 1) || c < working.size())
        return;
    TMemoUpdate update(*this, ChangeCode::JoinLines);
    if (GetBlockState(cl) == lbCollapsed)
        SetBlockState(cl, lbExpanded);
    if (GetBlockState(cl + 1) == lbCollapsed)
        SetBlockState(cl + 1, lbExpanded);
    // Blanks up to the cursor would only trail an empty next line: an undone
    // break beyond the end of a document's only line would leave them as a
    // line of their own.
    const std::size_t pad = GetLineText(cl + 1).empty() ? 0 : c - working.size();
    // Onto an empty head the next line's text moves up as it is, uncopied.
    const bool takesNext = working.empty() && pad == 0;
    const std::string joined =
        takesNext ? std::string() : working + std::string(pad, ' ') + std::string(GetLineText(cl + 1));
    const std::size_t joinedSize = takesNext ? GetLineText(cl + 1).size() : joined.size();
    std::string colors;
    if (StoresColors()) {
        if (joinedSize > 0)
            colors = GetLineItem(cl)->ColorString();
        colors.resize(std::min(colors.size(), working.size()));
        colors.append(pad, colors.empty() ? '\0' : colors.back());
        colors += GetLineItem(cl + 1)->ColorString();
        colors.resize(joinedSize, '\0');
    }
    if (takesNext) {
        InternalStrings->GetStore().MoveText(cl + 1, cl);
        GetLineItem(cl)->SetFlag(lfParsed, false);
    } else {
        InternalStrings->Put(cl, joined);
    }
    TStringItem& item = *GetLineItem(cl);
    const TStringItem& next = *GetLineItem(cl + 1);
    if (StoresColors())
        Store().SetColors(cl, colors);
    if (at.Column.Value == 0)
        item.SetAuxText(next.AuxText());
    MergeLineMarks(next, item);
    InternalStrings->Delete(cl + 1);
    DropLoneEmptyLine();
    MarkRoom.Bookmarks.ShiftForJoin(cl, at.Column.Value);
    MarkRoom.HiddenLines.Shift(cl, -1);
    NewUndoRecord(ukJoin);
    ShiftPositions(TShiftKind::skJoin, at, 0);
    MarkTextChanged(cl, MaxInt);
    MaxLineAfterJoin(cl);
    update.Close();
}
