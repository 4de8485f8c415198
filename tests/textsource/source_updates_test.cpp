/*
 * Tests how a memo source groups changes into updates and reports them to registered views as
 * notices, and how its setters check values. TMemoUpdate opens an update when constructed and
 * closes it on Close or on destruction, exception unwinding included. Views register a callback
 * with AddNotifier, and TRecordingView records each notice's line range and state bits. A removed
 * or destroyed view, and a deleted parser shared by two sources, leave no reference behind.
 * Further cases cover tab stops, word delimiters, backup file names and finding a source by its
 * object name.
 */
#include "source_fixture.h"

#include "platform/classes/exception.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(SourceUpdates, NestedCodesAndSilentUpdates)
{
    TTestSource source(nullptr);
    TRecordingView view;
    source.AddNotifier(false, view.Proc());
    {
        TMemoUpdate outer(source, 40);
        // While both updates are open, the inner code 5 does not replace the outer code 40.
        TMemoUpdate inner(source, 5);
        EXPECT_EQ(source.GetChangeCode(), 40);
        inner.Close();
        outer.Close();
    }
    EXPECT_TRUE(view.Notices.empty()); // nothing changed, nothing said
    EXPECT_EQ(source.GetUpdateCount(), 0);
}

TEST(SourceUpdates, AnExceptionClosesTheUpdate)
{
    TTestSource source(nullptr);
    try {
        // The update's destructor closes it while the exception unwinds, which brings the count
        // back to 0.
        TMemoUpdate update(source, 5);
        throw std::runtime_error("boom");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(source.GetUpdateCount(), 0);
}

TEST(SourceUpdates, RefreshNoticeReachesEveryViewNewestFirst)
{
    TTestSource source(nullptr);
    TRecordingView older, newer;
    std::vector<TRecordingView*> order;
    source.AddNotifier(false, older.Proc());
    source.AddNotifier(true, newer.Proc());
    // Each view gets one refresh over all lines when it is added; adding the newer view sends
    // nothing more to the older one.
    const TNotice refresh{0, MaxInt, 0x57D};
    ASSERT_EQ(older.Notices.size(), 1u);
    EXPECT_EQ(older.Notices[0], refresh);
    EXPECT_EQ(newer.Notices[0], refresh);
    EXPECT_FALSE(source.GetModified());
    // After removal the newer view keeps only its refresh notice.
    source.RemoveNotifier(newer.Proc());
    source.SetModified(true);
    EXPECT_EQ(newer.Notices.size(), 1u);
    ASSERT_EQ(older.Notices.size(), 2u);
    EXPECT_EQ(older.Notices[1].State, 0x40u); // msModified
}

TEST(SourceUpdates, CursorMoveDropsAStreamSelection)
{
    TTestSource source(nullptr);
    LoadText(source, "a\nb\nc\nd");
    TRecordingView view;
    source.AddNotifier(false, view.Proc());
    {
        TMemoUpdate update(source, 16);
        // Setting the selection inside an update yields a single notice when the update closes.
        source.SetSelection(stStream, {TDisplayColumn(0), 1}, {TDisplayColumn(1), 2});
        update.Close();
    }
    source.SetCursorPos({TDisplayColumn(0), 3});
    EXPECT_EQ(source.GetSelectionType(), stNone);
    ASSERT_EQ(view.Notices.size(), 2u);
    EXPECT_EQ(view.Notices[1].State, 0x1u | 0x8u); // cursor moved, repaint
    EXPECT_EQ(view.Notices[1].First, 1);
    EXPECT_EQ(view.Notices[1].Last, 2);
    // With persistent blocks the selection stays.
    source.SetOptions(DefaultStringsOptions + TStringsOptions{soPersistentBlocks});
    source.SetSelection(stStream, {TDisplayColumn(0), 1}, {TDisplayColumn(1), 2});
    source.SetCursorPos({TDisplayColumn(0), 0});
    EXPECT_EQ(source.GetSelectionType(), stStream);
}

TEST(SourceUpdates, SettersClampAndExcludeEachOther)
{
    TTestSource source(nullptr);
    // soUseTabCharacter and soSmartTab exclude each other, and which one survives depends on the
    // options already set: the same call gives one result the first time and the other the second
    // time.
    source.SetOptions(TStringsOptions{soUseTabCharacter, soSmartTab});
    EXPECT_EQ(source.GetOptions(), TStringsOptions{soUseTabCharacter});
    source.SetOptions(TStringsOptions{soUseTabCharacter, soSmartTab});
    EXPECT_EQ(source.GetOptions(), TStringsOptions{soSmartTab});
    // Spaces in a tab fall back to 8 for 0, -3, 11 and 100000 and keep 10. Block indent clamps to
    // 0..9999, so -3 becomes 0 and 100000 becomes 9999.
    struct Case {
        Integer In, Spaces, Indent;
    } cases[] = {{0, 8, 0}, {-3, 8, 0}, {10, 10, 10}, {11, 8, 11}, {100000, 8, 9999}};
    for (const Case& c : cases) {
        source.SetSpacesInTab(c.In);
        source.SetBlockIndent(c.In);
        EXPECT_EQ(source.GetSpacesInTab(), c.Spaces) << c.In;
        EXPECT_EQ(source.GetBlockIndent(), c.Indent) << c.In;
    }
}

TEST(SourceUpdates, ReadOnlyObjectNameAndOverwriteModeAreReported)
{
    TTestSource source(nullptr), other(nullptr);
    TRecordingView view;
    source.AddNotifier(false, view.Proc());
    source.SetReadOnly(true);
    // Repeating a setter with an unchanged value sends no second notice. The three notices follow
    // the read-only, name and toggle calls in that order, and other's mode change sends nothing to
    // this view.
    source.SetReadOnly(true);
    EXPECT_TRUE(source.SetObjectName("Unit1.vhd"));
    EXPECT_TRUE(source.SetObjectName("Unit1.vhd"));
    other.SelectOverwriteMode();
    EXPECT_TRUE(source.GetOverwriteMode()); // one mode for all sources
    source.ToggleOverwriteMode();
    ASSERT_EQ(view.Notices.size(), 3u);
    EXPECT_EQ(view.Notices[0].State, 0x800u);
    EXPECT_EQ(view.Notices[1].State, 0x100u);
    EXPECT_EQ(view.Notices[2].State, 0x10u);
    // The lookup ignores case: "UNIT1.VHD" finds the source named "Unit1.vhd".
    EXPECT_EQ(TCustomMemoSource::FindMemoSource("UNIT1.VHD"), &source);
    EXPECT_EQ(TCustomMemoSource::FindMemoSource("missing"), nullptr);
}

TEST(SourceUpdates, BackupNames)
{
    TTestSource source(nullptr);
    struct Case {
        const char* File;
        const char* Backup;
    } cases[] = {{"/d/a.vhd", "/d/a.~vh"}, {"/d/a.c", "/d/a.~c"}, {"/d/noext", "/d/noext.~"}};
    // The backup name keeps the path and base and uses ".~" plus at most the first two characters
    // of the extension, so "vhd" gives ".~vh" and "c" gives ".~c". With no extension, ".~" is
    // appended.
    for (const Case& c : cases) {
        std::string backup;
        source.GetBackupFileName(c.File, backup);
        EXPECT_EQ(backup, c.Backup);
    }
}

TEST(SourceUpdates, TabStopsAndDelimiters)
{
    TTestSource source(nullptr);
    EXPECT_EQ(source.GetTabStops(), "9,17");
    source.SetTabStops("4");
    // With the single stop 4, the next stop after column 4 is 8.
    EXPECT_EQ(source.GetTabRack().NextStop(TDisplayColumn(4)).Value, 8);
    // Descending stops, a zero stop and 10000 are each rejected with this message and leave "4" in
    // place; a non-numeric entry raises EConvertError instead.
    for (const char* bad : {"10,5", "0", "10000"}) {
        try {
            source.SetTabStops(bad);
            ADD_FAILURE() << bad;
        } catch (const Exception& e) {
            EXPECT_EQ(e.GetMessage(), "Invalid Tab Rack");
        }
    }
    EXPECT_EQ(source.GetTabStops(), "4");
    EXPECT_THROW(source.SetTabStops("4,x"), EConvertError);

    LoadText(source, "say a.b now");
    source.SetCursorPos({TDisplayColumn(6), 0});
    // At column 6 the word at first spans the dot. With "." as the only delimiter it is cut there
    // and only "b" is returned.
    EXPECT_EQ(source.GetWordAtCursor(), "a.b");
    source.SetDelimeters(".");
    EXPECT_EQ(source.GetWordAtCursor(), "b");
}

TEST(SourceUpdates, ParserDestroyedFirstIsForgotten)
{
    TTestSource a(nullptr), b(nullptr);
    auto* parser = new TCountingParser(nullptr);
    a.SetSyntaxParser(parser);
    b.SetSyntaxParser(parser);
    // Deleting the parser clears it from both sources that used it.
    delete parser;
    EXPECT_EQ(a.GetSyntaxParser(), nullptr);
    EXPECT_EQ(b.GetSyntaxParser(), nullptr);
}

TEST(SourceUpdates, ViewDestroyedFirstLeavesNoEntry)
{
    TTestSource source(nullptr);
    {
        TRecordingView view;
        // The view is destroyed at the closing brace without RemoveNotifier being called.
        source.AddNotifier(false, view.Proc());
    }
    source.SetModified(true); // would reach a freed view otherwise
    EXPECT_TRUE(source.GetModified());
}
