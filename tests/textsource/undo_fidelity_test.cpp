// Undo gives the text back: whatever a replace-all, typing below the last
// line or a cursor leaving a line with a trailing tab did on the way,
// undoing every step returns the text the steps started from, and a
// document that says it is unchanged saves exactly that text.
#include "search_fixture.h"
#include "storing_parser.h"

#include "platform/classes/exception.h"
#include "textsource/undo_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

class UndoFidelity : public SearchTest {
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        // A replace that never ends is stopped here rather than hanging the run:
        // every step of a replace moves the cursor.
        Source.OnNavigate = TNavigateEvent::Bind<&UndoFidelity::Navigated>(this);
    }

    void Navigated(TObject*, Integer&, Integer&)
    {
        if (++Moves > 100000)
            throw Exception("the run does not end");
    }

    void LoadKeepingTabs(const std::string& Text)
    {
        // Set first: a text loaded without it has its tabs expanded.
        Options(Source, {soUseTabCharacter}, {soSelectFoundText});
        LoadText(Source, Text);
    }

    void ReplaceAll(const std::string& From, const std::string& To, TSearchDirection Direction)
    {
        Moves = 0;
        Opts().SetTextToFind(From);
        Opts().SetReplaceWith(To);
        Opts().SetReplaceAll(true);
        Opts().SetPromptOnReplace(false);
        Opts().SetDirection(Direction);
    }

    long Moves = 0;
};

// A blank a tab shows is no blank of the text: with tabs kept, a replace-all
// of blanks replaces the real ones only, and ends. A match that reaches from
// a tab's expansion into the text still replaces as the display shows it.
struct TTabReplaceRow {
    const char* Name;
    std::string Text, From, To;
    TSearchDirection Direction;
    bool SelectFound;
    std::string Replaced;
    Integer Count;
    // The cursor never stands inside a tab's expansion (soCursorAlwaysOnTabs).
    bool CursorOnTabEnds = false;
};

class ReplaceAllOverTabs : public UndoFidelity, public ::testing::WithParamInterface<TTabReplaceRow> {};

TEST_P(ReplaceAllOverTabs, EndsAndOneUndoGivesTheTextBack)
{
    const TTabReplaceRow& row = GetParam();
    LoadKeepingTabs(row.Text);
    if (row.SelectFound)
        Options(Source, {soSelectFoundText});
    if (row.CursorOnTabEnds)
        Options(Source, {soCursorAlwaysOnTabs});
    const std::string original = Joined(Source);
    Source.SetModified(false);
    ReplaceAll(row.From, row.To, row.Direction);
    Source.SetCursorPos(row.Direction == sdForward ? At(0, 0) : At(40, Source.GetLineCount() - 1));
    Opts().SetOrigin(soFromCursor);
    Source.ReplaceText();
    EXPECT_EQ(Joined(Source), row.Replaced);
    EXPECT_EQ(Source.GetReplacedCount(), row.Count);
    EXPECT_EQ(Source.GetUpdateCount(), 0);
    if (row.Count > 0)
        Source.Undo();
    EXPECT_EQ(Joined(Source), original);
    EXPECT_FALSE(Source.GetModified());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ReplaceAllOverTabs,
    ::testing::Values(
        TTabReplaceRow{"BlankToNothing", "a\tb", " ", "", sdForward, false, "a\tb", 0},
        TTabReplaceRow{"BlankToNothingSelectingFoundText", "a\tb", " ", "", sdForward, true, "a\tb", 0},
        TTabReplaceRow{"TwoBlanksToNothing", "int\tx;", "  ", "", sdForward, false, "int\tx;", 0},
        TTabReplaceRow{"BlankToALetter", "a\tb", " ", "_", sdForward, false, "a\tb", 0},
        TTabReplaceRow{"BlankToALetterSelectingFoundText", "a\tb", " ", "_", sdForward, true, "a\tb", 0},
        TTabReplaceRow{"BlankToALetterBackward", "a\tb", " ", "_", sdBackward, false, "a\tb", 0},
        TTabReplaceRow{"BlankToTwoBlanks", "a\tb\n\tc", " ", "  ", sdForward, false, "a\tb|\tc", 0},
        TTabReplaceRow{"OnlyTheRealBlanks", "a \tb c\nd\t e", " ", "", sdForward, false, "a\tbc|d\te", 3},
        TTabReplaceRow{"OnlyTheRealBlanksBackward", "a \tb c\nd\t e", " ", "-", sdBackward, false,
                       "a-\tb-c|d\t-e", 3},
        TTabReplaceRow{"FromTheExpansionIntoTheText", "a\tb", " b", "", sdForward, false, "a       ", 1},
        // Put on a tab's start, the cursor would stand before the match in
        // the tab's blanks that the run has passed, and find it again.
        TTabReplaceRow{"BlankToTwoBlanksWithTheCursorOnTabEnds", "\tx\nx", " ", "  ", sdForward, false, "\tx|x", 0, true},
        TTabReplaceRow{"BlankToNothingWithTheCursorOnTabEnds", "\tab\nxyz", " ", "", sdForward, false, "\tab|xyz", 0,
                       true},
        TTabReplaceRow{"OnlyTheRealBlanksWithTheCursorOnTabEnds", "a \tb c\nd\t e", " ", "", sdForward, false,
                       "a\tbc|d\te", 3, true},
        TTabReplaceRow{"OnlyTheRealBlanksBackwardWithTheCursorOnTabEnds", "a \tb c\nd\t e", " ", "-", sdBackward, false,
                       "a-\tb-c|d\t-e", 3, true},
        TTabReplaceRow{"FromTheExpansionIntoTheTextWithTheCursorOnTabEnds", "a\tb", " b", "", sdForward, false,
                       "a       ", 1, true}),
    [](const ::testing::TestParamInfo<TTabReplaceRow>& Info) { return std::string(Info.param.Name); });

