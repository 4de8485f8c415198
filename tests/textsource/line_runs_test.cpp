// Deleting a selection takes its whole lines out as one run and puts them
// back as one on undo. Each case is run twice, once as the source does it
// and once through the per-line primitives (each line's text deleted and
// the next line joined), and the two must agree on everything a user sees.
#include "source_fixture.h"
#include "textsource/tracked_position.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

const char* const Document = "l0 alpha\nl1 beta gamma\nl2\tx\nl3 delta\n\nl5 epsilon zeta\nl6\nl7 eta\nl8 theta\n"
                             "l9\nl10 header\nl11 child\nl12 child\nl13 end";

// The per-line marks, compared as a whole by the default equality and printed by the PrintTo
// below.
struct TMarks {
    std::vector<TPositionRec> Bookmarks;
    std::vector<Integer> Hidden;
    std::vector<Word> States;
    std::vector<Integer> Highlights;
    friend bool operator==(const TMarks&, const TMarks&) = default;
};

// gtest finds PrintTo by argument-dependent lookup and uses it to show a TMarks that differs.
void PrintTo(const TMarks& M, std::ostream* Out)
{
    *Out << "bookmarks";
    for (const TPositionRec& b : M.Bookmarks)
        *Out << " " << b.Number << "@(" << b.CharPos << "," << b.LinePos << ")";
    *Out << " hidden";
    for (Integer h : M.Hidden)
        *Out << " " << h;
    *Out << " states";
    for (Word w : M.States)
        *Out << " " << w;
    *Out << " highlights";
    for (Integer h : M.Highlights)
        *Out << " " << h;
}

// What a user can see of the source, plus the notices sent to the view since the last call of
// State.
struct TState {
    std::string Text;
    TTextPos Cursor;
    TSelectionType Selection = stNone;
    TTextPos TopLeft, BottomRight;
    std::vector<TTextPos> Tracked;
    bool Modified = false;
    std::vector<TNotice> Notices;
    friend bool operator==(const TState&, const TState&) = default;
};

// One source with its marks, a recording view and tracked positions.
struct TRunDoc {
    TTestSource Source{nullptr};
    TRecordingView View;
    std::vector<std::unique_ptr<TTrackedPosition>> Tracked;

    explicit TRunDoc(bool ReadOnlyLine)
    {
        LoadText(Source, Document);
        for (auto [n, column, line] : {std::tuple{1, 2, 3}, {2, 4, 8}, {3, 1, 0}, {4, 7, 5}, {5, 0, 12}}) {
            Source.SetCursorPos(At(column, line));
            Source.SetBookmark(n);
        }
        Source.SetLineState(4, 2, true);
        Source.SetLineState(6, 0, true);
        Source.SetLineState(8, 1, true);
        // Two of each in a run: joining keeps the topmost.
        Source.SetLineHighlight(5, 3);
        Source.SetLineHighlight(7, 2);
        Source.GetLineItem(3)->SetLineObject(&View);
        Source.GetLineItem(7)->SetLineObject(&Source);
        Source.MakeBlockChild(11);
        Source.MakeBlockChild(12);
        Source.SetBlockState(10, lbCollapsed);
        if (ReadOnlyLine)
            Source.GetLineItem(4)->SetFlag(lfReadOnly, true);
        // Tracked positions follow the edits, so their end positions show how each edit moved
        // them.
        for (TTextPos p : {At(3, 2), At(2, 9), At(0, 1), At(5, 13), At(0, 6)})
            Tracked.push_back(std::make_unique<TTrackedPosition>(Source, p));
        // The cursor is reset and the undo lists and the modified flag are cleared after setup, so
        // none of it can be undone; the notifier is added last, so setup sends the view nothing.
        Source.SetCursorPos(At(0, 0));
        Source.ClearUndoLists();
        Source.SetModified(false);
        Source.AddNotifier(false, View.Proc());
    }
    // The body runs before the members are destroyed, and View is destroyed before Source, so the
    // notifier is removed while the view still exists.
    ~TRunDoc() { Source.RemoveNotifier(View.Proc()); }

