// The lines a search of a text source reads: a line with tabs comes from a
// copy of its expansion kept while the line stands still, and a selected
// part comes as a view of its line. Both must read exactly what the display
// text and the selection's strings hold, after any change.
#include "search_fixture.h"

#include "platform/classes/string_list.h"
#include "tests/support/generated_netlist.h"
#include "textsource/find_in_lines.h"
#include "textsource/source_search_lines.h"
#include "textsource/source_strings.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

class SearchLines : public SearchTest {
protected:
    // Text loaded with its tab characters kept.
    void LoadWithTabs(const std::string& Text)
    {
        Options(Source, {soUseTabCharacter});
        Load(Text);
    }
    // Every line as the search reads it, each copied before the next read.
    std::vector<std::string> ReadBySearch()
    {
        const TSourceSearchLines lines(Source);
        std::vector<std::string> out;
        for (Integer i = 0; i < lines.GetCount(); ++i)
            out.emplace_back(lines.GetLine(i));
        return out;
    }
    std::vector<std::string> DisplayTexts()
    {
        std::vector<std::string> out;
        for (Integer i = 0; i < Source.GetLineCount(); ++i)
            out.push_back(Source.GetDisplayText(i));
        return out;
    }
};

// Lines over letters, delimiters, blanks and tabs, some long.
std::string TabbedLines(unsigned Seed, int Count)
{
    static const char alphabet[] = "aabbAB;. \t\t\xE9\xC9";
    TFixedSequence r(Seed);
    std::string text;
    for (int i = 0; i < Count; ++i) {
        const unsigned length = r.Next(i % 4 == 0 ? 900 : 30);
        for (unsigned k = 0; k < length; ++k)
            text += alphabet[r.Next(sizeof alphabet - 1)];
        text += '\n';
    }
    return text;
}

// Every match of the search the options hold, each search going on from the
// last match as Search Again does, through Lines.
std::vector<TSearchPos> EveryMatch(const TSearchLines& Lines, TSearchOptions& Options, const TSysCharSet& Delimiters,
                                   std::unique_ptr<TPreparedLineSearch>* Prepared = nullptr)
{
    const bool forward = Options.GetDirection() == sdForward;
    Options.SetFirstSearch(true);
    Options.SetOrigin(soEntireScope);
    std::vector<TSearchPos> found;
    TSearchPos pos;
    Integer length = 0;
    while (FindInLines(Lines, Options, pos, Delimiters, length, Prepared) && found.size() < 20000) {
        found.push_back(pos);
        pos.X += forward ? std::max(length, Integer(1)) : -1;
    }
    return found;
}

} // namespace

// A line read once and then changed in any way, or moved by lines taken out
// above it, or shown with other tab stops, reads as its display text now.
TEST_F(SearchLines, AChangedLineIsReadAsItNowStands)
{
    struct TChange {
        const char* Name;
        std::function<void()> Apply;
    };
    TLineStore& store = Source.GetInternalStrings()->GetStore();
    const std::vector<TChange> changes = {
        {"Typed", [&] { Type(Source, "x"); }},
        {"TabTyped", [&] { Type(Source, "\t"); }},
        {"Inserted", [&] { store.InsertChars(1, 0, "ab"); }},
        {"Deleted", [&] { store.DeleteChars(1, 0, 1); }},
        {"Replaced", [&] { store.ReplaceChars(1, 1, 1, "Q"); }},
        {"Overwritten", [&] { store.Overwrite(1, "b\tz"); }},
        {"SetText", [&] { store.SetText(1, "\t\tq"); }},
        {"PutThroughLines", [&] { Source.GetLines()->Put(1, "a\t\tbc"); }},
        {"LineAboveDeleted", [&] { Source.GetLines()->Delete(0); }},
        {"LineInsertedAbove", [&] { Source.GetLines()->Insert(0, "\tnew"); }},
        {"TabStopsChanged", [&] { Source.SetTabStops("3,11"); }},
        {"Undone",
         [&] {
             Type(Source, "yy");
             ASSERT_EQ(ReadBySearch(), DisplayTexts());
             Source.Undo();
         }},
        {"ReplacedAll",
         [&] {
             Find("b");
             Opts().SetReplaceWith("\tbb");
             Opts().SetReplaceAll(true);
             Source.ReplaceText();
         }},
    };
    for (const TChange& change : changes) {
        Source.SetTabStops("9,17");
        LoadWithTabs("\tab\nb\tb\tb\n\tcd\tb");
        ASSERT_TRUE(Source.LineHoldsTab(1));
        Source.SetCursorPos(At(1, 1));
        ASSERT_EQ(ReadBySearch(), DisplayTexts()) << change.Name;
        const TSourceSearchLines lines(Source);
        ASSERT_EQ(lines.GetLine(1), Source.GetDisplayText(1)) << change.Name;
        change.Apply();
        EXPECT_EQ(std::string(lines.GetLine(1)), Source.GetDisplayText(1)) << change.Name;
        EXPECT_EQ(ReadBySearch(), DisplayTexts()) << change.Name;
    }
}