// A line the cursor leaves loses its trailing tab; an undo that needs the
// tab back gets the tab, not blanks up to its column.
struct TTrailingTabRow {
    const char* Name;
    TSearchDirection Direction;
    bool Colored;
};

class TrailingTabUndo : public UndoFidelity, public ::testing::WithParamInterface<TTrailingTabRow> {};

TEST_P(TrailingTabUndo, ReplaceAllLeavingATabAtTheLineEnd)
{
    const TTrailingTabRow& row = GetParam();
    TStoringParser parser(nullptr);
    if (row.Colored)
        Source.SetSyntaxParser(&parser);
    LoadKeepingTabs("\tx\nx");
    if (row.Colored)
        Source.ParseRange(0, MaxInt, true);
    std::vector<std::string> colors(2);
    for (Integer line = 0; line < 2; ++line)
        Source.GetLineAttributes(line, colors[std::size_t(line)]);
    Source.SetModified(false);
    ReplaceAll("x", "", row.Direction);
    Source.SetCursorPos(row.Direction == sdForward ? At(0, 0) : At(1, 1));
    Opts().SetOrigin(soFromCursor);
    ASSERT_TRUE(Source.ReplaceText());
    EXPECT_EQ(Source.GetReplacedCount(), 2);
    const std::string replaced = Joined(Source);
    Source.Undo();
    EXPECT_EQ(Joined(Source), "\tx|x");
    EXPECT_FALSE(Source.GetModified());
    for (Integer line = 0; line < 2; ++line) {
        std::string now;
        Source.GetLineAttributes(line, now);
        EXPECT_EQ(now, colors[std::size_t(line)]) << line;
    }
    Source.Redo();
    EXPECT_EQ(Joined(Source), replaced);
    Source.Undo();
    EXPECT_EQ(Joined(Source), "\tx|x");
}

INSTANTIATE_TEST_SUITE_P(Rows, TrailingTabUndo,
                         ::testing::Values(TTrailingTabRow{"Forward", sdForward, false},
                                           TTrailingTabRow{"Backward", sdBackward, false},
                                           TTrailingTabRow{"ColouredForward", sdForward, true},
                                           TTrailingTabRow{"ColouredBackward", sdBackward, true}),
                         [](const ::testing::TestParamInfo<TTrailingTabRow>& Info) {
                             return std::string(Info.param.Name);
                         });

