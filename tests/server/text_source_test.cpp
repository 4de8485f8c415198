// The program's text source: defaults, the bent editing steps, the panel's
// line search and the file name at the caret.
#include "server/text_source.h"

#include "tests/support/lines.h"

#include "foundation/option_ext.h"
#include "platform/classes/exception.h"
#include "textsource/search_options.h"
#include "textsource/source_strings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Re-exports SetCursorPos and SetSelection from TTextSource under public access so the tests can
// place the caret and a selection directly, without going through key steps.
class TProbeSource : public TTextSource {
public:
    using TTextSource::TTextSource;
    using TTextSource::SetCursorPos;
    using TTextSource::SetSelection;
};

// Takes the column first and the line second, and wraps the column in TDisplayColumn; At(2, 1) is
// column 2 of the second line.
TTextPos At(Integer Column, Integer Line)
{
    return TTextPos{TDisplayColumn(Column), Line};
}

// Each test gets a fresh source made with no owner, and the unique_ptr frees it when the test
// ends.
struct TextSource : testing::Test {
    std::unique_ptr<TProbeSource> Source{NewObject<TProbeSource>(nullptr)};

    // Appends to whatever lines the source already holds, so a test that loads a second text must
    // clear the lines first.
    void Load(const Lines& Text)
    {
        for (const std::string& line : Text)
            Source->GetLines()->Add(line);
    }
    // Replaces the whole option set, so passing an empty set turns soLimitEOL off rather than
    // leaving it as it was.
    void WithOptions(TStringsOptions Options) { Source->SetOptions(Options); }
    // Runs one search to its end: PanelFindFirst and then PanelFindNext until -1. The numbers are
    // one-based: a match on the first loaded line reports 1.
    std::vector<Integer> PanelHits(const std::string& Text, bool Case = false, bool Whole = false, bool Regex = false)
    {
        std::vector<Integer> hits;
        for (Integer line = Source->PanelFindFirst(Text, Case, Whole, Regex); line != -1;
             line = Source->PanelFindNext())
            hits.push_back(line);
        return hits;
    }
};

} // namespace

TEST_F(TextSource, StartsWithTheProgramsDefaults)
{
    // The size check catches a character lost from the literal, for instance a dropped escape
    // before the quote.
    EXPECT_EQ(Source->GetDelimeters(), "{}+-/*():=,;><$.#[]^@&~|%'\"");
    EXPECT_EQ(Source->GetDelimeters().size(), 27u);
    EXPECT_EQ(Source->GetBlockOption(), bkBoth);
    EXPECT_EQ(Source->GetUndoLimit(), 1000);
    EXPECT_EQ(Source->GetTabStops(), "4,7");
    EXPECT_EQ(Source->GetSpacesInTab(), 4);
    const TSearchOptions* options = Source->GetPanelSearchOptions();
    EXPECT_FALSE(options->GetShowNotFound());
    EXPECT_FALSE(options->GetInReplace());
    EXPECT_EQ(options->GetDirection(), sdForward);
    EXPECT_EQ(options->GetScope(), ssGlobal);
    EXPECT_EQ(options->GetOrigin(), soEntireScope);
}

TEST_F(TextSource, OnlyTheFirstSearchOptionsAreTheLibraryWideOnes)
{
    // The fixture's source may have made them; a second one never does.
    auto second = std::unique_ptr<TProbeSource>(NewObject<TProbeSource>(nullptr));
    // Two sources can share only the library-wide options, so distinct pointers show that the
    // second one made its own.
    EXPECT_NE(second->GetPanelSearchOptions(), Source->GetPanelSearchOptions());
    EXPECT_FALSE(second->GetPanelSearchOptions()->GetIsGlobal()) << "a private copy, freed with its source";
    // GetIsGlobal must be true exactly when the fixture's options are the registered global
    // instance, whichever of the two cases holds.
    EXPECT_EQ(Source->GetPanelSearchOptions()->GetIsGlobal(),
              Source->GetPanelSearchOptions() == FindGlobalOptions(TSearchOptions::StaticClass()));
}

TEST_F(TextSource, LeftAtColumnZeroGoesToTheEndOfTheLineAboveUnderTheLimit)
{
    // "first line" has 10 characters and "ab" has 2; these lengths give the end columns below.
    Load({"first line", "ab", "xyz"});
    const struct {
        bool Limit;
        TTextPos From, To;
    } rows[] = {
        {true, At(0, 2), At(2, 1)},  {true, At(0, 0), At(0, 0)},  {true, At(2, 2), At(1, 2)},
        {false, At(0, 2), At(0, 2)}, {false, At(3, 1), At(2, 1)},
    };
    for (const auto& r : rows) {
        // Options are set again on every row because WithOptions replaces them and the rows
        // alternate between the two sets.
        WithOptions(r.Limit ? TStringsOptions{soLimitEOL} : TStringsOptions{});
        Source->SetCursorPos(r.From);
        Source->CursorLeft();
        EXPECT_EQ(Source->GetCursor(), r.To) << r.Limit << " from " << r.From.Column.Value << "," << r.From.Line;
    }

    WithOptions({soLimitEOL});
    Source->SetCursorPos(At(0, 1));
    Source->SelectLeft();
    EXPECT_EQ(Source->GetCursor(), At(10, 0));
    EXPECT_TRUE(Source->HasSelection());
}

