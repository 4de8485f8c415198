/*
 * Tests how TDCMemo sizes and paints its gutter. It covers width growth for line-number digits,
 * placement and hit-testing of gutter images from either edge, scaling of images to the row
 * height, the mapping from bookmarks to images, padding of number texts, and backgrounds. The
 * Gutter fixture builds a borderless 300 x 200 memo with 30 numbered lines and the gutter on, and
 * gives image 0 a blue glyph and image 4 a lime one, each 9 pixels square. Paint draws only the
 * gutter into an off-screen bitmap that is first filled white, so tests read pixels at computed
 * positions. Handlers bound to OnGetLineNumber record or replace the number texts.
 */
#include "editor/dc_memo.h"

#include "platform/classes/bitmap.h"
#include "platform/classes/color.h"
#include "platform/classes/form.h"
#include "platform/classes/strings.h"
#include "tests/editor/memo_view_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A solid Size x Size glyph; its bottom-left pixel is white, the colour
// left out when it is copied.
void SolidGlyph(TGutterImage* Image, TColor Color, int Size)
{
    TBitmap glyph;
    glyph.SetSize(Size, Size);
    glyph.GetCanvas()->GetBrush()->SetColor(Color);
    glyph.GetCanvas()->FillRect(TRect{0, 0, Size, Size});
    glyph.GetCanvas()->SetPixel(0, Size - 1, clWhite);
    Image->SetGlyph(&glyph);
}

struct Gutter : testing::Test {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TDCMemo* Memo = nullptr;
    TBitmap Picture;
    std::vector<std::string> Numbers;

    // Number records every text passed to the handler, in painting order; Eights replaces every
    // text with "88".
    void Number(TObject*, std::string& S, Integer&) { Numbers.push_back(S); }
    void Eights(TObject*, std::string& S, Integer&) { S = "88"; }

    void SetUp() override
    {
        Memo = NewObject<TDCMemo>(Form.get());
        Memo->SetParent(Form.get());
        Memo->SetBorderStyle(bsNone);
        Memo->SetBounds(0, 0, 300, 200);
        Memo->HandleNeeded();
        Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moDrawGutter});
        Memo->GetLines()->SetText(MemoViewFixture::Numbered(30));
        SolidGlyph(Memo->GetGutterImgs()->GetItem(0), clBlue, 9);
        SolidGlyph(Memo->GetGutterImgs()->GetItem(4), clLime, 9);
        // The picture matches the memo's client area, so picture pixels use client coordinates.
        Picture.SetSize(Memo->GetClientWidth(), Memo->GetClientHeight());
    }
    void Paint()
    {
        Picture.GetCanvas()->GetBrush()->SetColor(clWhite);
        Picture.GetCanvas()->FillRect(TRect{0, 0, Picture.GetWidth(), Picture.GetHeight()});
        Memo->PaintGutter(Picture.GetCanvas(), TRect{0, 0, Picture.GetWidth(), Picture.GetHeight()});
    }
    // The middle pixel of a 9-pixel image whose left edge is X on Line.
    TColor ImageMiddle(Integer X, Integer Line)
    {
        const Integer h = Memo->GetLineHeight();
        // With row height h, a 9-pixel image is centred in its row, with its top at Line * h + (h
        // - 9) / 2; adding 4 reaches the middle pixel. For example, h = 16 and Line = 2 give y =
        // 32 + 3 + 4 = 39.
        return Picture.GetCanvas()->GetPixel(X + 4, Line * h + (h - 9) / 2 + 4);
    }
    TCustomMemoSource* Source() { return Memo->GetTextSource(); }
};

