// Two painted editors written as pictures into the build folder for people
// to look at; the tests check their geometry at chosen points.
#include "memo_paint_fixture.h"

#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"
#include "platform/system/window_dc.h"
#include "tests/editor/vhdl_scheme_definition.h"
#include "tests/support/files.h"
#include "tests/support/ui/ui_driver.h"

#include <algorithm>

namespace {

std::string BuildFolderFile(const std::string& Name)
{
    return (BuiltProgramFolder().parent_path() / Name).string();
}

const TDrawnPiece* RunWith(const std::vector<TDrawnPiece>& Runs, const std::string& Text)
{
    const auto it = std::ranges::find_if(Runs, [&](const TDrawnPiece& p) { return p.Text == Text; });
    return it == Runs.end() ? nullptr : &*it;
}

} // namespace

struct ProgramPicture : PaintFixture {
    void SetUp() override
    {
        PaintFixture::SetUp();
        Scheme.LoadFromFile((vhdl_scheme::DataFolder() / "System" / "Languages" / "VHDL.syn").string());
        Parser->SetSyntaxScheme(&Scheme);
        Form->SetBounds(0, 0, 640, 460);
        Memo->SetAlign(alClient);
        Memo->SetUseMonoFont(false);
        Memo->GetFont()->SetName("Courier New");
        Memo->GetFont()->SetSize(10);
        Memo->SetSelColor(clBlack);
        Memo->SetSelBackColor(clYellow);
        Memo->SetBlockOption(bkBoth);
        Memo->SetOptions(TMemoOptions{moDrawGutter, moThumbTracking, moColorSyntax, moLineNumbers,
                                      moLineNumbersOnGutter, moDrawMargin, moDrawLineBookmarks});
        Memo->SetMarginPos(60);
        Memo->GetMarginPen()->SetColor(clSilver);
        Memo->SetSyntaxParser(Parser.get());
        Memo->GetLines()->SetText(ReadFile(vhdl_scheme::DataFolder() / "examples" / "counter.vhd"));
        TCustomMemoSource* source = Memo->GetTextSource();
        source->SetLineHighlight(BreakLine, Memo->GetTextStyles()->IndexOfName("BreakPoint"));
        source->SetCursorPos(At(2, BookmarkLine));
        source->SetBookmark(1);
        Form->Show();
        UiDriver::Pump();
        source->SetSelection(stStream, At(2, 11), At(10, 12));
        UiDriver::Pump();
    }

    static constexpr Integer BreakLine = 7, BookmarkLine = 8;
    TSyntaxScheme Scheme;
    std::unique_ptr<TSyntaxParser> Parser = std::make_unique<TSyntaxParser>(nullptr);
};

TEST_F(ProgramPicture, CounterAsTheProgramShowsIt)
{
    std::string error;
    ASSERT_TRUE(SaveWindowPng(Form->GetHandle(), BuildFolderFile("editor_program.png"), error)) << error;
    Record();
    Paint();
    const Integer left = Memo->GetTextLeft();
    const auto runs = Runs(TextAfter);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().Rect.Left, left);  // the first run starts at the text's left edge
    EXPECT_EQ(Pixel(2, 2), ColorToRGB(Memo->GetGutterBrush()->GetColor()));
    // Rows follow one another by the measured line heights.
    const TDrawnPiece* entity = RunWith(runs, "entity");
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->Line, 5);
    EXPECT_EQ(entity->Rect.Left, left);
    EXPECT_EQ(Memo->TextToClientY(At(0, 5)), Memo->GetLinesHeight(0, 5, 1));
    EXPECT_EQ(entity->FontColor, Memo->GetStyleFontColor(vhdl_scheme::fiReserved));
    // The breakpoint line keeps the line style across the row; the
    // selection is black on yellow; the margin crosses every other row.
    const Integer breakY = Memo->TextToClientY(At(0, BreakLine)) + 1;
    EXPECT_EQ(Pixel(Memo->GetClientWidth() - 20, breakY), clRed);
    const Integer selY = Memo->TextToClientY(At(0, 11)) + 1;
    EXPECT_EQ(Pixel(Memo->GetClientWidth() - 20, selY), clYellow);
    const auto selected = Runs(SelectedAfter);
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.front().BackColor, clYellow);
    EXPECT_EQ(selected.front().FontColor, clBlack);
    EXPECT_EQ(selected.front().Line, 11);
    EXPECT_EQ(selected.front().Column, 2);
    const Integer marginX = Memo->GetCharWidth() * 60 + left;
    EXPECT_EQ(Pixel(marginX, Memo->TextToClientY(At(0, 20)) + 2), clSilver);
    // The bookmark's triangle sits under its column.
    const TPoint mark = Memo->TextToClient(At(2, BookmarkLine));
    EXPECT_EQ(Pixel(mark.X, mark.Y + Memo->GetRowHeight(BookmarkLine) - 1), Memo->GetLineBookmarkColor());
}

