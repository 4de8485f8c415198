// Bookmarks, line states and line highlights.
#include "textsource/text_source.h"

#include <algorithm>

// A repaint of one line: no text change is reported.
void TCustomMemoSource::RepaintLine(Integer Line)
{
    // The state saved before MarkChanged is put back with only msRepaintLines added, so any state
    // MarkChanged sets is dropped and the update reports a repaint alone.
    TMemoUpdate update(*this, ChangeCode::LineState);
    const TMemoStates before = UpdateRoom.UpdateState;
    MarkChanged(Line, Line);
    UpdateRoom.UpdateState = before + TMemoStates{msRepaintLines};
    update.Close();
}

Integer TCustomMemoSource::GetBookmarkAtLine(Integer Line) const
{
    // A missing line has no bookmark. 0 also means "no bookmark" everywhere here, since
    // SetBookmark never stores number 0.
    if (!GetLineItem(Line))
        return 0;
    // A linear scan in list order: if several bookmarks share the line, the first one stored wins,
    // whatever its column.
    for (Integer i = 0; i < MarkRoom.Bookmarks.Count(); ++i)
        if (MarkRoom.Bookmarks[i].LinePos == Line)
            return MarkRoom.Bookmarks[i].Number;
    return 0;
}

Integer TCustomMemoSource::GetBookmarkInRange(Integer Line, Integer FromCol, Integer ToCol) const
{
    const std::vector<TPositionRec> found = GetBookmarksInRange(Line, FromCol, ToCol);
    // This is the first match in list order, not necessarily the lowest column.
    return found.empty() ? 0 : found.front().Number;
}

std::vector<TPositionRec> TCustomMemoSource::GetBookmarksInRange(Integer Line, Integer FromCol, Integer ToCol) const
{
    std::vector<TPositionRec> found;
    for (Integer i = 0; i < MarkRoom.Bookmarks.Count(); ++i) {
        const TPositionRec& rec = MarkRoom.Bookmarks[i];
        // The range is half-open: FromCol 2 and ToCol 5 match columns 2, 3 and 4. ToCol <= FromCol
        // matches nothing.
        if (rec.LinePos == Line && rec.CharPos >= FromCol && rec.CharPos < ToCol)
            found.push_back(rec);
    }
    return found;
}

bool TCustomMemoSource::GetBookmarkPos(Integer N, TTextPos& P) const
{
    // Number 0 is never stored, so it counts as absent without a lookup. On failure P is set to
    // column -1, line -1.
    const Integer index = N == 0 ? -1 : MarkRoom.Bookmarks.IndexOfNumber(N);
    if (index < 0) {
        P = {TDisplayColumn(-1), -1};
        return false;
    }
    P = {TDisplayColumn(MarkRoom.Bookmarks[index].CharPos), MarkRoom.Bookmarks[index].LinePos};
    return true;
}

void TCustomMemoSource::SetBookmark(Integer N)
{
    if (N == 0)
        return;
    TMemoUpdate update(*this, ChangeCode::SetBookmark);
    // Clearing first keeps at most one bookmark per number, and it repaints the line the bookmark
    // leaves.
    ClearBookmark(N);
    // The bookmark takes the cursor's display column and line.
    MarkRoom.Bookmarks.Add({Cursor.Column.Value, Cursor.Line, N});
    RepaintLine(Cursor.Line);
    update.Close();
}

void TCustomMemoSource::ClearBookmark(Integer N)
{
    if (N == 0)
        return;
    TMemoUpdate update(*this, ChangeCode::ClearBookmark);
    const Integer index = MarkRoom.Bookmarks.IndexOfNumber(N);
    // For an unknown number nothing is deleted or repainted, but the update is still opened and
    // closed.
    if (index >= 0) {
        const Integer line = MarkRoom.Bookmarks[index].LinePos;
        MarkRoom.Bookmarks.Delete(index);
        RepaintLine(line);
    }
    update.Close();
}

