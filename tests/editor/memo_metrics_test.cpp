#include "editor/dc_memo.h"

#include "foundation/font_helpers.h"
#include "platform/classes/form.h"
#include "tests/support/lambda_event.h"
#include "textsource/source_strings.h"
#include "textsource/url_marking.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct MetricsFixture : testing::Test {
    void SetUp() override
    {
        form = std::make_unique<TForm>(nullptr);
        memo = NewObject<TDCMemo>(form.get());
        memo->SetParent(form.get());
        memo->SetBounds(0, 0, 400, 300);
        memo->SetBorderStyle(bsNone);
        memo->HandleNeeded();
    }
    void TearDown() override { form.reset(); }

    std::unique_ptr<TForm> form;
    TDCMemo* memo = nullptr;
};

} // namespace

TEST_F(MetricsFixture, HeightAndWidthComeFromTheFontAndTheStyles)
{
    EXPECT_EQ(memo->GetCharWidth(), 8);
    EXPECT_EQ(memo->GetLineHeight(), GetFontTextHeight(memo->GetFont()));
    EXPECT_EQ(memo->GetWidthArray().size(), 512u);
    EXPECT_EQ(memo->GetWidthArray()[511], 8);
    // A bigger style font widens every cell in monospace mode only.
    memo->GetTextStyles()->GetItem(3)->GetFont()->SetSize(20);
    memo->ResetMetrics();
    const Integer wide = memo->GetCharWidth();
    EXPECT_GT(wide, 8);
    EXPECT_GT(memo->GetLineHeight(), GetFontTextHeight(memo->GetFont()));
    EXPECT_EQ(memo->GetWidthArray()[0], wide);
    memo->SetUseMonoFont(false);
    EXPECT_EQ(memo->GetCharWidth(), 8);
    EXPECT_EQ(memo->GetLineHeight(), GetFontTextHeight(memo->GetFont()));
}

TEST_F(MetricsFixture, MonospacedOnlyWhenEveryStyleSharesTheFixedFont)
{
    memo->UpdateMonoWidth();
    // The default styles carry bold and italic fonts.
    EXPECT_FALSE(memo->GetMonospaced());
    TTextStyles* styles = memo->GetTextStyles();
    for (Integer i = 0; i < styles->GetCount(); ++i)
        styles->GetItem(i)->GetFont()->SetStyle({});
    memo->UpdateMonoWidth();
    EXPECT_TRUE(memo->GetMonospaced());  // colours alone do not count
    styles->GetItem(6)->GetFont()->SetStyle(TFontStyles{fsBold});
    memo->UpdateMonoWidth();
    EXPECT_FALSE(memo->GetMonospaced());
    memo->GetFont()->SetName("Arial");
    EXPECT_FALSE(memo->IsSameFixedFont(memo->GetFont()));
}

TEST_F(MetricsFixture, VisibleAreaAndColumns)
{
    memo->SetOptions(TMemoOptions{moLeftIndent});
    memo->SetLeftIndent(40);
    ASSERT_EQ(memo->GetTextLeft(), 40);
    ASSERT_EQ(memo->GetCharWidth(), 8);
    EXPECT_EQ(memo->GetVisibleColumns(), (memo->GetClientWidth() - 8 - 40) / 8);
    struct Row {
        Integer X;
        Integer Column;
    };
    const Row rows[] = {{43, 0}, {44, 0}, {45, 1}, {48, 1}, {40, 0}, {36, 0}, {33, 0}, {32, -1}, {30, -1}};
    for (const Row& r : rows)
        EXPECT_EQ(memo->ClientXToColumn(0, 1, false, r.X), r.Column) << r.X;
    // Proportional, over text in a font whose letters are as wide as the
    // monospace cell, the same points give the same columns.
    memo->GetLines()->SetText("abcdef");
    memo->SetUseMonoFont(false);
    ASSERT_EQ(memo->GetLinePixelWidth(0), 6 * 8);
    for (const Row& r : rows)
        EXPECT_EQ(memo->ClientXToColumn(0, 1, false, r.X), r.Column) << "proportional, " << r.X;
    memo->SetUseMonoFont(true);
    const Integer h = memo->GetLineHeight();
    EXPECT_EQ(memo->RowsInHeight(100), std::max(0, 100 / h - 1));
    EXPECT_EQ(memo->RowsInHeight(h - 1), 0);
    EXPECT_EQ(memo->GetPageSize(), memo->RowsInHeight(memo->GetClientHeight()));
}

TEST_F(MetricsFixture, ConversionsRoundTrip)
{
    memo->GetLines()->SetText("one\r\ntwo\r\nthree");
    const Integer h = memo->GetLineHeight(), w = memo->GetCharWidth();
    for (Integer line = 0; line < 3; ++line)
        for (Integer column = 0; column < 6; ++column) {
            const TTextPos pos{TDisplayColumn(column), line};
            const TPoint p = memo->TextToClient(pos);
            EXPECT_EQ(p.X, column * w);
            EXPECT_EQ(p.Y, line * h);
            TTextPos back;
            memo->ClientToText(p.X + 1, p.Y + 1, back, true);
            EXPECT_EQ(back.Line, line);
            EXPECT_EQ(back.Column.Value, column);
        }
    TTextPos below;
    memo->ClientToText(0, 20 * h, below, true);
    EXPECT_EQ(below.Line, 2);  // stopped at the last line
    memo->ClientToText(0, 20 * h, below, false);
    EXPECT_EQ(below.Line, 20);

    // Points left of and above the text: the plain conversion answers
    // negative columns, the clamped one the document's first position, in
    // both modes.
    for (const bool mono : {true, false}) {
        memo->SetUseMonoFont(mono);
        memo->SetTopLine(0);
        TTextPos pos;
        memo->ClientToText(-3 * w - 1, h + 1, pos, true);
        EXPECT_LT(pos.Column.Value, 0) << mono;
        memo->ClientToTextClamped(-3 * w - 1, h + 1, pos, true);
        EXPECT_EQ(pos.Line, 1) << mono;
        EXPECT_EQ(pos.Column.Value, 0) << mono;
        memo->ClientToTextClamped(2 * w + 1, -5 * h, pos, true);
        EXPECT_EQ(pos.Line, 0) << mono;
        EXPECT_EQ(pos.Column.Value, 2) << mono;
    }
}

