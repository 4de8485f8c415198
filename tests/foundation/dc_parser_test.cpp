/*
 * Tests the tokenizer base through a parser with number and brace-comment handlers. Tokens come
 * from repeated NextToken calls until it returns 0. ParseLine fills a per-character colour string
 * and returns the state in which the next line starts. The remaining tests cover line counting,
 * the reserved-word list with change notices, saved positions on a stack and the positions given
 * in error messages.
 */
#include "foundation/dc_parser.h"

#include "foundation/parser_styles.h"
#include "platform/classes/exception.h"
#include "platform/classes/string_list.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A tokenizer with the ready handlers installed the way a language would.
class TTestParser : public TCustomDCParser {
public:
    enum TSetup { Bare, Ready };

    // Bare installs nothing. Ready sends digits to the number scanner and sends '{' in states 0
    // and 1 to the comment scanner. Every later printable character in state 1 continues the
    // comment, and line ends are handled in state 1.
    explicit TTestParser(TSetup Setup = Ready) : TCustomDCParser(nullptr)
    {
        if (Setup == Bare)
            return;
        InitStates();
        SetDefaultCharHandler(TSysCharSet::Range('0', '9'), TCharHandler::Bind<&TTestParser::Number>(this));
        SetCharHandler({0, 1}, TSysCharSet("{"), TCharHandler::Bind<&TTestParser::Comment>(this));
        SetCharHandler({1}, TSysCharSet::Range('!', 255) - TSysCharSet("{"),
                       TCharHandler::Bind<&TTestParser::Comment>(this));
        AddLineEndHandlers(1);
    }

    using TCustomDCParser::Error;
    using TCustomDCParser::ErrorStr;

    // Every token up to the end, as (code, text).
    std::vector<std::pair<Integer, std::string>> Tokens(std::string_view Text)
    {
        SetSource(Text);
        std::vector<std::pair<Integer, std::string>> result;
        // A return of 0 marks the end of the source.
        while (NextToken() != 0)
            result.emplace_back(GetToken(), std::string(TokenText()));
        return result;
    }

    // Skips forward to 'x' and returns 9 as a token code the test can recognise.
    Integer SkipToX()
    {
        SkipTo('x');
        return 9;
    }

private:
    Integer Number() { return ScanNumber(); }
    Integer Comment() { return SkipBraceComment(); }
};

class TNoticeCounter : public TObject {
public:
    void Heard(TObject*, Integer, Integer) { ++Count; }
    Integer Count = 0;
};

// Overwrites the parser's colour data with the string bound as the event's data.
void ReplaceColors(std::string* With, TObject*, Integer, std::string_view, std::string& Data)
{
    Data = *With;
}

using TTokens = std::vector<std::pair<Integer, std::string>>;

TEST(DCParser, WithoutHandlersEveryCharacterIsSkipped)
{
    TTestParser parser(TTestParser::Bare);
    EXPECT_TRUE(parser.Tokens("abc + 12").empty());
    EXPECT_TRUE(parser.AtEnd());

    std::string colors(8, 'x');
    parser.PrepareColorString(0, "abc + 12", colors);
    EXPECT_EQ(parser.ParseLine("abc + 12", 17, colors), 17);
    // Without handlers, the returned state is the one passed in (17), and every colour byte is
    // cleared to zero.
    EXPECT_EQ(colors, std::string(8, '\0'));
}

TEST(DCParser, EmptyTextOrColourStringReturnsTheStartState)
{
    TTestParser parser;
    std::string colors;
    // An empty colour string returns the start state and stays empty, and empty text leaves the
    // colours as they were.
    EXPECT_EQ(parser.ParseLine("a+b", 3, colors), 3);
    EXPECT_TRUE(colors.empty());
    colors = "zz";
    EXPECT_EQ(parser.ParseLine("", 5, colors), 5);
    EXPECT_EQ(colors, "zz");
}

TEST(DCParser, SingleCharactersAreDelimitersAndBlanksStayPlain)
{
    TTestParser parser;
    // Each letter or sign becomes its own token with code 7, which is also what DelimiterStyle
    // gives for "." and "x" further down.
    EXPECT_EQ(parser.Tokens("a+b"), (TTokens{{7, "a"}, {7, "+"}, {7, "b"}}));

    std::string colors(5, '\0');
    EXPECT_EQ(parser.ParseLine("a + b", 0, colors), 0);
    // The blanks between tokens keep colour 0.
    EXPECT_EQ(colors, std::string("\7\0\7\0\7", 5));
}

TEST(DCParser, NumbersAreIntegerOrFloat)
{
    struct TCase {
        const char* Text;
        TTokens Expected;
    };
    const TCase cases[] = {
        {"12", {{IntegerStyle, "12"}}},
        {"1.5", {{FloatStyle, "1.5"}}},
        {"1e5", {{FloatStyle, "1e5"}}},
        {"2.5E-3", {{FloatStyle, "2.5E-3"}}},
        {"1.x", {{IntegerStyle, "1"}, {DelimiterStyle, "."}, {DelimiterStyle, "x"}}},
        {"7 8", {{IntegerStyle, "7"}, {IntegerStyle, "8"}}},
    };
    TTestParser parser;
    for (const TCase& c : cases)
        EXPECT_EQ(parser.Tokens(c.Text), c.Expected) << c.Text;
}

