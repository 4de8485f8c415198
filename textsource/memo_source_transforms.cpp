// Block transforms (indent, unindent, quote, case) and the word commands.
// A transform rewrites each selected part in place, line by line, so every
// line keeps its states, highlight, object and stored tabs outside the part.
#include "platform/classes/text_case.h"
#include "platform/system/cleanup_on_throw.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"
#include "textsource/tracked_position.h"

#include <algorithm>

namespace {

using TTransform = std::string (*)(const std::string&, const TCustomMemoSource&);

std::string IndentPrefix(const TCustomMemoSource& Source, const std::string& Pending)
{
    // A pending tab string is used when there is one; otherwise the prefix is BlockIndent spaces.
    // For example, an indent of 2 gives two spaces.
    return Pending.empty() ? std::string(std::size_t(Source.GetBlockIndent()), ' ') : Pending;
}

std::string Upper(const std::string& S, const TCustomMemoSource&)
{
    return AnsiUpperCase(S);
}

std::string Lower(const std::string& S, const TCustomMemoSource&)
{
    return AnsiLowerCase(S);
}

std::string Toggle(const std::string& S, const TCustomMemoSource&)
{
    std::string out = S;
    for (char& c : out) {
        // If the upper-case form differs, the byte was lower case and is raised. Otherwise it is
        // lowered, so each byte flips on its own.
        const unsigned char u = AnsiUpperChar(static_cast<unsigned char>(c));
        c = char(u != static_cast<unsigned char>(c) ? u : AnsiLowerChar(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string Capitalize(const std::string& S, const TCustomMemoSource& Source)
{
    std::string out = AnsiLowerCase(S);
    // IsDelimiter takes 1-based positions, so i + 1 tests byte i itself and i tests the byte
    // before it. A byte is raised when it starts the string or follows a delimiter; with a space
    // as delimiter, "foo bar" becomes "Foo Bar".
    for (std::size_t i = 0; i < out.size(); ++i)
        if (!Source.IsDelimiter(out, Integer(i) + 1) && (i == 0 || Source.IsDelimiter(out, Integer(i))))
            out[i] = char(AnsiUpperChar(static_cast<unsigned char>(out[i])));
    return out;
}

std::string Quote(const std::string& S, const TCustomMemoSource&)
{
    return ">" + S;
}

} // namespace

// The stored characters that cover display columns [From, To) of a line: a
// tab is counted when any column of its expansion does.
static Integer CharsCovering(const TTabStops& Tabs, std::string_view Text, Integer From, Integer To)
{
    // As an example, with stops every four columns, "a\tb" covering [2, 5): "a" ends at 1 and is
    // not counted, the tab spans 1 to 4 and "b" spans 4 to 5, so the result is 2.
    Integer count = 0, column = 0;
    for (char c : Text) {
        const Integer next = c == '\t' ? Tabs.NextStop(TDisplayColumn(column)).Value : column + 1;
        if (next > From && column < To)
            ++count;
        column = next;
    }
    return count;
}

// The colour bytes of a rewritten part: characters a transform put in front
// take the colour of the part's first character, characters it took away
// from the front take theirs along, the rest keep their own.
static std::string RewrittenColors(const std::string& Part, const std::string& NewPart, const std::string& Colors)
{
    // If two leading blanks were removed from a 4-byte part, the colours lose their first 2 bytes.
    // If two bytes were prepended, Colors[0] is repeated twice in front, or zero bytes are used
    // when there are no colours. Equal lengths return Colors unchanged.
    if (NewPart.size() < Part.size())
        return Colors.substr(std::min(Colors.size(), Part.size() - NewPart.size()));
    return std::string(NewPart.size() - Part.size(), Colors.empty() ? '\0' : Colors[0]) + Colors;
}

void TCustomMemoSource::RewriteBlockLine(Integer Line, Integer StartCol, Integer EndCol, const std::string& Part,
                                         const std::string& NewPart, const std::string* Colors)
{
    // The part's stored characters are deleted from its start column, and the new text is inserted
    // where the cursor is left. The end is clipped to the line's display length, so a part past
    // the text deletes nothing.
    SetCursorPos({TDisplayColumn(StartCol), Line});
    const Integer end = std::min(EndCol, DisplayLength(Line));
    if (end > StartCol)
        DeleteChars(CharsCovering(TabsRoom.TabRack, GetLineText(Line), StartCol, end));
    if (Colors)
        InsertTextWithAttributes(NewPart, RewrittenColors(Part, NewPart, *Colors));
    else
        InsertText(NewPart);
}

// The selected parts' display colour bytes; none without stored colours.
std::vector<std::string> TCustomMemoSource::SelectedColors()
{
    if (!StoresColors())
        return {};
    struct TReadColors {
        TSelectionStrings& S;
        // The flag is set only for the SelectedParts call below, and the destructor clears it on
        // every exit, including a throw.
        explicit TReadColors(TSelectionStrings& S) : S(S) { S.ReadColors = true; }
        TReadColors(const TReadColors&) = delete;
        TReadColors& operator=(const TReadColors&) = delete;
        ~TReadColors() { S.ReadColors = false; }
    } reading(*SelectionStrings);
    return SelectedParts(false);
}

void TCustomMemoSource::BlockTransform(Integer Code, TTransform Transform)
{
    // With no selection, nothing happens and no update is opened.
    if (!HasSelection())
        return;
    TMemoUpdate update(*this, Code);
    const TTextPos noted = Cursor;
    const TSelectionType type = BlockRoom.SelectionType;
    const TTextPos topLeft = BlockRoom.TopLeft, bottomRight = BlockRoom.BottomRight;
    // Parts, colours and spans are all read from the untouched selection before any line is
    // rewritten. Part i belongs to line topLeft.Line + i.
    const std::vector<std::string> parts = SelectedParts(false);
    const std::vector<std::string> colors = SelectedColors();
    std::vector<std::pair<Integer, Integer>> spans;
    for (Integer i = 0; i < Integer(parts.size()); ++i) {
        Integer start = 0, end = 0;
        GetSelectionOnLine(topLeft.Line + i, start, end);
        spans.emplace_back(start, end);
    }
    std::string first, last;
    {
        // The cursor is put back if a rewrite throws; on the normal path it is set again after the
        // scope.
        const TCleanupOnThrow restore([&] { SetCursorPos(noted); });
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Integer line = topLeft.Line + Integer(i);
            // A stream that ends at column 0 selects nothing of its last line.
            const bool emptyTail = type == stStream && i + 1 == parts.size() && i > 0 &&
                                   bottomRight.Column.Value == 0;
            const std::string part = emptyTail ? std::string() : Transform(parts[i], *this);
            if (i == 0)
                first = part;
            last = part;
            // A part the transform leaves equal is not rewritten, for example when upper-casing
            // text that is already upper case.
            if (!emptyTail && part != parts[i])
                RewriteBlockLine(line, spans[i].first, spans[i].second, parts[i], part,
                                 i < colors.size() ? &colors[i] : nullptr);
        }
        // The new selection is sized from the transformed text. For example, indenting "abc" at
        // column 4 on one line by 2 gives "  abc" and a selection from 4 to 9. A multi-line stream
        // ends at the last part's length, and an empty tail keeps column 0.
        if (type == stBlock)
            PlaceSelection(stBlock, topLeft,
                           {TDisplayColumn(topLeft.Column.Value + Integer(first.size()) - 1), bottomRight.Line});
        else if (parts.size() == 1)
            PlaceSelection(stStream, topLeft, {TDisplayColumn(topLeft.Column.Value + Integer(last.size())), topLeft.Line});
        else
            PlaceSelection(stStream, topLeft, {TDisplayColumn(Integer(last.size())), bottomRight.Line});
    }
    SetCursorPos(noted);
    update.Close();
}

void TCustomMemoSource::IndentBlock()
{
    BlockTransform(ChangeCode::IndentBlock, [](const std::string& S, const TCustomMemoSource& Source) {
        // Empty parts stay empty, so blank lines get no indent.
        return S.empty() ? S : IndentPrefix(Source, Source.PendingTabString) + S;
    });
}

// Only the blanks that start a part go, at most the indent's width.
void TCustomMemoSource::UnindentBlock()
{
    BlockTransform(ChangeCode::UnindentBlock, [](const std::string& S, const TCustomMemoSource& Source) {
        const std::size_t width = IndentPrefix(Source, Source.PendingTabString).size();
        std::size_t n = 0;
        // Any byte up to a space counts as a blank, tabs included. With width 2, "\t  x" loses the
        // tab and one space and becomes " x".
        while (n < width && n < S.size() && static_cast<unsigned char>(S[n]) <= ' ')
            ++n;
        return S.substr(n);
    });
}

void TCustomMemoSource::QuoteBlock()
{
    BlockTransform(ChangeCode::QuoteBlock, &Quote);
}

void TCustomMemoSource::UpperCaseBlock()
{
    BlockTransform(ChangeCode::UpperCaseBlock, &Upper);
}

void TCustomMemoSource::LowerCaseBlock()
{
    BlockTransform(ChangeCode::LowerCaseBlock, &Lower);
}

void TCustomMemoSource::ToggleCaseBlock()
{
    BlockTransform(ChangeCode::ToggleCaseBlock, &Toggle);
}

// --- Word commands -----------------------------------------------------------

template <class Select, class Action>
void TCustomMemoSource::WordCommand(Integer Code, Select&& S, Action&& A, bool Restore)
{
    // The old corners are held as positions bound to this source and read back after the action.
    // The selection is then placed again with its old type.
    const TSelectionType type = BlockRoom.SelectionType;
    TTrackedPosition topLeft(*this, BlockRoom.TopLeft), bottomRight(*this, BlockRoom.BottomRight);
    TMemoUpdate update(*this, Code);
    const TTextPos noted = Cursor;
    S();
    A();
    // The case commands restore the cursor, while the delete commands leave it where the deletion
    // put it.
    if (Restore)
        SetCursorPos(noted);
    PlaceSelection(type, topLeft.Pos, bottomRight.Pos);
    update.Close();
}

void TCustomMemoSource::DeleteWordRight()
{
    WordCommand(ChangeCode::DeleteWordRight, [this] { SelectWordRight(); }, [this] { DeleteSelection(); }, false);
}

void TCustomMemoSource::DeleteWordLeft()
{
    WordCommand(ChangeCode::DeleteWordLeft, [this] { SelectWordLeft(); }, [this] { DeleteSelection(); }, false);
}

void TCustomMemoSource::DeleteToNextWord()
{
    // At or past the end of the line's trimmed text, the next line is joined instead of a word
    // being deleted.
    if (Cursor.Column.Value >= TrimmedDisplayLength(Cursor.Line)) {
        JoinLines();
        return;
    }
    WordCommand(ChangeCode::DeleteWordRight, [this] { SelectToNextWord(); }, [this] { DeleteSelection(); }, false);
}

void TCustomMemoSource::UpperCaseWord()
{
    // UpperCaseBlock opens its own update with its own change code inside this one.
    WordCommand(ChangeCode::UpperCaseWord, [this] { SelectWord(); }, [this] { UpperCaseBlock(); }, true);
}

void TCustomMemoSource::LowerCaseWord()
{
    WordCommand(ChangeCode::LowerCaseWord, [this] { SelectWord(); }, [this] { LowerCaseBlock(); }, true);
}

void TCustomMemoSource::CapitalizeWord()
{
    WordCommand(ChangeCode::CapitalizeWord, [this] { SelectWord(); },
                [this] { BlockTransform(ChangeCode::CapitalizeBlock, &Capitalize); }, true);
}

static bool ValidBounds(const TWordBounds& B)
{
    // This is the same validity test that SelectWordEx applies.
    return B.Start < B.End || (B.Start == B.End && B.Start > 0);
}

void TCustomMemoSource::SelectToNextWord()
{
    TMemoUpdate update(*this, ChangeCode::SelectWord);
    BlockRoom.SelectionType = stNone;
    const Integer column = Cursor.Column.Value, line = Cursor.Line;
    TWordBounds bounds = GetWordBounds(Cursor, wsWordWithSpace);
    // When blanks lie between the cursor and the next word, only they are selected. For example,
    // with the cursor at column 3 and the word starting at 7, columns 3 to 6 are selected.
    if (ValidBounds(bounds) && column + 1 < bounds.Start) {
        SetSelection(stStream, Cursor, {TDisplayColumn(bounds.Start - 1), line});
    } else {
        // Otherwise the selection starts at the cursor's own character (1-based column + 1). If
        // that leaves nothing, the bounds are retried up to the next word.
        bounds.Start = column + 1;
        if (!ValidBounds(bounds)) {
            bounds = GetWordBounds(Cursor, wsUntilNextWord);
            bounds.Start = column + 1;
        }
        if (ValidBounds(bounds)) {
            SetCursorCharPos(bounds.End);
            // The cursor moves to the end before the selection is set, matching SelectWordEx.
            SetSelection(stStream, {TDisplayColumn(column), line}, {TDisplayColumn(bounds.End), line});
        }
    }
    update.Close();
}