    TState State()
    {
        TState s{Joined(Source), Source.GetCursor(), Source.GetSelectionType(), Source.GetTopLeft(),
                 Source.GetBottomRight(), {}, Source.GetModified(), std::move(View.Notices)};
        for (const auto& t : Tracked)
            s.Tracked.push_back(t->Pos);
        // A moved-from vector is valid but unspecified, so it is cleared to start the next batch
        // of notices empty.
        View.Notices.clear();
        return s;
    }
    TMarks Marks() const
    {
        TMarks m;
        for (Integer i = 0; i < Source.GetBookmarks().Count(); ++i)
            m.Bookmarks.push_back(Source.GetBookmarks()[i]);
        for (Integer i = 0; i < Source.GetHiddenLines().Count(); ++i)
            m.Hidden.push_back(Source.GetHiddenLines()[i]);
        for (Integer i = 0; i < Source.GetLineCount(); ++i) {
            m.States.push_back(Source.GetLineItem(i)->LineStates);
            m.Highlights.push_back(Source.GetLineItem(i)->Highlight);
        }
        return m;
    }
};

// A multi-line stream selection deleted one line at a time: what deleting
// a selection did before lines went out as runs.
void DeletePerLine(TTestSource& S)
{
    // A stream selection within one line, or any other kind of selection, takes the source's own
    // delete.
    if (S.GetSelectionType() != stStream || S.GetBottomRight().Line == S.GetTopLeft().Line) {
        S.DeleteSelection();
        return;
    }
    // One update around all the steps makes them a single undo step with the DeleteSelection code.
    TMemoUpdate update(S, ChangeCode::DeleteSelection);
    const TTextPos topLeft = S.GetTopLeft(), bottomRight = S.GetBottomRight();
    S.SetCursorPos(bottomRight);
    // Tracks the bottom-right corner through the deletions, so the cursor can be put where that
    // point ends up.
    TTrackedPosition keep(S, S.GetCursor());
    S.DeleteToLineStart();
    S.SetCursorPos(At(0, topLeft.Line + 1));
    for (Integer i = 0; i < bottomRight.Line - topLeft.Line - 1; ++i)
        S.DeleteLine();
    S.SetCursorPos(topLeft);
    S.DeleteToLineEnd();
    // After the first line is cut to its end, this joins the remains of the last line onto it.
    S.DeleteChar();
    S.PlaceSelection(stNone, S.GetTopLeft(), S.GetBottomRight());
    S.SetCursorPos(keep.Pos);
    update.Close();
}

struct TRunCase {
    const char* Name;
    TSelectionType Type;
    TTextPos TopLeft, BottomRight;
    bool AsRun; // the lines between the corners go as one run
    bool ReadOnlyLine = false;
};

// Counts the records for lines taken out or put back as a run: 1 shows the run path was taken, 0
// the per-line one.
Integer RunRecords(const TUndoList& List)
{
    Integer n = 0;
    for (Integer i = 0; i < List.Count(); ++i)
        n += List[i].Kind == ukLinesOut || List[i].Kind == ukLinesIn;
    return n;
}

// Undone line by line, the marks of the lines that come back end up on the
// line after them; a run puts them back on their lines, the rest as the
// per-line primitives leave it.
TMarks MarksAfterUndo(const TRunCase& C, TMarks PerLine, const TMarks& Original)
{
    if (!C.AsRun)
        return PerLine;
    const Integer first = C.TopLeft.Line + 1, last = C.BottomRight.Line;
    for (Integer line = first; line <= last; ++line) {
        PerLine.States[std::size_t(line)] = Original.States[std::size_t(line)];
        PerLine.Highlights[std::size_t(line)] = Original.Highlights[std::size_t(line)];
    }
    // Only bookmarks on lines first to last-1 are put back; a bookmark on the last line stays
    // where the per-line undo left it.
    for (const TPositionRec& mark : Original.Bookmarks)
        if (mark.LinePos >= first && mark.LinePos < last)
            for (TPositionRec& now : PerLine.Bookmarks)
                if (now.Number == mark.Number)
                    now = mark;
    // Sorted by line, then column, then number, so the list lines up with the source's bookmarks
    // when compared.
    std::sort(PerLine.Bookmarks.begin(), PerLine.Bookmarks.end(), [](const TPositionRec& A, const TPositionRec& B) {
        return std::tie(A.LinePos, A.CharPos, A.Number) < std::tie(B.LinePos, B.CharPos, B.Number);
    });
    return PerLine;
}

class LineRuns : public testing::TestWithParam<TRunCase> {};