TEST(DCParser, EachLineEndCountsOneLine)
{
    struct TCase {
        const char* Text;
        Integer Line;
        Integer Column;
    };
    // "\r\n" and "\n\r" each count as one line end, as does a lone '\r' or '\n'. Lines and columns
    // are 1-based.
    const TCase cases[] = {
        {"a\r\nb", 2, 1}, {"a\n\rb", 2, 1}, {"a\rb", 2, 1},     {"a\nb", 2, 1},
        {"a\r\n\r\nb", 3, 1}, {"a\n\n b", 3, 2}, {"ab", 1, 2},
    };
    for (const TCase& c : cases) {
        TTestParser parser;
        parser.SetSource(c.Text);
        Integer token = 0;
        while (parser.NextToken() != 0)
            token = parser.GetToken();
        EXPECT_EQ(token, DelimiterStyle);
        // The last token is "b".
        parser.SetLineIndex(0);
        parser.SetSource(c.Text);
        std::string text;
        do
            parser.NextTokenText(text);
        while (text != "b");
        TPoint pos;
        parser.GetTokenPos(pos);
        EXPECT_EQ(pos.Y, c.Line) << c.Text;
        EXPECT_EQ(pos.X, c.Column) << c.Text;
    }
}

TEST(DCParser, BraceCommentsCarryTheirStateAcrossLines)
{
    TTestParser parser;
    std::string colors(9, '\0');
    EXPECT_EQ(parser.ParseLine("x{ abc }y", 0, colors), 0);
    // The braces and everything between them take colour 2, while the letters on either side take
    // 7.
    EXPECT_EQ(colors, std::string("\7\2\2\2\2\2\2\2\7", 9));

    colors.assign(6, '\0');
    // An unclosed comment returns state 1, so the next line starts inside it.
    EXPECT_EQ(parser.ParseLine("x{ abc", 0, colors), 1);
    EXPECT_EQ(colors, std::string("\7\2\2\2\2\2", 6));

    colors.assign(5, '\0');
    // Starting in state 1, the text up to and including '}' stays comment, and normal tokens
    // follow.
    EXPECT_EQ(parser.ParseLine("de}f+", 1, colors), 0);
    EXPECT_EQ(colors, std::string("\2\2\2\7\7", 5));
}

TEST(DCParser, ReservedWordHashIgnoresAsciiCase)
{
    // The hash gives the same value whatever the ASCII case of the word.
    EXPECT_EQ(ReservedWordHash("Begin"), 136);
    EXPECT_EQ(ReservedWordHash("BEGIN"), 136);
    EXPECT_EQ(ReservedWordHash("begin"), 136);
    EXPECT_EQ(ReservedWordHash("end"), 196);
    EXPECT_EQ(ReservedWordHash("if"), 214);
    EXPECT_EQ(ReservedWordHash("a"), 65);
}

TEST(DCParser, ReservedWordsAreTrimmedSortedAndFoundWithoutCase)
{
    // Declared first: it must outlive the parser that tells it.
    TNoticeCounter counter;
    TTestParser parser;
    parser.AddListener(TNotifierProc::Bind<&TNoticeCounter::Heard>(&counter));
    const Integer& notices = counter.Count;
    TStringList* words = parser.GetReservedWords();
    words->BeginUpdate();
    words->Add("  while ");
    words->Add("begin");
    words->Add("");
    words->Add("END");
    words->Add("Begin");
    words->EndUpdate();
    // The whole update batch produces one notice. Entries are trimmed, the empty one is dropped
    // and the duplicate "Begin" adds nothing.
    EXPECT_EQ(notices, 1);

    // Sorted: begin 0, END 1, while 2.
    EXPECT_EQ(parser.FindReservedWord("BEGIN"), 0);
    EXPECT_EQ(parser.FindReservedWord("end"), 1);
    EXPECT_EQ(parser.FindReservedWord("While"), 2);
    // The lookup does not trim its argument and needs the whole word, so leading spaces, prefixes
    // and empty text all return -1.
    EXPECT_EQ(parser.FindReservedWord(" while"), -1);
    EXPECT_EQ(parser.FindReservedWord("whil"), -1);
    EXPECT_EQ(parser.FindReservedWord(""), -1);

    // Delete(1) removes the second raw entry, "begin". The duplicate "Begin" still supplies index
    // 0, so the rebuilt table is unchanged.
    words->Delete(1);
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(parser.FindReservedWord("begin"), 0);
    EXPECT_EQ(parser.FindReservedWord("END"), 1);
}

