// Line views: the display form of a stored line, the rule that one
// reader's view survives another reader's reading, and the check that a view
// into the store is not used after the store let go of its bytes.
#include "editor/line_view.h"

#include "editor/dc_memo.h"
#include "platform/classes/strings.h"
#include "tests/editor/windowed_memo.h"
#include "foundation/simple_parser.h"
#include "textsource/line_store.h"
#include "textsource/tab_stops.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

TEST(LineView, ShowsTabsStretchedAndColoursWidened)
{
    TTabStops tabs;
    tabs.Assign({4, 8});
    struct Row {
        std::string Stored, Colors, Text, Expanded;
    };
    const Row rows[] = {
        {"plain", "01234", "plain", "01234"},
        {"a\tb", "123", "a   b", "12223"},
        {"\t\tx", "789", "        x", "77778888" "9"},
        {"ab\t", "", "ab  ", ""},
        {"", "", "", ""},
    };
    const TStoreGeneration store;
    TLineView view;
    for (const Row& r : rows) {
        view.Read(tabs, r.Stored, r.Colors, store);
        EXPECT_EQ(view.Text(), r.Text) << r.Stored;
        EXPECT_EQ(view.Colors(), r.Expanded) << r.Stored;
        view.Read(tabs, r.Stored, store);
        EXPECT_EQ(view.Text(), r.Text) << r.Stored;
        EXPECT_TRUE(view.Colors().empty()) << r.Stored;
    }
    view.Clear();
    EXPECT_TRUE(view.Text().empty());
}

TEST(LineView, ShowsALineWithoutTabsInPlace)
{
    TTabStops tabs;
    const std::string stored = "no tabs here";
    const std::string colors(stored.size(), '\1');
    const TStoreGeneration store;
    TLineView view;
    view.Read(tabs, stored, colors, store);
    EXPECT_EQ(view.Text().data(), stored.data());
    EXPECT_EQ(view.Colors().data(), colors.data());
}

// A view of GetLineText stays what it was while the control reads other
// lines for their width and their wrap.
TEST(LineView, TheControlsReadersDoNotOverwriteEachOther)
{
    TDCMemo* memo = nullptr;
    const std::unique_ptr<TForm> form = NewWindowedMemo(memo);
    TCustomMemoSource* source = memo->GetTextSource();
    source->SetOptions(source->GetOptions() + TStringsOptions{soUseTabCharacter});
    memo->GetLines()->SetText("a\tb\r\n\t\t\t\tmuch longer text after four tabs, long enough to wrap twice over\r\n");
    ASSERT_EQ(source->GetLineText(0), "a\tb");  // kept, so the views expand it
    std::string_view text, colors;
    memo->GetLineText(0, text, colors);
    const std::string before(text);
    ASSERT_EQ(before, "a" + std::string(8, ' ') + "b");
    EXPECT_GT(memo->GetLinePixelWidth(1), 0);
    EXPECT_EQ(text, before);
    memo->SetWordWrap(true);
    memo->EnsureWrapped(1);
    ASSERT_FALSE(memo->GetWrapList().LineEntries(1).empty());
    EXPECT_EQ(text, before);
}

// A view of a line without tabs points into the store and is good until the
// store lets go of those bytes; a Debug build stops at its next use after
// that. A view of a line with tabs shows its own buffer and stays good.
TEST(LineViewDeathTest, AViewUsedAfterTheStoreMovedItsTextStops)
{
#ifdef NDEBUG
    static_assert(std::is_empty_v<TStoreGeneration> && std::is_empty_v<TStoreMark>);
    GTEST_SKIP() << "Release builds keep and check nothing";
#else
    const std::string first(40, 'a');
    std::string text = first + "\n" + "x\ty\n";
    for (int i = 2; i < 200; ++i)
        text += std::string(40, 'b') + "\n";
    struct Row {
        const char* What;
        std::function<void(TLineStore&)> Act;
        bool Moves;
    };
    const Row rows[] = {
        {"another line set, nothing freed", [](TLineStore& S) { S.SetText(5, std::string(50, 'c')); }, false},
        {"most other lines set: the loaded chunk is compacted",
         [](TLineStore& S) {
             for (Integer i = 2; i < S.Count(); ++i)
                 S.SetText(i, std::string(41, 'c'));
         },
         true},
        {"the other lines taken out with their chunk",
         [](TLineStore& S) {
             TLineStore::TRecords items;
             TLineStore::TDetached texts;
             S.ExtractRange(2, S.Count() - 2, items, texts);
         },
         true},
        {"the lines loaded anew", [](TLineStore& S) { S.Load("new", false); }, true},
    };
    const TTabStops tabs;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.What);
        TLineStore store;
        store.Load(text, false);
        TLineView plain, tabbed;
        plain.Read(tabs, store.Text(0), store.GetGeneration());
        tabbed.Read(tabs, store.Text(1), store.GetGeneration());
        const std::string expanded(tabbed.Text());
        row.Act(store);
        EXPECT_EQ(tabbed.Text(), expanded);
        if (row.Moves)
            EXPECT_DEATH((void)plain.Text(), "moved the text");
        else
            EXPECT_EQ(plain.Text(), first);
    }
#endif
}

namespace {

// Colours of 1s for every line, and none once faded: a reparse then gives
// up the colour bytes, and enough of those dead bytes make the store compact
// and move the texts of the lines faded before.
class TFadingParser : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    bool StoresAttributes() const override { return true; }
    void PrepareColorString(Integer, std::string_view Text, std::string& Colors) override
    {
        if (!Faded && Colors.empty())
            Colors.assign(Text.size(), '\1');
    }
    Integer ParseLine(std::string_view, Integer StartState, std::string& Colors) override
    {
        if (Faded)
            Colors.clear();
        return StartState;
    }
    bool Faded = false;
};

} // namespace

// The caret's size reads the cursor's line around a conversion that wraps
// and parses the lines after it; here that parse compacts the store and
// moves the line's text, so a reader holding its view across it would fail
// the check (Debug builds), and the size is that of a calm store.
TEST(LineView, TheCaretsReaderKeepsToTheRuleWhileTheStoreCompacts)
{
    TDCMemo* memo = nullptr;
    const std::unique_ptr<TForm> form = NewWindowedMemo(memo);
    TFadingParser parser(nullptr);
    TCustomMemoSource* source = memo->GetTextSource();
    memo->SetUseMonoFont(false);
    source->SetSyntaxParser(&parser);
    std::string text;
    for (int i = 0; i < 540; ++i)
        text += std::string(1000, 'w') + "\n";
    source->LoadText(text);
    source->ParseToLine(source->GetLineCount() - 1, true);
    parser.Faded = true;
    source->ReparseAll();
    memo->SetWordWrap(true);
    // Only the active view follows the cursor: this one wraps the cursor's
    // line first when it measures the caret.
    source->SetActiveMemo(nullptr);
    source->SetCursorPos(TTextPos{TDisplayColumn(5), 300});
#ifndef NDEBUG
    const auto before = source->GetStoreGeneration().Get();
#endif
    TPoint size, calm;
    Integer offset = 0, calmOffset = 0;
    memo->GetCaretSize(size, offset);
#ifndef NDEBUG
    EXPECT_NE(source->GetStoreGeneration().Get(), before) << "the store did not move the line's text";
#endif
    memo->GetCaretSize(calm, calmOffset);
    EXPECT_GT(size.Y, 0);
    EXPECT_EQ(size, calm);
    EXPECT_EQ(offset, calmOffset);
    source->SetSyntaxParser(nullptr);
}
