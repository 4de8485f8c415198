/*
 * This code expands tabs, holds the tab stops and word delimiters, and builds the display text of
 * a line. It finds word bounds on that display text and matches brackets. TSourceBracketText gives
 * the bracket finders read access to the source's display lines and colours. MatchBracket reads
 * the bracket at BracketPosition and searches forward for an opening bracket or backward for any
 * other. MatchBracketWith moves the cursor to the match inside one update.
 */
#include "foundation/simple_parser.h"
#include "platform/classes/text_case.h"
#include "textsource/bracket_match.h"
#include "textsource/source_strings.h"
#include "textsource/text_source.h"

namespace {

// The source's display lines and colours, as bracket matching reads them.
class TSourceBracketText : public TBracketText {
public:
    // This holds a reference only, so the source must outlive the adapter.
    explicit TSourceBracketText(TCustomMemoSource& S) : Source(S) {}
    Integer LineCount() const override { return Source.GetLineCount(); }
    std::string DisplayLine(Integer Line) const override { return Source.GetDisplayText(Line); }
    std::string DisplayColors(Integer Line) const override
    {
        std::string colors;
        // GetDisplayAttributes fills the colour string through its out parameter.
        Source.GetDisplayAttributes(Line, colors);
        return colors;
    }

private:
    TCustomMemoSource& Source;
};

} // namespace

void TCustomMemoSource::ExpandTabs(TObject* Sender, std::string& S)
{
    // Only strings that contain a tab are rebuilt through the tab rack.
    if (S.find('\t') != std::string::npos)
        S = TabsRoom.TabRack.Expand(S);
}

void TCustomMemoSource::SetTabStops(const std::string& Value)
{
    // An empty or unchanged value keeps the current rack. The reparse below still runs in either
    // case.
    if (!Value.empty() && Value != TabsRoom.TabStopsText) {
        TabsRoom.TabRack.Assign(ParseTabRack(Value));
        TabsRoom.TabStopsText = Value;
    }
    if (Options.Contains(soUseTabCharacter))
        ReparseAll(); // reports every line changed
}

void TCustomMemoSource::SetDelimeters(const std::string& Value)
{
    if (Value == TabsRoom.Delimeters)
        return;
    TabsRoom.Delimeters = Value;
    TabsRoom.DelimiterSet.Assign(Value);
}

std::string TCustomMemoSource::GetDisplayText(Integer Line) const
{
    return InternalStrings->Get(Line);
}

void TCustomMemoSource::GetDisplayLine(Integer Line, bool ShowSymbols, std::string& S, char TabChar,
                                       char SpaceChar) const
{
    // Symbols are drawn only when requested and when at least one replacement character is
    // nonzero; otherwise the plain display text is used.
    if (!ShowSymbols || (TabChar == 0 && SpaceChar == 0))
        S = GetDisplayText(Line);
    else
        S = TabsRoom.TabRack.DisplayLine(GetLineText(Line), TabChar, SpaceChar);
}

TCharIndex TCustomMemoSource::DisplayPosToCharPos(std::string_view Text, TDisplayColumn Pos) const
{
    return TabsRoom.TabRack.DisplayPosToCharPos(Text, Pos);
}

TWordBounds TCustomMemoSource::GetWordBounds(TTextPos P, TWordSelectionType Kind) const
{
    return ::GetWordBounds(GetDisplayText(P.Line), P.Column.Value, Kind, TabsRoom.DelimiterSet);
}

std::string TCustomMemoSource::GetWordAtCursor() const
{
    return WordOf(GetDisplayText(Cursor.Line), GetWordBounds(Cursor, wsWordOnly));
}

bool TCustomMemoSource::IsSyntaxParserClass() const
{
    // This is false when there is no parser. The class name is compared to TSyntaxParser by
    // SameText.
    return ColorRoom.SyntaxParser && SameText(ColorRoom.SyntaxParser->ClassName(), "TSyntaxParser");
}

void TCustomMemoSource::MatchBracketForward()
{
    MatchBracketWith(&FindBracketForward);
}

void TCustomMemoSource::MatchBracketBackward()
{
    MatchBracketWith(&FindBracketBackward);
}

void TCustomMemoSource::MatchBracket()
{
    const char c = BracketAt(TSourceBracketText(*this), BracketPosition(), IsSyntaxParserClass());
    // An opening bracket searches forward, any other nonzero character searches backward, and 0
    // does nothing.
    if (c == '(' || c == '[' || c == '{' || c == '<')
        MatchBracketForward();
    else if (c != 0)
        MatchBracketBackward();
}

// A selection of one character on one line stands for its bracket;
// otherwise the cursor does.
TTextPos TCustomMemoSource::BracketPosition() const
{
    if (BlockRoom.SelectionType != stNone && BlockRoom.TopLeft.Line == BlockRoom.BottomRight.Line &&
        BlockRoom.BottomRight.Column.Value - BlockRoom.TopLeft.Column.Value == 1)
        return BlockRoom.TopLeft;
    return Cursor;
}

void TCustomMemoSource::MatchBracketWith(bool (*Find)(const TBracketText&, TTextPos, bool, TTextPos&))
{
    TMemoUpdate update(*this, ChangeCode::MoveCursor);
    const TSourceBracketText text(*this);
    const TTextPos start = BracketPosition();
    TTextPos match;
    // The cursor moves only when a match is found, but the update is closed either way.
    if (Find(text, start, IsSyntaxParserClass(), match))
        PlaceCursor(match);
    update.Close();
}