// Looking again and again in one long line with tabs expands it once while
// it stands still; a change makes the next look expand it again.
TEST_F(SearchLines, ALineStandingStillIsExpandedOnce)
{
    std::string line;
    for (int i = 0; i < 500; ++i)
        line += "ab\t";
    LoadWithTabs(line);
    ASSERT_TRUE(Source.LineHoldsTab(0));
    Find("ab");
    Opts().SetWholeWordsOnly(true);
    const std::size_t before = Source.GetSearchLineExpansions();
    const std::vector<TSearchPos> found = EveryMatch(TSourceSearchLines(Source), Opts(), TSysCharSet(" \t"));
    ASSERT_EQ(found.size(), 500u);
    EXPECT_EQ(found.back().X, Integer(Source.GetDisplayText(0).rfind("ab")) + 1);
    EXPECT_EQ(Source.GetSearchLineExpansions(), before + 1);
    Source.GetInternalStrings()->GetStore().InsertChars(0, 0, "\t");
    EXPECT_EQ(EveryMatch(TSourceSearchLines(Source), Opts(), TSysCharSet(" \t")).front().X,
              Integer(Source.GetDisplayText(0).find("ab")) + 1);
    EXPECT_GT(Source.GetDisplayText(0).find("ab"), 0u);
    EXPECT_EQ(Source.GetSearchLineExpansions(), before + 2);
}

