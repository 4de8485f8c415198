/*
 * Checks TWordWrapList, which keeps the break entries of wrapped lines and maps text lines to
 * display rows and back, against Model, a plain list of break columns per line whose rows are
 * found by walking every line. Each test sets line breaks with SetLineRows, then inserts, removes
 * or clears lines, and compares LineToRow, RowToLine, GetCount and GetLineCount with the model
 * through ExpectSame. The last tests use FullModel to compare every entry with all its sizes, so
 * an entry left stale in the list's storage after a re-wrap or a renumbering fails. A line the
 * list holds no breaks for counts as one row.
 */
#include "editor/word_wrap_list.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

// Entries that carry only a break column; the list fills in each entry's line itself, as the tests
// check.
std::vector<TWrapEntry> BreaksAt(std::initializer_list<Integer> Cols)
{
    std::vector<TWrapEntry> out;
    for (const Integer c : Cols)
        out.push_back({c, -1, 0, 0, 0});
    return out;
}

// The obvious model: break columns per line, rows found by walking lines.
struct Model {
    std::vector<std::vector<Integer>> Lines;

    Integer LineToRow(Integer Line) const
    {
        Integer row = 0;
        for (Integer l = 0; l < Line; ++l)
            row += l < Integer(Lines.size()) ? Integer(Lines[size_t(l)].size()) + 1 : 1;
        return row;
    }
    TWrapRowStart RowToLine(Integer Row) const
    {
        Integer row = 0;
        for (Integer l = 0;; ++l) {
            const std::vector<Integer> none;
            const auto& b = l < Integer(Lines.size()) ? Lines[size_t(l)] : none;
            if (Row < row + Integer(b.size()) + 1) {
                const Integer k = Row - row;
                return {l, k == 0 ? 0 : b[size_t(k - 1)]};
            }
            row += Integer(b.size()) + 1;
        }
    }
};

// GetCount counts break entries, not rows, so it must equal the total of the model's break
// columns.
void ExpectSame(const TWordWrapList& list, const Model& model)
{
    Integer total = 0;
    for (const auto& b : model.Lines)
        total += Integer(b.size());
    ASSERT_EQ(list.GetCount(), total);
    const Integer lines = Integer(model.Lines.size()) + 3;  // also a few unknown lines
    for (Integer l = 0; l < lines; ++l)
        ASSERT_EQ(list.LineToRow(l), model.LineToRow(l)) << "line " << l;
    // Covers every row up to the first line past the checked range, so rows of the unknown lines
    // are checked too.
    for (Integer r = 0; r < model.LineToRow(lines); ++r) {
        const TWrapRowStart want = model.RowToLine(r);
        const TWrapRowStart got = list.RowToLine(r);
        ASSERT_EQ(got.Line, want.Line) << "row " << r;
        ASSERT_EQ(got.RowStartCol, want.RowStartCol) << "row " << r;
    }
}

TEST(WordWrapList, RowsOfAThreeRowLine)
{
    TWordWrapList list;
    // The third argument is the line's last row, kept apart from the break entries; its 70 is what
    // TLineInfoList reports below as RowWidth.
    list.SetLineRows(1, BreaksAt({5, 10}), {0, 0, 70, 12, 9});
    // Rows after the wrapped line move down by its two breaks.
    EXPECT_EQ(list.LineToRow(1), 1);
    EXPECT_EQ(list.LineToRow(2), 4);
    EXPECT_EQ(list.LineToRow(7), 9);
    // Two break entries; the last row is not counted.
    EXPECT_EQ(list.GetCount(), 2);
    // Each row of the wrapped line maps back to it with the row's start.
    const Integer starts[] = {0, 5, 10};
    for (Integer k = 0; k < 3; ++k) {
        const TWrapRowStart r = list.RowToLine(1 + k);
        EXPECT_EQ(r.Line, 1);
        EXPECT_EQ(r.RowStartCol, starts[k]);
    }
    EXPECT_EQ(list.RowToLine(4).Line, 2);
    EXPECT_EQ(list.RowToLine(0).Line, 0);
    // Entries carry their line; the last row's size is kept apart.
    ASSERT_EQ(list.LineEntries(1).size(), 2u);
    EXPECT_EQ(list.LineEntries(1)[1].Line, 1);
    const TLineInfoList info(list);
    ASSERT_NE(info.Find(1), nullptr);
    EXPECT_EQ(info.Find(1)->RowWidth, 70);
    EXPECT_EQ(info.Find(1)->Line, 1);
    EXPECT_EQ(info.Find(0), nullptr);
    EXPECT_EQ(info.Find(2), nullptr);
}

