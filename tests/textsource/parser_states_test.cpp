// A line keeps its parser states as slots of a shared table, and whole in
// its side record once the table has no slot left: either way every 32-bit
// state comes back as it was given, through store edits, runs taken out and
// put back, and the source's undo and redo.
#include "source_fixture.h"
#include "textsource/line_store.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

// While it lives, the shared table hands out no new slot, so states it has
// not seen are kept whole in side records.
class TFullStateTable {
public:
    TFullStateTable() : Limit(TParserStates::Shared().GetLimit())
    {
        TParserStates::Shared().SetLimit(TParserStates::Shared().Count());
    }
    ~TFullStateTable() { TParserStates::Shared().SetLimit(Limit); }
    TFullStateTable(const TFullStateTable&) = delete;
    TFullStateTable& operator=(const TFullStateTable&) = delete;

private:
    std::size_t Limit;
};

// States far from any a scheme makes, so a full table has none of them.
Integer UnseenState(Integer N)
{
    return Integer(0x5EED0000u ^ (Cardinal(N) * 2654435761u));
}

std::string LfLines(Integer Count)
{
    std::string text;
    for (Integer i = 0; i < Count; ++i)
        text += "line " + std::to_string(i) + "\n";
    return text;
}

// Each line's end state follows from its start state and its text, so a
// state read back wrong changes every state below it; the colour bytes
// carry part of the start state.
class TChainParser : public TSimpleParser {
public:
    using TSimpleParser::TSimpleParser;
    Integer ParseLine(std::string_view Text, Integer StartState, std::string& ColorS) override
    {
        ++Parses;
        ColorS.assign(Text.size(), char(1 + (Cardinal(StartState) >> 27)));
        Cardinal state = Cardinal(StartState) * 1000003u + Cardinal(Text.size()) + 0x9E3779B9u;
        for (const char c : Text)
            state = state * 31u + Byte(c);
        return Integer(state);
    }
    Integer Parses = 0;
};

struct TLineView {
    std::string Text;
    std::string Colors;
    Integer Start;
    Integer End;
    bool operator==(const TLineView&) const = default;
};