TEST_F(Gutter, WidthGrowsForLineNumbersAndNeverShrinks)
{
    // All widths below assume 8-pixel characters; the default gutter is 32 pixels.
    ASSERT_EQ(Memo->GetCharWidth(), 8);
    EXPECT_EQ(Memo->GetGutterWidth(), 32);
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moLineNumbers} + TMemoOptions{moLineNumbersOnGutter});
    // 10000 lines need 5 digits. The gutter becomes 8 * (5 + 1) + 2 = 50: the digits, one spare
    // character and 2 pixels.
    Memo->GetLines()->SetText(MemoViewFixture::Numbered(10000));
    EXPECT_EQ(Memo->GetLineNumberDigits(), 5);
    EXPECT_EQ(Memo->GetGutterWidth(), 8 * 6 + 2);
    // The indent adds its 4 pixels, giving 54.
    Memo->SetGutterLineIndent(4);
    EXPECT_EQ(Memo->GetGutterWidth(), 8 * 6 + 4 + 2);
    Memo->GetLines()->SetText(MemoViewFixture::Numbered(5));
    EXPECT_EQ(Memo->GetLineNumberDigits(), 5) << "deleting lines keeps the column";
    EXPECT_EQ(Memo->GetGutterWidth(), 8 * 6 + 4 + 2);
    // Off the gutter the numbers take their own column.
    Memo->SetOptions(Memo->GetOptions() - TMemoOptions{moLineNumbersOnGutter});
    EXPECT_EQ(Memo->GetGutterWidth(), 32);
    // Off the gutter, the text starts after the 32-pixel gutter and the 48-pixel number column, at
    // 80.
    EXPECT_EQ(Memo->GetTextLeft(), 32 + 8 * 6);
    Memo->SetOptions(Memo->GetOptions() - TMemoOptions{moDrawGutter});
    EXPECT_EQ(Memo->GetGutterWidth(), 0);
    // With no gutter, only the 48-pixel number column is left before the text.
    EXPECT_EQ(Memo->GetTextLeft(), 8 * 6);
}

struct DigitHandler {
    Integer Answer = 0;
    // Answers only when S is empty; any other call leaves MaxLen untouched.
    void Set(TObject*, std::string& S, Integer& MaxLen)
    {
        if (S.empty())
            MaxLen = Answer;
    }
};

TEST_F(Gutter, AHandlersDigitCountIsClamped)
{
    DigitHandler handler;
    Memo->OnGetLineNumber = TGetLineNumberEvent::Bind<&DigitHandler::Set>(&handler);
    struct Row {
        Integer Answer;
        Integer Digits;
    };
    // The count never shrinks, so the rows go up.
    const Row rows[] = {{0, 1}, {-7, 1}, {3, 3}, {12, 12}, {1000, 20}, {MaxInt, 20}};
    for (const Row& r : rows) {
        handler.Answer = r.Answer;
        Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moLineNumbers});
        Memo->UpdateLineNumberDigits();
        EXPECT_EQ(Memo->GetLineNumberDigits(), r.Digits) << r.Answer;
        EXPECT_EQ(Memo->GetLineNumberWidth(), 8 * (r.Digits + 1));
    }
}

TEST_F(Gutter, ImagesRunFromEitherEdge)
{
    Source()->SetLineState(2, 0, true);
    Source()->SetCursorPos(MemoViewFixture::At(0, 2));
    Source()->SetBookmark(3);
    Paint();
    // From the left: the breakpoint at 1, the bookmark one pixel after it.
    EXPECT_EQ(ImageMiddle(1, 2), clBlue);
    EXPECT_EQ(ImageMiddle(11, 2), clLime);
    EXPECT_EQ(ColorToRGB(ImageMiddle(1, 1)), ColorToRGB(Memo->GetGutterBrush()->GetColor()))
        << "other lines have no images";
    // From the right edge of the usable width (32 - 3): the same order leftwards.
    Memo->SetGutterImgsAlign(iaRight);
    Paint();
    // The arithmetic 29 - 1 - 10 = 18 gives the first image's left edge, and the next image sits
    // 10 pixels further left at 8. Each image takes its 9 pixels plus a 1-pixel gap, just as on
    // the left, where the images start at 1 and 11.
    const Integer first = 29 - 1 - 10;
    EXPECT_EQ(ImageMiddle(first, 2), clBlue);
    EXPECT_EQ(ImageMiddle(first - 10, 2), clLime);
}