TEST_F(TextSource, TabAndEnterRunWithoutTheCaretLimitsAndPutThemBack)
{
    Load({"abc"});
    WithOptions({soLimitEOL});
    Source->SetCursorPos(At(3, 0));
    Source->TabKey();
    // The option set must come back unchanged after the key, even though the caret was allowed
    // past the end of "abc" while the key ran.
    EXPECT_EQ(Source->GetOptions(), TStringsOptions{soLimitEOL});
    EXPECT_GT(Source->GetCursor().Column.Value, 3) << "the tab moved past the line end";

    WithOptions({});
    Source->SetCursorPos(At(3, 0));
    Source->EnterKey();
    EXPECT_EQ(Source->GetOptions(), TStringsOptions{});
    EXPECT_EQ(Source->GetLineCount(), 2) << "Enter on the last line opens a new one";
}

TEST_F(TextSource, GotoAndLineAccessStayInsideTheText)
{
    Load({"one", "two", "three"});
    Source->SetCursorPos(At(2, 0));
    const struct {
        Integer Line;
        bool Moves;
    } rows[] = {{2, true}, {3, false}, {-1, false}, {0, true}};
    for (const auto& r : rows) {
        const TTextPos before = Source->GetCursor();
        EXPECT_EQ(Source->GotoLine(r.Line), r.Moves) << r.Line;
        EXPECT_EQ(Source->GetCursor(), r.Moves ? At(2, r.Line) : before) << r.Line;
    }
    EXPECT_EQ(Source->GetLine(1), "two");
    // Out-of-range reads give an empty string, and the out-of-range writes below change nothing.
    EXPECT_EQ(Source->GetLine(3), "");
    EXPECT_EQ(Source->GetLine(-1), "");
    Source->SetLine(1, "TWO");
    Source->SetLine(3, "beyond");
    Source->SetLine(-1, "before");
    EXPECT_EQ(LinesOf(*Source->GetLines()), (Lines{"one", "TWO", "three"}));
}

TEST_F(TextSource, TheFileNameAtTheCaretKeepsPathCharacters)
{
    Load({"  use lib\\unit.vhd here", "open C:\\a\\b.vhd;", "next"});
    Source->SetSelection(stStream, At(6, 0), At(18, 0));
    EXPECT_EQ(Source->GetFileNameAtCursor(), "lib\\unit.vhd");

    Source->SetSelection(stStream, At(0, 0), At(0, 1));
    // A selection that ends at column 0 of the next line stands for the whole line, and the result
    // drops the two leading blanks.
    EXPECT_EQ(Source->GetFileNameAtCursor(), "use lib\\unit.vhd here") << "a line taken to the next line's start";

    Source->SetSelection(stStream, At(0, 0), At(2, 1));
    // Dropping the selection makes the lookup use the word at the caret. Column 9 falls inside
    // "C:\a\b.vhd", and the name keeps the colon but stops before the semicolon.
    Source->SetSelectionType(stNone);
    Source->SetCursorPos(At(9, 1));
    EXPECT_EQ(Source->GetFileNameAtCursor(), "C:\\a\\b.vhd");
    // The result must leave the delimiters equal to SProgramDelimiters once the lookup is done.
    EXPECT_EQ(Source->GetDelimeters(), SProgramDelimiters) << "the delimiters are put back";

    // Either separator keeps the path one word, wherever the caret is in it.
    Source->GetLines()->Clear();
    // In the first line, columns 5, 9 and 14 fall inside "lib", "unit" and "vhd". In the second
    // line, column 6 sits on a slash and column 10 on the dot.
    Load({"use lib/unit.vhd;", "see /w/x\\y.vhd"});
    const struct {
        TTextPos Caret;
        const char* Name;
    } rows[] = {
        {At(5, 0), "lib/unit.vhd"},
        {At(9, 0), "lib/unit.vhd"},
        {At(14, 0), "lib/unit.vhd"},
        {At(6, 1), "/w/x\\y.vhd"},
        {At(10, 1), "/w/x\\y.vhd"},
    };
    for (const auto& r : rows) {
        Source->SetCursorPos(r.Caret);
        EXPECT_EQ(Source->GetFileNameAtCursor(), r.Name) << r.Name;
    }
}

TEST_F(TextSource, PanelStepsYieldEachLineOnceInOrder)
{
    Load({"signal clk", "clk <= not clk;", "-- none", "CLK_EN", "wait on clk"});
    EXPECT_EQ(PanelHits("clk"), (std::vector<Integer>{1, 2, 4, 5}));
    EXPECT_EQ(PanelHits("clk", true), (std::vector<Integer>{1, 2, 5}));
    EXPECT_EQ(PanelHits("clk", false, true), (std::vector<Integer>{1, 2, 5}));
    EXPECT_EQ(PanelHits("c.k", false, false, true), (std::vector<Integer>{1, 2, 4, 5}));
    EXPECT_EQ(PanelHits("absent"), (std::vector<Integer>{}));
    // Once a search has run out, further PanelFindNext calls keep returning -1.
    EXPECT_EQ(Source->PanelFindNext(), -1) << "stays at the end";
    EXPECT_EQ(Source->PanelFindFirst("wait", false, false, false), 5);
    EXPECT_EQ(Source->PanelFindNext(), -1);
    // PanelFindFirst restarts from the first line whatever the previous search reached.
    EXPECT_EQ(Source->PanelFindFirst("signal", false, false, false), 1) << "a new search starts at the top";
}

TEST_F(TextSource, ABadMaskRaisesItsError)
{
    Load({"text"});
    try {
        // With the regex flag set, "*a" is rejected as a mask, and the exception carries the mask
        // text in its message.
        Source->PanelFindFirst("*a", false, false, true);
        FAIL() << "a bad mask searched";
    } catch (const Exception& e) {
        EXPECT_EQ(e.GetMessage(), "*a is invalid mask at (1)");
    }
}
