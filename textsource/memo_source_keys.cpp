// Tab, Shift+Tab and Enter, with smart tabbing and auto-indent.
#include "platform/system/cleanup_on_throw.h"
#include "textsource/first_non_blank.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Stop J of the rack (0-based), counting on past its last stop.
Integer StopAt(const TTabStops& Tabs, Integer J)
{
    // Stop 0 is the first stop after column 0, and each further J steps once more with NextStop,
    // so stops past the rack's last one come from however NextStop continues.
    Integer stop = Tabs.NextStop(TDisplayColumn(0)).Value;
    for (Integer i = 0; i < J; ++i)
        stop = Tabs.NextStop(TDisplayColumn(stop)).Value;
    return stop;
}

// Index of the first stop at or above Column.
Integer StopIndexAtLeast(const TTabStops& Tabs, Integer Column)
{
    Integer j = 0;
    // Counts the stops lying below Column: with a stop every 4 columns, Column 6 passes stop 4 and
    // halts at 8, giving 1, and Column 8 also gives 1.
    for (Integer stop = StopAt(Tabs, 0); stop < Column; stop = Tabs.NextStop(TDisplayColumn(stop)).Value)
        ++j;
    return j;
}

// Where WordRight goes from Column on a line longer than Column.
Integer WordRightFrom(const std::string& Text, Integer Column, const TDelimiterSet& Delimiters)
{
    // First skips the characters that are not delimiters, then the run of delimiters after them,
    // never past the text's end; the delimiter test is asked about position n + 1.
    Integer n = Column;
    while (n < Integer(Text.size()) && !Delimiters.IsDelimiter(Text, n + 1))
        ++n;
    while (n < Integer(Text.size()) && Delimiters.IsDelimiter(Text, n + 1))
        ++n;
    return n;
}

} // namespace

// With soSmartTab the nearest longer line above decides: its indentation
// when the column lies inside it, else the start of its next word.
Integer TCustomMemoSource::SmartTabTarget(Integer Stop, Integer Column, Integer Line)
{
    // Without soSmartTab, or on the first line with nothing above, the plain tab stop is the
    // target.
    if (!Options.Contains(soSmartTab) || Line <= 0)
        return Stop;
    Integer n = Line - 1;
    // Lines no longer than Column are skipped upwards, so the nearest line reaching past the
    // cursor decides.
    while (n >= 0 && DisplayLength(n) <= Column)
        --n;
    if (n < 0)
        return Stop;
    const std::string text = GetDisplayText(n);
    // A line of only blanks gives npos here, which the min turns into the text's size.
    const Integer indent = Integer(std::min(text.find_first_not_of(" \t"), text.size()));
    if (!text.empty() && Column < indent)
        return indent;
    return WordRightFrom(text, Column, TabsRoom.DelimiterSet);
}

void TCustomMemoSource::TabKey()
{
    // The undo block is closed by the destructor below, so even a throw leaves it balanced, and
    // deleting a selection undoes together with the tab that replaces it.
    BeginUndoBlock();
    struct TCloseBlock {
        TCustomMemoSource& S;
        ~TCloseBlock() { S.EndUndoBlock(); }
    } close{*this};
    Integer h = 0;
    if (HasSelection()) {
        // h counts the selection's lines; a one-line selection is deleted and the tab goes in its
        // place.
        h = std::abs(BlockRoom.BottomRight.Line - BlockRoom.TopLeft.Line) + 1;
        if (h == 1)
            DeleteSelection();
    }
    const Integer b = Cursor.Column.Value;
    TMemoUpdate update(*this, ChangeCode::TabKey);
    const Integer e = SmartTabTarget(TabsRoom.TabRack.NextStop(TDisplayColumn(b)).Value, b, Cursor.Line);
    const bool tabs = Options.Contains(soUseTabCharacter);
    // A stored tab is a single character, while the blank fill covers the gap up to the target and
    // is empty if the target is not right of b.
    const std::string tabText = tabs ? std::string("\t") : std::string(std::size_t(std::max(e - b, 0)), ' ');
    if (h >= 2) {
        // IndentBlock indents by PendingTabString, which is cleared afterwards whether or not it
        // throws.
        PendingTabString = tabText;
        {
            const TCleanupOnThrow forget([this] { PendingTabString.clear(); });
            IndentBlock();
        }
        PendingTabString.clear();
    } else if (GetOverwriteMode()) {
        SetCursorCharPos(e);
    } else if (InsertText(tabText)) {
        // With a tab character the cursor goes to the tab's next stop, which may differ from the
        // smart target e.
        SetCursorCharPos(tabs ? TabsRoom.TabRack.NextStop(TDisplayColumn(b)).Value : e);
    }
    update.Close();
}

