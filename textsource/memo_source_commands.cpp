// The delete family and Backspace.
#include "textsource/first_non_blank.h"
#include "textsource/text_source.h"

#include <algorithm>

bool TCustomMemoSource::DeleteSelectionOnInput()
{
    // The selection is replaced only with at most one update open, overwrite blocks on, persistent
    // blocks off and a selection present. The result tells callers to skip their own edit.
    if (UpdateRoom.UpdateCount > 1 || !Options.Contains(soOverwriteBlocks) || Options.Contains(soPersistentBlocks) ||
        !HasSelection())
        return false;
    DeleteSelection();
    return true;
}

void TCustomMemoSource::DeleteChar()
{
    if (DeleteSelectionOnInput())
        return;
    // Inside the line's display length one character is deleted. At or past its end, the next line
    // is joined on.
    if (Cursor.Column.Value < DisplayLength(Cursor.Line))
        DeleteChars(1);
    else
        JoinLines();
}

void TCustomMemoSource::DeleteLine()
{
    TMemoUpdate update(*this, ChangeCode::LinesDelete);
    // The line's text is cleared from column 0, then the next line is joined up. On the last line
    // the join does nothing and the line stays, empty.
    SetCursorCharPos(0);
    DeleteChars(MaxInt);
    JoinLines();
    update.Close();
}

void TCustomMemoSource::DeleteToLineEnd()
{
    DeleteChars(MaxInt);
}

void TCustomMemoSource::DeleteToLineStart()
{
    TMemoUpdate update(*this, ChangeCode::DeleteToLineStart);
    Integer n = Cursor.Column.Value;
    // With tab characters, the display column is turned into a character count, so the deletion
    // covers the stored characters before the cursor.
    if (Options.Contains(soUseTabCharacter))
        n = DisplayPosToCharPos(GetLineText(Cursor.Line), Cursor.Column).Value;
    SetCursorCharPos(0);
    DeleteChars(n);
    update.Close();
}

// The start of the word left of Column on the nearest line above whose
// indentation does not reach past Column (line 0 when none does).
Integer TCustomMemoSource::PreviousIndentColumn(Integer Line, Integer Column) const
{
    Integer n = Line - 1;
    for (; n >= 1; --n) {
        const std::string s = GetDisplayText(n);
        if (!s.empty() && FirstNonBlank(s) <= Column)
            break;
    }
    n = std::max(n, 0);
    const std::string s = GetDisplayText(n);
    if (s.empty())
        return 0;
    Integer i = std::min(Column, Integer(s.size()));
    // The scan steps back over blanks, then over a word. For "foo bar" and Column 7 no blanks are
    // skipped, "bar" is, and 4 is returned.
    while (i > 0 && s[std::size_t(i - 1)] == ' ')
        --i;
    while (i > 0 && s[std::size_t(i - 1)] != ' ')
        --i;
    return std::max(i, 0);
}

void TCustomMemoSource::Backspace()
{
    if (DeleteSelectionOnInput())
        return;
    TMemoUpdate update(*this, ChangeCode::Backspace);
    const Integer cc = Cursor.Column.Value, cl = Cursor.Line;
    if (cc > 0) {
        // A cursor below the last line or past the line's text only moves left; nothing is
        // deleted.
        if (cl >= GetLineCount() || DisplayLength(cl) < cc) {
            CursorLeft();
        } else if (Options.Contains(soBackUnindents) && DisplayIndentEnd(cl) == cc + 1) {
            const Integer p = PreviousIndentColumn(cl, cc);
            if (Options.Contains(soUseTabCharacter)) {
                if (p < cc) {
                    // Columns p to cc-1 are removed as a one-line block. If the indentation left
                    // falls short of p, spaces pad it back.
                    SetSelection(stBlock, {TDisplayColumn(p), cl}, {TDisplayColumn(cc - 1), cl});
                    DeleteSelection();
                }
                const Integer indent = FirstNonBlank(GetDisplayText(cl)) - 1;
                if (indent < p)
                    InsertText(std::string(std::size_t(p - indent), ' '));
            } else {
                // Without tabs the indentation is plain blanks, so cc-p characters are deleted
                // from the line start.
                SetCursorCharPos(0);
                DeleteChars(cc - p);
            }
            SetCursorCharPos(p);
        } else {
            TabAwareLeft();
            DeleteChars(1);
        }
    } else if (cl > 0) {
        // At column 0 the cursor goes to the end of the line above, and the current line is joined
        // onto it.
        SetCursorPos({TDisplayColumn(0), cl - 1});
        LineEnd();
        // Blanks kept at the end of the line above would stop the join.
        DeleteChars(MaxInt);
        JoinLines();
    }
    update.Close();
}