struct PosCase {
    Integer Column;
    Integer Row, RowColumn, RowStartCol;
    bool MoreRows;
};

TEST(WordWrapList, TextPositionsFallInTheirRows)
{
    TWordWrapList list;
    list.SetLineRows(2, BreaksAt({5, 10}));
    // Line 2 starts at row 2; a break column starts its row.
    const PosCase cases[] = {
        {0, 2, 0, 0, true}, {4, 2, 4, 0, true}, {5, 3, 0, 5, true},
        {9, 3, 4, 5, true}, {10, 4, 0, 10, false}, {30, 4, 20, 10, false},
    };
    // Column 30 lies past the last break at 10, so it lands on row 4 at column 30 - 10 = 20, with
    // MoreRows false because no row follows it.
    for (const PosCase& c : cases) {
        const TWrapDisplayPos d = list.TextToDisplay(c.Column, 2);
        EXPECT_EQ(d.Row, c.Row) << c.Column;
        EXPECT_EQ(d.Column, c.RowColumn) << c.Column;
        EXPECT_EQ(d.RowStartCol, c.RowStartCol) << c.Column;
        EXPECT_EQ(d.MoreRows, c.MoreRows) << c.Column;
    }
    // Lines after it are shifted by the two breaks, with no row start.
    const TWrapDisplayPos after = list.TextToDisplay(3, 4);
    EXPECT_EQ(after.Row, 6);
    EXPECT_EQ(after.Column, 3);
    EXPECT_FALSE(after.MoreRows);
}

TEST(WordWrapList, CountEntriesSkipsBreaksBeforeTheColumn)
{
    TWordWrapList list;
    list.SetLineRows(0, BreaksAt({4}));
    list.SetLineRows(2, BreaksAt({5, 10, 15}));
    list.SetLineRows(3, BreaksAt({8}));
    EXPECT_EQ(list.CountEntries(0, -1, 3), 5);
    EXPECT_EQ(list.CountEntries(2, 0, 2), 3);
    EXPECT_EQ(list.CountEntries(2, 5, 2), 2);   // a break at the column is before it
    EXPECT_EQ(list.CountEntries(2, 12, 3), 2);
    EXPECT_EQ(list.CountEntries(1, 0, 1), 0);
    EXPECT_EQ(list.CountEntries(3, 0, MaxInt), 1);
    // A last line before the first counts nothing.
    EXPECT_EQ(list.CountEntries(3, 0, 2), 0);
}

TEST(WordWrapList, RewrappingALineTouchesOnlyItsRows)
{
    TWordWrapList list;
    Model model;
    model.Lines.resize(6);
    for (Integer l = 0; l < 6; ++l) {
        list.SetLineRows(l, BreaksAt({3, 6}));
        model.Lines[size_t(l)] = {3, 6};
    }
    // Going from two breaks to four moves the rows of every later line down by two while earlier
    // lines keep theirs.
    list.SetLineRows(3, BreaksAt({2, 4, 6, 8}));
    model.Lines[3] = {2, 4, 6, 8};
    ExpectSame(list, model);
    // Setting no breaks makes the line one row again and drops its last-row record, as Find shows.
    list.SetLineRows(3, {});
    model.Lines[3].clear();
    ExpectSame(list, model);
    EXPECT_EQ(TLineInfoList(list).Find(3), nullptr);
    // Dropping entries keeps the lines (one row each).
    list.DeleteLines(1, 2);
    model.Lines[1].clear();
    model.Lines[2].clear();
    ExpectSame(list, model);
    EXPECT_EQ(list.GetLineCount(), 6);
}

TEST(WordWrapList, InsertedAndRemovedLinesMoveLaterBreaks)
{
    TWordWrapList list;
    Model model;
    model.Lines = {{4}, {}, {5, 10}, {7}, {}};
    for (Integer l = 0; l < 5; ++l) {
        std::vector<TWrapEntry> b;
        for (const Integer c : model.Lines[size_t(l)])
            b.push_back({c, 0, 0, 0, 0});
        // Each line's last row gets width 10 * line, so after lines move a record still shows
        // which line it was set for.
        list.SetLineRows(l, b, {0, 0, 10 * l, 0, 0});
    }
    list.InsertLines(1, 2);
    model.Lines.insert(model.Lines.begin() + 1, 2, {});
    ExpectSame(list, model);
    // The moved line's entries and last row carry their new line number.
    ASSERT_EQ(list.LineEntries(4).size(), 2u);
    EXPECT_EQ(list.LineEntries(4)[0].Line, 4);
    ASSERT_NE(TLineInfoList(list).Find(4), nullptr);
    EXPECT_EQ(TLineInfoList(list).Find(4)->Line, 4);
    EXPECT_EQ(TLineInfoList(list).Find(4)->RowWidth, 20);

    list.RemoveLines(3, 2);  // an empty line and the two-break line
    model.Lines.erase(model.Lines.begin() + 3, model.Lines.begin() + 5);
    ExpectSame(list, model);
    // Seven lines after the insert, less the two removed.
    EXPECT_EQ(list.GetLineCount(), 5);
    // Removing past the end stops at the end; inserting beyond is nothing.
    list.RemoveLines(4, 100);
    model.Lines.pop_back();
    // With four lines, 50 is past the end, so the model stays unchanged.
    list.InsertLines(50, 3);
    ExpectSame(list, model);
}