TEST_F(UndoFidelity, TypingABreakAfterATabAndMovingDownUndoesToNothing)
{
    Options(Source, {soUseTabCharacter}, {soSmartTab});
    Source.SetModified(false);
    Type(Source, "x");
    Source.TabKey();
    Type(Source, "y");
    EXPECT_EQ(Joined(Source), "x\ty");
    Source.SetCursorPos(At(9, 0));
    Source.EnterKey();
    EXPECT_EQ(Joined(Source), "x|y");
    Source.CursorDown();
    while (Source.CanUndo())
        Source.Undo();
    EXPECT_EQ(Joined(Source), "");
    EXPECT_EQ(Source.GetLineCount(), 0);
    EXPECT_FALSE(Source.GetModified());
    while (Source.CanRedo())
        Source.Redo();
    EXPECT_EQ(Joined(Source), "x|y");
}

// Typing well below the last line appends the lines between; undoing it
// takes them away again, so an unmodified document is the text that was
// opened, and redoing it gives the same text again. Enter there changes
// nothing, and Enter in an empty document is one step that undo takes back.
TEST_F(UndoFidelity, TypingBelowTheLastLineUndoesTheAppendedLines)
{
    const struct {
        const char* Name;
        const char* Text;
        TTextPos Cursor;
        const char* Typed; // nullptr: Enter
        const char* After; // nullptr: nothing changes
    } rows[] = {
        {"character", "first line\nsecond", At(6, 9), "Z", "first line|second||||||||      Z"},
        {"Enter", "first line\nsecond", At(6, 4), nullptr, nullptr},
        {"Enter on the next line", "first line\nsecond", At(0, 2), nullptr, nullptr},
        {"character in an empty text", "", At(2, 3), "Z", "|||  Z"},
        {"Enter in an empty text", "", At(2, 3), nullptr, nullptr},
        {"Enter on line 0 of an empty text", "", At(0, 0), nullptr, "|"},
    };
    for (const auto& row : rows) {
        for (const bool group : {true, false}) {
            SCOPED_TRACE(std::string(row.Name) + (group ? ", grouped" : ""));
            Load(row.Text);
            Options(Source, {soBeyondFileEnd}, group ? std::initializer_list<TStringsOption>{} :
                                                       std::initializer_list<TStringsOption>{soGroupUndo});
            const std::string was = Joined(Source);
            const Integer lines = Source.GetLineCount();
            Source.SetModified(false);
            Source.SetCursorPos(row.Cursor);
            if (row.Typed)
                Type(Source, row.Typed);
            else
                Source.EnterKey();
            if (!row.After) {
                EXPECT_EQ(Joined(Source), was);
                EXPECT_EQ(Source.GetLineCount(), lines);
                EXPECT_FALSE(Source.GetModified());
                while (Source.CanUndo())
                    Source.Undo();
                EXPECT_EQ(Source.GetLineCount(), lines) << "the cursor's move undone";
                continue;
            }
            EXPECT_EQ(Joined(Source), row.After);
            EXPECT_TRUE(Source.GetModified());
            Source.Undo();
            EXPECT_EQ(Joined(Source), was);
            EXPECT_EQ(Source.GetLineCount(), lines);
            EXPECT_FALSE(Source.GetModified());
            Source.Redo();
            EXPECT_EQ(Joined(Source), row.After);
            EXPECT_EQ(Source.GetLineCount(), Integer(std::count(row.After, row.After + std::strlen(row.After), '|')) + 1);
            EXPECT_TRUE(Source.GetModified());
            while (Source.CanUndo())
                Source.Undo();
            EXPECT_EQ(Joined(Source), was);
            EXPECT_EQ(Source.GetLineCount(), lines);
            EXPECT_FALSE(Source.GetModified());
        }
    }
}

// The text as it is saved: blanks at line ends are not written (an undo may
// leave the blanks that padded a line up to an edit beyond its end), and
// no line break follows the last line, so one empty line is an empty file.
std::string SavedForm(TCustomMemoSource& Source)
{
    std::string out;
    for (Integer i = 0; i < Source.GetLineCount(); ++i) {
        const std::string_view line = Source.GetLineText(i);
        out += (i ? "|" : "") + std::string(line.substr(0, line.find_last_not_of(' ') + 1));
    }
    return out;
}

