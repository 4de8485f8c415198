// A line's side values (second text, object, layout) stay with its record
// wherever the line store moves the record or the record's text, and cost
// nothing once cleared.
#include "textsource/line_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

TObject SideObject;

std::string NumberedText(Integer Count)
{
    std::string text;
    for (Integer i = 0; i < Count; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

void GiveSideValues(TStringItem& Item)
{
    Item.SetAuxText("aux");
    Item.SetLineObject(&SideObject);
    Item.SetLayout(7, 8, 9);
}

bool HasSideValues(const TStringItem& Item)
{
    return !Item.AuxText().empty() || Item.LineObject() || Item.LineHeight() || Item.LineWidth() ||
           Item.LineExtent();
}

// Lines First..First+Count-1 taken out in one run and put back at the top.
void MoveRunToTop(TLineStore& Store, Integer First, Integer Count)
{
    TLineStore::TRecords items;
    TLineStore::TDetached texts;
    Store.ExtractRange(First, Count, items, texts);
    Store.InsertRange(0, std::move(items), std::move(texts));
}

// The lines holding side values.
std::vector<Integer> MarkedLines(const TLineStore& Store)
{
    std::vector<Integer> lines;
    for (Integer i = 0; i < Store.Count(); ++i)
        if (HasSideValues(*Store.Item(i)))
            lines.push_back(i);
    return lines;
}

} // namespace

TEST(StringItem, SideValuesStayWithTheirLineThroughEveryStoreEdit)
{
    constexpr Integer Marked = 100;
    struct Row {
        const char* Name;
        std::function<void(TLineStore&)> Edit;
        Integer Line;     // where the marked line is afterwards
        std::string Text; // and its text
        bool Colored = false;
    };
    const Row rows[] = {
        {"a line inserted above", [](TLineStore& S) { S.Insert(50, "new"); }, 101, "line 100"},
        {"a line deleted above", [](TLineStore& S) { S.Delete(10); }, 99, "line 100"},
        {"lines inserted and deleted below", [](TLineStore& S) { S.Insert(150, "x"); S.Delete(180); }, 100,
         "line 100"},
        {"the records grown", [](TLineStore& S) { S.InsertEmpty(0, 1000); }, 1100, "line 100"},
        {"a range deleted above", [](TLineStore& S) { S.DeleteRange(0, 60); }, 40, "line 100"},
        {"its text set", [](TLineStore& S) { S.SetText(Marked, "changed"); }, 100, "changed"},
        {"characters typed into it", [](TLineStore& S) { S.InsertChars(Marked, 0, "ab"); }, 100, "abline 100"},
        {"characters typed on", [](TLineStore& S) { for (int i = 0; i < 3; ++i) S.InsertChars(Marked, 99, "z"); },
         100, "line 100zzz"},
        {"characters erased", [](TLineStore& S) { S.DeleteChars(Marked, 4, 4); }, 100, "line"},
        {"its whole text erased", [](TLineStore& S) { S.DeleteChars(Marked, 0, 99); }, 100, ""},
        {"coloured", [](TLineStore& S) { S.SetColors(Marked, "\x01\x02"); }, 100, "line 100", true},
        {"coloured and uncoloured", [](TLineStore& S) { S.SetColors(Marked, "\x01"); S.SetColors(Marked, {}); }, 100,
         "line 100"},
        {"its text moved away", [](TLineStore& S) { S.MoveText(Marked, 5); }, 100, ""},
        {"another text moved in", [](TLineStore& S) { S.MoveText(7, Marked); }, 100, "line 7"},
        {"its run taken out and put back above", [](TLineStore& S) { MoveRunToTop(S, 90, 20); }, 10, "line 100"},
        {"most of the store taken out and put back", [](TLineStore& S) { MoveRunToTop(S, 1, 198); }, 99,
         "line 100"},
        {"its text compacted away from the loaded chunk", [](TLineStore& S) {
             // Every other line changing kills the loaded text around the marked one.
             for (int round = 0; round < 40; ++round)
                 for (Integer i = 0; i < S.Count(); ++i)
                     if (i != Marked)
                         S.SetText(i, std::string(200 + std::size_t(round), char('a' + round % 26)));
         },
         100, "line 100"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        TLineStore store;
        store.Load(NumberedText(200), false);
        GiveSideValues(*store.Item(Marked));
        row.Edit(store);
        ASSERT_EQ(MarkedLines(store), std::vector<Integer>{row.Line});
        const TStringItem& item = *store.Item(row.Line);
        EXPECT_EQ(item.Text(), row.Text);
        EXPECT_EQ(item.ColorString().size(), row.Colored ? row.Text.size() : 0u);
        EXPECT_EQ(item.AuxText(), "aux");
        EXPECT_EQ(item.LineObject(), &SideObject);
        EXPECT_EQ(item.LineHeight(), 7);
        EXPECT_EQ(item.LineWidth(), 8);
        EXPECT_EQ(item.LineExtent(), 9);
    }
}

// A parse reset drops the layout values but keeps the second text and the
// object; the text is reached as before once the side record goes.
TEST(StringItem, ClearingTheSideValuesGivesTheTextBackToTheRecord)
{
    TLineStore store;
    store.Load(NumberedText(3), false);
    TStringItem& item = *store.Item(1);
    item.SetLayout(1, 2, 3);
    store.ResetParse(1, false);
    EXPECT_EQ(item.LineHeight(), 0);
    EXPECT_EQ(item.LineExtent(), 0);
    GiveSideValues(item);
    store.InsertChars(1, 0, ">");
    item.SetAuxText("");
    item.SetLineObject(nullptr);
    EXPECT_EQ(item.Text(), ">line 1");
    store.ResetParse(1, true);
    EXPECT_FALSE(HasSideValues(item));
    EXPECT_EQ(item.Text(), ">line 1");
    store.InsertChars(1, 99, "<");
    EXPECT_EQ(item.Text(), ">line 1<");
}

TEST(StringItem, MovingARecordMovesItsSideValuesAndEmptiesTheOther)
{
    TLineStore store;
    store.Load("text", false);
    TStringItem& source = *store.Item(0);
    GiveSideValues(source);
    TStringItem moved(std::move(source));
    EXPECT_EQ(moved.Text(), "text");
    EXPECT_EQ(moved.AuxText(), "aux");
    EXPECT_EQ(source.Text(), ""); // NOLINT(bugprone-use-after-move): a moved record is empty
    EXPECT_FALSE(HasSideValues(source));
    TStringItem other;
    other.SetAuxText("dropped");
    other = std::move(moved);
    EXPECT_EQ(other.AuxText(), "aux");
    EXPECT_EQ(other.LineObject(), &SideObject);
    EXPECT_FALSE(HasSideValues(moved)); // NOLINT(bugprone-use-after-move)
    // Give the text back to the store's record, which still counts it.
    source = std::move(other);
    EXPECT_EQ(store.Text(0), "text");
}

// Thousands of side records made, cleared, deleted with their lines, taken
// out in a run that is dropped, and left to the store's end: the sanitizer
// finds any that is not freed.
TEST(StringItem, ManySideRecordsAreFreedHoweverTheyGo)
{
    constexpr Integer Lines = 6000;
    auto store = std::make_unique<TLineStore>();
    store->Load(NumberedText(Lines), false);
    for (Integer i = 0; i < Lines; ++i)
        GiveSideValues(*store->Item(i));
    EXPECT_EQ(MarkedLines(*store).size(), std::size_t(Lines));
    for (Integer i = 0; i < 2000; ++i) {
        TStringItem& item = *store->Item(i);
        item.SetAuxText("");
        item.SetLineObject(nullptr);
        item.SetLayout(0, 0, 0);
        EXPECT_EQ(item.Text(), "line " + std::to_string(i));
    }
    EXPECT_EQ(MarkedLines(*store).size(), std::size_t(Lines - 2000));
    store->DeleteRange(2000, 1000);
    {
        TLineStore::TRecords items;
        TLineStore::TDetached texts;
        store->ExtractRange(2000, 1000, items, texts);
        ASSERT_EQ(items.size(), 1000u);
        EXPECT_EQ(items[0].Text(), "line 3000");
        EXPECT_EQ(items[0].AuxText(), "aux");
    }
    EXPECT_EQ(store->Count(), Lines - 2000);
    EXPECT_EQ(MarkedLines(*store).size(), std::size_t(Lines - 4000));
    EXPECT_EQ(store->Text(2000), "line 4000");
    store->Clear();
    EXPECT_EQ(store->Count(), 0);
    store->Load(NumberedText(Lines), false);
    for (Integer i = 0; i < Lines; i += 2)
        GiveSideValues(*store->Item(i));
    store.reset();
}
