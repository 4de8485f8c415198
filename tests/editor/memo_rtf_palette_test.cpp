// The attribute palette filling up during one paste: an index given to a
// run earlier in the paste is not in the document's attribute bytes yet, and
// must not be given to a later look.
#include "tests/editor/rich_text_memo_fixture.h"

#include "editor/editor_startup.h"
#include "editor/memo_attributes.h"
#include "platform/system/clipboard.h"

#include <numeric>
#include <string>
#include <vector>

namespace {

struct PaletteOverflow : RichTextMemoFixture {
    void SetUp() override
    {
        RichTextMemoFixture::SetUp();
        Memo->GetLines()->SetText("abc\n");
    }
    static TColor RunColor(int Run) { return RGB(Byte(Run % 256), Byte(Run / 256), 7); }

    static std::vector<int> Range(int First, int Runs)
    {
        std::vector<int> looks(std::size_t(Runs), First);
        std::iota(looks.begin(), looks.end(), First);
        return looks;
    }

    // One line of two-letter runs, run i in RunColor(Looks[i]).
    static std::string Document(const std::vector<int>& Looks)
    {
        const int Runs = int(Looks.size());
        std::string data = "{\\rtf1{\\fonttbl{\\f0 Courier New;}}{\\colortbl;";
        for (const int look : Looks) {
            const TColor c = RunColor(look);
            data += "\\red" + std::to_string(GetRValue(c)) + "\\green" + std::to_string(GetGValue(c)) + "\\blue" +
                    std::to_string(GetBValue(c)) + ";";
        }
        data += "}\\f0\\fs20 ";
        for (int i = 0; i < Runs; ++i)
            data += "{\\cf" + std::to_string(i + 1) + " r" + std::string(1, char('a' + i % 26)) + "}";
        return data + "}";
    }

    void Paste(const std::string& Data)
    {
        Source->SetCursorPos(At(0, 0));
        InjectForeignClipboardData(GetRichTextFormat(), Data);
        Memo->PasteFromClipboard();
    }

    // Each run of Document(Looks), pasted at Column, either keeps its
    // colour or, with no index left, takes the control's own look (index 0).
    // Returns how many kept theirs.
    int CheckRuns(const std::vector<int>& Looks, int Column = 0)
    {
        const std::string colors = Colors(0);
        int kept = 0;
        for (int i = 0; i < int(Looks.size()); ++i) {
            const std::size_t at = std::size_t(Column + i * 2);
            const Byte first = Byte(colors.at(at));
            EXPECT_EQ(first, Byte(colors.at(at + 1))) << "run " << i;
            if (first == 0)
                continue;
            EXPECT_NE(first, TAttributeParser::UrlIndex) << "run " << i;
            EXPECT_EQ(ColorToRGB(Parser()->EntryOf(first).GetColor()), ColorToRGB(RunColor(Looks[std::size_t(i)])))
                << "run " << i << " shows another run's look through index " << int(first);
            ++kept;
        }
        return kept;
    }

    // Entries 1, 2, ... take RunColor(1000), RunColor(1001), ... while no
    // character uses any of them.
    void FillPaletteUnused()
    {
        TAttributeParser* parser = Parser();
        TMemoAttributes look(nullptr);
        look.Load(Memo->GetAttributes());
        for (int i = 1000; parser->GetCount() < TAttributeParser::MaxPalette; ++i) {
            look.SetColor(RunColor(i));
            parser->AddAttributes(&look);
        }
    }

    void PasteIntoFullUnusedPalette(const std::vector<int>& Looks)
    {
        ASSERT_NE(Parser(), nullptr);
        Parser()->SetResetOnOverFlow(true);
        FillPaletteUnused();
        Paste(Document(Looks));
        EXPECT_EQ(CheckRuns(Looks), int(Looks.size()));
    }