// The steps of one run, each in an update of its own, and the saved text
// before each step that wrote a record: undoing the steps one by one meets
// every earlier text and ends in an unmodified document; redoing them one
// by one and undoing them all again meets every text on the way, step for
// step. A step that changes the text
// without a record is a fault of its own.
class TRecordedSteps {
public:
    explicit TRecordedSteps(TCustomMemoSource& Source) : Source(Source) {}

    template <class Edit>
    void Step(Integer Code, Edit&& E)
    {
        const std::string was = SavedForm(Source);
        const Integer records = Source.GetUndoList().Count();
        {
            TMemoUpdate update(Source, Code);
            E();
            update.Close();
        }
        if (Source.GetUndoList().Count() != records) {
            Before.push_back(was);
            After.push_back(SavedForm(Source));
        } else
            EXPECT_EQ(SavedForm(Source), was) << "a change without an undo record, step code " << Code;
    }

    void UndoRedoUndo()
    {
        const std::string last = SavedForm(Source), first = Before.empty() ? last : Before.front();
        for (std::size_t i = Before.size(); i-- > 0;) {
            ASSERT_TRUE(Source.CanUndo()) << i;
            Source.Undo();
            ASSERT_EQ(SavedForm(Source), Before[i]) << "undoing step " << i;
        }
        EXPECT_FALSE(Source.CanUndo());
        EXPECT_FALSE(Source.GetModified());
        for (std::size_t i = 0; i < After.size(); ++i) {
            ASSERT_TRUE(Source.CanRedo()) << i;
            Source.Redo();
            ASSERT_EQ(SavedForm(Source), After[i]) << "redoing step " << i;
        }
        EXPECT_FALSE(Source.CanRedo());
        ASSERT_EQ(SavedForm(Source), last);
        for (std::size_t i = Before.size(); i-- > 0;) {
            ASSERT_TRUE(Source.CanUndo()) << i;
            Source.Undo();
            ASSERT_EQ(SavedForm(Source), Before[i]) << "undoing step " << i << " again";
        }
        EXPECT_FALSE(Source.CanUndo());
        ASSERT_EQ(SavedForm(Source), first);
    }

private:
    TCustomMemoSource& Source;
    std::vector<std::string> Before, After;
};

// A fixed-seed run of small edits, each one undoable step, against the text
// each step started from.
TEST_F(UndoFidelity, UndoingStepByStepMeetsEveryEarlierText)
{
    CatchErrors();
    std::mt19937 random(49);
    const auto pick = [&](int N) { return int(random() % unsigned(N)); };
    const std::vector<std::string> starts = {"", "ab\ncd", "\tx\nx", "a\tb c\n\n  d\t", "x\ty\tz\nend"};
    const std::vector<std::string> finds = {"x", " ", "  ", "b", "\t"};
    const std::vector<std::string> replacements = {"", "_", "  ", "\t", "xx"};
    for (int run = 0; run < 300; ++run) {
        const bool tabs = pick(4) != 0;
        Options(Source, {soBeyondFileEnd}, {soGroupUndo, soSelectFoundText, soSmartTab});
        Options(Source, tabs ? std::initializer_list<TStringsOption>{soUseTabCharacter}
                             : std::initializer_list<TStringsOption>{},
                tabs ? std::initializer_list<TStringsOption>{} : std::initializer_list<TStringsOption>{soUseTabCharacter});
        LoadText(Source, starts[std::size_t(pick(int(starts.size())))]);
        Source.SetModified(false);
        TRecordedSteps steps(Source);
        std::string trace;
        for (int step = 0; step < 14; ++step) {
            const int command = pick(11);
            trace += std::to_string(command) + " ";
            SCOPED_TRACE("run " + std::to_string(run) + ": " + trace);
            steps.Step(70 + command, [&] {
                switch (command) {
                case 0:
                    Type(Source, std::string(1, "ab x"[pick(4)]));
                    break;
                case 1:
                    Source.TabKey();
                    break;
                case 2:
                    Source.EnterKey();
                    break;
                case 3:
                    Source.Backspace();
                    break;
                case 4:
                    Source.DeleteChar();
                    break;
                case 5:
                    Source.CursorDown();
                    break;
                case 6:
                    Source.CursorUp();
                    break;
                case 7:
                    Source.SetCursorPos(At(pick(14), pick(5)));
                    break;
                case 8:
                    Source.LineEnd();
                    break;
                default:
                    ReplaceAll(finds[std::size_t(pick(int(finds.size())))],
                               replacements[std::size_t(pick(int(replacements.size())))],
                               pick(2) ? sdForward : sdBackward);
                    Opts().SetOrigin(soEntireScope);
                    Source.ReplaceText();
                    break;
                }
            });
        }
        SCOPED_TRACE("run " + std::to_string(run) + ": " + trace);
        steps.UndoRedoUndo();
    }
}

