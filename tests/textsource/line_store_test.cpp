#include "textsource/line_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const TLineStore& Store)
{
    std::vector<std::string> out;
    for (Integer i = 0; i < Store.Count(); ++i)
        out.emplace_back(Store.Text(i));
    return out;
}

} // namespace

TEST(LineStore, LoadSplitsOnEveryLineEnd)
{
    struct Case {
        std::string Text;
        bool Keep;
        std::vector<std::string> Lines;
    } cases[] = {
        {"one\r\ntwo\rthree\nfour", false, {"one", "two", "three", "four"}},
        {"a\r\nb\r\n", false, {"a", "b"}},
        {"a\n\nb\n", false, {"a", "", "b"}},
        {"\r\n", false, {""}},
        {"", false, {}},
        {"x  \t\r\ny\x01", false, {"x", "y"}},
        {"x  \t\r\ny", true, {"x  \t", "y"}},
        {std::string("a\0b\r\nc", 6), false, {std::string("a\0b", 3), "c"}},
    };
    for (const Case& c : cases) {
        TLineStore store;
        store.Load(c.Text, c.Keep);
        EXPECT_EQ(LinesOf(store), c.Lines) << c.Text;
    }
}

TEST(LineStore, EditsKeepOtherLinesAndOutOfRangeIsIgnored)
{
    TLineStore store;
    store.Load("alpha\r\nbeta\r\ngamma", false);
    store.SetText(1, "BETA!");
    store.Insert(0, "first");
    store.Insert(4, "last");
    store.Delete(2);
    store.Insert(9, "ignored");
    store.Delete(-1);
    store.SetText(7, "ignored");
    EXPECT_EQ(LinesOf(store), (std::vector<std::string>{"first", "alpha", "gamma", "last"}));
    EXPECT_EQ(store.Item(4), nullptr);
    EXPECT_EQ(store.Text(-1), "");
    store.Clear();
    EXPECT_EQ(store.Count(), 0);
    EXPECT_EQ(store.Capacity(), 0);
    EXPECT_EQ(store.ChunkBytes(), 0u);
}

TEST(LineStore, SetTextFromAnotherLineOfTheStore)
{
    TLineStore store;
    store.Load("source\r\ntarget", false);
    store.SetText(1, store.Text(0));
    store.Insert(0, store.Text(1));
    EXPECT_EQ(LinesOf(store), (std::vector<std::string>{"source", "source", "source"}));
}

TEST(LineStore, MostlyDeadChunksAreReclaimed)
{
    TLineStore store;
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "line number " + std::to_string(i) + "\r\n";
    store.Load(text, false);
    const std::size_t loaded = store.ChunkBytes();
    EXPECT_LT(loaded, text.size() + 64); // the loaded text itself, no copy per line
    // Rewriting every line many times must not let dead bytes pile up.
    for (int round = 0; round < 6; ++round)
        for (Integer i = 0; i < store.Count(); ++i)
            store.SetText(i, "edited " + std::to_string(round) + " " + std::to_string(i));
    EXPECT_LT(store.ChunkBytes(), 3 * loaded);
    EXPECT_EQ(store.Text(12345), "edited 5 12345");
    for (Integer i = store.Count() - 1; i >= 10; --i)
        store.Delete(i);
    EXPECT_EQ(store.Text(9), "edited 5 9");
    EXPECT_LE(store.ChunkBytes(), 256u * 1024u);
}

TEST(LineStore, MostlyBlankFileIsCompactedOnLoad)
{
    TLineStore store;
    std::string text(600000, '\n');
    text += "tail";
    store.Load(text, false);
    EXPECT_EQ(store.Count(), 600001);
    EXPECT_EQ(store.Text(600000), "tail");
    EXPECT_LT(store.ChunkBytes(), text.size());
}

TEST(StringItem, SideRecordValuesAndParseReset)
{
    TLineStore store;
    store.Insert(0, "text");
    TStringItem& item = *store.Item(0);
    EXPECT_EQ(item.AuxText(), "");
    EXPECT_EQ(item.LineObject(), nullptr);
    item.SetAuxText("aux");
    item.MutableColorString() = "\x01\x01\x02\x02";
    item.SetLayout(15, 40, 3);
    item.SetFlag(lfParsed, true);
    item.SetFlag(lfReadOnly, true);
    item.ResetParse(false);
    EXPECT_EQ(item.AuxText(), "aux");
    EXPECT_EQ(item.ColorString(), "");
    EXPECT_EQ(item.LineWidth(), 0);
    EXPECT_FALSE(item.HasFlag(lfParsed));
    EXPECT_TRUE(item.HasFlag(lfReadOnly));
    item.MutableColorString() = "\x05";
    item.ResetParse(true);
    EXPECT_EQ(item.ColorString(), "\x05");
}
