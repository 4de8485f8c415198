/*
 * Checks the text source's Find Next, Search Again and replace hooks against expected cursors,
 * found rectangles, selections, notifications and messages. Table rows run one find step each
 * through gtest value parameters. The fixture resets the global search options before every test,
 * and each test sets only what it needs. Errors go either to a handler that CatchErrors installs
 * or to a message box answered through UiDriver. The last tests compare TSourceSearchLines and
 * FindInLines against plain copies of the display text.
 */
#include "search_fixture.h"

#include "platform/classes/string_list.h"
#include "textsource/find_in_lines.h"
#include "textsource/source_search_lines.h"
#include "textsource/source_strings.h"
#include "tests/support/ui/ui_driver.h"

#include <functional>
#include <string>
#include <vector>

namespace {

struct TFindRow {
    const char* Name;
    std::string Text;
    TTextPos Cursor;
    std::string Find;
    TSearchDirection Direction;
    TSearchOrigin Origin;
    // Mask turns on regular expression matching through SetRegularExpr.
    bool CaseSensitive, WholeWords, Mask;
    bool Found;
    TRect Rect;       // the match when found
    TTextPos After;   // the cursor after the step
};

class FindNextTable : public SearchTest, public ::testing::WithParamInterface<TFindRow> {};

TEST_P(FindNextTable, FindsTheMatchAndMovesTheCursor)
{
    const TFindRow& row = GetParam();
    Load(row.Text);
    Source.SetCursorPos(row.Cursor);
    // Find sets only text, direction and origin, so the three switches after it must be set
    // explicitly for every row.
    Find(row.Find, row.Direction, row.Origin);
    Opts().SetCaseSensitive(row.CaseSensitive);
    Opts().SetWholeWordsOnly(row.WholeWords);
    Opts().SetRegularExpr(row.Mask);
    // Without this handler a not-found step would open a message box; with it the text lands in
    // Errors.
    CatchErrors();
    EXPECT_EQ(Source.FindNext(), row.Found);
    // Checked in both outcomes: a failed step leaves the cursor where it was, as the NoWrapAround
    // row shows with At(0, 1).
    EXPECT_EQ(Source.GetCursor(), row.After);
    if (row.Found) {
        EXPECT_EQ(Source.GetFoundRect(), row.Rect);
        EXPECT_TRUE(Errors.empty());
    } else {
        EXPECT_EQ(Errors, std::vector<std::string>{"Search string '" + row.Find + "' not found"});
    }
}

const TTextPos Origin0 = At(0, 0);

INSTANTIATE_TEST_SUITE_P(
    Steps, FindNextTable,
    ::testing::Values(
        TFindRow{"FromCursorFindsMatchAtCursor", "abc abc\nabc", At(4, 0), "abc", sdForward, soFromCursor, false,
                 false, false, true, {4, 0, 7, 1}, At(7, 0)},
        TFindRow{"EntireScopeStartsAtTop", "abc abc\nabc", At(4, 1), "abc", sdForward, soEntireScope, false, false,
                 false, true, {0, 0, 3, 1}, At(3, 0)},
        TFindRow{"EntireScopeBackwardStartsAtEnd", "abc abc\nxabc", Origin0, "abc", sdBackward, soEntireScope,
                 false, false, false, true, {1, 1, 4, 2}, At(1, 1)},
        TFindRow{"BackwardFromCursorSkipsMatchAtCursor", "abc abc", At(4, 0), "abc", sdBackward, soFromCursor,
                 false, false, false, true, {0, 0, 3, 1}, Origin0},
        TFindRow{"IgnoresCase", "one TWO", Origin0, "two", sdForward, soEntireScope, false, false, false, true,
                 {4, 0, 7, 1}, At(7, 0)},
        TFindRow{"KeepsCase", "Two two", Origin0, "two", sdForward, soEntireScope, true, false, false, true,
                 {4, 0, 7, 1}, At(7, 0)},
        TFindRow{"WholeWordSkipsPart", "signals signal", Origin0, "signal", sdForward, soEntireScope, false, true,
                 false, true, {8, 0, 14, 1}, At(14, 0)},
        TFindRow{"TabsCountAsDisplayColumns", "\tport", Origin0, "port", sdForward, soEntireScope, false, false,
                 false, true, {8, 0, 12, 1}, At(12, 0)},
        TFindRow{"MaskMatches", "x = a1 + b22;", Origin0, "[a-z][0-9]+", sdForward, soEntireScope, false, false,
                 true, true, {4, 0, 6, 1}, At(6, 0)},
        TFindRow{"LineStartMaskSkipsTheCursorLine", "ab\ncd", Origin0, "^", sdForward, soFromCursor, false, false,
                 true, true, {0, 1, 0, 2}, At(0, 1)},
        TFindRow{"NoWrapAround", "abc\nx", At(0, 1), "abc", sdForward, soFromCursor, false, false, false, false,
                 {}, At(0, 1)}),
    [](const ::testing::TestParamInfo<TFindRow>& Info) { return std::string(Info.param.Name); });

// In "a x a\nx a" the matches end at (1, 0), (5, 0) and (3, 1). Each Search Again goes on from the
// cursor, and a fourth reports not found without wrapping.
TEST_F(SearchTest, SearchAgainGoesOnFromTheCursorUntilNothingIsLeft)
{
    Load("a x a\nx a");
    Find("a");
    CatchErrors();
    Opts().SetFirstSearch(true);
    // The first-search flag makes Search Again fail until a Find Next has run.
    EXPECT_FALSE(Source.SearchAgain()) << "no search started yet";
    ASSERT_TRUE(Source.FindNext());
    EXPECT_EQ(Source.GetCursor(), At(1, 0));
    ASSERT_TRUE(Source.SearchAgain());
    EXPECT_EQ(Source.GetCursor(), At(5, 0));
    ASSERT_TRUE(Source.SearchAgain());
    EXPECT_EQ(Source.GetCursor(), At(3, 1));
    EXPECT_FALSE(Source.SearchAgain());
    EXPECT_EQ(Errors, std::vector<std::string>{"Search string 'a' not found"});
    // A new FindNext over the entire scope starts at the top again.
    ASSERT_TRUE(Source.FindNext());
    EXPECT_EQ(Source.GetCursor(), At(1, 0));
}

// With no handler bound, not-found goes to a message box. Its text doubles "&" so the ampersand is
// not read as an accelerator, and it keeps "%s" literally.
TEST_F(SearchTest, NotFoundShowsTheTextWithAmpersandsDoubledInAnInformationBox)
{
    Load("nothing here");
    Find("a&b %s");
    // Answers the box with OK and records its texts and buttons for the checks below.
    UiDriver::TMessageAnswer answer(mrOk);
    EXPECT_FALSE(Source.FindNext());
    ASSERT_EQ(answer.Texts.size(), 1u);
    EXPECT_EQ(answer.Texts[0], "Search string 'a&&b %s' not found");
    EXPECT_EQ(answer.Buttons[0], std::vector<std::string>{"OK"});
}

// "*a" begins with a repeat that has nothing to repeat. Only the mask error is shown, with no
// second not-found box.
TEST_F(SearchTest, AnInvalidMaskShowsItsErrorAndNoNotFound)
{
    Load("abc");
    Find("*a");
    Opts().SetRegularExpr(true);
    UiDriver::TMessageAnswer answer(mrOk);
    EXPECT_FALSE(Source.FindNext());
    EXPECT_EQ(answer.Texts, std::vector<std::string>{"*a is invalid mask at (1)"});
}

// Whole words is switched off when the find text holds a delimiter such as the blank in "a b".
// "ab" holds none, so the switch stays on, and its failed search goes to the handler.
TEST_F(SearchTest, WholeWordsIsSwitchedOffForATextWithADelimiter)
{
    Load("a b");
    Find("a b");
    Opts().SetWholeWordsOnly(true);
    EXPECT_TRUE(Source.FindNext());
    EXPECT_FALSE(Opts().GetWholeWordsOnly());
    Find("ab");
    Opts().SetWholeWordsOnly(true);
    CatchErrors();
    EXPECT_FALSE(Source.FindNext());
    EXPECT_TRUE(Opts().GetWholeWordsOnly());
}

TEST_F(SearchTest, BlockMessagesAreRaisedUnlessTheProgramTakesThem)
{
    Load("abc\nabc\nabc");
    Find("abc");
    Opts().SetScope(ssSelectedText);
    try {
        Source.FindNext();
        ADD_FAILURE() << "no error raised";
    } catch (const Exception& E) {
        EXPECT_EQ(E.GetMessage(), "Tried to search marked block but it is invalid");
    }
    Source.SetCursorPos(At(0, 2));
    Source.SetSelection(stStream, At(0, 1), At(3, 1));
    Opts().SetScope(ssSelectedText);
    Opts().SetOrigin(soFromCursor);
    try {
        Source.FindNext();
        ADD_FAILURE() << "no error raised";
    } catch (const Exception& E) {
        EXPECT_EQ(E.GetMessage(), "Tried to search marked block from cursor but cursor is outside block");
    }
    // The update count must be back to zero after the exceptions, so no update is left open.
    EXPECT_EQ(Source.GetUpdateCount(), 0);
    // With a handler bound, the same error is taken over and FindNext returns false.
    CatchErrors();
    EXPECT_FALSE(Source.FindNext());
    EXPECT_EQ(Errors, std::vector<std::string>{
                          "Tried to search marked block from cursor but cursor is outside block"});
}

struct TSelectionRow {
    const char* Name;
    TSelectionType Type;
    TTextPos TopLeft, BottomRight;
    TTextPos Cursor;
    TSearchOrigin Origin;
    TRect Rect;
};

// The text is three lines of "ab ab ab", so "ab" sits at columns 0, 3 and 6 on every line.
class SelectionScope : public SearchTest, public ::testing::WithParamInterface<TSelectionRow> {};

TEST_P(SelectionScope, SearchesOnlyTheSelectionAndKeepsIt)
{
    const TSelectionRow& row = GetParam();
    Load("ab ab ab\nab ab ab\nab ab ab");
    Options(Source, {soSelectFoundText});
    Source.SetCursorPos(row.Cursor);
    Source.SetSelection(row.Type, row.TopLeft, row.BottomRight);
    Find("ab", sdForward, row.Origin);
    Opts().SetScope(ssSelectedText);
    ASSERT_TRUE(Source.FindNext());
    EXPECT_EQ(Source.GetFoundRect(), row.Rect);
    EXPECT_EQ(Source.GetSelectionType(), row.Type);
    // Select-found-text is on, yet the selection must keep its type and corner, because the search
    // scope itself is the selection.
    EXPECT_EQ(Source.GetTopLeft(), row.TopLeft);
}

// StreamFromItsStart starts at (4, 0), inside the match at 3, so the first whole match is at 6.
// BlockFromItsStart keeps to columns 2 to 5, where only the match at 3 fits. BlockFromCursor
// starts at (3, 1) and finds {3, 1, 5, 2}.
INSTANTIATE_TEST_SUITE_P(
    Scopes, SelectionScope,
    ::testing::Values(
        TSelectionRow{"StreamFromItsStart", stStream, At(4, 0), At(5, 2), At(0, 2), soEntireScope, {6, 0, 8, 1}},
        TSelectionRow{"StreamFromCursor", stStream, At(4, 0), At(5, 2), At(1, 1), soFromCursor, {3, 1, 5, 1 + 1}},
        TSelectionRow{"BlockFromCursor", stBlock, At(2, 0), At(5, 2), At(3, 1), soFromCursor, {3, 1, 5, 2}},
        TSelectionRow{"BlockFromItsStart", stBlock, At(2, 0), At(5, 2), At(7, 2), soEntireScope, {3, 0, 5, 1}}),
    [](const ::testing::TestParamInfo<TSelectionRow>& Info) { return std::string(Info.param.Name); });

// A backward search over the entire scope starts at the text end, so the last "two" (columns 8 to
// 11) is found. It is selected, and the cursor goes to its start.
TEST_F(SearchTest, SelectFoundTextSelectsTheMatchAndBackwardLeavesTheCursorAtItsStart)
{
    Load("one two two");
    Options(Source, {soSelectFoundText});
    Find("two", sdBackward);
    ASSERT_TRUE(Source.FindNext());
    EXPECT_EQ(Source.GetSelectionType(), stStream);
    EXPECT_EQ(Source.GetTopLeft(), At(8, 0));
    EXPECT_EQ(Source.GetBottomRight(), At(11, 0));
    EXPECT_EQ(Source.GetCursor(), At(8, 0));
}

TEST_F(SearchTest, FoundTextIsReportedAndClearedByTheNextUpdate)
{
    Load("a\nb\nc\nneedle");
    TRecordingView view;
    Source.AddNotifier(false, view.Proc());
    Find("needle");
    ASSERT_TRUE(Source.FindNext());
    ASSERT_FALSE(view.Notices.empty());
    const TNotice found = view.Notices.back();
    EXPECT_TRUE(TMemoStates::FromBits(Word(found.State)).Contains(msFoundText));
    EXPECT_LE(found.First, 3);
    EXPECT_GE(found.Last, 4) << "the line after the match is included";
    view.Notices.clear();
    Source.SetCursorPos(At(0, 0));
    EXPECT_EQ(Source.GetFoundRect(), TRect{});
    EXPECT_EQ(Source.GetOldFoundRect(), (TRect{0, 3, 6, 4}));
    ASSERT_EQ(view.Notices.size(), 1u);
    EXPECT_TRUE(TMemoStates::FromBits(Word(view.Notices[0].State)).Contains(msFoundText));
    EXPECT_LE(view.Notices[0].First, 3);
    EXPECT_GE(view.Notices[0].Last, 4);
    // Nothing found and nothing to clear: no found-text change.
    view.Notices.clear();
    Source.SetCursorPos(At(0, 1));
    ASSERT_EQ(view.Notices.size(), 1u);
    EXPECT_FALSE(TMemoStates::FromBits(Word(view.Notices[0].State)).Contains(msFoundText));
    Source.RemoveNotifier(view.Proc());
}

// The event passes false for a find and true for a replace.
TEST_F(SearchTest, BeforeFindReplaceTellsSearchFromReplace)
{
    Load("abc");
    std::vector<bool> calls;
    struct TListener {
        std::vector<bool>* Calls;
        void Before(TObject*, bool IsReplace) { Calls->push_back(IsReplace); }
    } listener{&calls};
    Source.OnBeforeFindReplace = TBeforeFindReplaceEvent::Bind<&TListener::Before>(&listener);
    Find("b");
    Source.FindNext();
    EXPECT_EQ(calls, std::vector<bool>{false});
    calls.clear();
    Opts().SetReplaceWith("x");
    Source.ReplaceText();
    // Only the first call is checked.
    EXPECT_EQ(calls.front(), true);
}

// "x*" matches empty at (0, 0). The cursor is moved on to column 1 so that a next search does not
// match the same empty spot forever.
TEST_F(SearchTest, AnEmptyMaskMatchAtTheStartMovesOnSoTheNextSearchDoesNotStopThere)
{
    Load("ab");
    Find("x*", sdForward, soFromCursor);
    Opts().SetRegularExpr(true);
    ASSERT_TRUE(Source.FindNext());
    EXPECT_EQ(Source.GetCursor(), At(1, 0));
}

// A tab-free line is returned as the stored text itself, with the same data pointer. A tab line is
// expanded to the next tab stop, here eight blanks.
TEST_F(SearchTest, SourceLinesCopyNoLineWithoutTabs)
{
    Load("abc\n\tx");
    TSourceSearchLines lines(Source);
    EXPECT_EQ(lines.GetLine(0).data(), Source.GetLineText(0).data());
    EXPECT_EQ(lines.GetLine(1), "        x");
    EXPECT_EQ(lines.GetCount(), 2);
}

// The store remembers which lines hold no tab, so that a search after the
// first does not look for one in each line; a tab written into a line
// later is still expanded.
TEST_F(SearchTest, SourceLinesSeeATabWrittenAfterTheLineWasRead)
{
    Load("abc\ndef");
    TSourceSearchLines lines(Source);
    for (Integer i = 0; i < lines.GetCount(); ++i)
        lines.GetLine(i);
    // These edits go straight to the store, past the source's own editing calls.
    TLineStore& store = Source.GetInternalStrings()->GetStore();
    store.InsertChars(1, 1, "\t");
    store.SetText(0, "\tabc");
    for (Integer i = 0; i < lines.GetCount(); ++i) {
        EXPECT_NE(Source.GetLineText(i), Source.GetDisplayText(i)) << "every line now holds a tab";
        EXPECT_EQ(lines.GetLine(i), Source.GetDisplayText(i)) << i;
    }
}

// The search lines trust the store's remembered answer to whether a line
// holds a tab; every edit that brings a tab into a line once read as
// tab-free must make the store forget that answer.
TEST_F(SearchTest, SourceLinesExpandATabAnEditBringsIntoATabFreeLine)
{
    struct TEdit {
        const char* Name;
        std::function<void()> Apply;
    };
    const std::vector<TEdit> edits = {
        {"Typed", [&] { Type(Source, "\t"); }},
        {"InsertedWithText", [&] { Source.InsertText("x\ty"); }},
        {"PutThroughLines", [&] { Source.GetLines()->Put(0, "a\tbc"); }},
        {"ReplacedAll",
         [&] {
             Find("b");
             Opts().SetReplaceWith("\t");
             Opts().SetReplaceAll(true);
             Source.ReplaceText();
         }},
    };
    for (const TEdit& edit : edits) {
        Load("abc\nxyz");
        Options(Source, {soUseTabCharacter});
        Source.SetCursorPos(At(1, 0));
        const TSourceSearchLines lines(Source);
        ASSERT_EQ(lines.GetLine(0), "abc");
        edit.Apply();
        ASSERT_NE(Source.GetLineText(0).find('\t'), std::string_view::npos) << edit.Name;
        EXPECT_EQ(std::string(lines.GetLine(0)), Source.GetDisplayText(0)) << edit.Name;
    }
}

TEST_F(SearchTest, FindInLinesAgreesWithThePlainScanOverStrings)
{
    Load("alpha beta\n\tgamma beta\nBETA");
    TStringList copy;
    for (Integer i = 0; i < Source.GetLineCount(); ++i)
        copy.Add(Source.GetDisplayText(i));
    for (bool caseSensitive : {false, true}) {
        Opts().SetCaseSensitive(caseSensitive);
        Opts().SetTextToFind("beta");
        TSearchPos a{1, 0}, b{1, 0};
        Integer la = 0, lb = 0;
        for (;;) {
            const bool fa = FindInLines(TSourceSearchLines(Source), Opts(), a, {}, la);
            const bool fb = FindInLines(copy, Opts(), b, {}, lb);
            ASSERT_EQ(fa, fb);
            ASSERT_EQ(a, b);
            if (!fa)
                break;
            // Stepping by the match length starts the next search past the whole match and ends
            // the loop once no match is left.
            a.X += la;
            b.X += lb;
        }
    }
}

// The source's toggles flip the global options, which GetSearchOptions returns.
TEST_F(SearchTest, TogglesFlipTheGlobalSwitches)
{
    Source.ToggleCaseSensitive();
    Source.ToggleRegularExpr();
    EXPECT_TRUE(Opts().GetCaseSensitive());
    EXPECT_TRUE(Opts().GetRegularExpr());
    EXPECT_EQ(Source.GetSearchOptions(), GlobalSearchOptions());
    Source.ToggleCaseSensitive();
    EXPECT_FALSE(Opts().GetCaseSensitive());
}

} // namespace