std::vector<TLineView> Viewed(TCustomMemoSource& Source)
{
    std::vector<TLineView> lines;
    for (Integer i = 0; i < Source.GetLineCount(); ++i) {
        TLineView line;
        Source.GetLineAttributes(i, line.Colors);
        const TStringItem* item = Source.GetLineItem(i);
        line.Text = std::string(item->Text());
        line.Start = item->StartState();
        line.End = item->EndState();
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST(ParserStates, EveryValueComesBackFromItsSlot)
{
    TParserStates table;
    const Integer values[] = {0, 1, -1, 0xFFFF, 0x10000, 0x400000 | 63 << 16, INT_MAX, INT_MIN, 77};
    std::vector<Word> slots;
    for (const Integer value : values)
        slots.push_back(table.SlotOf(value));
    EXPECT_EQ(slots[0], 0) << "state 0 is what a record that was never parsed reads";
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_NE(slots[i], TParserStates::Wide);
        EXPECT_EQ(table.Value(slots[i]), values[i]);
        EXPECT_EQ(table.SlotOf(values[i]), slots[i]) << "a value seen again gets its old slot";
    }
    EXPECT_EQ(table.Count(), std::size(values));
}

TEST(ParserStates, AFullTableAnswersWideAndKeepsTheSlotsItGave)
{
    TParserStates table;
    for (Integer i = 1; table.Count() < TParserStates::Wide; ++i)
        ASSERT_NE(table.SlotOf(i), TParserStates::Wide) << i;
    EXPECT_EQ(table.SlotOf(-5), TParserStates::Wide);
    EXPECT_EQ(table.SlotOf(-5), TParserStates::Wide) << "a wide answer is not remembered as a slot";
    EXPECT_EQ(table.Value(table.SlotOf(65534)), 65534);
    EXPECT_EQ(table.SlotOf(0), 0);

    TParserStates lowered;
    lowered.SetLimit(3);
    const Word one = lowered.SlotOf(10);
    const Word two = lowered.SlotOf(20);
    EXPECT_EQ(lowered.SlotOf(30), TParserStates::Wide);
    lowered.SetLimit(1000000);
    EXPECT_EQ(lowered.GetLimit(), std::size_t(TParserStates::Wide)) << "no slot may reach the wide mark";
    EXPECT_EQ(lowered.Value(one), 10);
    EXPECT_EQ(lowered.Value(two), 20);
    EXPECT_NE(lowered.SlotOf(30), TParserStates::Wide);
}

// Each state is set slotted or wide, then changed between the two, with and
// without other side values on the line; the text stays reachable and the
// side record goes once nothing needs it (the sanitizer sees any left).
TEST(ParserStates, ARecordKeepsWideAndSlottedStatesApart)
{
    TObject object;
    for (const bool sideValues : {false, true}) {
        SCOPED_TRACE(sideValues ? "with side values" : "without side values");
        TLineStore store;
        store.Load("alpha\nbeta\n", false);
        TStringItem& item = *store.Item(0);
        if (sideValues)
            item.SetLineObject(&object);
        item.SetStartState(7);
        {
            const TFullStateTable full;
            item.SetEndState(UnseenState(1));
            EXPECT_EQ(item.StartState(), 7);
            EXPECT_EQ(item.EndState(), UnseenState(1));
            item.SetStartState(UnseenState(2));
            item.SetEndState(7);
            EXPECT_EQ(item.StartState(), UnseenState(2));
            EXPECT_EQ(item.EndState(), 7);
            store.InsertChars(0, 5, "!");
            item.SetAuxText("aux");
            item.SetAuxText("");
            EXPECT_EQ(item.StartState(), UnseenState(2)) << "clearing side values keeps a wide state";
            item.SetEndState(UnseenState(3));
        }
        item.SetStartState(0);
        EXPECT_EQ(item.EndState(), UnseenState(3));
        item.SetEndState(0);
        EXPECT_EQ(item.StartState(), 0);
        EXPECT_EQ(item.EndState(), 0);
        EXPECT_EQ(item.Text(), "alpha!");
        EXPECT_EQ(item.LineObject(), sideValues ? &object : nullptr);
        store.InsertChars(0, 0, ">");
        EXPECT_EQ(item.Text(), ">alpha!");
    }
}

// Wide states move with their records through every kind of store edit
// that moves records or their texts.
TEST(ParserStates, WideStatesStayWithTheirLinesThroughStoreEdits)
{
    const TFullStateTable full;
    TLineStore store;
    store.Load(LfLines(3000), false);
    for (Integer i = 0; i < store.Count(); i += 3) {
        store.Item(i)->SetStartState(UnseenState(i));
        store.Item(i)->SetEndState(UnseenState(-i));
    }
    store.Delete(1);
    store.InsertEmpty(0, 4000); // records laid out anew
    store.DeleteRange(0, 3999); // one empty line above line 0, line 1 gone
    for (int round = 0; round < 30; ++round)
        store.SetText(Integer(round) * 7 + 1, std::string(300, 'x')); // chunks compacted
    {
        TLineStore::TRecords items;
        TLineStore::TDetached texts;
        store.ExtractRange(1500, 600, items, texts);
        store.InsertRange(0, std::move(items), std::move(texts));
    }
    ASSERT_EQ(store.Count(), 3000);
    // The line first loaded as what now stands at Line, -1 for the empty one.
    const auto loadedAs = [](Integer Line) {
        const Integer beforeMove = Line < 600 ? Line + 1500 : Line < 2100 ? Line - 600 : Line;
        return beforeMove == 0 ? -1 : beforeMove == 1 ? 0 : beforeMove;
    };
    for (Integer line = 0; line < store.Count(); ++line) {
        const Integer i = loadedAs(line);
        const TStringItem& item = *store.Item(line);
        const bool marked = i >= 0 && i % 3 == 0;
        ASSERT_EQ(item.StartState(), marked ? UnseenState(i) : 0) << "line " << line;
        ASSERT_EQ(item.EndState(), marked ? UnseenState(-i) : 0) << "line " << line;
    }
}

// A coloured document whose every state is new (kept whole) or slotted:
// a range deleted, undone and redone leaves the same lines, colours and
// states as a fresh parse of the same text.
TEST(ParserStates, RangeDeleteUndoAndRedoKeepEveryStateWholeOrSlotted)
{
    const std::string text = LfLines(400);
    struct TCut {
        Integer Top, TopColumn, Bottom, BottomColumn;
    };
    for (const bool wide : {true, false}) {
        for (const TCut cut : {TCut{10, 0, 200, 0}, TCut{3, 2, 390, 4}, TCut{0, 0, 399, 8}}) {
            SCOPED_TRACE(testing::Message() << (wide ? "wide" : "slotted") << " states, lines " << cut.Top << ".."
                                            << cut.Bottom);
            std::unique_ptr<TFullStateTable> full;
            if (wide)
                full = std::make_unique<TFullStateTable>();
            TTestSource source(nullptr);
            TChainParser parser(nullptr);
            source.SetSyntaxParser(&parser);
            LoadText(source, text);
            const std::vector<TLineView> before = Viewed(source);
            source.SetSelection(stStream, At(cut.TopColumn, cut.Top), At(cut.BottomColumn, cut.Bottom));
            source.DeleteSelection();
            const std::vector<TLineView> deleted = Viewed(source);
            source.Undo();
            EXPECT_EQ(Viewed(source), before);
            source.Redo();
            EXPECT_EQ(Viewed(source), deleted);
            source.Undo();
            const Integer parses = parser.Parses;
            EXPECT_EQ(Viewed(source), before);
            EXPECT_LT(parser.Parses - parses, 400) << "restored lines whose start state held were not parsed again";

            TTestSource fresh(nullptr);
            TChainParser freshParser(nullptr);
            fresh.SetSyntaxParser(&freshParser);
            LoadText(fresh, text);
            EXPECT_EQ(Viewed(fresh), before);
            source.SetSyntaxParser(nullptr);
            fresh.SetSyntaxParser(nullptr);
        }
    }
}
