#include "source_fixture.h"

#include "platform/classes/exception.h"
#include "platform/classes/string_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>

using Strings = std::vector<std::string>;

TEST(SourceLines, LoadingAcceptsEveryLineEndAndCutsTrailingBlanks)
{
    TTestSource source(nullptr);
    LoadText(source, "one\r\ntwo\rthree\nfour  \t\r\n");
    EXPECT_EQ(AllLines(source), (Strings{"one", "two", "three", "four"}));
    EXPECT_FALSE(source.GetModified());
    source.SetKeepTrailingBlanks(true);
    source.GetLines()->SetText("a \r\nb");
    EXPECT_EQ(AllLines(source), (Strings{"a ", "b"}));
}

TEST(SourceLines, NulBytesDoNotEndTheText)
{
    TTestSource source(nullptr);
    const std::string text("before\0after\r\nnext", 18);
    LoadText(source, text);
    ASSERT_EQ(source.GetLineCount(), 2);
    EXPECT_EQ(source.GetLineText(0), std::string_view("before\0after", 12));
    TMemoryStream out;
    source.SaveToStream(&out);
    EXPECT_EQ(StreamText(out), text);
}

// A binary file loses nothing but the spaces and tabs that end its lines:
// random bytes without line breaks or tabs (tabs become spaces on load),
// each line ending in a random run of blanks and other bytes.
TEST(SourceLines, ABinaryFileSavesBackWithOnlyItsTrailingBlanksCut)
{
    std::mt19937 random(26);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 40);
    const std::string ends[] = {" ", "\t", std::string(1, '\0'), "\x04", "\x0c", "\x7f", "\xff"};
    std::string file, saved;
    for (int line = 0; line < 200; ++line) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            const char c = char(byte(random));
            if (c != '\r' && c != '\n' && c != '\t')
                text += c;
        }
        for (int n = length(random) % 4; n > 0; --n)
            text += ends[std::size_t(byte(random)) % std::size(ends)];
        std::string kept = text;
        while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\t'))
            kept.pop_back();
        file += (line ? "\r\n" : "") + text;
        saved += (line ? "\r\n" : "") + kept;
    }
    ASSERT_NE(file.find('\0'), std::string::npos);
    for (const bool keep : {false, true}) {
        TTestSource source(nullptr);
        source.SetOptions(DefaultStringsOptions + TStringsOptions{soUseTabCharacter});
        source.SetKeepTrailingBlanks(keep);
        LoadText(source, file);
        EXPECT_EQ(source.GetLineCount(), 200);
        EXPECT_FALSE(source.GetModified());
        TMemoryStream out;
        source.SaveToStream(&out);
        EXPECT_TRUE(StreamText(out) == (keep ? file : saved)) << "keep " << keep;
        // Walking the cursor through every line trims what the cursor leaves:
        // blanks only, never the file's own bytes.
        for (int line = 0; line < 200; ++line) {
            source.SetCursorPos(At(0, line));
            source.LineEnd();
        }
        TMemoryStream walked;
        source.SaveToStream(&walked);
        EXPECT_TRUE(StreamText(walked) == (keep ? file : saved)) << "walked, keep " << keep;
    }
}

// A stream of 1000 bytes that gives five and then nothing, as a file cut
// short while it is read.
class TShortStream : public TStream {
    DECLARE_CLASS(TShortStream, TStream)
public:
    Integer Read(void* Buffer, Integer Count) override
    {
        const Integer n = Position == 0 ? std::min<Integer>(Count, 5) : 0;
        std::memset(Buffer, 'x', static_cast<std::size_t>(n));
        Position += n;
        return n;
    }
    Integer Write(const void*, Integer) override { return 0; }
    using TStream::Seek;
    Int64 Seek(Int64 Offset, TSeekOrigin Origin) override
    {
        const Int64 base[] = {0, Position, 1000};
        return Position = base[static_cast<int>(Origin)] + Offset;
    }

private:
    Int64 Position = 0;
};

// The whole stream is read before anything changes: a read that fails keeps
// the text, its modified state, its undo and its cursor.
TEST(SourceLines, AStreamThatFailsPartWayLeavesTheTextAndItsUndo)
{
    TTestSource source(nullptr);
    LoadText(source, "kept\r\ntext");
    source.SetCursorPos(At(2, 1));
    source.InsertText("X");
    source.SetCursorPos(At(1, 0));
    TShortStream stream;
    const int clearsBefore = source.UndoClears;
    EXPECT_THROW(source.LoadFromStream(&stream), EReadError);
    EXPECT_EQ(AllLines(source), (Strings{"kept", "teXxt"}));
    EXPECT_TRUE(source.GetModified());
    EXPECT_EQ(source.UndoClears, clearsBefore);
    EXPECT_TRUE(source.CanUndo());
    EXPECT_EQ(source.GetCursor(), At(1, 0));
}

TEST(SourceLines, SavingInEachFormat)
{
    TTestSource source(nullptr);
    LoadText(source, "a\nb");
    TMemoryStream windows, unix;
    source.SaveToStream(&windows);
    source.SetOutFormat(ofUnix);
    source.SaveToStream(&unix);
    EXPECT_EQ(StreamText(windows), "a\r\nb");
    EXPECT_EQ(StreamText(unix), "a\nb\n");
}

