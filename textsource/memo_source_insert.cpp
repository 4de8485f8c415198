// The character primitives: inserting text at the cursor and deleting
// characters from it towards the line end.
#include "foundation/simple_parser.h"
#include "platform/system/cleanup_on_throw.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"

#include <algorithm>

namespace {

// Where display column Column falls in Raw: the character index, and the
// columns of a tab's expansion that lie before the column when it falls
// inside one (the index is then that tab's).
struct TInsertPoint {
    std::size_t Index = 0;
    Integer InsideTab = 0;
};

TInsertPoint InsertPointOf(const TTabStops& Tabs, std::string_view Raw, bool HoldsTab, Integer Column)
{
    // Without a tab before it, a column is its character's index.
    const std::string_view head = Raw.substr(0, std::size_t(std::max(Column, 0)));
    if (!HoldsTab || head.find('\t') == std::string_view::npos)
        return {head.size(), 0};
    Integer col = 0;
    std::size_t i = 0;
    for (; i < Raw.size() && col < Column; ++i) {
        const Integer next = Raw[i] == '\t' ? Tabs.NextStop(TDisplayColumn(col)).Value : col + 1;
        if (next > Column)
            return {i, Column - col};
        col = next;
    }
    return {i, 0};
}

} // namespace

Integer TCustomMemoSource::InsertTextWithAttributes(const std::string& Text, const std::string& ColorBytes)
{
    struct TClear {
        const std::string*& Bytes;
        ~TClear() { Bytes = nullptr; }
    } clear{ColorRoom.PendingColorBytes};
    ColorRoom.PendingColorBytes = &ColorBytes;
    InsertText(Text);
    return InsertedLength;
}

bool TCustomMemoSource::InsertText(const std::string& Text)
{
    InsertedLength = 0;
    if (Text.empty() || GetReadOnly() || (Cursor.Line < GetLineCount() && !LineEditable(Cursor.Line)))
        return false;
    TMemoUpdate update(*this, ChangeCode::InsertText);
    AppendLinesToCursor();
    const TTextPos at = Cursor;
    const Integer cl = at.Line, cc = at.Column.Value;
    const bool colored = StoresColors();
    const Byte attr = colored ? GetAttributeAt(at) : 0;
    // The text grows in place: typing into a long line copies none of it.
    const std::string_view line = GetLineText(cl);
    const std::size_t lineSize = line.size();
    const Integer oldWidth = DisplayLength(cl);
    const std::size_t pad = oldWidth < cc ? std::size_t(cc - oldWidth) : 0;
    const Integer paddedWidth = std::max(oldWidth, cc);

    const TInsertPoint point =
        pad > 0 ? TInsertPoint{lineSize + pad, 0} : InsertPointOf(TabsRoom.TabRack, line, LineHoldsTab(cl), cc);
    const std::size_t insideTab = std::size_t(point.InsideTab);
    // Each string is built once at its final size: a long pasted line is
    // copied as few times as possible.
    std::string colors;
    if (colored) {
        std::string old(GetLineItem(cl)->ColorString());
        old.append(pad, char(attr));
        old.resize(lineSize + pad, '\0');
        // The new characters' bytes: the pending ones, cut or padded with #0
        // to the text, or the attribute at the insertion point.
        const std::string* pendingBytes = ColorRoom.PendingColorBytes;
        const std::string_view pending =
            pendingBytes ? std::string_view(*pendingBytes).substr(0, Text.size()) : std::string_view();
        const char fill = ColorRoom.PendingColorBytes ? '\0' : char(attr);
        const char first = pending.empty() ? fill : pending.front();
        colors.reserve(old.size() + insideTab + Text.size());
        colors.append(old, 0, point.Index);
        colors.append(insideTab, first);
        colors.append(pending);
        colors.append(Text.size() - pending.size(), fill);
        colors.append(old, point.Index);
    }
    std::string chars;
    chars.reserve(pad + insideTab + Text.size());
    chars.append(pad + insideTab, ' ');
    chars.append(Text);
    Store().InsertChars(cl, pad > 0 ? lineSize : point.Index, chars);
    GetLineItem(cl)->SetFlag(lfParsed, false);
    if (colored)
        Store().SetColors(cl, colors);

    // Everything right of the insertion moves by the width the line grew,
    // trailing blanks included.
    const Integer delta = DisplayLength(cl) - paddedWidth;
    InsertedLength = Text.find('\t') != std::string::npos ? delta : Integer(Text.size());
    // Undoing deletes the blanks before the text inside a tab with it.
    RecordAtOffset(-Integer(insideTab), [&] {
        if (TUndoRecord* record = NewUndoRecord(ukInsert))
            record->Int1 = Integer(insideTab + Text.size());
    });
    MarkRoom.Bookmarks.ShiftForInsert(cl, cc, delta);
    ShiftPositions(TShiftKind::skInsert, at, delta);
    MarkTextChanged(cl, cl);
    const bool changed = ReparseEditedLine(cl);
    UpdateMaxLineAfterInsert(cl, changed);
    update.Close();
    return true;
}