TEST_F(Gutter, ImageUnderAClick)
{
    SolidGlyph(Memo->GetGutterImgs()->GetItem(1), clRed, 9);
    // The added image gets index 11, which line states 5 and 6 use below.
    auto* extra = static_cast<TGutterImage*>(Memo->GetGutterImgs()->Add());
    SolidGlyph(extra, clRed, 9);
    ASSERT_EQ(extra->GetIndex(), 11);
    Source()->SetLineState(5, 0, true);
    Source()->SetLineState(5, 11, true);
    Source()->SetLineState(6, 11, true);
    Source()->SetCursorPos(MemoViewFixture::At(0, 5));
    Source()->SetBookmark(1);
    struct Row {
        TGutterImgsAlign Align;
        Integer Width;
        Integer Line;
        Integer X;
        Integer Image;
    };
    // Left-aligned, image 0 covers x 1 to 9, x 10 is the gap, image 11 starts at 11, and x 22 hits
    // nothing. Right-aligned at width 32, image 0 is at 18, image 11 is at 8, and x 17 is the gap.
    const Row rows[] = {
        {iaLeft, 32, 5, 1, 0},   {iaLeft, 32, 5, 9, 0},    {iaLeft, 32, 5, 10, -1}, {iaLeft, 32, 5, 11, 11},
        {iaLeft, 32, 5, 22, -1}, {iaLeft, 32, 6, 1, 11},   {iaLeft, 32, 4, 1, -1},  {iaRight, 32, 5, 18, 0},
        {iaRight, 32, 5, 8, 11}, {iaRight, 32, 5, 17, -1},
        // 16 pixels leave room for one image; the second is skipped.
        {iaLeft, 16, 5, 1, 0},   {iaLeft, 16, 5, 11, -1},  {iaRight, 16, 5, 2, 0},  {iaRight, 16, 6, 2, 11},
    };
    for (const Row& r : rows) {
        Memo->SetGutterImgsAlign(r.Align);
        Memo->SetGutterWidth(r.Width);
        EXPECT_EQ(Memo->GutterImageAt(r.Line, r.X), r.Image) << r.Align << " " << r.Width << " " << r.X;
    }
}

TEST_F(Gutter, ATallImageShrinksToTheRow)
{
    // A font whose rows are 12 pixels high.
    Memo->SetUseMonoFont(false);
    // Tries font heights 6 to 19 until the rows are 12 pixels high; the assert stops the test if
    // none fits.
    for (int height = 6; height < 20 && Memo->GetLineHeight() != 12; ++height)
        Memo->GetFont()->SetHeight(-height);
    ASSERT_EQ(Memo->GetLineHeight(), 12);
    const TSize bookmark = Memo->GetGutterImageSize(1);
    EXPECT_EQ(bookmark.cx, 11);
    EXPECT_EQ(bookmark.cy, 11);
    const TSize breakpoint = Memo->GetGutterImageSize(0);
    EXPECT_EQ(breakpoint.cx, 9);
    EXPECT_EQ(breakpoint.cy, 9);
    // A wide glyph keeps its proportions: 30 x 15 becomes 22 x 11.
    TBitmap wide;
    wide.SetSize(30, 15);
    Memo->GetGutterImgs()->GetItem(2)->SetGlyph(&wide);
    // Scaled to height 11, the 30 x 15 glyph becomes 30 * 11 / 15 = 22 pixels wide.
    EXPECT_EQ(Memo->GetGutterImageSize(2).cx, 22);
}