TEST_P(LineRuns, DeleteUndoRedoAgreeWithThePerLinePrimitives)
{
    const TRunCase& c = GetParam();
    // Two equal documents: one deletes as the source does, the other through DeletePerLine.
    TRunDoc run(c.ReadOnlyLine), lines(c.ReadOnlyLine);
    const std::string original = Joined(run.Source);
    const TMarks originalMarks = run.Marks();
    for (TRunDoc* d : {&run, &lines})
        d->Source.SetSelection(c.Type, c.TopLeft, c.BottomRight);
    EXPECT_EQ(run.State(), lines.State());

    run.Source.DeleteSelection();
    DeletePerLine(lines.Source);
    const TState deleted = run.State();
    // Shows that the selection really took something out.
    EXPECT_NE(deleted.Text, original);
    EXPECT_EQ(deleted, lines.State());
    const TMarks deletedMarks = run.Marks();
    EXPECT_EQ(deletedMarks, lines.Marks());
    EXPECT_EQ(RunRecords(run.Source.GetUndoList()), c.AsRun ? 1 : 0);

    run.Source.Undo();
    lines.Source.Undo();
    const TState undone = run.State();
    EXPECT_EQ(undone.Text, original);
    // Setup cleared the modified flag, so undoing the only step returns to an unmodified source.
    EXPECT_FALSE(undone.Modified);
    EXPECT_EQ(undone, lines.State());
    // Per-line undo leaves the marks of the returned lines shifted down, so the per-line marks are
    // adjusted before the comparison.
    const TMarks undoneMarks = MarksAfterUndo(c, lines.Marks(), originalMarks);
    EXPECT_EQ(run.Marks(), undoneMarks);

    run.Source.Redo();
    lines.Source.Redo();
    EXPECT_EQ(run.State(), lines.State());
    EXPECT_EQ(Joined(run.Source), deleted.Text);
    EXPECT_EQ(run.Marks(), deletedMarks);

    // A second undo after the redo must restore the same text and marks as the first.
    run.Source.Undo();
    EXPECT_EQ(Joined(run.Source), original);
    EXPECT_EQ(run.Marks(), undoneMarks);
    EXPECT_FALSE(run.Source.GetModified());
}

INSTANTIATE_TEST_SUITE_P(
    Selections, LineRuns,
    testing::Values(TRunCase{"WholeLines", stStream, At(0, 2), At(0, 7), true},
                    TRunCase{"PartialFirstAndLast", stStream, At(3, 1), At(4, 8), true},
                    TRunCase{"NeighbouringLines", stStream, At(2, 3), At(1, 4), false},
                    TRunCase{"BeyondTheLineEnds", stStream, At(12, 0), At(30, 6), true},
                    TRunCase{"AboveACollapsedBlock", stStream, At(1, 2), At(2, 9), true},
                    TRunCase{"MostOfTheLines", stStream, At(1, 0), At(2, 9), true},
                    TRunCase{"IntoACollapsedBlock", stStream, At(1, 7), At(3, 11), false},
                    TRunCase{"UpToTheCollapsedBlock", stStream, At(1, 2), At(0, 10), false},
                    TRunCase{"ReadOnlyLineInside", stStream, At(1, 2), At(2, 7), false, true},
                    TRunCase{"ColumnBlock", stBlock, At(1, 2), At(3, 6), false},
                    TRunCase{"Everything", stStream, At(0, 0), At(7, 13), false}),
    [](const testing::TestParamInfo<TRunCase>& Info) { return std::string(Info.param.Name); });

} // namespace

namespace {

// Every line ends in a break, so Count lines give Count breaks.
std::string NumberedLines(Integer Count, const std::string& Tail = "")
{
    std::string text;
    for (Integer i = 0; i < Count; ++i)
        text += "line " + std::to_string(i) + Tail + "\n";
    return text;
}

// Each corner is given as a column followed by a line.
void SelectLines(TTestSource& S, Integer TopColumn, Integer Top, Integer BottomColumn, Integer Bottom)
{
    S.SetSelection(stStream, At(TopColumn, Top), At(BottomColumn, Bottom));
}

} // namespace

TEST(LineRunUndo, SaveDeleteUndoIsUnmodifiedAndOneMoreUndoIsModified)
{
    TTestSource source(nullptr);
    LoadText(source, NumberedLines(40));
    // Typing at (2,0) makes one undo step before the save point.
    source.SetCursorPos(At(2, 0));
    Type(source, "x");
    source.SetModified(false);
    SelectLines(source, 1, 3, 2, 30);
    source.DeleteSelection();
    EXPECT_EQ(RunRecords(source.GetUndoList()), 1);
    EXPECT_TRUE(source.GetModified());
    source.Undo();
    // The first undo takes back only the deletion, which returns to the saved text.
    EXPECT_FALSE(source.GetModified());
    source.Undo();
    // The second undo takes back the "x" typed before saving, so the text differs from the saved
    // text.
    EXPECT_TRUE(source.GetModified());
    EXPECT_EQ(source.GetLineText(0), "line 0");
    // Redone past the save point the text stays changed since saving.
    source.Redo();
    EXPECT_TRUE(source.GetModified());
    source.Redo();
    EXPECT_TRUE(source.GetModified());
    EXPECT_EQ(source.GetLineCount(), 40 - 27);
}