void TCustomMemoSource::AppendLinesToCursor()
{
    const Integer first = GetLineCount();
    if (Cursor.Line < first)
        return;
    while (Cursor.Line >= GetLineCount())
        InternalStrings->Insert(GetLineCount(), "");
    // An empty document's only line goes with the last character deleted
    // from it (DeleteCharsAt).
    if (Cursor.Line == 0)
        return;
    if (TUndoRecord* record = NewUndoRecord(ukLinesIn, 2 * (Cursor.Line + 1 - first))) {
        record->Int1 = first;
        record->Int2 = Cursor.Line + 1 - first;
    }
}

void TCustomMemoSource::RecordDeletion(std::string Text, std::string_view Colors)
{
    if (TUndoRecord* record = NewUndoRecord(ukDelete)) {
        record->Int2 = Integer(Colors.size());
        record->Str1.Assign(std::move(Text), Colors);
    }
}

// Width, where known, is what MeasureLine answers for the line.
void TCustomMemoSource::UpdateMaxLineAfterInsert(Integer Line, bool Changed, Integer Width)
{
    if (!LongestLineRoom.NeedMaxLineLength)
        return;
    if (Changed) {
        RecomputeMaxLine();
        return;
    }
    const Integer width = Width >= 0 ? Width : MeasureLine(Line);
    if (width > LongestLineRoom.MaxLineLength) {
        LongestLineRoom.MaxLineLength = width;
        LongestLineRoom.MaxLineIndex = Line;
    }
}

// A cursor inside a tab's expansion: the columns of the tab before it
// become blanks, so that the deletion starts exactly at the cursor.
void TCustomMemoSource::SplitTabAtCursor()
{
    TDisplayColumn start, end;
    if (!InTabExpansion(Cursor.Line, Cursor.Column, start, end) || start == Cursor.Column)
        return;
    const TDisplayColumn column = Cursor.Column;
    BeginUndoBlock();
    {
        const TCleanupOnThrow end([this] { EndUndoBlock(); });
        SetCursorCharPos(start.Value);
        InsertText(std::string(std::size_t(column.Value - start.Value), ' '));
        SetCursorCharPos(column.Value);
    }
    EndUndoBlock();
}

void TCustomMemoSource::DeleteChars(Integer Count)
{
    if (Count <= 0 || !LineEditable(Cursor.Line) || Cursor.Column.Value >= DisplayLength(Cursor.Line))
        return;
    TMemoUpdate update(*this, ChangeCode::DeleteChars);
    SplitTabAtCursor();
    DeleteCharsAt(Count);
    update.Close();
}

void TCustomMemoSource::DeleteCharsAt(Integer Count)
{
    const TTextPos at = Cursor;
    const Integer cl = at.Line;
    const bool tabs = LineHoldsTab(cl);
    // The text is cut where it stands; only the deleted characters are copied.
    const std::string_view text = GetLineText(cl);
    const std::size_t k = std::min<std::size_t>(std::size_t(LineCharPos(cl, at.Column).Value), text.size());
    const std::size_t n = std::min<std::size_t>(std::size_t(Count), text.size() - k);
    const bool wasLongest = LongestLineRoom.NeedMaxLineLength && LongestLineRoom.MaxLineIndex == cl;
    const std::string_view head = text.substr(0, k + n);
    const std::size_t shown =
        !tabs || head.find('\t') == std::string_view::npos ? head.size() : TabsRoom.TabRack.Expand(head).size();
    std::string deleted(text.substr(k, n));
    std::string deletedColors;
    if (StoresColors()) {
        const std::string_view colors = GetLineItem(cl)->ColorString();
        if (k < colors.size())
            deletedColors = colors.substr(k, n);
    }
    Store().DeleteChars(cl, k, n);
    GetLineItem(cl)->SetFlag(lfParsed, false);
    RecordDeletion(std::move(deleted), deletedColors);
    DropLoneEmptyLine();
    const Integer width = Integer(shown) - at.Column.Value;
    ShiftPositions(TShiftKind::skDelete, at, width);
    MarkRoom.Bookmarks.ShiftForDelete(cl, at.Column.Value, width);
    MarkTextChanged(cl, cl);
    if (ReparseEditedLine(cl) || wasLongest)
        RecomputeMaxLine();
}
