#include "textsource/first_non_blank.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"
#include "textsource/tracked_position.h"
#include "textsource/trailing_blanks.h"

#include <algorithm>

TTrackedPosition::TTrackedPosition(TCustomMemoSource& Source, TTextPos P) : Pos(P), Source(Source)
{
    Source.TrackedPositions.push_back(this);
}

TTrackedPosition::~TTrackedPosition()
{
    std::erase(Source.TrackedPositions, this);
}

bool TCustomMemoSource::LineHoldsTab(Integer Line) const
{
    return InternalStrings->GetStore().HoldsTab(Line);
}

TCharIndex TCustomMemoSource::LineCharPos(Integer Line, TDisplayColumn Pos) const
{
    // Every character but a tab is one column wide.
    if (!LineHoldsTab(Line))
        return TCharIndex(std::max(Pos.Value, 0));
    return DisplayPosToCharPos(GetLineText(Line), Pos);
}

Integer TCustomMemoSource::DisplayLength(Integer Line) const
{
    const std::string_view text = GetLineText(Line);
    if (!LineHoldsTab(Line))
        return Integer(text.size());
    return Integer(TabsRoom.TabRack.Expand(text).size());
}

Integer TCustomMemoSource::DisplayIndentEnd(Integer Line) const
{
    return LineHoldsTab(Line) ? FirstNonBlank(GetDisplayText(Line)) : FirstNonBlank(GetLineText(Line));
}

// The display length without the trailing blanks.
Integer TCustomMemoSource::TrimmedDisplayLength(Integer Line) const
{
    const std::string_view text = GetLineText(Line);
    const std::size_t end = LengthWithoutTrailingBlanks(text);
    if (!LineHoldsTab(Line) || text.substr(0, end).find('\t') == std::string_view::npos)
        return Integer(end);
    return Integer(TabsRoom.TabRack.Expand(text.substr(0, end)).size());
}

bool TCustomMemoSource::InTabExpansion(Integer Line, TDisplayColumn Column, TDisplayColumn& Start,
                                       TDisplayColumn& End) const
{
    return LineHoldsTab(Line) && TabsRoom.TabRack.TabExpansionAt(GetLineText(Line), Column, Start, End);
}

// The line the cursor leaves loses its trailing blanks, directly in the
// store. Blanks alone are not recorded: an undo that needs text beyond the
// line's end pads the line with blanks up to it, which gives them back. A
// cut that holds a tab is recorded, as a deletion where it starts, since
// padding would give blanks for the tab. Neither an undo nor a redo makes
// such a cut: the tab stood there at that point of the history, and a cut
// the edit made is replayed from its own record (a redo's cut could also
// fall where the records written are dropped, after a replace-all's line
// record).
void TCustomMemoSource::TrimLineLeft(Integer Line)
{
    TStringItem* item = GetLineItem(Line);
    if (KeepTrailingBlanks || !item)
        return;
    const std::string_view text = item->Text();
    const std::size_t end = LengthWithoutTrailingBlanks(text);
    if (end == text.size())
        return;
    const bool recorded = text.find('\t', end) != std::string_view::npos;
    if (recorded && UpdateRoom.UpdateState.Contains(msUndoRedo))
        return;
    TMemoUpdate update(*this, ChangeCode::DeleteChars);
    if (recorded) {
        const TTextPos at{TDisplayColumn(TrimmedDisplayLength(Line)), Line};
        const Integer width = DisplayLength(Line) - at.Column.Value;
        const std::string_view colors = StoresColors() ? item->ColorString() : std::string_view();
        RecordAtOffset(at.Column.Value - Cursor.Column.Value, [&] {
            RecordDeletion(std::string(text.substr(end)), colors.substr(std::min(end, colors.size())));
        });
        // Marks beyond the cut move as for a deletion, so that undoing it
        // puts them back where they stood.
        ShiftPositions(TShiftKind::skDelete, at, width);
        MarkRoom.Bookmarks.ShiftForDelete(Line, at.Column.Value, width);
    }
    Store().DeleteChars(Line, end, text.size() - end);
    item->SetFlag(lfParsed, false);
    // As a deletion there would: replaying this cut deletes through
    // DeleteChars, and undoing or redoing what came after must find the
    // lines it found.
    DropLoneEmptyLine();
    MarkTextChanged(Line, Line);
    ReparseEditedLine(Line);
    update.Close();
}

void TCustomMemoSource::MoveCursor(Integer LineDelta, Integer CharDelta)
{
    OnNavigate(this, LineDelta, CharDelta);
    // Neither sum below passes MaxInt, however far a caller asks to move.
    LineDelta = std::clamp(LineDelta, -Cursor.Line, MaxInt - Cursor.Line);
    CharDelta = std::clamp(CharDelta, -Cursor.Column.Value, MaxInt - Cursor.Column.Value);
    const Integer count = GetLineCount();
    if (!Options.Contains(soBeyondFileEnd) && Cursor.Line + LineDelta >= count)
        LineDelta = count == 0 ? -Cursor.Line : count - Cursor.Line - 1;
    const Integer line = Cursor.Line + LineDelta;
    if (Options.Contains(soLimitEOL)) {
        const Integer length = DisplayLength(line);
        if (Cursor.Column.Value + CharDelta > length)
            CharDelta = length - Cursor.Column.Value;
    }
    TDisplayColumn start, end;
    const TDisplayColumn target(Cursor.Column.Value + CharDelta);
    if (Options.Contains(soCursorAlwaysOnTabs) && !ExactCursor && InTabExpansion(line, target, start, end) &&
        target != start) {
        const bool later = end.Value - target.Value <= target.Value - start.Value;
        CharDelta = (later ? end : start).Value - Cursor.Column.Value;
    }
    if (LineDelta == 0 && CharDelta == 0 && !GotoBookmarkFlag)
        return;
    TMemoUpdate update(*this, ChangeCode::MoveCursor);
    if (LineDelta != 0)
        TrimLineLeft(Cursor.Line);
    RecordMove(LineDelta, CharDelta);
    Cursor = {TDisplayColumn(Cursor.Column.Value + CharDelta), Cursor.Line + LineDelta};
    if (ManualPosition && !IsLineVisible(Cursor.Line))
        ExpandCollapsedAbove(Cursor.Line);
    update.Close();
}