TEST(SourceLines, TabsBecomeBlanksUnlessKept)
{
    TTestSource source(nullptr);
    source.SetSpacesInTab(3);
    source.GetLines()->Add("a\tb");
    EXPECT_EQ(source.GetLineText(0), "a   b");
    source.SetOptions(DefaultStringsOptions + TStringsOptions{soUseTabCharacter});
    source.GetLines()->Add("a\tb");
    EXPECT_EQ(source.GetLines()->Get(1), "a        b"); // to the stop at 9
    EXPECT_EQ(source.GetLines()->GetText(), "a   b\r\na\tb");
    source.SetOptions({});
    LoadText(source, "\tx");
    EXPECT_EQ(source.GetLineText(0), "   x");
}

TEST(SourceLines, ChangesThroughLinesAreNotUndoableAndReportRanges)
{
    TTestSource source(nullptr);
    TRecordingView view;
    LoadText(source, "l0\nl1\nl2\nl3");
    source.AddNotifier(false, view.Proc());
    const int clears = source.UndoClears;
    source.GetLines()->Put(2, "changed");
    source.GetLines()->Insert(1, "new");
    source.GetLines()->Delete(0);
    source.GetLines()->Exchange(0, 1);
    EXPECT_EQ(AllLines(source), (Strings{"new", "l1", "changed", "l3"}));
    EXPECT_EQ(source.UndoClears - clears, 3);
    ASSERT_EQ(view.Notices.size(), 3u);
    EXPECT_EQ(view.Notices[0].First, 2);
    EXPECT_EQ(view.Notices[0].Last, 2);
    EXPECT_EQ(view.Notices[1].First, 1);
    EXPECT_EQ(view.Notices[1].Last, MaxInt);
    EXPECT_TRUE(source.GetModified());
    EXPECT_EQ(source.GetCursor(), TTextPos{}); // a safe update puts the cursor back
}

TEST(SourceLines, ZeroLineDocument)
{
    TTestSource source(nullptr);
    EXPECT_EQ(source.GetLineCount(), 0);
    EXPECT_EQ(source.GetLines()->Get(0), "");
    EXPECT_EQ(source.GetLineItem(0), nullptr);
    EXPECT_EQ(source.GetLines()->GetObject(-1), nullptr);
    std::string colors = "x";
    source.GetLineAttributes(0, colors);
    EXPECT_EQ(colors, "");
    EXPECT_EQ(source.GetAttributeAt({}), 0);
    EXPECT_EQ(source.GetWordAtCursor(), "");
    EXPECT_FALSE(source.ReparseLine(0));
    source.MatchBracket();
    source.RequestMaxLineLength(true);
    EXPECT_EQ(source.GetMaxLineIndex(), -1);
    source.GetLines()->Delete(0);
    source.GetLines()->Clear();
    TMemoryStream out;
    source.SaveToStream(&out);
    EXPECT_EQ(out.GetSize(), 0);
}

TEST(SourceLines, CopyLinesLeavesReadOnlyLinesOutOnRequest)
{
    TTestSource source(nullptr);
    LoadText(source, "a\nsecret\nb");
    source.GetLineItem(1)->SetFlag(lfReadOnly, true);
    TStringList copy;
    source.CopyLinesTo(&copy, false);
    EXPECT_EQ(copy.GetCount(), 3);
    source.SetOptions(DefaultStringsOptions + TStringsOptions{soExcludeReadOnlyLines});
    source.CopyLinesTo(&copy, false);
    EXPECT_EQ(copy.GetText(), "a\r\nb\r\n");
}

TEST(SourceLines, SelectionAsLines)
{
    TTestSource source(nullptr);
    LoadText(source, "abcdef\nghij\nkl");
    source.SetSelection(stStream, {TDisplayColumn(2), 0}, {TDisplayColumn(3), 2});
    ASSERT_EQ(source.GetSelectionStrings()->GetCount(), 3);
    EXPECT_EQ(source.GetSelectionStrings()->Get(0), "cdef");
    EXPECT_EQ(source.GetSelectionStrings()->Get(1), "ghij");
    EXPECT_EQ(source.GetSelectionStrings()->Get(2), "kl ");
    source.SetSelection(stBlock, {TDisplayColumn(3), 1}, {TDisplayColumn(5), 1});
    EXPECT_EQ(source.GetSelectionStrings()->Get(0), "j  "); // padded past the line end
    source.GetSelectionStrings()->Delete(0);
    EXPECT_EQ(source.GetLineCount(), 3);
}

TEST(SourceLines, FilesRoundTrip)
{
    TTestSource source(nullptr);
    LoadText(source, "x\ny");
    source.SetOutFormat(ofMac);
    const std::string path = std::string(std::getenv("TMPDIR")) + "/doc.txt";
    source.SaveToFile(path);
    TTestSource again(nullptr);
    again.LoadFromFile(path);
    EXPECT_EQ(AllLines(again), (Strings{"x", "y"}));
    EXPECT_THROW(again.LoadFromFile(path + ".missing"), EFOpenError);
    EXPECT_EQ(again.GetUpdateCount(), 0);
}