TEST_F(MetricsFixture, LineLayoutAndSpaceWidths)
{
    memo->GetLines()->SetText("abc\r\n\r\nlonger line");
    EXPECT_EQ(memo->GetLinePixelWidth(0), 24);
    EXPECT_EQ(memo->GetLinePixelWidth(1), 0);
    EXPECT_EQ(memo->GetLinePixelWidth(5), 0);  // a missing line measures as empty
    EXPECT_EQ(memo->GetRowHeight(2), memo->GetLineHeight());
    EXPECT_EQ(memo->GetLineExtent(0), 0);
    EXPECT_EQ(memo->GetSpaceWidth(0, TTextPos{}), 0);
    EXPECT_EQ(memo->GetSpaceWidth(3, TTextPos{}), 24);
    EXPECT_EQ(memo->GetSpaceWidth(-2, TTextPos{}), -16);

    // Proportional: the values the line-height handler stored win.
    memo->SetUseMonoFont(false);
    TStringItem* item = memo->GetTextSource()->GetLineItem(0);
    memo->GetTextSource()->ParseToLine(2, true);
    item->SetLayout(21, 77, 5);
    EXPECT_EQ(memo->GetRowHeight(0), 21);
    EXPECT_EQ(memo->GetLinePixelWidth(0), 77);
    EXPECT_EQ(memo->GetLineExtent(0), 5);
    EXPECT_EQ(memo->GetRowHeight(1), memo->GetLineHeight());

    TDCMemo* windowless = NewObject<TDCMemo>(nullptr);
    EXPECT_EQ(windowless->GetSpaceWidth(4, TTextPos{}), 0);
    delete windowless;
}

// Proportional rows of two heights: every line divisible by 3 is coloured in
// a style twice the size. The line at a client y must be the one a plain walk
// of GetRowHeight from the top row finds, whether the lines below the top
// are measured already or are measured on the way, and below the text.
TEST_F(MetricsFixture, ClientYFindsTheLineOverRowsOfDifferentHeights)
{
    TLambdaHandler<void(TObject*, Integer, std::string_view, std::string&)> tall;
    TCustomMemoSource* source = memo->GetTextSource();
    source->OnAfterParse = tall.Bind([](TObject*, Integer Line, std::string_view Text, std::string& Colors) {
        if (Line % 3 == 0)
            Colors.assign(Text.size(), static_cast<char>(UrlStyle));
    });
    memo->SetHighlightUrls(true);
    memo->SetUseMonoFont(false);
    memo->GetTextStyles()->GetItem(UrlStyle)->GetFont()->SetSize(memo->GetFont()->GetSize() * 2);
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "line " + std::to_string(i) + "\r\n";
    memo->GetLines()->SetText(text);
    memo->SetTopLine(4);

    // Answers taken before anything is measured, far down first; lines are
    // measured a stretch at a time, so the walk meets unmeasured ones.
    struct Answer {
        Integer Y, Line, Top;
    };
    std::vector<Answer> fresh;
    for (Integer y = 12000; y >= 0; y -= 13) {
        Integer top = y, start = 0;
        const Integer line = memo->ClientYToLine(top, start, false);
        EXPECT_EQ(start, 1);
        fresh.push_back({y, line, top});
    }
    ASSERT_GT(memo->GetRowHeight(6), memo->GetRowHeight(7));
    std::vector<Integer> tops{0};  // of lines 4, 5, ... and the first row below the text
    for (Integer line = 4; line < 400; ++line)
        tops.push_back(tops.back() + memo->GetRowHeight(line));
    const Integer h = memo->GetLineHeight();
    for (const Answer& a : fresh) {
        Integer row = 0;
        while (row + 1 < Integer(tops.size()) && tops[std::size_t(row) + 1] <= a.Y)
            ++row;
        Integer top = tops[std::size_t(row)];
        if (row == Integer(tops.size()) - 1) {
            row += (a.Y - top) / h;
            top += (a.Y - top) / h * h;
        }
        EXPECT_EQ(a.Line, row + 4) << a.Y;
        EXPECT_EQ(a.Top, top) << a.Y;
    }
    // A line made tall after it was measured is walked at its new height.
    memo->GetLines()->SetText(text);
    const Integer y = memo->TextToClientY(TTextPos{TDisplayColumn(0), 10});
    source->OnAfterParse = tall.Bind([](TObject*, Integer Line, std::string_view Text, std::string& Colors) {
        if (Line % 3 == 0 || Line == 8)
            Colors.assign(Text.size(), static_cast<char>(UrlStyle));
    });
    source->ReparseAll();
    Integer top = y, start = 0;
    EXPECT_EQ(memo->ClientYToLine(top, start, false), 9);
    EXPECT_EQ(memo->TextToClientY(TTextPos{TDisplayColumn(0), 10}), y + memo->GetRowHeight(8) - memo->GetRowHeight(7));
}