TEST_F(PaintFixture, WrappedMonospacePicture)
{
    Form->SetBounds(0, 0, 200, 300);
    Memo->SetAlign(alClient);
    Memo->GetSpecialSymbols()->SetSpaceChar(char(0xB7));
    Memo->SetOptions(TMemoOptions{moThumbTracking, moDrawSpecialSymbols});
    Memo->GetLineHighlight()->GetBrush()->SetColor(clAqua);
    Memo->GetLineHighlight()->SetVisible(true);
    Memo->GetLines()->SetText("A line long enough to wrap over several rows of this narrow window\r\n"
                              "short\r\nanother line that wraps once or twice here");
    Memo->SetWordWrap(true);
    Form->Show();
    Memo->SetFocus();
    UiDriver::Pump();
    Memo->GetTextSource()->SetCursorPos(At(2, 1));
    Memo->Invalidate();
    UiDriver::Pump();
    std::string error;
    ASSERT_TRUE(SaveWindowPng(Form->GetHandle(), BuildFolderFile("editor_wrap.png"), error)) << error;
    Record();
    Paint();
    const Integer h = Memo->GetLineHeight();
    const auto entries = Memo->GetWrapList().LineEntries(0);
    ASSERT_GE(entries.size(), 2u);
    const auto runs = Runs(TextAfter);
    // Each row of the wrapped line starts at the left edge, one row lower.
    for (std::size_t i = 0; i <= entries.size(); ++i) {
        const Integer column = i == 0 ? 0 : entries[i - 1].BreakCol;
        const auto it = std::ranges::find_if(runs, [&](const TDrawnPiece& p) { return p.Line == 0 && p.Column == column; });
        ASSERT_NE(it, runs.end()) << i;
        EXPECT_EQ(it->Rect.Left, 0) << i;
        EXPECT_EQ(it->Rect.Top, Integer(i) * h) << i;
    }
    // Blanks show the space symbol; the line's last row ends with the mark.
    EXPECT_NE(runs.front().Text.find(char(0xB7)), std::string::npos);
    const auto lastOfLine0 = std::ranges::find_if(runs, [&](const TDrawnPiece& p) {
        return p.Line == 0 && p.Column == entries.back().BreakCol;
    });
    EXPECT_EQ(lastOfLine0->Text.back(), '\xB6');
    // The cursor's row is highlighted right of its text; the next is not.
    const Integer cursorTop = Integer(entries.size() + 1) * h;
    EXPECT_EQ(Pixel(Memo->GetClientWidth() - 10, cursorTop + 2), clAqua);
    EXPECT_EQ(Pixel(Memo->GetClientWidth() - 10, cursorTop + h + 2), clWhite);
    // The row after the last line holds the end-of-file mark.
    const auto eof = std::ranges::find_if(runs, [](const TDrawnPiece& p) { return p.Line == 3; });
    ASSERT_NE(eof, runs.end());
    EXPECT_EQ(eof->Text, "_");
    EXPECT_EQ(eof->Rect.Top, (Memo->GetLastRow() + 1) * h);
}