// The run weighs what the per-line records would, so the limit cuts the
// same updates either way.
TEST(LineRunUndo, TheUndoLimitCountsARunAsTheRecordsItStandsFor)
{
    const auto undos = [](bool AsRun) {
        TTestSource source(nullptr);
        LoadText(source, NumberedLines(200));
        Options(source, {}, {soGroupUndo});
        // With at most 20 undo steps and soGroupUndo given in the second list, the 40 typed
        // characters, together with the deletion and the later typing, go beyond what is kept.
        source.SetUndoLimit(20);
        source.SetCursorPos(At(6, 0));
        Type(source, std::string(40, 'a'));
        SelectLines(source, 0, 2, 0, 70);
        if (AsRun)
            source.DeleteSelection();
        else
            DeletePerLine(source);
        EXPECT_EQ(RunRecords(source.GetUndoList()), AsRun ? 1 : 0);
        Type(source, "bcd");
        Integer n = 0;
        for (; source.CanUndo(); ++n)
            source.Undo();
        return std::pair(n, Joined(source));
    };
    const auto [runUndos, runText] = undos(true);
    const auto [lineUndos, lineText] = undos(false);
    EXPECT_EQ(runUndos, lineUndos);
    EXPECT_EQ(runText, lineText);
    // Only the typing after the deletion and the deletion itself survive.
    EXPECT_EQ(runUndos, 4);
    EXPECT_EQ(runText.substr(0, 8 + 40), "line 0" + std::string(40, 'a') + "|l");
}

// A stream paste as one run of middle lines, against breaking and typing
// each line.
TEST(LineRunUndo, PastedLinesAgreeWithBreakingAndTypingEachLine)
{
    for (bool keepBlanks : {false, true}) {
        const std::string block = "first\r\nmiddle one  \r\n\r\n\tmiddle three \r\nlast";
        TRunDoc run(false), lines(false);
        for (TRunDoc* d : {&run, &lines}) {
            d->Source.SetKeepTrailingBlanks(keepBlanks);
            d->Source.SetCursorPos(At(3, 7));
            Options(d->Source, {soUseTabCharacter});
            // Discards the notices from the setup changes, so the later State calls compare only
            // the paste.
            d->State();
        }
        const std::string original = Joined(run.Source);
        run.Source.InsertTextBlock(block);
        EXPECT_EQ(RunRecords(run.Source.GetUndoList()), 1);
        {
            TTestSource& s = lines.Source;
            TMemoUpdate update(s, ChangeCode::InsertTextBlock);
            const TSelectionType type = s.GetSelectionType();
            const TTextPos topLeft = s.GetTopLeft(), bottomRight = s.GetBottomRight();
            // Cursor at (3,7): the break splits "l7 eta" after "l7 ", "first" ends the upper half
            // and "last" starts the lower half.
            TMemoUpdate inner(s, ChangeCode::InsertBlock);
            const TTextPos at = s.GetCursor();
            s.BreakLine();
            s.InsertText("first");
            s.SetCursorPos(At(0, at.Line + 1));
            s.InsertText("last");
            const std::vector<std::string> middle = {"middle one  ", "", "\tmiddle three "};
            for (std::size_t i = 0; i < middle.size(); ++i) {
                s.SetCursorPos(At(0, at.Line + 1 + Integer(i)));
                s.BreakLine();
                s.InsertText(middle[i]);
            }
            s.SetSelection(stStream, at, At(4, at.Line + 4));
            s.SetCursorPos(At(4, at.Line + 4));
            inner.Close();
            s.PlaceSelection(type, topLeft, bottomRight);
            update.Close();
        }
        EXPECT_EQ(run.State(), lines.State()) << keepBlanks;
        EXPECT_EQ(run.Marks(), lines.Marks());
        EXPECT_EQ(run.Source.GetLineText(10), keepBlanks ? "\tmiddle three " : "\tmiddle three");
        run.Source.Undo();
        lines.Source.Undo();
        EXPECT_EQ(Joined(run.Source), original);
        EXPECT_EQ(run.State(), lines.State());
        run.Source.Redo();
        lines.Source.Redo();
        EXPECT_EQ(run.State(), lines.State());
        EXPECT_EQ(run.Marks(), lines.Marks());
        // The redo list the undo left is one record, not one per line.
        run.Source.Undo();
        EXPECT_LE(run.Source.GetRedoList().Count(), 8);
    }
}

