#include "search_fixture.h"

#include "platform/classes/application.h"
#include "platform/classes/form.h"
#include "textsource/search_dialogs.h"
#include "storing_parser.h"
#include "tests/support/ui/ui_driver.h"
#include "tests/support/lambda_event.h"
#include "textsource/tracked_position.h"

#include <algorithm>
#include <memory>
#include <ostream>

namespace {

class ReplaceTest : public SearchTest {
protected:
    void Replace(const std::string& From, const std::string& To, bool All, bool Prompt)
    {
        Opts().SetTextToFind(From);
        Opts().SetReplaceWith(To);
        Opts().SetReplaceAll(All);
        Opts().SetPromptOnReplace(Prompt);
    }
};

struct TPromptRow {
    const char* Name;
    std::vector<TModalResult> Answers;
    std::string Result;
    std::size_t Prompts;
    Integer Replaced;
};

class PromptedReplace : public ReplaceTest, public ::testing::WithParamInterface<TPromptRow> {};

TEST_P(PromptedReplace, FollowsTheAnswers)
{
    const TPromptRow& row = GetParam();
    Load("a a\na a");
    Replace("a", "b", true, true);
    UiDriver::TMessageAnswer answer(row.Answers);
    Source.ReplaceText();
    EXPECT_EQ(Joined(Source), row.Result);
    ASSERT_EQ(answer.Texts.size(), row.Prompts);
    EXPECT_EQ(answer.Texts[0], "Replace this occurence of 'a'?");
    EXPECT_EQ(answer.Buttons[0], (std::vector<std::string>{"Yes", "No", "Cancel", "All"}));
    EXPECT_EQ(Source.GetReplacedCount(), row.Replaced);
    EXPECT_EQ(Source.GetUpdateCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PromptedReplace,
    ::testing::Values(TPromptRow{"YesToEach", {mrYes}, "b b|b b", 4, 4},
                      TPromptRow{"NoLeavesTheMatchAndGoesOn", {mrNo, mrYes, mrNo, mrYes}, "a b|a b", 4, 2},
                      TPromptRow{"CancelStops", {mrYes, mrCancel}, "b a|a a", 2, 1},
                      TPromptRow{"AllReplacesTheRestUnasked", {mrNo, mrAll}, "a b|b b", 2, 3}),
    [](const ::testing::TestParamInfo<TPromptRow>& Info) { return std::string(Info.param.Name); });

TEST_F(ReplaceTest, AllIsOneUndoStepAndLeavesPromptingOff)
{
    Load("x a a a");
    Options(Source, {}, {soGroupUndo});
    Replace("a", "bb", true, true);
    UiDriver::TMessageAnswer answer(std::vector<TModalResult>{mrYes, mrAll});
    Source.ReplaceText();
    EXPECT_EQ(Joined(Source), "x bb bb bb");
    EXPECT_FALSE(Opts().GetPromptOnReplace());
    EXPECT_TRUE(Opts().GetReplaceAll());
    Source.Undo();
    EXPECT_EQ(Joined(Source), "x bb a a") << "the replacements after All are one step";
    // The search step that found the second match moved the cursor: one
    // step of its own, then the first replacement.
    Source.Undo();
    EXPECT_EQ(Joined(Source), "x bb a a");
    Source.Undo();
    EXPECT_EQ(Joined(Source), "x a a a");
}

TEST_F(ReplaceTest, ReplaceAllIsOneUndoStepAndClearsTheFoundText)
{
    Load("net1 net2\nnet3\nnone");
    Replace("net", "wire_", true, false);
    EXPECT_TRUE(Source.ReplaceText());
    EXPECT_EQ(Joined(Source), "wire_1 wire_2|wire_3|none");
    EXPECT_EQ(Source.GetReplacedCount(), 3);
    EXPECT_EQ(Source.GetFoundRect(), TRect{});
    EXPECT_EQ(Source.GetUpdateCount(), 0);
    Source.Undo();
    EXPECT_EQ(Joined(Source), "net1 net2|net3|none");
    EXPECT_FALSE(Source.CanUndo());
}

// A replace-all prepares its search once, but a handler told before each
// search step may change what is searched for: the steps after it search
// for what the options then say.
struct TChangedSearchRow {
    const char* Name;
    std::string Text, Find;
    void (*Change)(TSearchOptions&);
    std::string Replaced;
};

class ReplaceAllAfterAChange : public ReplaceTest, public ::testing::WithParamInterface<TChangedSearchRow> {};

TEST_P(ReplaceAllAfterAChange, SearchesForWhatTheOptionsSayAtEachStep)
{
    const TChangedSearchRow& row = GetParam();
    Load(row.Text);
    struct TChanger {
        const TChangedSearchRow* Row;
        int Steps = 0;
        void Before(TObject*, bool IsReplace)
        {
            if (!IsReplace && ++Steps == 2)
                Row->Change(*GlobalSearchOptions());
        }
    } changer{&row};
    Source.OnBeforeFindReplace = TBeforeFindReplaceEvent::Bind<&TChanger::Before>(&changer);
    Replace(row.Find, "x", true, false);
    EXPECT_TRUE(Source.ReplaceText());
    EXPECT_EQ(Joined(Source), row.Replaced);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ReplaceAllAfterAChange,
    ::testing::Values(
        TChangedSearchRow{"OtherText", "a b a b", "a", [](TSearchOptions& O) { O.SetTextToFind("b"); }, "x x a x"},
        TChangedSearchRow{"WholeWordsOnly", "ab abc ab", "ab", [](TSearchOptions& O) { O.SetWholeWordsOnly(true); },
                          "x abc x"},
        TChangedSearchRow{"CaseSensitive", "ab AB ab", "ab", [](TSearchOptions& O) { O.SetCaseSensitive(true); },
                          "x AB x"}),
    [](const ::testing::TestParamInfo<TChangedSearchRow>& Info) { return std::string(Info.param.Name); });

TEST_F(ReplaceTest, ReplaceAllFindingNothingReportsItOnce)
{
    Load("abc");
    Replace("zz", "y", true, false);
    CatchErrors();
    EXPECT_FALSE(Source.ReplaceText());
    EXPECT_EQ(Errors, std::vector<std::string>{"Search string 'zz' not found"});
}

TEST_F(ReplaceTest, ReplaceAllClosesOnlyTheUpdatesItOpened)
{
    Load("a a");
    Replace("a", "b", true, false);
    TMemoUpdate caller(Source, 5);
    Source.ReplaceText();
    EXPECT_EQ(Source.GetUpdateCount(), 1);
    caller.Close();
    EXPECT_EQ(Joined(Source), "b b");
    EXPECT_EQ(Source.GetUpdateCount(), 0);
}

TEST_F(ReplaceTest, ReplaceOneThenSearchAgainReplacesTheNext)
{
    Load("a a a");
    Replace("a", "", false, false);
    ASSERT_TRUE(Source.ReplaceText());
    EXPECT_EQ(Joined(Source), " a a");
    EXPECT_EQ(Source.GetCursor(), At(0, 0));
    ASSERT_TRUE(Source.SearchAgain());
    EXPECT_EQ(Joined(Source), "  a");
}

TEST_F(ReplaceTest, BackwardReplacesFromTheEnd)
{
    Load("ab ab ab");
    Replace("ab", "xyz", false, false);
    Opts().SetDirection(sdBackward);
    ASSERT_TRUE(Source.ReplaceText());
    EXPECT_EQ(Joined(Source), "ab ab xyz");
    EXPECT_EQ(Source.GetCursor(), At(6, 0));
    ASSERT_TRUE(Source.SearchAgain());
    EXPECT_EQ(Joined(Source), "ab xyz xyz");
}

// Matches found in display columns delete exactly their own characters.
struct TTabRow {
    const char* Name;
    std::string Line, Find, With, Result;
};

std::string Blanks(std::size_t N)
{
    return std::string(N, ' ');
}

class ReplaceOverTabs : public ReplaceTest, public ::testing::WithParamInterface<TTabRow> {};

TEST_P(ReplaceOverTabs, DeletesOnlyTheMatchedText)
{
    const TTabRow& row = GetParam();
    Options(Source, {soUseTabCharacter});
    Load(row.Line);
    Replace(row.Find, row.With, false, false);
    ASSERT_TRUE(Source.ReplaceText());
    EXPECT_EQ(Joined(Source), row.Result);
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, ReplaceOverTabs,
    // The first tab stop is column 9: "ab\t" spans columns 0..8.
    ::testing::Values(TTabRow{"MatchAfterTab", "\tport map", "map", "x", "\tport x"},
                      TTabRow{"MatchTakesTheWholeTab", "ab\tcd", "b" + Blanks(7) + "c", "-", "a-d"},
                      TTabRow{"MatchEndsInsideTab", "ab\tcd", "b  ", "-", "a-\tcd"},
                      TTabRow{"MatchStartsInsideTab", "\tabc", "  abc", "R", Blanks(7) + "R"}),
    [](const ::testing::TestParamInfo<TTabRow>& Info) { return std::string(Info.param.Name); });

TEST_F(ReplaceTest, MatchesInTheBlankPaddingOfAColumnBlockAreNotReplaced)
{
    Load("ab\nabcdef");
    Source.SetSelection(stBlock, At(0, 0), At(5, 1));
    Replace("  ", "#", true, false);
    Opts().SetScope(ssSelectedText);
    Options(Source, {soPersistentBlocks});
    CatchErrors();
    Source.ReplaceText();
    EXPECT_EQ(Joined(Source), "ab|abcdef");
    EXPECT_EQ(Source.GetReplacedCount(), 0);
}

TEST_F(ReplaceTest, AReadOnlySourceReplacesNothingAndGetsNoReplaceDialog)
{
    Load("a");
    Source.SetReadOnly(true);
    Replace("a", "b", true, false);
    EXPECT_FALSE(Source.ReplaceText());
    EXPECT_EQ(Joined(Source), "a");
    SearchDialogMakers().ReplaceDialog = [] { return new TForm(Application); };
    EXPECT_EQ(Source.CreateReplaceDialog(), nullptr);
    SearchDialogMakers() = {};
}

class SearchDialogs : public ReplaceTest {
public:
    void Seen(TObject*, TCustomForm* Dialog) { Shown.push_back(Dialog); }
    std::vector<TCustomForm*> Shown;

protected:
    void TearDown() override { SearchDialogMakers() = {}; }
};

TEST_F(SearchDialogs, FindDialogSeedsTheOptionsAndSearchesOnOk)
{
    Load("one two\ntwo");
    Options(Source, {soFindTextAtCursor});
    Source.SetCursorPos(At(5, 0));
    SearchDialogMakers().FindDialog = [] { return new TForm(Application); };
    Source.OnCreateDialog = TCreateDialogEvent::Bind<&SearchDialogs::Seen>(this);
    TCustomMemoSource* during = nullptr;
    UiDriver::TModalAnswer answer([&](TCustomForm& Form) {
        during = TCustomMemoSource::GetDialogSource();
        Opts().SetOrigin(soFromCursor);
        Form.SetModalResult(mrOk);
    });
    Source.ShowFindDialog();
    EXPECT_EQ(answer.Calls(), 1);
    EXPECT_EQ(Shown.size(), 1u);
    EXPECT_EQ(during, &Source);
    EXPECT_EQ(TCustomMemoSource::GetDialogSource(), nullptr);
    EXPECT_EQ(Opts().GetTextToFind(), "two");
    EXPECT_EQ(Opts().GetScope(), ssGlobal);
    EXPECT_EQ(Source.GetFoundRect(), (TRect{0, 1, 3, 2})) << "searched on from the cursor";
}

TEST_F(SearchDialogs, ReplaceDialogEndingWithAllReplaces)
{
    Load("a a");
    Replace("a", "b", true, false);
    SearchDialogMakers().ReplaceDialog = [] { return new TForm(Application); };
    UiDriver::TModalAnswer answer([](TCustomForm& Form) { Form.SetModalResult(mrAll); });
    Source.ShowReplaceDialog();
    EXPECT_EQ(Joined(Source), "b b");
}

TEST_F(SearchDialogs, ASourceDestroyedWhileItsDialogIsOpenIsNotSearched)
{
    auto doomed = std::make_unique<TTestSource>(nullptr);
    LoadText(*doomed, "abc");
    SearchDialogMakers().FindDialog = [] { return new TForm(Application); };
    UiDriver::TModalAnswer answer([&](TCustomForm& Form) {
        doomed.reset();
        Form.SetModalResult(mrOk);
    });
    TCustomMemoSource* raw = doomed.get();
    raw->ShowFindDialog();
    EXPECT_EQ(TCustomMemoSource::GetDialogSource(), nullptr);
}

TEST_F(SearchDialogs, GotoLineAsksForTheLineAndMovesThere)
{
    Load("a\nb\nc\nd");
    Source.SetCursorPos(At(1, 1));
    std::string caption, prompt;
    Integer offered = 0;
    SearchDialogMakers().InputIntQuery = [&](const std::string& Caption, const std::string& Prompt, Integer HelpCtx,
                                             Integer& Value, const TCreateDialogEvent&) {
        caption = Caption;
        prompt = Prompt;
        offered = Value;
        Value = 3;
        return HelpCtx == 0;
    };
    Source.GotoLineDialog();
    EXPECT_EQ(caption, "Go to line Number");
    EXPECT_EQ(prompt, "&Enter new line number:");
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(Source.GetCursor(), At(0, 2));
}

// Undoing a replace-all replays its records newest first; whatever the
// matches (several on a line, tabs before them, a longer, shorter or empty
// replacement) the text, the cursor, a bookmark and a tracked position after
// the matches come back, the saved state is met again, and redo repeats it.
// Under a small undo limit the long replace-all stays whole and the edit
// before it is cut; saved just before the replace-all, its undo is the
// saved state even though the saved point's record was cut.
struct TReplaceUndoRow {
    const char* Name;
    std::string Text, From, To, Replaced;
    Integer Limit;
};

class ReplaceAllUndo : public ReplaceTest, public ::testing::WithParamInterface<TReplaceUndoRow> {};

TEST_P(ReplaceAllUndo, RestoresTextMarksAndSavedState)
{
    const TReplaceUndoRow& row = GetParam();
    Options(Source, {soUseTabCharacter});
    Load(row.Text);
    const Integer last = Source.GetLineCount() - 1;
    Source.SetCursorPos(At(Integer(Source.GetLineText(last).size()), last));
    if (row.Limit > 0)
        Type(Source, "z");
    const std::string original = Joined(Source);
    Source.SetUndoLimit(row.Limit);
    Source.SetBookmark(1);
    const TTextPos cursor = Source.GetCursor();
    TTrackedPosition tracked(Source, cursor);
    Source.SetModified(false);

    Replace(row.From, row.To, true, false);
    ASSERT_TRUE(Source.ReplaceText());
    EXPECT_EQ(Joined(Source), row.Replaced + (row.Limit > 0 ? "z" : ""));
    EXPECT_TRUE(Source.GetModified());
    for (int round = 0; round < 2; ++round) {
        Source.Undo();
        EXPECT_EQ(Joined(Source), original) << round;
        EXPECT_FALSE(Source.GetModified()) << round;
        EXPECT_EQ(Source.GetCursor(), cursor) << round;
        EXPECT_EQ(tracked.Pos, cursor) << round;
        TTextPos mark;
        ASSERT_TRUE(Source.GetBookmarkPos(1, mark));
        EXPECT_EQ(mark, cursor) << round;
        EXPECT_EQ(Source.CanUndo(), row.Limit == 0) << round;
        Source.Redo();
        EXPECT_EQ(Joined(Source), row.Replaced + (row.Limit > 0 ? "z" : "")) << round;
        EXPECT_TRUE(Source.GetModified()) << round;
        EXPECT_FALSE(Source.CanRedo()) << round;
    }
}

std::string Repeated(const std::string& Line, int Count)
{
    std::string out;
    for (int i = 0; i < Count; ++i)
        out += (i ? "\n" : "") + Line;
    return out;
}

std::string Times(const std::string& Unit, int Count)
{
    std::string out;
    for (int i = 0; i < Count; ++i)
        out += Unit;
    return out;
}

std::string RepeatedJoined(const std::string& Line, int Count)
{
    std::string out;
    for (int i = 0; i < Count; ++i)
        out += (i ? "|" : "") + Line;
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Matches, ReplaceAllUndo,
    ::testing::Values(
        TReplaceUndoRow{"SeveralOnALineLonger", "ab ab ab\nx ab\nend", "ab", "wxyz", "wxyz wxyz wxyz|x wxyz|end", 0},
        TReplaceUndoRow{"Shorter", "abc abc\nabcabc\nend", "abc", "q", "q q|qq|end", 0},
        TReplaceUndoRow{"Empty", "abc abc\nabcabc\nend", "abc", "", "||end", 0},
        TReplaceUndoRow{"TabsBeforeTheMatches", "\tab\tab\nx\t\tab\nend", "ab", "long_name",
                        "\tlong_name\tlong_name|x\t\tlong_name|end", 0},
        TReplaceUndoRow{"UnderASmallUndoLimit", Repeated("\tab ab", 60) + "\nend", "ab", "cde",
                        RepeatedJoined("\tcde cde", 60) + "|end", 3},
        // The search goes on after each replacement, so the match the
        // replacement makes with the text after it stays.
        TReplaceUndoRow{"ReplacementAndWhatFollowsMakeAMatch", "aab aabb\naab\nend", "ab", "a", "aa aab|aa|end", 0}),
    [](const ::testing::TestParamInfo<TReplaceUndoRow>& Info) { return std::string(Info.param.Name); });

// A replace-all keeps one undo record per changed line. Undoing and redoing
// it must leave everything where undoing the same replacements made one at
// a time (each match with its own records) leaves it: the text, the stored
// colours, the cursor, bookmarks and tracked positions inside and after the
// matches, hidden lines, line states, Modified and the notices.
struct TLineRecordRow {
    const char* Name;
    std::string Text, From, To;
    TTextPos Cursor;
    std::vector<TTextPos> Marks;
    bool Colored = false;
    bool Collapsed = false; // lines 2 and 3 a collapsed block under line 1
    Integer Limit = 0;      // with an edit before the replace-all for it to cut
    bool Widest = false;    // the source keeps the widest line's length
    bool MatchCase = false;
    // A parser whose colours are not document data, and lines measured as a
    // view measures them, by parsing each edited line: a "w" is three wide.
    bool Measured = false;
    std::string Rack; // tab stops other than the default
    bool WholeWords = false;
    bool RegularExpr = false;
    bool SelectFound = false; // the source selects each found text
    bool Backward = false;
    // A stream selection, the scope of the search, when To is set.
    TTextPos SelectFrom, SelectTo;
};

// A row whose source selects each found text.
TLineRecordRow SelectingFound(TLineRecordRow Row)
{
    Row.SelectFound = true;
    return Row;
}

// A row searching backward from the text's end.
TLineRecordRow Backward(TLineRecordRow Row)
{
    Row.Backward = true;
    return Row;
}

// A row searching for a mask expression.
TLineRecordRow Mask(TLineRecordRow Row)
{
    Row.RegularExpr = true;
    return Row;
}

// A row searching in a stream selection from From to To.
TLineRecordRow InSelection(TLineRecordRow Row, TTextPos From, TTextPos To)
{
    Row.SelectFrom = From;
    Row.SelectTo = To;
    return Row;
}

// A row searching for whole words only.
TLineRecordRow WholeWords(TLineRecordRow Row)
{
    Row.WholeWords = true;
    return Row;
}

struct TSourceState {
    std::string Text;
    TTextPos Cursor;
    std::vector<TTextPos> Bookmarks, Tracked;
    std::vector<std::string> Colors;
    std::vector<Integer> Hidden;
    std::vector<bool> States;
    Integer MaxLineLength = 0, MaxLineIndex = 0;
    TSelectionType SelectionType = stNone;
    TTextPos SelectionTopLeft, SelectionBottomRight;
    bool Modified = false, CanUndo = false, CanRedo = false;
    friend bool operator==(const TSourceState&, const TSourceState&) = default;
};

void PrintTo(const TSourceState& S, std::ostream* Out)
{
    const auto pos = [&](TTextPos P) { *Out << " (" << P.Column.Value << "," << P.Line << ")"; };
    *Out << "\"" << S.Text << "\" cursor";
    pos(S.Cursor);
    *Out << " bookmarks";
    for (const TTextPos p : S.Bookmarks)
        pos(p);
    *Out << " tracked";
    for (const TTextPos p : S.Tracked)
        pos(p);
    *Out << " colours";
    for (const std::string& c : S.Colors) {
        *Out << " ";
        for (const char b : c)
            *Out << int(b);
    }
    *Out << " hidden";
    for (const Integer h : S.Hidden)
        *Out << " " << h;
    *Out << " states";
    for (const bool b : S.States)
        *Out << " " << b;
    *Out << " widest " << S.MaxLineIndex << ":" << S.MaxLineLength;
    *Out << " selection " << int(S.SelectionType);
    pos(S.SelectionTopLeft);
    pos(S.SelectionBottomRight);
    *Out << " modified " << S.Modified << " undo " << S.CanUndo << " redo " << S.CanRedo;
}

class LineRecords : public ReplaceTest, public ::testing::WithParamInterface<TLineRecordRow> {
protected:
    struct TSide {
        TTestSource Source{nullptr};
        TStoringParser Parser{nullptr};
        TCountingParser Counting{nullptr};
        TLambdaHandler<void(TObject*, Integer, TStringItem*)> Measure;
        std::vector<std::unique_ptr<TTrackedPosition>> Tracked;
        TRecordingView View;
    };

    static constexpr Integer StateBit = 3;

    static void Prepare(TSide& Side, const TLineRecordRow& Row)
    {
        TTestSource& source = Side.Source;
        if (Row.Colored)
            source.SetSyntaxParser(&Side.Parser);
        if (Row.Measured) {
            source.SetSyntaxParser(&Side.Counting);
            source.OnGetLineHeight = Side.Measure.Bind([](TObject*, Integer, TStringItem* Item) {
                const std::string_view text = Item->Text();
                Item->SetLayout(1, Integer(text.size() + 2 * std::size_t(std::count(text.begin(), text.end(), 'w'))),
                                0);
            });
        }
        // Set first: a text loaded without it has its tabs expanded.
        if (Row.SelectFound)
            Options(source, {soUseTabCharacter, soSelectFoundText}, {});
        else
            Options(source, {soUseTabCharacter}, {soSelectFoundText});
        if (!Row.Rack.empty())
            source.SetTabStops(Row.Rack);
        LoadText(source, Row.Text);
        if (Row.Colored)
            source.ParseRange(0, MaxInt, true);
        if (Row.Widest)
            source.RequestMaxLineLength(true);
        if (Row.Collapsed) {
            source.MakeBlockChild(2);
            source.MakeBlockChild(3);
            source.SetBlockState(1, lbCollapsed);
        }
        for (Integer line = 0; line < source.GetLineCount(); line += 2)
            source.SetLineState(line, StateBit, true);
        if (Row.Limit > 0) {
            const Integer last = source.GetLineCount() - 1;
            source.SetCursorPos(At(Integer(source.GetLineText(last).size()), last));
            Type(source, "z");
            source.SetUndoLimit(Row.Limit);
        }
        for (std::size_t i = 0; i < Row.Marks.size(); ++i) {
            source.SetCursorPos(Row.Marks[i]);
            source.SetBookmark(Integer(i) + 1);
            Side.Tracked.push_back(std::make_unique<TTrackedPosition>(source, Row.Marks[i]));
        }
        source.SetCursorPos(Row.Cursor);
        if (Row.SelectTo != TTextPos{})
            source.SetSelection(stStream, Row.SelectFrom, Row.SelectTo);
        source.SetModified(false);
        source.AddNotifier(false, Side.View.Proc());
    }

    static TSourceState State(TSide& Side, std::size_t Marks)
    {
        TTestSource& source = Side.Source;
        TSourceState state;
        state.Text = Joined(source);
        state.Cursor = source.GetCursor();
        for (std::size_t i = 0; i < Marks; ++i) {
            TTextPos mark;
            source.GetBookmarkPos(Integer(i) + 1, mark);
            state.Bookmarks.push_back(mark);
        }
        for (const auto& tracked : Side.Tracked)
            state.Tracked.push_back(tracked->Pos);
        for (Integer line = 0; line < source.GetLineCount(); ++line) {
            std::string colors;
            source.GetLineAttributes(line, colors);
            state.Colors.push_back(colors);
            state.States.push_back(source.HasLineState(line, StateBit));
        }
        for (Integer i = 0; i < source.GetHiddenLines().Count(); ++i)
            state.Hidden.push_back(source.GetHiddenLines()[i]);
        state.MaxLineLength = source.GetMaxLineLength();
        state.MaxLineIndex = source.GetMaxLineIndex();
        state.SelectionType = source.GetSelectionType();
        if (state.SelectionType != stNone) {
            state.SelectionTopLeft = source.GetTopLeft();
            state.SelectionBottomRight = source.GetBottomRight();
        }
        state.Modified = source.GetModified();
        state.CanUndo = source.CanUndo();
        state.CanRedo = source.CanRedo();
        return state;
    }
};

TEST_P(LineRecords, UndoAndRedoAgreeWithReplacingMatchByMatch)
{
    const TLineRecordRow& row = GetParam();
    TSide all, single;
    Prepare(all, row);
    Prepare(single, row);
    const TSourceState original = State(all, row.Marks.size());

    Opts().SetCaseSensitive(row.MatchCase);
    Opts().SetWholeWordsOnly(row.WholeWords);
    Opts().SetRegularExpr(row.RegularExpr);
    Opts().SetDirection(row.Backward ? sdBackward : sdForward);
    Opts().SetScope(row.SelectTo != TTextPos{} ? ssSelectedText : ssGlobal);
    Replace(row.From, row.To, true, false);
    ASSERT_TRUE(all.Source.ReplaceText());
    const Integer replaced = all.Source.GetReplacedCount();
    // The reference: each match replaced on its own, in one update so that
    // one undo takes them all back, the search going on from the cursor
    // after the first, as a replace-all's does.
    Replace(row.From, row.To, false, false);
    single.Source.BeginUpdate(ChangeCode::Replace);
    for (Integer i = 0; i < replaced; ++i)
        ASSERT_TRUE(i == 0 ? single.Source.ReplaceText() : single.Source.SearchAgain()) << i;
    // The replace-all left no match the reference would still find.
    struct TNotFound {
        int Reports = 0;
        void Take(TObject*, const Exception&, bool& Handled)
        {
            ++Reports;
            Handled = true;
        }
    } notFound;
    single.Source.OnSearchException = TSearchExceptionEvent::Bind<&TNotFound::Take>(&notFound);
    EXPECT_FALSE(single.Source.SearchAgain());
    EXPECT_EQ(notFound.Reports, 1);
    single.Source.EndUpdate();
    // The last single replace leaves its match marked found, which a
    // replace-all does not: any update forgets it.
    single.Source.BeginUpdate(ChangeCode::Search);
    single.Source.EndUpdate();
    ASSERT_EQ(State(all, row.Marks.size()), State(single, row.Marks.size()));
    // Fewer records: the lines' own, not a move, a deletion and an insertion per match;
    // but weighing as many for the undo limit.
    EXPECT_LT(all.Source.GetUndoList().Count(), single.Source.GetUndoList().Count());
    EXPECT_EQ(all.Source.GetUndoList().Weight(), single.Source.GetUndoList().Weight());

    for (int round = 0; round < 2; ++round) {
        all.View.Notices.clear();
        single.View.Notices.clear();
        all.Source.Undo();
        single.Source.Undo();
        const TSourceState undone = State(all, row.Marks.size());
        EXPECT_EQ(undone, State(single, row.Marks.size())) << round;
        EXPECT_EQ(undone.Text, original.Text) << round;
        EXPECT_EQ(undone.Colors, original.Colors) << round;
        EXPECT_FALSE(undone.Modified) << round;
        EXPECT_EQ(all.View.Notices, single.View.Notices) << round;
        const auto changesText = [](const TNotice& N) { return (N.State & (1u << Byte(msTextChanged))) != 0; };
        EXPECT_EQ(std::count_if(all.View.Notices.begin(), all.View.Notices.end(), changesText), 1) << round;

        all.Source.Redo();
        single.Source.Redo();
        EXPECT_EQ(State(all, row.Marks.size()), State(single, row.Marks.size())) << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LineRecords,
    ::testing::Values(
        TLineRecordRow{"OneMatchPerLine", "a ab b\nx ab\nab\nend", "ab", "wxyz", At(1, 3), {At(1, 0), At(3, 1)}},
        TLineRecordRow{"MarksInsideAndAfterSeveralMatches",
                       "ab ab ab tail\nxx ab ab\nend",
                       "ab",
                       "q",
                       At(0, 2),
                       {At(1, 0), At(4, 0), At(7, 0), At(10, 0), At(13, 0), At(4, 1), At(8, 1), At(20, 0)}},
        TLineRecordRow{"LongerReplacementMarksInside",
                       "abc abc abc\nabcabc\nend",
                       "abc",
                       "wxyzuv",
                       At(2, 2),
                       {At(1, 0), At(2, 0), At(5, 0), At(11, 0), At(3, 1), At(4, 1), At(6, 1)}},
        TLineRecordRow{"EmptyReplacementTrimsAndComesBack",
                       "abc abc \nabcabc\n  abc\nend",
                       "abc",
                       "",
                       At(0, 3),
                       {At(4, 0), At(8, 0), At(5, 1), At(3, 2)}},
        TLineRecordRow{"ReplacementEndingInBlanks", "a-b a-b\nx a-b\nend", "-b", "- ", At(3, 2),
                       {At(2, 0), At(7, 0), At(4, 1)}},
        TLineRecordRow{"ColouredLines", "12ab34ab5\n7ab\nab\n99", "ab", "8x", At(0, 3),
                       {At(3, 0), At(8, 0), At(2, 1)}, true},
        TLineRecordRow{"ColouredShorter", "12ab34ab5\n7ab\n99", "ab", "", At(1, 2), {At(3, 0), At(7, 0)}, true},
        TLineRecordRow{"InACollapsedBlock", "head\nblock ab\nab child ab\nab\nab after", "ab", "cde", At(0, 0),
                       {At(7, 2), At(2, 3), At(8, 4)}, false, true},
        TLineRecordRow{"CursorOnAMatchLine", "ab ab\nab\nend", "ab", "xyz", At(1, 0), {At(0, 0), At(5, 0)}},
        TLineRecordRow{"TabsOnSomeLines", "\tab ab\nab ab\nx\tab", "ab", "long", At(0, 0),
                       {At(9, 0), At(3, 1), At(4, 2)}},
        TLineRecordRow{"UnderASmallUndoLimit", Repeated("ab ab x", 40) + "\nend", "ab", "cde", At(0, 0),
                       {At(4, 0), At(5, 3)}, false, false, 5},
        TLineRecordRow{"AdjacentMatchesOnTheLastLine", "x ab\nababab", "ab", "xyz", At(1, 0),
                       {At(2, 1), At(4, 1), At(6, 1)}},
        TLineRecordRow{"TheWidestLineShrinks", "abcabc abc long\nabc\nxyz", "abc", "q", At(0, 2), {At(4, 0)},
                       false, false, 0, true},
        // From the second match on, the search goes on from where the
        // cursor is left after each replacement: right at a match that
        // follows, past one that overlaps the text replaced, behind a
        // match the deletion joins, through folded letters and tabs, and
        // off the last line's end.
        TLineRecordRow{"MatchesOverlappingAndFollowingTheReplaced", "ababa abab\nx abababa", "aba", "q", At(0, 0),
                       {At(3, 0), At(8, 1)}},
        TLineRecordRow{"ReplacementAndWhatFollowsMakeAMatch", "aabb ab\naabb", "ab", "a", At(0, 0),
                       {At(2, 0), At(3, 1)}},
        TLineRecordRow{"EmptyReplacementJoinsAMatch", "aabb x\naabb\nab", "ab", "", At(0, 0),
                       {At(1, 0), At(3, 1)}},
        TLineRecordRow{"LettersOfEitherCase", "AB ab Ab\nx aB\nAb", "ab", "Cd", At(0, 0), {At(4, 0), At(3, 1)}},
        TLineRecordRow{"OnlyLettersOfTheSameCase", "AB ab Ab\nx aB ab\nAb", "ab", "cd", At(0, 0),
                       {At(4, 0), At(6, 1)}, false, false, 0, false, true},
        TLineRecordRow{"ReplacementAfterATabMakesAMatch", "ab\tabb x\nab ab\nend", "ab", "a", At(0, 1), {At(9, 0)}},
        TLineRecordRow{"TabsBetweenMatches", "ab\tab\t\tab\nx\tab\tab\n\tab\nab ab", "ab", "wxyz", At(0, 0),
                       {At(9, 0), At(17, 0), At(9, 1)}},
        TLineRecordRow{"MatchesAtLineEndsAndTheLastLineEnd", "x ab\nyy ab\nab\nz ab", "ab", "tail", At(0, 0),
                       {At(4, 0), At(5, 1), At(4, 3)}},
        // The lines' images fill several of the undo list's blocks, one
        // of them outgrowing its block's first room with a long line.
        TLineRecordRow{"LinesOverSeveralRecordBlocks",
                       Repeated("ab x", 1500) + "\n" + std::string(70000, 'y') + " ab ab\n" + Repeated("x ab", 1000),
                       "ab", "cde", At(0, 0), {At(1, 10), At(70003, 1500), At(3, 2400)}},
        // A line's matches are replaced as one run, its text written once:
        // many matches on a long line, shorter and longer replacements,
        // matches at both ends of lines, a document's only line, letters
        // folded by the Windows-1252 rules, and a run that stops where the
        // line becomes the widest.
        TLineRecordRow{"ManyMatchesOnALongLine", Repeated("ab ", 3000) + "\nend", "ab", "a", At(1, 1),
                       {At(0, 0), At(1, 0), At(2, 0), At(4500, 0), At(8999, 0)}},
        TLineRecordRow{"ManyMatchesLonger", Repeated("Ab ", 2000) + "\nx ab", "ab", "wxyz", At(0, 0),
                       {At(1, 0), At(3000, 0), At(5999, 0), At(3, 1)}},
        TLineRecordRow{"MatchesAtBothEndsOfLines", "abxxab\nabab\nab", "ab", "zzz", At(0, 0),
                       {At(0, 0), At(6, 0), At(2, 1), At(4, 1), At(2, 2)}},
        TLineRecordRow{"TheOnlyLine", Repeated("ab x", 500), "ab", "q", At(3, 0), {At(0, 0), At(1, 0), At(1999, 0)}},
        TLineRecordRow{"TheOnlyLineLonger", "xab ab abx", "ab", "long", At(0, 0), {At(2, 0), At(9, 0)}},
        TLineRecordRow{"AccentedLettersOfEitherCase", "\xC9t\xE9 \xE9T\xC9 x\xE9t\xE8\nend", "\xE9t\xE9", "E",
                       At(0, 0), {At(2, 0), At(6, 0), At(10, 0)}},
        TLineRecordRow{"ARunEndsWhereTheLineBecomesTheWidest", "ab ab ab ab ab\nthe widest line\nend", "ab", "long",
                       At(0, 2), {At(4, 0), At(13, 0)}, false, false, 0, true},
        // A run on the widest line, or one that makes its line the widest,
        // measured by its text or as a view measures it, parsed once.
        TLineRecordRow{"ALongWidestLineShrinks", Repeated("ab ", 2000) + "\nshort ab\nend", "ab", "q", At(0, 2),
                       {At(4, 0), At(5999, 0), At(7, 1)}, false, false, 0, true},
        TLineRecordRow{"ALongLineGrowsPastTheWidest", Repeated("ab ", 1000) + "\n" + std::string(4000, 'y') + "\nab",
                       "ab", "long", At(0, 2), {At(4, 0), At(2999, 0)}, false, false, 0, true},
        TLineRecordRow{"MeasuredLinesInAView", "w ab ab ab\nab\nwww ab", "ab", "w", At(0, 1),
                       {At(3, 0), At(9, 0), At(5, 2)}, false, false, 0, true, false, true},
        TLineRecordRow{"MeasuredWidestLineShrinks", Repeated("wab ", 1500) + "\n" + std::string(5000, 'y') + " ab",
                       "ab", "", At(0, 1), {At(5, 0), At(5999, 0)}, false, false, 0, true, false, true},
        TLineRecordRow{"MeasuredLineGrowsPastTheWidest", Repeated("ab ", 800) + "\n" + std::string(3000, 'y') + " ab",
                       "ab", "ww", At(0, 1), {At(3, 0), At(2399, 0)}, false, false, 0, true, false, true},
        TLineRecordRow{"ParsedMatchesOpenAndCloseComments", "x ab ab\nab y\nz ab", "ab", "/*", At(0, 2),
                       {At(3, 0), At(2, 1)}, false, false, 0, true, false, true},
        // On a line with tabs the run works out how each replacement moves
        // the tabs after it: tabs before, between and after matches, marks
        // inside their expansions, a replacement holding a tab or wider
        // than a tab stop, an empty one, stops of the rack's own before
        // they repeat, the widest line, and a view measuring the lines.
        TLineRecordRow{"TabsBeforeBetweenAndAfterMatches", "\tab x\tab\tab \t\nx ab\t\tab\n\tend", "ab", "q",
                       At(0, 2), {At(3, 0), At(10, 0), At(12, 0), At(19, 0), At(27, 0), At(40, 0), At(4, 1), At(20, 1)}},
        TLineRecordRow{"ReplacementHoldingATab", "ab\tab ab\tx ab\nend ab\n\tab", "ab", "\tz", At(0, 2),
                       {At(1, 0), At(9, 0), At(12, 0), At(20, 0), At(5, 1), At(12, 2)}},
        TLineRecordRow{"ReplacementsWiderThanAStop", Times("\tab", 150) + "\nx\tab", "ab", "abcdefghijk", At(0, 1),
                       {At(4, 0), At(9, 0), At(10, 0), At(1136, 0), At(5, 1)}},
        TLineRecordRow{"EmptyReplacementPullsTabsBack", Times("ab\t", 300) + "x\n\tab ab", "ab", "", At(0, 1),
                       {At(1, 0), At(9, 0), At(17, 0), At(2000, 0), At(10, 1)}},
        TLineRecordRow{"ManyMatchesOnALongTabLine", Times("\tab ", 400) + "\nend", "ab", "a", At(1, 1),
                       {At(0, 0), At(5, 0), At(9, 0), At(1600, 0), At(3600, 0)}},
        TLineRecordRow{"TabLineLettersOfEitherCase", "\tAB x\taB\tAb\nab", "ab", "Cd", At(0, 1),
                       {At(9, 0), At(17, 0), At(26, 0)}},
        TLineRecordRow{"TabLineReplacementEndingInBlanks", "x\tab\n\tab ab\nend", "ab", "c  ", At(0, 2),
                       {At(9, 0), At(10, 1), At(13, 1)}},
        TLineRecordRow{"TabsOnARackOfItsOwn", "a\tab\tab\tab\tab\tab\nab\tab ab", "ab", "wxyz", At(0, 1),
                       {At(2, 0), At(6, 0), At(11, 0), At(30, 0), At(6, 1)}, false, false, 0, false, false, false,
                       "3,7,8,12,20"},
        TLineRecordRow{"TabLineBecomesTheWidest", "ab\tab\tab\nthe widest line here\n\tab", "ab", "long-name", At(0, 2),
                       {At(9, 0), At(20, 0)}, false, false, 0, true},
        TLineRecordRow{"TabLinesMeasuredInAView", Times("w\tab", 200) + "\n" + std::string(900, 'y') + "\n\tab ab", "ab",
                       "w\tw", At(0, 1), {At(9, 0), At(1000, 0), At(10, 2)}, false, false, 0, true, false, true},
        TLineRecordRow{"ParsedMatchesCloseCommentsNoWidest", "x ab ab */\nab y /*\nz ab", "ab", "*/", At(0, 2),
                       {At(3, 0), At(2, 1)}, false, false, 0, false, false, true},
        // Whole words only: a run passes over the matches inside longer
        // words, before and after replacements that would join them to a
        // word, on lines with and without tabs and on a document's only line.
        WholeWords(TLineRecordRow{"WholeWordsAmongLongerWords", Times("ab abc xab ab,ab ", 300) + "\nab\nab x",
                                  "ab", "a", At(1, 1), {At(0, 0), At(4, 0), At(14, 0), At(2500, 0), At(5099, 0)}}),
        WholeWords(TLineRecordRow{"WholeWordsReplacementsJoiningWords", "ab-ab ab.abx ab\nxab ab-\nab", "ab", "x-",
                                  At(0, 0), {At(2, 0), At(6, 0), At(13, 0), At(5, 1)}}),
        WholeWords(TLineRecordRow{"WholeWordsEmptyReplacement", "ab ab;ab abab ab\n\tab ab\tabab;ab", "ab", "",
                                  At(0, 1), {At(1, 0), At(3, 0), At(9, 0), At(15, 0), At(10, 1), At(20, 1)}}),
        WholeWords(TLineRecordRow{"WholeWordsOnATabLine", Times("\tab abx\tAb", 100) + "\nend ab", "ab", "wxyz",
                                  At(0, 1), {At(9, 0), At(13, 0), At(1000, 0), At(1590, 0)}}),
        // A mask's matches on a line are one run, of lengths that differ:
        // repeats, sets and any character, a match at the line's end,
        // empty matches between others, stored colours and a document's
        // only line.
        Mask(TLineRecordRow{"MaskMatchesOfDifferentLengths", Times("ab abbb a abb ", 200) + "\nabbbb ab\nx", "ab+", "q",
                            At(0, 2), {At(1, 0), At(4, 0), At(8, 0), At(1400, 0), At(2799, 0), At(3, 1)}}),
        Mask(TLineRecordRow{"MaskSetsAndAnyCharacter", "a1c aXc a c a[c abc\nxa9cx a.c", "a[0-9X ]c", "long", At(0, 0),
                            {At(2, 0), At(6, 0), At(10, 0), At(4, 1)}}),
        Mask(TLineRecordRow{"MaskLongerMatchesThanTheReplacement", "abc abcabc ab\nabcd", "a.*c", "z", At(0, 0),
                            {At(3, 0), At(9, 0), At(2, 1)}}),
        Mask(TLineRecordRow{"MaskAtTheLineEnd", "xab ab ab\nab\nab ab", "ab$", "cd", At(0, 0), {At(8, 0), At(4, 2)}}),
        Mask(TLineRecordRow{"MaskRepeatingNoneOrMore", "abb xab abbb\nab ab", "ab*", "", At(0, 1),
                            {At(2, 0), At(8, 0), At(12, 0), At(4, 1)}}),
        Mask(TLineRecordRow{"MaskOfEmptyMatchesBetween", "axxb xaxx xxx\nbx xx", "x*", "-", At(0, 0),
                            {At(2, 0), At(7, 0), At(12, 0), At(3, 1)}}),
        Mask(TLineRecordRow{"MaskOnColouredLines", "1ab2abb3ab\n4abbb5ab\n6", "ab+", "7x", At(0, 2),
                            {At(2, 0), At(6, 0), At(3, 1)}, true}),
        Mask(TLineRecordRow{"MaskOnTheOnlyLine", Times("ab abbx ", 200), "ab+", "q", At(0, 0),
                            {At(1, 0), At(800, 0), At(1599, 0)}}),
        // Selecting each found text, a line's matches are still one run:
        // the last match's text is selected and moved by its replacement,
        // on lines with and without tabs, for whole words, a mask and in a
        // selection, which keeps its own corners.
        SelectingFound(TLineRecordRow{"SelectingFoundText", Times("ab ", 300) + "\nab ab\nx", "ab", "q", At(0, 0),
                                      {At(3, 0), At(600, 0), At(899, 0), At(4, 1)}}),
        SelectingFound(TLineRecordRow{"SelectingFoundTextLongerAtTheEnd", "ab ab\nx ab ab", "ab", "long", At(0, 0),
                                      {At(3, 0), At(7, 1)}}),
        SelectingFound(TLineRecordRow{"SelectingFoundTextOnTabLines", Times("\tab ", 100) + "\nab\tab", "ab", "",
                                      At(0, 0), {At(9, 0), At(500, 0), At(10, 1)}}),
        SelectingFound(WholeWords(TLineRecordRow{"SelectingFoundWholeWords", "ab abc ab\nxab ab", "ab", "c", At(0, 0),
                                                 {At(4, 0), At(5, 1)}})),
        SelectingFound(Mask(TLineRecordRow{"SelectingFoundMask", "abb ab abbb\nab", "ab+", "x", At(0, 0),
                                           {At(4, 0), At(9, 0)}})),
        InSelection(SelectingFound(TLineRecordRow{"SelectingFoundInASelection", "ab ab ab ab\nab ab ab", "ab", "xyz",
                                                  At(0, 0), {At(4, 0), At(3, 1)}}),
                    At(3, 0), At(5, 1)),
        // In a stream selection a line's matches are one run up to where
        // the selection ends: on its first and last lines, ending inside
        // a match, after one and beyond the line's end, and for whole words.
        InSelection(TLineRecordRow{"InASelectionOverSeveralLines", "ab ab ab ab\nab ab ab\nab ab ab ab ab", "ab", "xyz",
                                   At(0, 0), {At(4, 0), At(10, 0), At(3, 1), At(7, 2), At(13, 2)}},
                    At(4, 0), At(7, 2)),
        InSelection(TLineRecordRow{"InASelectionEndingInsideAMatch", Times("ab ", 300) + "\nab", "ab", "q", At(0, 1),
                                   {At(3, 0), At(500, 0), At(700, 0), At(899, 0)}},
                    At(1, 0), At(601, 0)),
        InSelection(TLineRecordRow{"InASelectionOnOneLine", "ab ab ab ab ab ab\nab", "ab", "", At(0, 1),
                                   {At(3, 0), At(9, 0), At(15, 0)}},
                    At(3, 0), At(11, 0)),
        InSelection(TLineRecordRow{"InASelectionBeyondTheLineEnd", "x ab ab\nab ab ab", "ab", "long", At(0, 0),
                                   {At(2, 0), At(6, 1)}},
                    At(0, 0), At(12, 1)),
        InSelection(WholeWords(TLineRecordRow{"InASelectionWholeWords", "ab abab ab ab\nab ab abx", "ab", "c",
                                              At(0, 0), {At(3, 0), At(12, 0), At(5, 1)}}),
                    At(3, 0), At(5, 1)),
        // Colours kept as document data: a line's matches are one run, each
        // replacement taking its match's first colour, on lines whose
        // matches start with other colours, shorter and longer, and a
        // document's only line.
        TLineRecordRow{"ColouredRunOnALongLine", Times("12ab34 5ab", 300) + "\n7ab ab\n99", "ab", "8x", At(0, 2),
                       {At(3, 0), At(8, 0), At(1500, 0), At(2999, 0), At(4, 1)}, true},
        TLineRecordRow{"ColouredRunShorter", "1ab2ab3ab\nab9ab8ab7ab\nab", "ab", "", At(0, 0),
                       {At(2, 0), At(5, 0), At(9, 0), At(3, 1), At(11, 1)}, true},
        TLineRecordRow{"ColouredRunLonger", "ab1ab2ab3\n4ab5ab\n6", "ab", "wxyz", At(1, 2),
                       {At(0, 0), At(3, 0), At(8, 0), At(5, 1)}, true},
        TLineRecordRow{"ColouredOnlyLine", Times("ab1 ab2 ", 200), "ab", "3", At(0, 0),
                       {At(1, 0), At(800, 0), At(1599, 0)}, true},
        // A document's only line replaced with nothing or blanks keeps a
        // line record where it holds a character no match takes.
        TLineRecordRow{"TheOnlyLineReplacedWithNothing", Times("ab x ", 400), "ab", "", At(4, 0),
                       {At(0, 0), At(1, 0), At(2, 0), At(900, 0), At(1999, 0)}},
        TLineRecordRow{"TheOnlyLineReplacedWithABlank", Times("ab,", 500), "ab", " ", At(0, 0),
                       {At(1, 0), At(2, 0), At(1499, 0)}},
        TLineRecordRow{"TheOnlyLineOfLettersOfEitherCase", "aB xAb AB", "ab", "", At(1, 0), {At(0, 0), At(3, 0)}},
        TLineRecordRow{"TheOnlyLineKeepsText", "ab-ab x ab", "ab", "", At(0, 0), {At(2, 0), At(9, 0)}},
        WholeWords(TLineRecordRow{"WholeWordsOnTheOnlyLine", Times("ab xab ", 400), "ab", "q", At(0, 0),
                                  {At(0, 0), At(3, 0), At(2799, 0)}}),
        // Backward, a line's matches are one run from its last: a match
        // that would read a replacement, which the run leaves to the next
        // search, matches across the replaced text and in folded letters,
        // trailing blanks left, whole words, found text selected, a
        // document's only line, the widest and measured lines, an undo
        // limit; lines with tabs are replaced match by match.
        Backward(TLineRecordRow{"BackwardManyMatchesOnALongLine", Repeated("ab ", 3000) + "\nend", "ab", "a", At(1, 1),
                                {At(0, 0), At(1, 0), At(2, 0), At(4500, 0), At(8999, 0)}}),
        Backward(TLineRecordRow{"BackwardMarksInsideAndAfterSeveralMatches", "ab ab ab tail\nxx ab ab\nend", "ab",
                                "wxyz", At(0, 2),
                                {At(1, 0), At(4, 0), At(7, 0), At(10, 0), At(13, 0), At(4, 1), At(8, 1), At(20, 0)}}),
        Backward(TLineRecordRow{"BackwardMatchesReadingTheReplacement", "aab aaab x\nx aaaab\naaaaab", "ab", "b",
                                At(0, 0), {At(1, 0), At(6, 0), At(10, 0), At(4, 1), At(5, 2)}}),
        Backward(TLineRecordRow{"BackwardMatchesOverlappingTheReplaced", "ababa abab\nx abababa", "aba", "q",
                                At(0, 0), {At(3, 0), At(8, 1)}}),
        Backward(TLineRecordRow{"BackwardReplacementMakesAMatchBefore", "aabb ab\naabb xab", "ab", "bab", At(0, 0),
                                {At(2, 0), At(3, 1), At(7, 1)}}),
        Backward(TLineRecordRow{"BackwardEmptyReplacementTrimsAndComesBack", "abc abc \nabcabc\n  abc\nend", "abc",
                                "", At(0, 3), {At(4, 0), At(8, 0), At(5, 1), At(3, 2)}}),
        Backward(TLineRecordRow{"BackwardReplacementEndingInBlanks", "a-b a-b\nx a-b a-b\nend", "-b", "- ",
                                At(3, 2), {At(2, 0), At(7, 0), At(4, 1)}}),
        Backward(TLineRecordRow{"BackwardLettersOfEitherCase", "AB ab Ab\nx aB\nAb aB", "ab", "Cd", At(0, 0),
                                {At(4, 0), At(3, 1), At(4, 2)}}),
        Backward(TLineRecordRow{"BackwardTabsOnSomeLines", "\tab ab\nab ab ab\nx\tab", "ab", "long", At(0, 0),
                                {At(9, 0), At(3, 1), At(4, 2)}}),
        Backward(TLineRecordRow{"BackwardUnderASmallUndoLimit", Repeated("ab ab x", 40) + "\nend", "ab", "cde",
                                At(0, 0), {At(4, 0), At(5, 3)}, false, false, 5}),
        Backward(TLineRecordRow{"BackwardInACollapsedBlock", "head\nblock ab\nab child ab\nab\nab after", "ab", "cde",
                                At(0, 0), {At(7, 2), At(2, 3), At(8, 4)}, false, true}),
        Backward(TLineRecordRow{"BackwardALongWidestLineShrinks", Repeated("ab ", 2000) + "\nshort ab\nend", "ab",
                                "q", At(0, 2), {At(4, 0), At(5999, 0), At(7, 1)}, false, false, 0, true}),
        Backward(TLineRecordRow{"BackwardALongLineGrowsPastTheWidest",
                                Repeated("ab ", 1000) + "\n" + std::string(4000, 'y') + "\nab", "ab", "long",
                                At(0, 2), {At(4, 0), At(2999, 0)}, false, false, 0, true}),
        Backward(TLineRecordRow{"BackwardMeasuredLinesInAView", "w ab ab ab\nab\nww ab", "ab", "w", At(0, 1),
                                {At(3, 0), At(9, 0), At(5, 2)}, false, false, 0, true, false, true}),
        Backward(WholeWords(TLineRecordRow{"BackwardWholeWordsAmongLongerWords",
                                           Times("ab abc xab ab,ab ", 300) + "\nab\nab x", "ab", "a", At(1, 1),
                                           {At(0, 0), At(4, 0), At(14, 0), At(2500, 0), At(5099, 0)}})),
        Backward(WholeWords(TLineRecordRow{"BackwardWholeWordsReplacementsJoiningWords",
                                           "ab-ab ab.abx ab\nxab ab-\nab ab", "ab", "-x", At(0, 0),
                                           {At(2, 0), At(6, 0), At(13, 0), At(5, 1)}})),
        Backward(WholeWords(TLineRecordRow{"BackwardWholeWordsEmptyReplacement", "ab ab;ab abab ab\nab ab;abab;ab",
                                           "ab", "", At(0, 1), {At(1, 0), At(3, 0), At(9, 0), At(15, 0), At(10, 1)}})),
        Backward(SelectingFound(TLineRecordRow{"BackwardSelectingFoundText", Times("ab ", 300) + "\nab ab\nx", "ab",
                                               "q", At(0, 0), {At(3, 0), At(600, 0), At(899, 0), At(4, 1)}})),
        Backward(SelectingFound(WholeWords(TLineRecordRow{"BackwardSelectingFoundWholeWords", "ab abc ab\nxab ab ab",
                                                          "ab", "long", At(0, 0), {At(4, 0), At(5, 1)}}))),
        Backward(TLineRecordRow{"BackwardTheOnlyLine", Repeated("ab x", 500), "ab", "q", At(3, 0),
                                {At(0, 0), At(1, 0), At(1999, 0)}}),
        Backward(TLineRecordRow{"BackwardTheOnlyLineReplacedWithNothing", Times("ab x ", 400), "ab", "", At(4, 0),
                                {At(0, 0), At(1, 0), At(2, 0), At(900, 0), At(1999, 0)}}),
        Backward(TLineRecordRow{"BackwardTheOnlyLineReplacedWithABlank", Times("ab,", 500), "ab", " ", At(0, 0),
                                {At(1, 0), At(2, 0), At(1499, 0)}}),
        Backward(WholeWords(TLineRecordRow{"BackwardWholeWordsOnTheOnlyLine", Times("ab xab ", 400), "ab", "q",
                                           At(0, 0), {At(0, 0), At(3, 0), At(2799, 0)}}))),
    [](const ::testing::TestParamInfo<TLineRecordRow>& Info) { return std::string(Info.param.Name); });

} // namespace