TEST(WordWrapList, RandomEditsAgreeWithWalkingTheLines)
{
    std::mt19937 rng(21);
    TWordWrapList list;
    Model model;
    for (int step = 0; step < 400; ++step) {
        const int kind = int(rng() % 4);
        const Integer n = Integer(model.Lines.size());
        if (kind == 0 || n == 0) {
            // The line may lie up to two past the end; setting it adds lines up to it in the list
            // as in the model, as the count check below requires.
            const Integer line = Integer(rng() % Integer(n + 3));
            std::vector<Integer> cols;
            // The size bound draws a new number each time it is tested, so a line gets a small
            // random count of rising columns, 1 to 6 apart.
            for (Integer c = 1 + Integer(rng() % 4); cols.size() < rng() % 5; c += 1 + Integer(rng() % 6))
                cols.push_back(c);
            std::vector<TWrapEntry> b;
            for (const Integer c : cols)
                b.push_back({c, 0, 0, 0, 0});
            list.SetLineRows(line, b);
            if (line >= n)
                model.Lines.resize(size_t(line + 1));
            model.Lines[size_t(line)] = cols;
        } else if (kind == 1) {
            const Integer at = Integer(rng() % Integer(n)), count = 1 + Integer(rng() % 3);
            list.InsertLines(at, count);
            model.Lines.insert(model.Lines.begin() + at, size_t(count), {});
        } else if (kind == 2) {
            const Integer at = Integer(rng() % Integer(n));
            // Clamped so the removed lines all exist.
            const Integer count = std::min<Integer>(1 + Integer(rng() % 3), n - at);
            list.RemoveLines(at, count);
            model.Lines.erase(model.Lines.begin() + at, model.Lines.begin() + at + count);
        } else {
            const Integer first = Integer(rng() % Integer(n)), last = first + Integer(rng() % 3);
            list.DeleteLines(first, last);
            // DeleteLines may reach past the last line; the model clears only lines it has.
            for (Integer l = first; l <= last && l < n; ++l)
                model.Lines[size_t(l)].clear();
        }
        ASSERT_EQ(list.GetLineCount(), Integer(model.Lines.size())) << "step " << step;
        ExpectSame(list, model);
        // An ASSERT inside ExpectSame leaves only the helper, so the test stops here at the first
        // mismatch.
        if (HasFatalFailure())
            return;
    }
}

// Every line's breaks and last row, sizes included, as set: a line
// re-wrapped over and over among others moves within the shared storage and
// leaves room behind that is later reclaimed.
struct FullModel {
    struct Line {
        std::vector<TWrapEntry> Breaks;
        // The line's last row as set; compared only when the line has breaks.
        TWrapEntry Last;
    };
    std::vector<Line> Lines;
};

void ExpectSameEntries(const TWordWrapList& list, const FullModel& model)
{
    Model rows;
    for (const auto& line : model.Lines) {
        rows.Lines.emplace_back();
        for (const TWrapEntry& e : line.Breaks)
            rows.Lines.back().push_back(e.BreakCol);
    }
    ExpectSame(list, rows);
    for (Integer l = 0; l < Integer(model.Lines.size()); ++l) {
        const auto& want = model.Lines[size_t(l)];
        const auto got = list.LineEntries(l);
        ASSERT_EQ(got.size(), want.Breaks.size()) << "line " << l;
        for (size_t k = 0; k < got.size(); ++k) {
            TWrapEntry e = want.Breaks[k];
            e.Line = l;
            ASSERT_EQ(got[k], e) << "line " << l << ", break " << k;
        }
        const TWrapEntry* last = list.LastRowOf(l);
        if (want.Breaks.empty()) {
            ASSERT_EQ(last, nullptr) << "line " << l;
        } else {
            ASSERT_NE(last, nullptr) << "line " << l;
            TWrapEntry e = want.Last;
            e.Line = l;
            // The list keeps the last row's sizes but answers 0 for its break column, where wrap
            // sets 99.
            e.BreakCol = 0;
            ASSERT_EQ(*last, e) << "line " << l;
        }
    }
}