    // 300 new looks pasted where indexes may be reused: index 0 and the URL
    // entry stay reserved, so 254 looks fit and the rest take index 0.
    void PasteMoreLooksThanFit()
    {
        constexpr int Runs = 300;
        ASSERT_NE(Parser(), nullptr);
        Paste(Document(Range(0, Runs)));
        EXPECT_EQ(Source->GetLineText(0).size(), std::size_t(Runs * 2 + 3));
        EXPECT_EQ(CheckRuns(Range(0, Runs)), TAttributeParser::MaxPalette - 2);
    }
};

TEST_F(PaletteOverflow, APasteFillingThePaletteWithResetOnOverFlowKeepsEveryRunsLook)
{
    Parser()->SetResetOnOverFlow(true);
    PasteMoreLooksThanFit();
}

TEST_F(PaletteOverflow, APasteFillingThePaletteWithoutUndoKeepsEveryRunsLook)
{
    Source->SetAllowUndo(false);
    PasteMoreLooksThanFit();
}

// A look equal to an entry no character uses is found in the lookup; the
// same paste must not then give that entry to a new look, whether the free
// indexes are looked for after the find or were looked for before it.
TEST_F(PaletteOverflow, AnUnusedEntryFoundBeforeTheFreeOnesAreLookedForStaysInUse)
{
    PasteIntoFullUnusedPalette({1000, 0, 1, 2, 3}); // entry 1 found, then new looks
}

TEST_F(PaletteOverflow, AnUnusedEntryFoundAfterTheFreeOnesWereLookedForStaysInUse)
{
    PasteIntoFullUnusedPalette({0, 1001, 1, 2, 3}); // entry 1 reused, entry 2 found
}

// The free indexes found in one paste are looked for again in the next: an
// entry the paste between them used is not free any more.
TEST_F(PaletteOverflow, FreeIndexesFoundInAnEarlierPasteAreLookedForAgain)
{
    TAttributeParser* parser = Parser();
    ASSERT_NE(parser, nullptr);
    parser->SetResetOnOverFlow(true);
    FillPaletteUnused();
    Paste(Document({0}));    // a new look: entry 1 is reused
    Paste(Document({1001})); // entry 2's look, found again
    Paste(Document({2000})); // a new look again
    EXPECT_EQ(CheckRuns({2000}, 0), 1);
    EXPECT_EQ(CheckRuns({1001}, 2), 1);
    EXPECT_EQ(CheckRuns({0}, 4), 1);
}

// The look chosen for typing, with no selection, is no character's yet; a
// paste that uses up every free entry must leave it alone, or what is typed
// next, and the paste's runs in the control's own look, would show another.
TEST_F(PaletteOverflow, APasteFillingThePaletteKeepsTheTypingLook)
{
    TAttributeParser* parser = Parser();
    ASSERT_NE(parser, nullptr);
    parser->SetResetOnOverFlow(true);
    FillPaletteUnused();
    Source->SetCursorPos(At(0, 0));
    Memo->GetAttributes()->SetColor(RunColor(5000));
    const Integer typing = Source->GetDefaultAttribute();
    ASSERT_GT(typing, 0);
    ASSERT_EQ(ColorToRGB(parser->EntryOf(typing).GetColor()), ColorToRGB(RunColor(5000)));
    // A paste between ends an update, so the next looks for free entries
    // afresh; the typing look outlives the first change of the text.
    InjectForeignClipboardData(GetRichTextFormat(), Document({4000}));
    Memo->PasteFromClipboard();
    ASSERT_EQ(Source->GetDefaultAttribute(), typing);
    constexpr int Runs = 300;
    InjectForeignClipboardData(GetRichTextFormat(), Document(Range(0, Runs)));
    Memo->PasteFromClipboard();
    EXPECT_EQ(ColorToRGB(parser->EntryOf(typing).GetColor()), ColorToRGB(RunColor(5000)));
    // Index 0, the URL entry, the first paste's look and the typing look's
    // stay reserved.
    EXPECT_EQ(CheckRuns(Range(0, Runs), 2), TAttributeParser::MaxPalette - 4);
}

} // namespace