TEST_F(Gutter, ALaterImageForTheSameBookmarkWins)
{
    auto* later = static_cast<TGutterImage*>(Memo->GetGutterImgs()->Add());
    SolidGlyph(later, clRed, 9);
    later->SetBookmarkIndex(3);
    // The table holds the image index plus one for bookmark 3, so it points at the later image.
    EXPECT_EQ(Memo->GetBookmarkImageTable()[3], later->GetIndex() + 1);
    Source()->SetCursorPos(MemoViewFixture::At(0, 1));
    Source()->SetBookmark(3);
    Paint();
    EXPECT_EQ(ImageMiddle(1, 1), clRed);
    // Bookmark 10 uses entry 0.
    SolidGlyph(Memo->GetGutterImgs()->GetItem(1), clYellow, 9);
    Source()->SetCursorPos(MemoViewFixture::At(0, 2));
    Source()->SetBookmark(10);
    Paint();
    EXPECT_EQ(ImageMiddle(1, 2), clYellow);
}

TEST_F(Gutter, NumberTextsArePaddedToTheDigits)
{
    Memo->GetLines()->SetText(MemoViewFixture::Numbered(100));
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moLineNumbers});
    Memo->OnGetLineNumber = TGetLineNumberEvent::Bind<&Gutter::Number>(this);
    struct Row {
        TAlignment Align;
        TStringsOptions Source;
        TMemoOptions Extra;
        Integer Top;
        std::vector<std::string> First;
    };
    const Row rows[] = {
        {taRightJustify, {}, {}, 0, {"  1", "  2", "  3"}},
        {taLeftJustify, {}, {}, 0, {"1  ", "2  ", "3  "}},
        {taRightJustify, {}, {}, 98, {" 99", "100", "   "}},
        {taRightJustify, {soBeyondFileEnd}, {}, 98, {" 99", "100", "101"}},
        {taRightJustify, {soBeyondFileEnd}, {moLimitLineNumbers}, 98, {" 99", "100", "   "}},
    };
    for (const Row& r : rows) {
        Memo->SetLineNumAlign(r.Align);
        Source()->SetOptions(r.Source);
        // Clears moLimitLineNumbers before adding each row's extra options, so one row's setting
        // does not carry over to the next.
        Memo->SetOptions(Memo->GetOptions() - TMemoOptions{moLimitLineNumbers} + r.Extra);
        Memo->SetTopLine(r.Top);
        ASSERT_EQ(Memo->GetTopLine(), r.Top);
        Numbers.clear();
        Paint();
        ASSERT_GE(Numbers.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(Numbers.begin(), Numbers.begin() + 3), r.First) << r.Top;
    }
}

// A handler writes "88" on every row; below the last line it shows only
// without moLimitLineNumbers.
TEST_F(Gutter, LimitedNumbersDrawNoTextBelowTheLastLine)
{
    Memo->GetLines()->SetText(MemoViewFixture::Numbered(3));
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moLineNumbers});
    Memo->SetLineNumBackColor(clYellow);
    Memo->OnGetLineNumber = TGetLineNumberEvent::Bind<&Gutter::Eights>(this);
    const Integer h = Memo->GetLineHeight();
    // The number cell spans from the 32-pixel gutter edge to the gutter plus the number width.
    const Integer left = 32, right = 32 + Memo->GetLineNumberWidth();
    // Pixels other than the cell's background in the number cell of Row.
    const auto inked = [&](Integer Row) {
        int count = 0;
        for (Integer y = Row * h; y < (Row + 1) * h; ++y)
            for (Integer x = left; x < right; ++x)
                count += Picture.GetCanvas()->GetPixel(x, y) != clYellow;
        return count;
    };
    // Rows 3 and 5 lie below the 3-line text. With the limit they must hold no ink; without it the
    // handler's "88" is drawn there.
    for (const bool limited : {false, true}) {
        Memo->SetOptions(Memo->GetOptions() - TMemoOptions{moLimitLineNumbers} +
                         (limited ? TMemoOptions{moLimitLineNumbers} : TMemoOptions{}));
        Paint();
        EXPECT_GT(inked(2), 0) << "the last line is numbered";
        for (const Integer row : {3, 5})
            if (limited)
                EXPECT_EQ(inked(row), 0) << "row " << row;
            else
                EXPECT_GT(inked(row), 0) << "row " << row;
    }
}