void TCustomMemoSource::BackTabKey()
{
    // With a selection, the top-left column and the upper line stand in for the cursor.
    Integer b = Cursor.Column.Value, l = Cursor.Line, h = 0;
    if (HasSelection()) {
        b = BlockRoom.TopLeft.Column.Value;
        l = std::min(BlockRoom.TopLeft.Line, BlockRoom.BottomRight.Line);
        h = std::abs(BlockRoom.BottomRight.Line - BlockRoom.TopLeft.Line) + 1;
    }
    const Integer k = StopIndexAtLeast(TabsRoom.TabRack, b);
    if (h >= 2) {
        const Integer e = SmartTabTarget(StopAt(TabsRoom.TabRack, k), b, l);
        PendingTabString.assign(std::size_t(std::max(e - b, 0)), ' ');
        {
            const TCleanupOnThrow forget([this] { PendingTabString.clear(); });
            UnindentBlock();
        }
        PendingTabString.clear();
        return;
    }
    // Without a multi-line selection only the cursor moves, to the stop before k or column 0: with
    // stops every 4, b = 6 gives k = 1 and the cursor goes to 4.
    SetCursorCharPos(k > 0 ? StopAt(TabsRoom.TabRack, k - 1) : 0);
}

void TCustomMemoSource::EnterKey()
{
    TMemoUpdate update(*this, ChangeCode::EnterKey);
    if (GetOverwriteMode()) {
        OverwriteEnter();
    } else {
        DeleteSelectionOnInput();
        AutoIndentBreak();
    }
    update.Close();
}

// In overwrite mode Enter only goes to the next line; the view may choose
// the column (it is asked with MemoGetIndent set).
void TCustomMemoSource::OverwriteEnter()
{
    Integer c = Cursor.Column.Value;
    if (!Options.Contains(soAutoIndent)) {
        c = 0;
    } else {
        const std::string text = GetDisplayText(Cursor.Line);
        // FirstNonBlank minus one is used as a column; an empty line, or a cursor past the
        // indentation, takes the next line's indentation instead.
        if (text.empty() || FirstNonBlank(text) - 1 < c)
            c = FirstNonBlank(GetDisplayText(Cursor.Line + 1)) - 1;
    }
    CursorDown();
    Integer lineDelta = c, column = c;
    // MemoGetIndent tells the navigate handler it is asked for a column; it is reset even if the
    // handler throws.
    MemoGetIndent = true;
    {
        const TCleanupOnThrow reset([this] { MemoGetIndent = false; });
        OnNavigate(this, lineDelta, column);
    }
    MemoGetIndent = false;
    SetCursorCharPos(column);
}

namespace {

// The fill of an auto-indented line when tabs are stored.
std::string TabFill(const TTabStops& Tabs, const std::string& Raw, Integer Indent, bool PrevIndent,
                    bool Optimal)
{
    // The previous line's leading tabs are kept and every other character becomes a blank, until
    // the fill reaches Indent; a tab may carry it past Indent.
    if (PrevIndent && !Raw.empty()) {
        std::string fill;
        Integer column = 0;
        for (char c : Raw) {
            if (column >= Indent)
                break;
            fill += c == '\t' ? '\t' : ' ';
            column = c == '\t' ? Tabs.NextStop(TDisplayColumn(column)).Value : column + 1;
        }
        return fill;
    }
    if (Optimal) {
        std::string fill;
        Integer last = 0;
        // One tab per stop up to Indent, then blanks for the rest: with stops every 4 and Indent
        // 10, two tabs and two blanks.
        for (Integer stop = StopAt(Tabs, 0); stop <= Indent; stop = Tabs.NextStop(TDisplayColumn(stop)).Value) {
            fill += '\t';
            last = stop;
        }
        return fill + std::string(std::size_t(Indent - last), ' ');
    }
    return std::string(std::size_t(Indent), ' ');
}

} // namespace

void TCustomMemoSource::AutoIndentBreak()
{
    const Integer cc = Cursor.Column.Value, cl = Cursor.Line;
    const bool autoIndent = Options.Contains(soAutoIndent);
    const bool tabs = Options.Contains(soUseTabCharacter);
    // Both texts are read before BreakLine, since the break cuts line cl at the cursor.
    const std::string text = GetDisplayText(cl);
    const std::string raw =
        autoIndent && tabs && Options.Contains(soUsePrevIndent) ? std::string(GetLineText(cl)) : std::string();
    BreakLine();
    Integer indent = 0;
    if (autoIndent) {
        // On an empty line, at column 0 of an unindented line, or at or past the first non-blank,
        // the nearest non-empty line from cl upwards gives the indentation; inside the leading
        // blanks the cursor's column is kept.
        if (text.empty() || (cc == 0 && text[0] != ' ') || (cc > 0 && cc >= FirstNonBlank(text))) {
            Integer n = cl;
            while (n >= 0 && GetDisplayText(n).empty())
                --n;
            indent = n >= 0 ? FirstNonBlank(GetDisplayText(n)) - 1 : 0;
        } else {
            indent = cc;
        }
    }
    SetCursorPos({TDisplayColumn(0), cl + 1});
    if (!autoIndent)
        return;
    const std::string fill = tabs ? TabFill(TabsRoom.TabRack, raw, indent, Options.Contains(soUsePrevIndent),
                                            Options.Contains(soOptimalFill))
                                  : std::string(std::size_t(indent), ' ');
    InsertText(fill);
    // The fill's length in characters differs from its width when it holds tabs, so the cursor is
    // set by column.
    SetCursorCharPos(indent);
}