// Restored lines keep the colours they had while the state they start from
// is the same, and are parsed again, lazily, where it changed.
TEST(LineRunUndo, RestoredLinesColourAsAFreshParseWithoutParsingUnaskedLines)
{
    std::string text = NumberedLines(300);
    text.replace(text.find("line 5\n"), 7, "line 5 /*\n");
    text.replace(text.find("line 200\n"), 9, "line 200 */\n");
    // The ranges lie inside the comment, take out its opening, take out its closing, and cover the
    // whole text.
    for (auto [top, bottom] : {std::pair{20, 180}, std::pair{3, 150}, std::pair{190, 260}, std::pair{0, 299}}) {
        TTestSource source(nullptr);
        TCountingParser parser(nullptr);
        source.SetSyntaxParser(&parser);
        LoadText(source, text);
        source.ParseRange(0, MaxInt, true);
        SelectLines(source, 2, top, 3, bottom);
        source.DeleteSelection();
        std::string colors;
        // Asking for the top line's colours makes it parsed in the state after the deletion.
        source.GetLineAttributes(top, colors);
        parser.Parsed.clear();
        source.Undo();
        // The undo itself re-parses the lines it edits character by
        // character, never the lines that came back as a run.
        for (Integer line : parser.Parsed)
            EXPECT_TRUE(line == top || line == bottom) << line << " after deleting " << top << ".." << bottom;
        parser.Parsed.clear();
        source.GetLineAttributes(top + 1, colors); // inside the run, asked for
        // The lines after the run were parsed after the deletion from another
        // state and need it again; the run itself starts from its old state.
        for (Integer line : parser.Parsed)
            EXPECT_FALSE(line > top && line < bottom) << line << " after deleting " << top << ".." << bottom;
        // At most 102 lines are parsed when a line inside the run is asked for.
        EXPECT_LE(parser.Parsed.size(), 102u);

        TTestSource fresh(nullptr);
        TCountingParser freshParser(nullptr);
        fresh.SetSyntaxParser(&freshParser);
        LoadText(fresh, text);
        EXPECT_EQ(Joined(source), Joined(fresh));
        // Every line's colours must equal those of a fresh parse of the same text.
        for (Integer line = 0; line < fresh.GetLineCount(); ++line) {
            std::string expected, actual;
            fresh.GetLineAttributes(line, expected);
            source.GetLineAttributes(line, actual);
            ASSERT_EQ(actual, expected) << "line " << line << " after deleting " << top << ".." << bottom;
        }
    }
}

TEST(LineRunUndo, DeletingAndUndoingWholeDocumentsOfOddShapes)
{
    // Empty text, one line with no break, a line of 1 << 20 = 1048576 characters, two such lines
    // before "end", and 3000 short lines.
    for (const std::string& text : {std::string(), std::string("one line"), std::string(1 << 20, 'x'),
                                    std::string(1 << 20, 'y') + "\n" + std::string(1 << 20, 'z') + "\nend",
                                    NumberedLines(3000)}) {
        TTestSource source(nullptr);
        LoadText(source, text);
        const std::string original = Joined(source);
        const Integer lines = source.GetLineCount();
        source.SelectAll();
        source.DeleteSelection();
        EXPECT_EQ(Joined(source), "");
        // An empty source may hold zero lines or a single empty one.
        EXPECT_LE(source.GetLineCount(), 1);
        source.Undo();
        EXPECT_EQ(Joined(source), original);
        EXPECT_EQ(source.GetLineCount(), lines);
        source.Redo();
        EXPECT_EQ(Joined(source), "");
        source.Undo();
        EXPECT_EQ(Joined(source), original);
    }
}

TEST(LineRunUndo, TypingIntoAMillionCharacterLine)
{
    TTestSource source(nullptr);
    LoadText(source, std::string(1000000, 'q') + "\nnext");
    source.SetCursorPos(At(1000000, 0));
    Type(source, "abc");
    source.SetCursorPos(At(500000, 0));
    Type(source, "de");
    EXPECT_EQ(source.GetLineText(0).size(), 1000005u);
    // The line is 500000 q's, "de", 500000 q's and "abc", so from index 1000000 it reads "qqabc",
    // and from index 500000 it reads "deq".
    EXPECT_EQ(source.GetLineText(0).substr(999998 + 2), "qqabc");
    EXPECT_EQ(source.GetLineText(0).substr(500000, 3), "deq");
    // The cursor stays after the two characters typed at 500000.
    EXPECT_EQ(source.GetCursor(), At(500002, 0));
}