TEST_F(Gutter, NumbersOutsideTheGutterHaveTheirOwnBackground)
{
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moLineNumbers});
    Memo->SetLineNumBackColor(clYellow);
    Paint();
    const Integer cellRight = 32 + Memo->GetLineNumberWidth();
    // Inside the number cell the pixel is yellow, while just past the cell PaintGutter leaves the
    // white fill untouched.
    EXPECT_EQ(Picture.GetCanvas()->GetPixel(cellRight - 2, 2), clYellow);
    EXPECT_EQ(Picture.GetCanvas()->GetPixel(cellRight + 1, 2), clWhite);
    // The gutter's edge: inner line in the gutter colour, outer in the line colour.
    Memo->SetGutterBackColor(clBlue);
    Paint();
    // The gutter's inner edge pixel at x 30 takes the gutter colour, and the outer one at x 31 is
    // gray.
    EXPECT_EQ(Picture.GetCanvas()->GetPixel(30, 5), clBlue);
    EXPECT_EQ(Picture.GetCanvas()->GetPixel(31, 5), clGray);
}

struct GutterOwner {
    std::vector<Integer> States;
    void Draw(TObject*, TCanvas*, const TRect&, Integer State, bool& OwnerDraw)
    {
        States.push_back(State);
        OwnerDraw = true;
    }
};

TEST_F(Gutter, OwnerDrawnGutterSkipsTheBackground)
{
    GutterOwner owner;
    Memo->OnDrawGutter = TDrawGutterEvent::Bind<&GutterOwner::Draw>(&owner);
    Memo->SetGutterBackColor(clBlue);
    Paint();
    // The handler is called with states 0 and then 1 and claims the drawing, so no gutter
    // background is filled and x 30 keeps the white fill.
    EXPECT_EQ(owner.States, (std::vector<Integer>{0, 1}));
    EXPECT_EQ(Picture.GetCanvas()->GetPixel(30, 5), clWhite);
}

TEST_F(Gutter, BookmarkMarkCorners)
{
    Memo->SetLineBookmarkColor(clRed);
    const Integer hr = 16;
    Memo->DrawBookmarkMark(Picture.GetCanvas(), TPoint{100, 20}, hr);
    // With hr = 16, the corners are at (96, 35), (104, 35) and (100, 31), while (100, 29) just
    // above the tip stays white.
    const TPoint corners[] = {{100 - hr / 4, 20 + hr - 1}, {100 + hr / 4, 20 + hr - 1}, {100, 20 + hr - hr / 4 - 1}};
    for (const TPoint p : corners)
        EXPECT_EQ(Picture.GetCanvas()->GetPixel(p.X, p.Y), clRed) << p.X << "," << p.Y;
    EXPECT_EQ(Picture.GetCanvas()->GetPixel(100, 20 + hr - hr / 4 - 3), clWhite);
}

TEST_F(Gutter, EmptyDocumentAndTinyClients)
{
    Memo->SetOptions(Memo->GetOptions() + TMemoOptions{moLineNumbers} + TMemoOptions{moLineNumbersOnGutter});
    Memo->OnGetLineNumber = TGetLineNumberEvent::Bind<&Gutter::Number>(this);
    // Clients of zero and one pixel, with an empty text, must paint without trouble.
    const TSize clients[] = {{0, 0}, {1, 1}};
    for (const TSize client : clients) {
        Memo->SetBounds(0, 0, client.cx, client.cy);
        Memo->GetLines()->SetText("");
        Memo->UpdateLineNumberDigits();
        // The digit count stays at the 2 that the fixture's 30 lines needed, because it never
        // shrinks.
        EXPECT_EQ(Memo->GetLineNumberDigits(), 2) << "never below what 30 lines needed";
        Numbers.clear();
        Paint();
        EXPECT_LE(Numbers.size(), 2u) << client.cx;
        EXPECT_EQ(Memo->GutterImageAt(0, 1), -1);
    }
}

} // namespace