void TCustomMemoSource::SetCursorPos(TTextPos P)
{
    struct TManual {
        bool& Flag;
        explicit TManual(bool& F) : Flag(F) { Flag = true; }
        ~TManual() { Flag = false; }
    } manual(ManualPosition);
    // The position may come from the host (a line number near -2^31):
    // clamped first, the differences cannot overflow.
    MoveCursor(std::max(P.Line, 0) - Cursor.Line, std::max(P.Column.Value, 0) - Cursor.Column.Value);
}

// Cursor moves inside commands: the same as SetCursorPos.
void TCustomMemoSource::MoveCursorTo(TTextPos P)
{
    SetCursorPos(P);
}

// One column left, or to the first column of the tab expansion that the
// character left of the cursor belongs to.
void TCustomMemoSource::TabAwareLeft()
{
    if (Cursor.Column.Value == 0) {
        MoveCursor(0, -1);
        return;
    }
    TDisplayColumn start, end;
    const TDisplayColumn left(Cursor.Column.Value - 1);
    if (InTabExpansion(Cursor.Line, left, start, end))
        SetCursorCharPos(start.Value);
    else
        MoveCursor(0, -1);
}

void TCustomMemoSource::CursorLeft()
{
    if (Options.Contains(soCursorOnTabs) || Options.Contains(soCursorAlwaysOnTabs))
        TabAwareLeft();
    else
        MoveCursor(0, -1);
}

void TCustomMemoSource::CursorRight()
{
    TDisplayColumn start, end;
    if ((Options.Contains(soCursorOnTabs) || Options.Contains(soCursorAlwaysOnTabs)) &&
        InTabExpansion(Cursor.Line, Cursor.Column, start, end)) {
        SetCursorCharPos(end.Value);
        return;
    }
    if (Options.Contains(soLimitEOL) && Cursor.Column.Value >= DisplayLength(Cursor.Line)) {
        if (BlockRoom.SelectionType != stBlock && Cursor.Line < GetLineCount() - 1)
            SetCursorPos({TDisplayColumn(0), Cursor.Line + 1});
        return;
    }
    MoveCursor(0, 1);
}

void TCustomMemoSource::DocumentStart()
{
    SetCursorPos({});
}

void TCustomMemoSource::DocumentEnd()
{
    TMemoUpdate update(*this, ChangeCode::MoveCursor);
    SetCursorLinePos(std::max(GetLineCount() - 1, 0));
    LineEnd();
    update.Close();
}

void TCustomMemoSource::LineStart()
{
    SetCursorCharPos(0);
}

void TCustomMemoSource::LineEnd()
{
    SetCursorCharPos(KeepTrailingBlanks ? DisplayLength(Cursor.Line) : TrimmedDisplayLength(Cursor.Line));
}

void TCustomMemoSource::WordRight()
{
    TMemoUpdate update(*this, ChangeCode::MoveCursor);
    const std::string text = GetDisplayText(Cursor.Line);
    Integer n = Cursor.Column.Value;
    if (n < Integer(text.size())) {
        while (n < Integer(text.size()) && !IsDelimiter(text, n + 1))
            ++n;
        while (n < Integer(text.size()) && IsDelimiter(text, n + 1))
            ++n;
        SetCursorCharPos(n);
    } else if (Cursor.Line < GetLineCount() - 1) {
        SetCursorPos({TDisplayColumn(0), Cursor.Line + 1});
    }
    update.Close();
}

void TCustomMemoSource::WordLeft()
{
    TMemoUpdate update(*this, ChangeCode::MoveCursor);
    const std::string text = GetDisplayText(Cursor.Line);
    Integer n = std::min(Cursor.Column.Value, Integer(text.size()));
    while (n > 0 && IsDelimiter(text, n))
        --n;
    while (n > 0 && !IsDelimiter(text, n))
        --n;
    if (n > 0) {
        SetCursorCharPos(n);
    } else if (Cursor.Line == 0) {
        SetCursorPos({});
    } else {
        SetCursorPos({TDisplayColumn(0), Cursor.Line - 1});
        LineEnd();
    }
    update.Close();
}

std::unique_ptr<TTrackedPosition> TCustomMemoSource::SaveCursor()
{
    return std::make_unique<TTrackedPosition>(*this, Cursor);
}

void TCustomMemoSource::RestoreCursor(std::unique_ptr<TTrackedPosition> Item)
{
    if (Item)
        SetCursorPos(Item->Pos);
}
