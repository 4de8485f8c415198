#include "source_fixture.h"

#include "tests/support/lambda_event.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::string NumberedCrLfLines(int Count)
{
    std::string text;
    for (int i = 0; i < Count; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    return text;
}

} // namespace

TEST(SourceParsing, LoadingMakesNoColourStrings)
{
    TTestSource source(nullptr);
    TCountingParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadText(source, NumberedCrLfLines(50));
    EXPECT_TRUE(parser.Parsed.empty());
    EXPECT_EQ(source.GetLineItem(3)->ColorString(), "");
}

TEST(SourceParsing, ReadsParseLazilyWithALookAhead)
{
    TTestSource source(nullptr);
    TCountingParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadText(source, NumberedCrLfLines(1000));
    std::string colors;
    source.GetLineAttributes(10, colors);
    EXPECT_EQ(colors, std::string(7, '\5'));
    ASSERT_EQ(parser.Parsed.size(), 111u); // lines 0..110
    parser.Parsed.clear();
    source.GetLineAttributes(50, colors); // already parsed
    EXPECT_TRUE(parser.Parsed.empty());

    // An edit that opens a comment: the line reports the change, and the
    // next read parses from it to the look-ahead past the asked line.
    source.GetLines()->Put(300, "/* open");
    source.GetLineAttributes(500, colors);
    EXPECT_EQ(parser.Parsed.front(), 111);
    EXPECT_EQ(parser.Parsed.back(), 600);
    EXPECT_EQ(colors, std::string(8, '\2')); // inside the comment
    parser.Parsed.clear();
    source.GetLines()->Put(300, "closed");
    TMemoUpdate update(source, 5);
    EXPECT_TRUE(source.ReparseLine(300));
    update.Close();
    EXPECT_EQ(parser.Parsed, std::vector<Integer>{300});
    EXPECT_EQ(source.GetLastChangedLine(), MaxInt);
}

TEST(SourceParsing, UnchangedStartStatesAreNotParsedAgain)
{
    TTestSource source(nullptr);
    TCountingParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadText(source, NumberedCrLfLines(20));
    std::string colors;
    source.GetLineAttributes(0, colors);
    parser.Parsed.clear();
    source.GetLines()->Put(5, "edited");
    // Line 19's start state depends on the edited line: that one is parsed,
    // lines 6.. start as before and are not.
    source.GetLineAttributes(19, colors);
    EXPECT_EQ(parser.Parsed, std::vector<Integer>{5});
    source.GetLineAttributes(5, colors);
    EXPECT_EQ(parser.Parsed, std::vector<Integer>{5});
}

// The view a writer reads a line's colours through parses as a copy does,
// and points at the bytes the line keeps.
TEST(SourceParsing, LineColorsAreReadWhereTheLineKeepsThem)
{
    TTestSource source(nullptr);
    TCountingParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadText(source, NumberedCrLfLines(1000));
    const std::string_view colors = source.GetLineColors(10);
    EXPECT_EQ(colors, std::string(7, '\5'));
    EXPECT_EQ(colors.data(), source.GetLineItem(10)->ColorString().data());
    EXPECT_EQ(parser.Parsed.size(), 111u);
    std::string copy;
    source.GetLineAttributes(500, copy);
    EXPECT_EQ(source.GetLineColors(500), copy);
    EXPECT_TRUE(source.GetLineColors(1000).empty());
    EXPECT_TRUE(source.GetLineColors(-1).empty());
}

TEST(SourceParsing, ParserChangeReparsesEverything)
{
    TTestSource source(nullptr);
    TCountingParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadText(source, NumberedCrLfLines(5));
    TRecordingView view;
    source.AddNotifier(false, view.Proc());
    std::string colors;
    source.GetLineAttributes(4, colors);
    parser.Announce();
    ASSERT_EQ(view.Notices.size(), 1u);
    EXPECT_EQ(view.Notices[0].First, 0);
    EXPECT_EQ(view.Notices[0].Last, MaxInt);
    EXPECT_FALSE(source.GetLineItem(4)->HasFlag(lfParsed));
    EXPECT_EQ(source.GetLineItem(4)->ColorString(), "");
}

TEST(SourceParsing, UrlsWithoutAParser)
{
    TTestSource source(nullptr);
    LoadText(source, "mail joe@example.com now\nxwww.example.org\nwww.example.org");
    std::string colors;
    source.GetLineAttributes(0, colors);
    EXPECT_EQ(colors, ""); // no parser, no URL highlighting
    source.SetHighlightUrls(true);
    source.GetLineAttributes(0, colors);
    EXPECT_EQ(colors, std::string(5, 0) + std::string(15, 12) + std::string(4, 0));
    source.GetLineAttributes(1, colors);
    EXPECT_EQ(colors, std::string(16, 0));
    source.GetLineAttributes(2, colors);
    EXPECT_EQ(colors, std::string(15, 12));
}

TEST(SourceParsing, AttributeAtStepsOverUrls)
{
    TTestSource source(nullptr);
    TCountingParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    source.SetHighlightUrls(true);
    LoadText(source, "go www.x.org");
    EXPECT_EQ(source.GetAttributeAt({TDisplayColumn(8), 0}), 5);
    EXPECT_EQ(source.GetAttributeAt({TDisplayColumn(0), 0}), 5);
    EXPECT_EQ(source.GetAttributeAt({TDisplayColumn(99), 0}), 5);
    source.SetDefaultAttribute(7);
    EXPECT_EQ(source.GetAttributeAt({TDisplayColumn(8), 0}), 7);
    EXPECT_EQ(source.GetAttributeAt({TDisplayColumn(8), 1}), 0);
}

