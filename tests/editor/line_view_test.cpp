// Line views: the display form of a stored line, and the rule that one
// reader's view survives another reader's reading.
#include "editor/line_view.h"

#include "editor/dc_memo.h"
#include "platform/classes/strings.h"
#include "tests/editor/windowed_memo.h"
#include "textsource/tab_stops.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
    TLineView view;
    for (const Row& r : rows) {
        view.Read(tabs, r.Stored, r.Colors);
        EXPECT_EQ(view.Text(), r.Text) << r.Stored;
        EXPECT_EQ(view.Colors(), r.Expanded) << r.Stored;
        view.Read(tabs, r.Stored);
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
    TLineView view;
    view.Read(tabs, stored, colors);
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