// Every search through the source's lines, or through a selection's, finds
// what the same search finds in copies of the display texts or of the
// selection's strings: every option together, masks included, over lines
// with tabs, some long; searched again after the lines changed.
TEST_F(SearchLines, SearchesFindWhatTheyFindInCopiesOfTheLines)
{
    LoadWithTabs(TabbedLines(0x51ED2701u, 24));
    ASSERT_TRUE(Source.LineHoldsTab(0));
    const TSysCharSet delimiters(" ;.\t");
    struct TFind {
        const char* Text;
        bool Mask;
    };
    const TFind finds[] = {{"ab", false}, {"A", false}, {"b \xC9", false}, {"a[b;]", true}, {"^ *b", true},
                           {"b$", true}};
    const auto everyCase = [&](const std::string& Name) {
        TStringList copy;
        for (Integer i = 0; i < Source.GetLineCount(); ++i)
            copy.Add(Source.GetDisplayText(i));
        for (const TFind& find : finds) {
            for (UInt64 bits = 0; bits < 8; ++bits) {
                Find(find.Text, bits & 4 ? sdBackward : sdForward);
                Opts().SetRegularExpr(find.Mask);
                Opts().SetCaseSensitive(bits & 1);
                Opts().SetWholeWordsOnly(bits & 2);
                const std::vector<TSearchPos> want = EveryMatch(TStringsSearchLines(copy), Opts(), delimiters);
                EXPECT_EQ(EveryMatch(TSourceSearchLines(Source), Opts(), delimiters), want)
                    << Name << " '" << find.Text << "' options " << bits;
                std::unique_ptr<TPreparedLineSearch> prepared;
                if (!find.Mask) {
                    EXPECT_EQ(EveryMatch(TSourceSearchLines(Source), Opts(), delimiters, &prepared), want)
                        << Name << " prepared '" << find.Text << "' options " << bits;
                }
                for (const TSelectionType type : {stStream, stBlock}) {
                    Source.SetSelection(type, At(5, 2), At(40, 20));
                    TSelectionStrings& selection = *Source.GetSelectionStrings();
                    EXPECT_EQ(EveryMatch(TSelectionSearchLines(selection), Opts(), delimiters),
                              EveryMatch(TStringsSearchLines(selection), Opts(), delimiters))
                        << Name << " in a selection '" << find.Text << "' options " << bits << " block " << (type == stBlock);
                }
                Source.SetSelection(stNone, At(0, 0), At(0, 0));
            }
        }
    };
    everyCase("loaded");
    // Every tab line changed after it was read, the long ones included.
    TLineStore& store = Source.GetInternalStrings()->GetStore();
    for (Integer i = 0; i < Source.GetLineCount(); i += 2)
        store.InsertChars(i, std::min<std::size_t>(3, Source.GetLineText(i).size()), "\tb a\t");
    everyCase("changed");
}

// The selected part of a line is the part the selection's strings hold,
// padded past the line's end, with tabs expanded or, while tabs are
// ignored, as stored; a part the line holds whole is a view of it.
TEST_F(SearchLines, ASelectedPartIsTheSelectionsStringWithoutACopy)
{
    LoadWithTabs("abcdef\n\tgh\tij\nk\nlmnopqrstu\n\t\tx");
    ASSERT_TRUE(Source.LineHoldsTab(1));
    struct TSelectionCase {
        TSelectionType Type;
        TTextPos From, To;
    };
    const TSelectionCase cases[] = {
        {stStream, At(2, 0), At(4, 0)},  {stStream, At(2, 0), At(3, 3)}, {stStream, At(9, 1), At(20, 4)},
        {stBlock, At(1, 0), At(12, 4)},  {stBlock, At(3, 0), At(30, 3)}, {stStream, At(0, 2), At(5, 2)},
        {stBlock, At(10, 1), At(17, 1)},
    };
    for (const bool ignoreTabs : {false, true}) {
        for (const TSelectionCase& c : cases) {
            Source.SetSelection(c.Type, c.From, c.To);
            TSelectionStrings& selection = *Source.GetSelectionStrings();
            std::optional<TIgnoreTabs> raw;
            if (ignoreTabs)
                raw.emplace(*Source.GetInternalStrings());
            const TSelectionSearchLines lines(selection);
            ASSERT_EQ(lines.GetCount(), selection.GetCount());
            for (Integer i = 0; i < lines.GetCount(); ++i) {
                const std::string_view part = lines.GetLine(i);
                EXPECT_EQ(std::string(part), selection.Get(i))
                    << "line " << i << " from " << c.From.Column.Value << " ignoring tabs " << ignoreTabs;
                // A tab-free line's part is a view of the stored text unless
                // the selection reaches past the line's end.
                const Integer line = c.From.Line + i;
                const std::string_view stored = Source.GetLineText(line);
                const std::size_t start = c.Type == stBlock || i == 0 ? std::size_t(c.From.Column.Value) : 0;
                if (Source.LineHoldsTab(line) || part.empty())
                    continue;
                const bool viewsLine =
                    part.data() >= stored.data() && part.data() + part.size() <= stored.data() + stored.size();
                EXPECT_EQ(viewsLine, start + part.size() <= stored.size())
                    << "line " << i << " from " << c.From.Column.Value << " ignoring tabs " << ignoreTabs;
            }
        }
    }
}