// Edits that met a trailing-blank cut or a line made on the way, each run
// as steps of its own through the same checks as the seeded run.
struct TScriptedRow {
    const char* Name;
    std::string Start;
    bool Tabs;
    bool BeyondFileEnd;
    std::function<void(TCustomMemoSource&, TRecordedSteps&)> Steps;
    std::string After; // saved form
    Integer Lines;
};

void PrintTo(const TScriptedRow& Row, std::ostream* Out)
{
    *Out << Row.Name;
}

class ScriptedUndoFidelity : public UndoFidelity, public ::testing::WithParamInterface<TScriptedRow> {};

TEST_P(ScriptedUndoFidelity, UndoRedoUndoMeetsEveryText)
{
    const TScriptedRow& row = GetParam();
    Options(Source, row.Tabs ? std::initializer_list<TStringsOption>{soUseTabCharacter} : std::initializer_list<TStringsOption>{},
            {soGroupUndo, soSelectFoundText, soSmartTab, soBeyondFileEnd});
    if (row.BeyondFileEnd)
        Options(Source, {soBeyondFileEnd});
    LoadText(Source, row.Start);
    const Integer lines = Source.GetLineCount();
    Source.SetModified(false);
    TRecordedSteps steps(Source);
    row.Steps(Source, steps);
    EXPECT_EQ(SavedForm(Source), row.After);
    EXPECT_EQ(Source.GetLineCount(), row.Lines);
    steps.UndoRedoUndo();
    EXPECT_EQ(Source.GetLineCount(), lines);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ScriptedUndoFidelity,
    ::testing::Values(
        // The caret placed below an empty text stands on its first line,
        // beyond its end: undoing the Enter there leaves no line behind.
        TScriptedRow{"EnterBeyondTheEndOfAnEmptyText", "", false, false,
                     [](TCustomMemoSource& S, TRecordedSteps& Steps) {
                         Steps.Step(70, [&] { S.SetCursorPos(At(3, 2)); });
                         Steps.Step(71, [&] { S.EnterKey(); });
                     },
                     "|", 2},
        TScriptedRow{"EnterBeyondTheEndOfAnEmptyTextKeepingTabs", "", true, true,
                     [](TCustomMemoSource& S, TRecordedSteps& Steps) {
                         Steps.Step(70, [&] { S.SetCursorPos(At(12, 0)); });
                         Steps.Step(71, [&] { S.EnterKey(); });
                     },
                     "|", 2},
        // A stream selection from the end of a line that ends in a tab, the
        // cursor on that line: the tab stays before the text joined after it.
        TScriptedRow{"StreamDeletionAfterATabThatEndsTheFirstLine", "\tab\nxyz", true, false,
                     [](TCustomMemoSource& S, TRecordedSteps& Steps) {
                         Steps.Step(70, [&] { S.SetCursorPos(At(11, 0)); });
                         Steps.Step(71, [&] { S.Backspace(); });
                         Steps.Step(72, [&] { S.Backspace(); });
                         Steps.Step(73, [&] {
                             S.SetSelection(stStream, At(9, 0), At(1, 1));
                             S.DeleteSelection();
                         });
                     },
                     "\tyz", 1},
        TScriptedRow{"StreamDeletionFromBeyondATabThatEndsTheFirstLine", "ab \t\n\tcd\t\nxy", true, false,
                     [](TCustomMemoSource& S, TRecordedSteps& Steps) {
                         Steps.Step(70, [&] { S.TabKey(); });
                         Steps.Step(71, [&] { S.DeleteToLineEnd(); });
                         Steps.Step(72, [&] {
                             S.SetSelection(stStream, At(10, 0), At(2, 1));
                             S.DeleteSelection();
                         });
                     },
                     "\t cd|xy", 2},
        // A column block pasted below the text: each of its lines keeps
        // the tab that ends it, and the line made for the next one starts
        // empty rather than with the tabs carried down.
        TScriptedRow{"ColumnBlockOfTabsPastedIntoAnEmptyText", "", true, true,
                     [](TCustomMemoSource& S, TRecordedSteps& Steps) {
                         Steps.Step(70, [&] { S.InsertBlock({"q\t", "\t", "\t", ""}, true); });
                     },
                     "q||||", 5},
        // A replace-all that finds nothing moves the cursor and back: its
        // update undoes as no move at all and is still one step to redo,
        // so that redoing it does not run the Tab after it too.
        TScriptedRow{"ReplaceAllThatFindsNothingThenTab", "\tx\nx", true, false,
                     [](TCustomMemoSource& S, TRecordedSteps& Steps) {
                         Steps.Step(70, [&] {
                             GlobalSearchOptions()->SetTextToFind(" ");
                             GlobalSearchOptions()->SetReplaceWith("_");
                             GlobalSearchOptions()->SetReplaceAll(true);
                             GlobalSearchOptions()->SetPromptOnReplace(false);
                             GlobalSearchOptions()->SetDirection(sdBackward);
                             GlobalSearchOptions()->SetOrigin(soEntireScope);
                             S.ReplaceText();
                         });
                         Steps.Step(71, [&] { S.TabKey(); });
                     },
                     "\t\tx|x", 2},
        // A document's only line replaced down to blanks loses them, and
        // itself, when the cursor leaves it, which is not recorded: undoing
        // the replace-all still finds the line it replaced in.
        TScriptedRow{"TheOnlyLineLeftBlankByAReplaceAllThenLeft", "ab ab ab ", false, true,
                     [](TCustomMemoSource& S, TRecordedSteps& Steps) {
                         Steps.Step(70, [&] {
                             GlobalSearchOptions()->SetTextToFind("ab");
                             GlobalSearchOptions()->SetReplaceWith("");
                             GlobalSearchOptions()->SetReplaceAll(true);
                             GlobalSearchOptions()->SetPromptOnReplace(false);
                             GlobalSearchOptions()->SetDirection(sdForward);
                             GlobalSearchOptions()->SetOrigin(soEntireScope);
                             S.ReplaceText();
                         });
                         Steps.Step(71, [&] { S.CursorDown(); });
                         Steps.Step(72, [&] { Type(S, "z"); });
                     },
                     "|  z", 2}),
    [](const ::testing::TestParamInfo<TScriptedRow>& Info) { return std::string(Info.param.Name); });