void TCustomMemoSource::ToggleBookmark(Integer N)
{
    TTextPos at;
    // The bookmark is cleared only when it is on the cursor's line, at any column. If it is
    // missing or on another line, it is set at the cursor, which moves it there.
    if (GetBookmarkPos(N, at) && at.Line == Cursor.Line)
        ClearBookmark(N);
    else
        SetBookmark(N);
}

void TCustomMemoSource::GotoBookmark(Integer N)
{
    TTextPos at;
    if (!GetBookmarkPos(N, at))
        return;
    // The flag is set for the duration of SetCursorPos and reset by the destructor. MoveCursor
    // reads it so that a jump to the cursor's own position still runs as a move instead of
    // returning early.
    struct TFlag {
        bool& Flag;
        explicit TFlag(bool& F) : Flag(F) { Flag = true; }
        ~TFlag() { Flag = false; }
    } flag(GotoBookmarkFlag);
    SetCursorPos(at);
}

void TCustomMemoSource::ClearBookmarksAndHiddenLines()
{
    // Nothing here opens an update or repaints.
    MarkRoom.Bookmarks.Clear();
    MarkRoom.HiddenLines.Clear();
}

void TCustomMemoSource::SetLineState(Integer Line, Integer Bit, bool Value)
{
    TStringItem* item = GetLineItem(Line);
    // LineStates is a 16-bit Word, so only bits 0 to 15 exist. A missing line or an out-of-range
    // bit is ignored.
    if (!item || Bit < 0 || Bit > 15)
        return;
    TMemoUpdate update(*this, ChangeCode::LineState);
    // Bit 3 gives mask 0x0008: setting ORs it in, clearing ANDs with its complement.
    const Word mask = Word(1u << Bit);
    item->LineStates = Value ? Word(item->LineStates | mask) : Word(item->LineStates & ~mask);
    // The line is repainted even when the bit already had the requested value.
    RepaintLine(Line);
    update.Close();
}

bool TCustomMemoSource::HasLineState(Integer Line, Integer Bit) const
{
    const TStringItem* item = GetLineItem(Line);
    return item && Bit >= 0 && Bit <= 15 && (item->LineStates & (1u << Bit)) != 0;
}

Integer TCustomMemoSource::GetLineHighlight(Integer Line) const
{
    const TStringItem* item = GetLineItem(Line);
    return item ? item->Highlight : 0;
}

// The update opens first: it takes a temporary highlight back, so a value
// stored on that line afterwards is the one that stays.
void TCustomMemoSource::SetLineHighlight(Integer Line, Integer Value)
{
    if (!GetLineItem(Line))
        return;
    TMemoUpdate update(*this, ChangeCode::LineHighlight);
    // The item is looked up again after the update opens. Byte(Value) keeps only the low 8 bits,
    // so 256 is stored as 0.
    TStringItem* item = GetLineItem(Line);
    if (item->Highlight != Byte(Value)) {
        item->Highlight = Byte(Value);
        RepaintLine(Line);
    }
    update.Close();
}

void TCustomMemoSource::SetTempHighlight(Integer Line, Integer Highlight)
{
    // Only one temporary highlight exists at a time: the previous one is restored before a new one
    // is set.
    ClearTempHighlight();
    if (!GetLineItem(Line))
        return;
    // The value is read before SetLineHighlight overwrites it, so ClearTempHighlight can put it
    // back.
    const Byte saved = GetLineItem(Line)->Highlight;
    SetLineHighlight(Line, Highlight);
    MarkRoom.TempHighlightSaved = saved;
    MarkRoom.TempHighlightLine = Line + 1;
}

void TCustomMemoSource::ClearTempHighlight()
{
    if (MarkRoom.TempHighlightLine <= 0)
        return;
    const Integer line = std::exchange(MarkRoom.TempHighlightLine, 0) - 1;
    SetLineHighlight(line, MarkRoom.TempHighlightSaved);
}

bool TCustomMemoSource::IsLineReadOnly(Integer Line) const
{
    const TStringItem* item = GetLineItem(Line);
    // A missing line counts as not read-only.
    return item && item->HasFlag(lfReadOnly);
}