// Assigning another list replaces the text in one change: tabs converted as
// typed lines are, trailing blanks and line objects kept, nothing to undo,
// and the old marks gone.
TEST(SourceLines, AssignedLinesReplaceTheTextInOneChange)
{
    TTestSource source(nullptr);
    TRecordingView view;
    LoadText(source, "old\nlines\nhere");
    source.SetCursorPos(At(2, 1));
    source.InsertText("x");
    source.AddNotifier(false, view.Proc());
    TObject marker;
    TStringList list;
    list.Add("a\tb");
    list.AddObject("kept  ", &marker);
    list.Add("");
    list.Add("d");
    source.GetLines()->Assign(&list);
    EXPECT_EQ(AllLines(source), (std::vector<std::string>{std::string("a") + std::string(std::size_t(source.GetSpacesInTab()), ' ') + "b", "kept  ", "", "d"}));
    EXPECT_EQ(source.GetLines()->GetObject(1), &marker);
    EXPECT_EQ(source.GetLines()->GetObject(0), nullptr);
    EXPECT_EQ(view.Notices.size(), 1u);
    EXPECT_FALSE(source.CanUndo());
    EXPECT_EQ(source.GetCursor(), At(0, 0));
    source.SetCursorPos(At(0, 3));
    source.InsertText("e");
    EXPECT_EQ(source.GetLineText(3), "ed");
    source.GetLines()->Assign(source.GetLines()); // itself: unchanged
    EXPECT_EQ(source.GetLines()->GetCount(), 4);
    // A line holding a break stays one line, as an inserted line does.
    TStringList broken;
    broken.Add("one");
    broken.Add("two\nparts");
    broken.Add("");
    source.GetLines()->Assign(&broken);
    EXPECT_EQ(AllLines(source), (std::vector<std::string>{"one", "two\nparts", ""}));
    TStringList empty;
    source.GetLines()->Assign(&empty);
    EXPECT_EQ(source.GetLines()->GetCount(), 0);
}

// Long lists are checked for breaks of their own all through: a list of
// nothing but empty lines keeps its count, and a break far down stays in its
// line.
TEST(SourceLines, LongAssignedListsKeepTheirLineCount)
{
    struct Row {
        Integer Count;
        Integer Broken; // the line that holds a break of its own, or -1
    };
    for (const Row r : {Row{600, -1}, Row{1000, -1}, Row{600, 400}, Row{1000, 999}}) {
        TTestSource from(nullptr);
        TStringList list;
        for (Integer i = 0; i < r.Count; ++i)
            list.Add(i == r.Broken ? "x\ny" : r.Broken < 0 ? "" : "ab");
        from.GetLines()->Assign(&list);
        TTestSource target(nullptr);
        target.GetLines()->Assign(from.GetLines());
        ASSERT_EQ(target.GetLines()->GetCount(), r.Count) << r.Count << " " << r.Broken;
        if (r.Broken >= 0) {
            EXPECT_EQ(target.GetLineText(r.Broken), "x\ny");
        }
    }
}

// Another source's lines, read where that source stores them, arrive as
// that source gives them line by line: its tabs expanded as it expands
// them, then converted as typed lines are; blanks and line objects kept. A
// stored line holding a break stays one line there too.
TEST(SourceLines, AnotherSourcesLinesArriveAsThatSourceGivesThem)
{
    TTestSource from(nullptr);
    Options(from, {soUseTabCharacter});
    from.SetKeepTrailingBlanks(true);
    LoadText(from, "a\tb\nkept  \n\n\tlead\nd");
    TObject marker;
    from.GetLines()->PutObject(1, &marker);
    TStringList given;
    for (Integer i = 0; i < from.GetLines()->GetCount(); ++i)
        given.AddObject(from.GetLines()->Get(i), from.GetLines()->GetObject(i));
    for (const bool tabs : {false, true}) {
        SCOPED_TRACE(tabs ? "keeping tabs" : "converting tabs");
        TTestSource viaList(nullptr), viaSource(nullptr);
        if (tabs) {
            Options(viaList, {soUseTabCharacter});
            Options(viaSource, {soUseTabCharacter});
        }
        viaList.GetLines()->Assign(&given);
        viaSource.GetLines()->Assign(from.GetLines());
        EXPECT_EQ(AllLines(viaSource), AllLines(viaList));
        EXPECT_EQ(AllLines(viaSource)[1], "kept  ");
        EXPECT_EQ(viaSource.GetLines()->GetObject(1), &marker);
        EXPECT_FALSE(viaSource.CanUndo());
    }
    from.GetLines()->Put(2, "two\nparts");
    TTestSource target(nullptr);
    target.GetLines()->Assign(from.GetLines());
    ASSERT_EQ(target.GetLines()->GetCount(), 5);
    EXPECT_EQ(target.GetLineText(2), "two\nparts");
}