// A cut trailing tab is redone as the deletion it was recorded as: when it
// empties the only line, the document becomes empty as any such deletion
// leaves it, so that the lines a later step added below come back where
// they were (redo crashed here on a line that was not there).
TEST_F(UndoFidelity, RedoingATrailingTabCutFromTheOnlyLineFindsTheLinesAfterIt)
{
    Options(Source, {soBeyondFileEnd, soUseTabCharacter}, {soGroupUndo, soSmartTab});
    LoadText(Source, "");
    Source.SetModified(false);
    Integer code = 70;
    const auto step = [&](auto Edit) {
        TMemoUpdate update(Source, code++);
        Edit();
        update.Close();
    };
    step([&] { Source.TabKey(); });
    step([&] { Source.CursorDown(); });
    step([&] { Source.SetCursorPos(At(8, 3)); });
    step([&] { Source.TabKey(); });
    const std::string edited = Joined(Source);
    ASSERT_EQ(Source.GetLineCount(), 4);
    while (Source.CanUndo())
        Source.Undo();
    EXPECT_EQ(Source.GetLineCount(), 0);
    while (Source.CanRedo())
        Source.Redo();
    EXPECT_EQ(Joined(Source), edited);
    while (Source.CanUndo())
        Source.Undo();
    EXPECT_EQ(Source.GetLineCount(), 0);
    EXPECT_FALSE(Source.GetModified());
}

} // namespace