TEST(WordWrapList, LinesRewrappedManyTimesKeepTheirEntries)
{
    std::mt19937 rng(2112);
    TWordWrapList list;
    FullModel model;
    Integer stamp = 0;  // every entry set gets sizes of its own
    const auto wrap = [&](Integer line, Integer breaks) {
        FullModel::Line rows;
        for (Integer k = 0; k < breaks; ++k)
            rows.Breaks.push_back({3 * (k + 1), -1, ++stamp, 2 * stamp, stamp % 7});
        rows.Last = {99, -1, ++stamp, 2 * stamp, stamp % 7};
        list.SetLineRows(line, rows.Breaks, rows.Last);
        if (line >= Integer(model.Lines.size()))
            model.Lines.resize(size_t(line + 1));
        // A line set with no breaks is compared as empty, since the list keeps nothing for it.
        model.Lines[size_t(line)] = breaks == 0 ? FullModel::Line{} : rows;
    };
    for (Integer l = 0; l < 40; ++l)
        wrap(l, l % 3);
    // A few hot lines grow, shrink and lose their breaks among steady ones;
    // now and then lines come and go, so the entries' lines are renumbered
    // before the storage is compacted again.
    for (int step = 0; step < 1500; ++step) {
        const Integer n = Integer(model.Lines.size());
        // Per step: one chance in twenty to insert two lines, one to remove two once there are
        // more than 20, one to clear the breaks of two; the rest re-wrap a hot line.
        const int kind = int(rng() % 20);
        if (kind == 0) {
            const Integer at = Integer(rng() % Integer(n));
            list.InsertLines(at, 2);
            model.Lines.insert(model.Lines.begin() + at, 2, {});
        } else if (kind == 1 && n > 20) {
            const Integer at = Integer(rng() % Integer(n - 2));
            list.RemoveLines(at, 2);
            model.Lines.erase(model.Lines.begin() + at, model.Lines.begin() + at + 2);
        } else if (kind == 2) {
            const Integer at = Integer(rng() % Integer(n));
            list.DeleteLines(at, at + 1);
            for (Integer l = at; l <= at + 1 && l < n; ++l)
                model.Lines[size_t(l)] = {};
        } else {
            const Integer hot[] = {0, 7, n / 2, n - 1};
            // Break counts run 0 to 8, and 0 to 32 in the last ten steps of every fifty, so hot
            // lines also outgrow the room they had.
            wrap(hot[rng() % 4], Integer(rng() % 9) * (step % 50 < 40 ? 1 : 4));
        }
        ExpectSameEntries(list, model);
        if (HasFatalFailure())
            return;
    }
}

TEST(WordWrapList, AnEmptyListMapsRowsToLines)
{
    TWordWrapList list;
    EXPECT_EQ(list.GetLineCount(), 0);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.LineToRow(0), 0);
    EXPECT_EQ(list.LineToRow(12), 12);
    EXPECT_EQ(list.RowToLine(0).Line, 0);
    EXPECT_EQ(list.RowToLine(7).Line, 7);
    EXPECT_EQ(list.RowToLine(-3).Line, 0);
    EXPECT_EQ(list.CountEntries(0, 0, MaxInt), 0);
    EXPECT_TRUE(list.LineEntries(0).empty());
    EXPECT_EQ(TLineInfoList(list).Find(0), nullptr);
    const TWrapDisplayPos d = list.TextToDisplay(4, 0);
    EXPECT_EQ(d.Row, 0);
    EXPECT_EQ(d.Column, 4);
    // Edits of a list with no lines change nothing and do not fault.
    list.DeleteLines(0, MaxInt);
    list.RemoveLines(0, 5);
    list.InsertLines(0, 5);
    // A negative line is ignored and adds no lines.
    list.SetLineRows(-1, BreaksAt({3}));
    EXPECT_EQ(list.GetLineCount(), 0);
    // Far lines saturate instead of overflowing.
    list.SetLineRows(0, BreaksAt({3}));
    EXPECT_EQ(list.LineToRow(MaxInt), MaxInt - 1);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    // After Clear every line is one row again.
    EXPECT_EQ(list.LineToRow(3), 3);
}

}  // namespace