TEST(DCParser, ColourDataFromTheEventNeverChangesTheLineLength)
{
    struct TCase {
        const char* Replacement;
        const char* Expected;
    };
    // Whatever length the handler returns, the colour string stays five bytes, and an empty
    // replacement leaves the parser's own colours.
    const TCase cases[] = {
        {"\3\3\3\3\3\3\3\3", "\3\3\0\3\3"},
        {"\1", "\1\4\0\1\1"},
        {"", "\4\4\0\7\7"},
    };
    for (const TCase& c : cases) {
        TTestParser parser;
        std::string replacement = c.Replacement;
        parser.OnGetColorData = TGetColorDataEvent::BindFunction<&ReplaceColors>(&replacement);
        std::string colors(5, '\0');
        parser.ParseLine("12 ab", 0, colors);
        ASSERT_EQ(colors.size(), 5u);
        EXPECT_EQ(colors, std::string(c.Expected, 5)) << replacement.size();
    }
}

TEST(DCParser, SavedPositionsComeBack)
{
    TTestParser parser;
    parser.SetSource("a\nbc 12");
    parser.NextToken();
    std::string peeked;
    // Peeking returns the next token without moving the current one.
    parser.PeekTokenText(peeked);
    EXPECT_EQ(peeked, "b");
    EXPECT_EQ(parser.TokenText(), "a");

    const Integer first = parser.PushState();
    parser.NextToken();
    parser.NextToken();
    const Integer second = parser.PushState();
    // A chained level is popped together with the level below it.
    parser.GetStackItem(second)->Chained = true;
    parser.NextToken();
    EXPECT_EQ(parser.TokenText(), "12");
    // GetLineIndex counts from 0, while GetTokenPos reports lines from 1.
    EXPECT_EQ(parser.GetLineIndex(), 1);
    EXPECT_EQ(parser.PopStates(), DelimiterStyle);
    // Both levels went: the chained one and the one below it.
    EXPECT_EQ(parser.GetStackItem(first), nullptr);
    EXPECT_EQ(parser.TokenText(), "a");
    EXPECT_EQ(parser.GetLineIndex(), 0);
    parser.NextToken();
    EXPECT_EQ(parser.TokenText(), "b");
}

TEST(DCParser, PoppingAnEmptyStackReportsWhere)
{
    TTestParser parser;
    try {
        parser.PopState();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.GetMessage(), "Token list is empty at Line:1, Char:1. ");
    }
    parser.SetSource("ab\n  cd");
    parser.NextToken();
    parser.NextToken();
    parser.NextToken();
    try {
        parser.PopState();
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.GetMessage(), "Token list is empty at Line:2, Char:3. ");
    }
}

TEST(DCParser, MessagesAreFormattedOnlyWithArguments)
{
    TTestParser parser;
    try {
        // With no arguments, the text is used as it stands, '%' signs included.
        parser.ErrorStr("bad %d and %s in data");
    } catch (const Exception& e) {
        EXPECT_EQ(e.GetMessage(), "bad %d and %s in data at Line:1, Char:1. ");
    }
    try {
        // With arguments the message is formatted once, so a '%d' inside an argument value is left
        // as it is.
        parser.Error("Unknown word '%s' (%d)", {"\\zz%d", 7});
    } catch (const Exception& e) {
        EXPECT_EQ(e.GetMessage(), "Unknown word '\\zz%d' (7) at Line:1, Char:1. ");
    }
}

TEST(DCParser, ScanningStopsAtTheEndAndAtNul)
{
    TTestParser parser;
    // A view into a longer buffer: nothing past its end is read.
    const std::string buffer = "12e+9999";
    // The view ends after "12e+", which still counts as a float, and nothing past its end is read.
    EXPECT_EQ(parser.Tokens(std::string_view(buffer).substr(0, 4)), (TTokens{{FloatStyle, "12e+"}}));
    // A NUL ends scanning, so "b" after it is never reached.
    EXPECT_EQ(parser.Tokens(std::string_view("a\0b", 3)), (TTokens{{DelimiterStyle, "a"}}));
    // A comment still open at the end of the text becomes one comment token.
    EXPECT_EQ(parser.Tokens(std::string_view("{ab", 3)), (TTokens{{CommentStyle, "{ab"}}));

    parser.SetSource(std::string_view(buffer).substr(0, 3));
    EXPECT_EQ(parser.SkipToX(), 9);
    // When 'x' is never found, SkipTo stops at the end of the source, offset 3.
    EXPECT_EQ(parser.SourceOffset(), 3);
}

TEST(DCParser, IsTextCharTakesTabAndPrintables)
{
    // Tab, space and every byte from 32 upward count as text; other control bytes and NUL do not.
    EXPECT_TRUE(IsTextChar('\t'));
    EXPECT_TRUE(IsTextChar(' '));
    EXPECT_TRUE(IsTextChar('\xFF'));
    EXPECT_FALSE(IsTextChar('\x1F'));
    EXPECT_FALSE(IsTextChar('\0'));
    EXPECT_FALSE(IsTextChar('\n'));
}

} // namespace
