// What views set and read on a source: the active view, the navigate hook,
// the typing attribute, the selection's colour bytes and the longest line.
#include "source_fixture.h"
#include "storing_parser.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Builds a string whose characters carry the given byte values, for comparison with colour bytes
// read from lines and selections.
std::string Bytes(std::initializer_list<int> Values)
{
    std::string out;
    for (int v : Values)
        out += char(v);
    return out;
}

// Handles navigation. While the source asks for an indent, it answers with Column in CharDelta and
// records that it was asked. Otherwise it adds LineStep to the line move, as a view that skips
// lines would.
struct TNavigator {
    Integer LineStep = 0, Column = -1;
    bool AskedForIndent = false;
    TCustomMemoSource* Source = nullptr;
    void Navigate(TObject*, Integer& LineDelta, Integer& CharDelta)
    {
        if (Source->GetMemoGetIndent()) {
            AskedForIndent = true;
            CharDelta = Column;
        } else {
            LineDelta += LineStep;
        }
    }
};

} // namespace

TEST(SourceViews, TheActiveViewIsForgottenWithItsHandlersWhenItGoes)
{
    TTestSource source(nullptr);
    auto view = std::make_unique<TRecordingView>();
    source.AddNotifier(false, view->Proc());
    source.SetActiveMemo(view.get());
    EXPECT_EQ(source.GetActiveMemo(), view.get());
    // Destroying the view must clear the active memo and drop its notifier together.
    view.reset();
    EXPECT_EQ(source.GetActiveMemo(), nullptr);
    LoadText(source, "still notifies nobody"); // a dangling handler would be called here
    EXPECT_EQ(source.GetLineCount(), 1);
}

TEST(SourceViews, TheNavigateHookChangesMovesAndAnswersTheIndent)
{
    TTestSource source(nullptr);
    LoadText(source, "a\nb\nc\nd\n    e");
    TNavigator nav;
    nav.Source = &source;
    nav.LineStep = 1; // as if the next line were hidden
    source.OnNavigate = TNavigateEvent::Bind<&TNavigator::Navigate>(&nav);
    source.CursorDown();
    EXPECT_EQ(source.GetCursor(), At(0, 2));
    EXPECT_FALSE(nav.AskedForIndent);

    nav.LineStep = 0;
    nav.Column = 7;
    source.SelectOverwriteMode();
    source.EnterKey();
    EXPECT_TRUE(nav.AskedForIndent);
    EXPECT_FALSE(source.GetMemoGetIndent());
    EXPECT_EQ(source.GetCursor(), At(7, 3));
    // Puts insert mode back.
    source.SelectInsertMode();
}

TEST(SourceViews, ABreakInColouredTextSetsTheTypingAttribute)
{
    TTestSource source(nullptr);
    TStoringParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadText(source, "1234");
    // Parses every line so that stored colours exist before the break.
    source.ParseRange(0, MaxInt, true);
    EXPECT_FALSE(source.GetUseDefaultAttribute());
    source.SetCursorPos(At(2, 0));
    source.BreakLine();
    EXPECT_TRUE(source.GetUseDefaultAttribute());
    // The storing parser gives each digit its own value as its colour, as the selection test below
    // shows. A break after "12" therefore takes 3, the colour of the first character moved to the
    // new line.
    EXPECT_EQ(source.GetDefaultAttribute(), 3);
    source.SetUseDefaultAttribute(false); // what a view does after the notice
    EXPECT_FALSE(source.GetUseDefaultAttribute());
    source.Undo(); // an undo takes no attribute from the text
    EXPECT_FALSE(source.GetUseDefaultAttribute());
}

TEST(SourceViews, TheSelectionReadsAsColourBytes)
{
    TTestSource source(nullptr);
    TStoringParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadText(source, "12345\n678\n12");
    TSelectionStrings& selection = *source.GetSelectionStrings();
    source.SetSelection(stStream, At(3, 0), At(1, 2));
    selection.ReadColors = true;
    EXPECT_EQ(selection.Get(0), Bytes({4, 5}));
    EXPECT_EQ(selection.Get(1), Bytes({6, 7, 8}));
    EXPECT_EQ(selection.Get(2), Bytes({1}));
    // The block covers columns 1 to 3. Columns past a line's end read as colour 0: "678" gives 7,
    // 8, 0 and "12" gives 2, 0, 0.
    source.SetSelection(stBlock, At(1, 0), At(3, 2));
    EXPECT_EQ(selection.Get(1), Bytes({7, 8, 0}));
    EXPECT_EQ(selection.Get(2), Bytes({2, 0, 0}));
    selection.ReadColors = false;
    // With colours off, the same padding columns read as blanks.
    EXPECT_EQ(selection.Get(2), "2  ");
}

TEST(SourceViews, BlockTransformsKeepThePartsColours)
{
    struct TRow {
        void (TCustomMemoSource::*Command)();
        const char* Text;
        std::string Colors;
    };
    // Each command acts on the selected "34" after an 'x' coloured 9. Quoting and indenting insert
    // one character that takes colour 3, and upper-casing digits changes nothing.
    const TRow rows[] = {
        {&TCustomMemoSource::QuoteBlock, "x>34", Bytes({9, 3, 3, 4})},
        {&TCustomMemoSource::IndentBlock, "x 34", Bytes({9, 3, 3, 4})},
        {&TCustomMemoSource::UpperCaseBlock, "x34", Bytes({9, 3, 4})},
    };
    for (const TRow& row : rows) {
        TTestSource source(nullptr);
        TStoringParser parser(nullptr);
        source.SetSyntaxParser(&parser);
        LoadText(source, "x34");
        source.SetSelection(stStream, At(1, 0), At(3, 0));
        (source.*row.Command)();
        EXPECT_EQ(source.GetLineText(0), row.Text);
        std::string colors;
        source.GetLineAttributes(0, colors);
        EXPECT_EQ(colors, row.Colors) << row.Text;
    }
    // Unindent needs a line that already holds a blank, "x 34". Removing that blank must leave 'x'
    // and the digits with their own colours.
    TTestSource source(nullptr);
    TStoringParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadText(source, "x 34");
    source.SetSelection(stStream, At(1, 0), At(4, 0));
    source.UnindentBlock();
    std::string colors;
    source.GetLineAttributes(0, colors);
    EXPECT_EQ(source.GetLineText(0), "x34");
    EXPECT_EQ(colors, Bytes({9, 3, 4}));
}

TEST(SourceViews, TheLongestLineIsFoundOnceAfterABlockInsert)
{
    TTestSource source(nullptr);
    TStoringParser parser(nullptr);
    source.SetSyntaxParser(&parser);
    LoadText(source, "ab");
    // Asks the source to keep the widest line's length; for "ab" that is 2.
    source.RequestMaxLineLength(true);
    EXPECT_EQ(source.GetMaxLineLength(), 2);
    Integer seenInside = -2;
    parser.OnParse = [&] {
        source.RequestMaxLineLength(true);
        if (seenInside == -2 && source.GetLineText(1) == "1234567")
            seenInside = source.GetMaxLineLength();
    };
    source.SetCursorPos(At(2, 0));
    source.InsertTextBlock("1\r\n1234567");
    parser.OnParse = nullptr;
    EXPECT_EQ(seenInside, 3); // only noted while the block went in
    EXPECT_EQ(source.GetMaxLineLength(), 7);
    EXPECT_EQ(source.GetMaxLineIndex(), 1);
}