namespace {

// Marks quoted text with style 1, as the default styles' string style.
class TQuoteParser : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    Integer ParseLine(std::string_view Text, Integer State, std::string& ColorS) override
    {
        bool quoted = false;
        for (std::size_t i = 0; i < Text.size(); ++i) {
            if (Text[i] == '"')
                quoted = !quoted;
            ColorS[i] = char(quoted || Text[i] == '"' ? 1 : 0);
        }
        return State;
    }
};

} // namespace

TEST(SourceParsing, BracketMatchingMovesTheCursor)
{
    TTestSource source(nullptr);
    TQuoteParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadText(source, "f(\"(\",\n  x)");
    source.SetCursorPos({TDisplayColumn(1), 0});
    source.MatchBracket();
    EXPECT_EQ(source.GetCursor(), (TTextPos{TDisplayColumn(3), 1}));
    source.MatchBracket();
    EXPECT_EQ(source.GetCursor(), (TTextPos{TDisplayColumn(1), 0}));
    source.SetCursorPos({TDisplayColumn(3), 0}); // the "(" inside the string
    source.MatchBracketForward();
    EXPECT_EQ(source.GetCursor(), (TTextPos{TDisplayColumn(3), 0}));
}

// Keys typed into a line leave it unparsed until its colours are read, so
// typing into a long line does not parse it per key; the read answers the
// colours of the new text and start state, and a view asking up to the line
// learns which lines below changed colour.
TEST(SourceParsing, EditedLinesAreParsedWhenTheirColoursAreRead)
{
    TTestSource source(nullptr);
    TCountingParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadText(source, NumberedCrLfLines(20));
    TRecordingView view;
    source.AddNotifier(false, view.Proc());
    std::string colors;
    source.GetLineAttributes(19, colors);
    parser.Parsed.clear();

    source.SetCursorPos({TDisplayColumn(6), 3});
    for (const char* key : {"a", "b", "/", "*"})
        source.InsertText(key), source.MoveCursor(0, 1);
    EXPECT_TRUE(parser.Parsed.empty());
    EXPECT_TRUE(std::ranges::any_of(view.Notices, [](const TNotice& N) { return N.First == 3 && N.Last == 3; }));
    EXPECT_EQ(source.GetLineText(3), "line 3ab/*");

    // The comment opened on line 3 reaches every line below: a view asking
    // up to line 3 hears that they changed colour with it.
    EXPECT_EQ(source.ParseToLine(3, true), 20);
    EXPECT_EQ(parser.Parsed.front(), 3);
    source.GetLineAttributes(3, colors);
    EXPECT_EQ(colors, std::string(10, '\5'));
    source.GetLineAttributes(4, colors);
    EXPECT_EQ(colors, std::string(6, '\2'));

    // Deleting and breaking the line wait the same way.
    parser.Parsed.clear();
    source.SetCursorPos({TDisplayColumn(8), 3});
    source.DeleteChars(2);
    EXPECT_TRUE(parser.Parsed.empty());
    source.GetLineAttributes(5, colors);
    EXPECT_EQ(colors, std::string(6, '\5'));
    EXPECT_EQ(parser.Parsed.front(), 3);
    parser.Parsed.clear();
    source.BreakLine();
    EXPECT_TRUE(parser.Parsed.empty());
    source.GetLineAttributes(3, colors);
    EXPECT_EQ(colors, std::string(8, '\5'));
}

// Where the colours are document data, or a view measures lines while
// parsing them, an edited line is parsed at once and a changed end state is
// reported to the end of the document.
TEST(SourceParsing, MeasuredLinesAreParsedAtOnce)
{
    TTestSource source(nullptr);
    TCountingParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadText(source, NumberedCrLfLines(20));
    Integer measured = 0;
    TLambdaHandler<void(TObject*, Integer, TStringItem*)> measure;
    source.OnGetLineHeight = measure.Bind([&](TObject*, Integer, TStringItem*) { ++measured; });
    TRecordingView view;
    source.AddNotifier(false, view.Proc());
    std::string colors;
    source.GetLineAttributes(19, colors);
    parser.Parsed.clear();
    measured = 0;
    source.SetCursorPos({TDisplayColumn(6), 3});
    source.InsertText("/*");
    EXPECT_EQ(parser.Parsed, std::vector<Integer>{3});
    EXPECT_EQ(measured, 1);
    ASSERT_FALSE(view.Notices.empty());
    EXPECT_EQ(view.Notices.back().Last, MaxInt);
}

// Parsing line after line reuses one colour buffer; a handler that reads
// another line's colours while a line is being parsed starts a parse of its
// own, which must neither take the outer line's colours nor give it its own.
TEST(SourceParsing, AParseStartedWhileALineIsParsedKeepsBothLinesColours)
{
    TTestSource source(nullptr);
    TQuoteParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadText(source, "\"quoted at the start\" then plain text\nx\ny\nplain \"q\"\n");
    std::string inner;
    bool nested = false;
    TLambdaHandler<void(TObject*, Integer, std::string_view, std::string&)> afterParse;
    source.OnAfterParse = afterParse.Bind([&](TObject*, Integer Line, std::string_view, std::string&) {
        if (Line == 0 && !nested) {
            nested = true;
            source.GetLineAttributes(3, inner);
        }
    });
    std::string outer;
    source.GetLineAttributes(0, outer);
    ASSERT_TRUE(nested);
    EXPECT_EQ(outer, std::string(21, '\1') + std::string(16, '\0'));
    EXPECT_EQ(inner, std::string(6, '\0') + std::string(3, '\1'));
    source.GetLineAttributes(3, inner);
    EXPECT_EQ(inner, std::string(6, '\0') + std::string(3, '\1'));
}