namespace {

// Values a line carries besides its text, compared as a whole and printed by the PrintTo below.
struct TSideValues {
    std::string AuxText;
    TObject* LineObject;
    Integer Height, Width, Extent;
    friend bool operator==(const TSideValues&, const TSideValues&) = default;
};

void PrintTo(const TSideValues& V, std::ostream* Out)
{
    *Out << "'" << V.AuxText << "' " << V.LineObject << " " << V.Height << "/" << V.Width << "/" << V.Extent;
}

TSideValues SideValues(TTestSource& S, Integer Line)
{
    const TStringItem& item = *S.GetLineItem(Line);
    return {item.AuxText(), item.LineObject(), item.LineHeight(), item.LineWidth(), item.LineExtent()};
}

std::vector<TSideValues> AllSideValues(TTestSource& S)
{
    std::vector<TSideValues> all;
    for (Integer i = 0; i < S.GetLineCount(); ++i)
        all.push_back(SideValues(S, i));
    return all;
}

} // namespace

// The side values of lines taken out in a run or pushed down by a pasted
// run come back on their own lines with the undo, and the lines around the
// run keep theirs throughout.
TEST(LineRunUndo, SideValuesStayWithTheirLinesThroughRunsAndTheirUndo)
{
    constexpr Integer Lines = 3000;
    TTestSource source(nullptr);
    LoadText(source, NumberedLines(Lines));
    TObject object;
    // Lines that are multiples of 3 get aux text and a layout; the multiples of 6 also get the
    // line object.
    for (Integer i = 0; i < Lines; i += 3) {
        TStringItem& item = *source.GetLineItem(i);
        item.SetAuxText("aux " + std::to_string(i));
        item.SetLayout(i + 1, 2, 3);
        if (i % 2 == 0)
            item.SetLineObject(&object);
    }
    // Clearing the undo lists makes the marking part of the starting state rather than an undoable
    // step.
    source.ClearUndoLists();
    const std::string text = Joined(source);
    const std::vector<TSideValues> original = AllSideValues(source);
    // Lines [From, To) hold the original values of the lines Shift further on.
    const auto expectShifted = [&](Integer From, Integer To, Integer Shift) {
        for (Integer i = From; i < To; ++i)
            ASSERT_EQ(SideValues(source, i), original[std::size_t(i + Shift)]) << "line " << i;
    };

    source.SetCursorPos(At(0, 500));
    // The block's final break opens no line: its last line joins line 500.
    source.InsertTextBlock(NumberedLines(2000, " pasted"));
    // 2000 breaks are inserted but only 1999 lines are added.
    ASSERT_EQ(source.GetLineCount(), Lines + 1999);
    expectShifted(0, 500, 0);
    expectShifted(2500, Lines + 1999, -1999);
    source.Undo();
    EXPECT_EQ(Joined(source), text);
    EXPECT_EQ(AllSideValues(source), original);

    SelectLines(source, 0, 1000, 0, 2000);
    source.DeleteSelection();
    EXPECT_EQ(RunRecords(source.GetUndoList()), 1);
    ASSERT_EQ(source.GetLineCount(), Lines - 1000);
    EXPECT_EQ(source.GetLineText(1000), "line 2000");
    expectShifted(0, 1000, 0);
    expectShifted(1001, Lines - 1000, 1000);
    source.Undo();
    EXPECT_EQ(Joined(source), text);
    EXPECT_EQ(AllSideValues(source), original);
    source.Redo();
    ASSERT_EQ(source.GetLineCount(), Lines - 1000);
    expectShifted(0, 1000, 0);
    expectShifted(1001, Lines - 1000, 1000);
    source.Undo();
    EXPECT_EQ(AllSideValues(source), original);

    // Lines broken and joined above a marked line leave its values with it.
    source.SetCursorPos(At(2, 10));
    source.BreakLine();
    EXPECT_EQ(SideValues(source, 13), original[12]);
    source.SetCursorPos(At(0, 5));
    source.DeleteLine();
    EXPECT_EQ(SideValues(source, 12), original[12]);
    EXPECT_EQ(SideValues(source, 2999), original[2999]);
}
