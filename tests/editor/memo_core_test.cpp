/*
 * Unit tests of the memo control, most of them on a new form per test that owns the memo and is
 * freed in TearDown. They read the control's defaults and check its clamping setters, its text
 * geometry at ordinary and extreme widths, text and selection readouts, the style-attribute hook,
 * and window styles, including when a style change recreates the handle. Other tests send
 * edit-control messages straight to the window, walk the environment listener list while it
 * changes, stream a memo to text and back, check a gutter edge's pixels, and follow a refused exit
 * and the popup hint's hide pause.
 */
#include "editor/dc_memo.h"
#include "editor/memo_env_listeners.h"
#include "editor/popup_hint.h"

#include "foundation/component_streaming.h"
#include "platform/classes/application.h"
#include "platform/classes/bitmap.h"
#include "platform/classes/edit.h"
#include "platform/classes/form.h"
#include "tests/support/ui/ui_driver.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/strings.h"
#include "platform/system/messages.h"
#include "platform/system/mouse.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"
#include "platform/system/window_styles.h"
#include "textsource/source_strings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The memo is created with the form as its owner, and the fixture never frees it itself.
struct MemoFixture : testing::Test {
    void SetUp() override
    {
        form = std::make_unique<TForm>(nullptr);
        memo = NewObject<TDCMemo>(form.get());
        memo->SetParent(form.get());
    }
    void TearDown() override { form.reset(); }

    // Goes through SendMessage on the window handle, so the message takes the window's own path
    // rather than a direct Perform call.
    NativeInt Send(UINT Msg, NativeUInt W, NativeInt L) { return SendMessage(memo->GetHandle(), Msg, W, L); }

    std::unique_ptr<TForm> form;
    TDCMemo* memo = nullptr;
};

} // namespace

TEST_F(MemoFixture, ANewMemoHasItsDefaults)
{
    // Compared as a raw bit mask.
    EXPECT_EQ(memo->GetOptions().Bits(), 0x14u);
    EXPECT_EQ(memo->GetMarginPos(), 80);
    EXPECT_EQ(memo->GetGutterWidthValue(), 32);
    EXPECT_EQ(memo->GetHorzMaxPos(), 512);
    EXPECT_EQ(memo->GetWidth(), 185);
    EXPECT_EQ(memo->GetHeight(), 89);
    EXPECT_EQ(memo->GetFont()->GetName(), "Courier New");
    EXPECT_EQ(memo->GetFont()->GetSize(), 10);
    EXPECT_EQ(memo->GetFont()->GetColor(), clBlack);
    EXPECT_EQ(memo->GetPrinterFont()->GetName(), "Courier New");
    EXPECT_EQ(memo->GetTemplateFont()->GetName(), "MS Sans Serif");
    EXPECT_EQ(memo->GetTemplateFont()->GetSize(), 8);
    EXPECT_EQ(memo->GetColor(), clWindow);
    // The styles' defaults replace the constructor's selection and match colours.
    EXPECT_EQ(memo->GetSelColor(), clWhite);
    EXPECT_EQ(memo->GetSelBackColor(), clNavy);
    EXPECT_EQ(memo->GetMatchColor(), clLime);
    EXPECT_EQ(memo->GetMatchBackColor(), clBlack);
    EXPECT_EQ(memo->GetGutterBackColor(), clWindow);
    EXPECT_EQ(memo->GetGutterLineColor(), clGray);
    EXPECT_EQ(memo->GetLineNumColor(), clBlack);
    EXPECT_EQ(memo->GetLineNumBackColor(), clWindow);
    EXPECT_EQ(memo->GetLineBookmarkColor(), clRed);
    EXPECT_EQ(memo->GetDisabledColor(), clGrayText);
    EXPECT_EQ(memo->GetGutterBrush()->GetColor(), clBtnFace);
    EXPECT_EQ(memo->GetMarginPen()->GetColor(), clGrayText);
    EXPECT_EQ(memo->GetTextStyles()->GetCount(), 26);
    EXPECT_EQ(memo->GetGutterImgs()->GetCount(), 11);
    EXPECT_EQ(memo->GetGutterImgs()->GetItem(0)->GetGlyph()->GetWidth(), 9);
    EXPECT_EQ(memo->GetGutterImgs()->GetItem(1)->GetGlyph()->GetWidth(), 15);
    // By default bookmark i maps to entry i + 2.
    const std::array<Integer, 10> table{2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    EXPECT_EQ(memo->GetBookmarkImageTable(), table);
    EXPECT_FALSE(memo->GetStylesStored());
    EXPECT_FALSE(memo->GetGutterImagesStored());
    EXPECT_TRUE(memo->GetTabStop());
    EXPECT_EQ(memo->GetCursor(), crIBeam);
    EXPECT_EQ(memo->GetCodeParameterStopChars(), ".");
    EXPECT_TRUE(memo->GetPrintOptions().Contains(poShowProgress));
}

TEST_F(MemoFixture, BookmarkImageTableFollowsTheImages)
{
    // Giving image 5 bookmark 3 makes entry 3 read 6.
    memo->GetGutterImgs()->GetItem(5)->SetBookmarkIndex(3);
    EXPECT_EQ(memo->GetBookmarkImageTable()[3], 6);  // the later image wins
    memo->GetGutterImgs()->GetItem(4)->SetBookmarkIndex(-1);
    // Clearing image 4's bookmark leaves entry 3 at 6, and either change marks the images as
    // stored.
    EXPECT_EQ(memo->GetBookmarkImageTable()[3], 6);
    EXPECT_TRUE(memo->GetGutterImagesStored());
    memo->GetGutterImgs()->Clear();
    // With no images left, every entry is zero.
    EXPECT_EQ(memo->GetBookmarkImageTable(), (std::array<Integer, 10>{}));
}

TEST_F(MemoFixture, SettersClampOrIgnore)
{
    // 30 and 10000 are ignored and 512 stays, while 40 is taken.
    memo->SetHorzMaxPos(30);
    EXPECT_EQ(memo->GetHorzMaxPos(), 512);
    memo->SetHorzMaxPos(10000);
    EXPECT_EQ(memo->GetHorzMaxPos(), 512);
    memo->SetHorzMaxPos(40);
    EXPECT_EQ(memo->GetHorzMaxPos(), 40);
    // A negative indent becomes 0, and each of the three pens caps its width at 2.
    memo->SetLeftIndent(-5);
    EXPECT_EQ(memo->GetLeftIndent(), 0);
    memo->GetMarginPen()->SetWidth(5);
    EXPECT_EQ(memo->GetMarginPen()->GetWidth(), 2);
    memo->GetLineSeparator()->GetPen()->SetWidth(5);
    EXPECT_EQ(memo->GetLineSeparator()->GetPen()->GetWidth(), 2);
    memo->GetLineHighlight()->GetPen()->SetWidth(4);
    EXPECT_EQ(memo->GetLineHighlight()->GetPen()->GetWidth(), 2);
}

TEST_F(MemoFixture, TextLeftRows)
{
    struct Row {
        TMemoOptions Options;
        Integer LeftIndent;
        Integer Expected;
    };
    // The gutter's 32 counts only with moDrawGutter and the indent only with moLeftIndent; with
    // both, 32 + 10 = 42.
    const Row rows[] = {
        {TMemoOptions{}, 10, 0},
        {TMemoOptions{moDrawGutter}, 0, 32},
        {TMemoOptions{moDrawGutter, moLeftIndent}, 10, 42},
        {TMemoOptions{moLeftIndent}, 7, 7},
    };
    for (const Row& r : rows) {
        memo->SetOptions(r.Options);
        memo->SetLeftIndent(r.LeftIndent);
        EXPECT_EQ(memo->GetTextLeft(), r.Expected) << r.Options.Bits();
    }
    // With moHideInvisibleLines alone, the text starts one line height in.
    memo->SetOptions(TMemoOptions{moHideInvisibleLines});
    memo->SetLeftIndent(0);
    EXPECT_EQ(memo->GetTextLeft(), memo->GetLineHeight());
}

// Widths as large as their types allow, as a component stream may bring
// them: the text starts at the client's right edge at the latest, wrapping
// at the margin is as far right as a position can be, and painting, caret
// and gutter picture all stay within reach.
TEST_F(MemoFixture, TheLargestWidthsKeepTheTextLeftInsideTheClient)
{
    memo->SetBounds(0, 0, 300, 150);
    memo->GetLines()->SetText("a line long enough to wrap somewhere\nsecond\n");
    TBitmap picture;
    picture.SetSize(8, 8);
    memo->GetGutterBackground()->SetBackground(&picture);
    memo->SetGutterImgsAlign(iaRight);
    memo->GetTextSource()->SetBookmark(1);
    form->Show();
    UiDriver::Pump();
    const Integer client = memo->GetClientWidth();
    const Integer w = memo->GetCharWidth();
    const TMemoOptions wide{moDrawGutter, moLeftIndent, moBreakWordAtMargin, moLineNumbers, moDrawMargin};
    struct Row {
        TMemoOptions Options;
        Integer Gutter, Indent, Margin;
        Integer TextLeft;  // -2: inside the client, from the widths
        Int64 WrapRight;   // -1: the client width; -2: Margin columns right of the text left
    };
    const Row rows[] = {
        {wide, 32, 10, 80, -2, -2},
        {wide, MaxInt, MaxInt, MaxInt, client, MaxInt},
        {wide, MaxInt, 0, 80, client, Int64(80) * w + client},
        {wide - TMemoOptions{moDrawGutter}, 32, MaxInt, 80, client, Int64(80) * w + client},
        {TMemoOptions{moLeftIndent, moHideInvisibleLines}, 5, MaxInt, 80, client, -1},
        {wide, 32, 0, MaxInt, -2, MaxInt},
    };
    // Every row is checked both without and with word wrap, and must give the same text left and
    // wrap right.
    for (const bool wrap : {false, true}) {
        memo->SetWordWrap(wrap);
        // All three MaxInt widths push the text left to the client width and the wrap right to
        // MaxInt. With an 80-column margin, the wrap lies 80 character widths right of the text
        // left. Without a margin option, the wrap lies at the client width.
        for (const Row& r : rows) {
            memo->SetOptions(r.Options);
            memo->SetGutterWidth(r.Gutter);
            memo->SetLeftIndent(r.Indent);
            memo->SetMarginPos(r.Margin);
            memo->Invalidate();
            UiDriver::Pump();
            const Integer left = memo->GetTextLeft();
            if (r.TextLeft == -2) {
                EXPECT_GT(left, 0) << r.Gutter << " " << r.Indent;
                EXPECT_LT(left, client) << r.Gutter << " " << r.Indent;
            } else {
                EXPECT_EQ(left, r.TextLeft) << r.Gutter << " " << r.Indent;
            }
            // Turns the row's sentinel into the expected value: -1 becomes the client width, and
            // -2 becomes Margin columns past the text left actually found.
            const Int64 wrapRight = r.WrapRight == -1 ? client : r.WrapRight == -2 ? Int64(r.Margin) * w + left
                                                                                   : r.WrapRight;
            EXPECT_EQ(memo->GetWrapRight(), wrapRight) << r.Gutter << " " << r.Indent << " " << r.Margin;
            EXPECT_GE(memo->GetLeftIndentWidth(), 0);
            EXPECT_LE(memo->GetLeftIndentWidth(), client);
            EXPECT_GE(memo->TextToClient(TTextPos{TDisplayColumn(0), 1}).X, left);
            // The gutter's picture grows no wider than the client plus 2.
            EXPECT_LE(memo->GetGutterBackground()->GetBitmap()->GetWidth(), client + 2);
        }
    }
}

TEST_F(MemoFixture, TextIsTheWholeLinesAndSelTextTheSelection)
{
    memo->GetLines()->SetText("abc\ndef");
    // The lines are joined by CRLF with no trailing break.
    EXPECT_EQ(memo->GetText(), "abc\r\ndef");
    struct Row {
        TSelectionType Type;
        Integer FromCol, FromLine, ToCol, ToLine;
        const char* Expected;
    };
    // A stream selection ends before its end column, and GetSelText adds a CRLF to it; a block
    // from column 1 to column 1 takes one character from each line.
    const Row rows[] = {
        {stNone, 0, 0, 0, 0, ""},
        {stStream, 1, 0, 3, 0, "bc\r\n"},
        {stStream, 1, 0, 2, 1, "bc\r\nde\r\n"},
        {stBlock, 1, 0, 1, 1, "b\r\ne\r\n"},
    };
    TCustomMemoSource* source = memo->GetTextSource();
    for (const Row& r : rows) {
        source->SetSelection(r.Type, TTextPos{TDisplayColumn(r.FromCol), r.FromLine},
                             TTextPos{TDisplayColumn(r.ToCol), r.ToLine});
        EXPECT_EQ(memo->GetSelText(), r.Expected) << r.FromCol << "," << r.FromLine << " " << r.ToCol;
    }
}

namespace {

// Swaps style 3's font and style 4's back colour, and notes each question.
struct TStyleHook {
    TFont* Font = nullptr;
    std::vector<std::pair<Integer, bool>> Asked;  // style, font asked
    // Records each call with whether a font was asked for; the font is swapped only for style 3,
    // and the back colour only for style 4.
    void Hook(TObject*, Integer Style, TFont** Font, TColor* BackColor)
    {
        Asked.emplace_back(Style, Font != nullptr);
        if (Font && Style == 3)
            *Font = this->Font;
        if (BackColor && Style == 4)
            *BackColor = clLime;
    }
};

} // namespace

TEST_F(MemoFixture, TheStyleAttributesHookChangesWhatAStyleResolvedTo)
{
    TFont own;
    TStyleHook hook{&own};
    memo->StyleAttributesHook = TGetStyleAttributesEvent::Bind<&TStyleHook::Hook>(&hook);
    EXPECT_EQ(memo->GetStyleFont(3), &own);
    EXPECT_NE(memo->GetStyleFont(4), &own);
    EXPECT_EQ(memo->GetStyleBackColor(4), clLime);
    EXPECT_NE(memo->GetStyleBackColor(3), clLime);
    // Each getter asks the hook once and passes only its own pointer: the font getters pass a
    // font, and the colour getters pass none.
    const std::vector<std::pair<Integer, bool>> asked = {{3, true}, {4, true}, {4, false}, {3, false}};
    EXPECT_EQ(hook.Asked, asked);
    memo->StyleAttributesHook = {};
    EXPECT_NE(memo->GetStyleFont(3), &own);
}

TEST_F(MemoFixture, WindowStylesAndRecreation)
{
    struct Row {
        TScrollStyle Bars;
        TFormBorderStyle Border;
        DWORD Has;
        DWORD HasNot;
        DWORD ExStyle;
    };
    const Row rows[] = {
        {ssNone, bsSingle, WS_TABSTOP, WS_VSCROLL | WS_HSCROLL | WS_BORDER, WS_EX_CLIENTEDGE},
        {ssVertical, bsSingle, WS_TABSTOP | WS_VSCROLL, WS_HSCROLL, WS_EX_CLIENTEDGE},
        {ssHorizontal, bsNone, WS_TABSTOP | WS_HSCROLL, WS_VSCROLL, 0},
        {ssBoth, bsNone, WS_TABSTOP | WS_VSCROLL | WS_HSCROLL, 0, 0},
    };
    memo->HandleNeeded();
    for (const Row& r : rows) {
        const HWND before = memo->GetHandle();
        // Worked out before the setters: the handle is expected to change only when the bars or
        // the border differ from what the memo has.
        const bool changes = r.Bars != memo->GetScrollBars() || r.Border != memo->GetBorderStyle();
        memo->SetScrollBars(r.Bars);
        memo->SetBorderStyle(r.Border);
        const HWND after = memo->GetHandle();
        EXPECT_EQ(after != before, changes) << r.Bars;
        const auto style = static_cast<DWORD>(GetWindowLong(after, GWL_STYLE));
        const auto exStyle = static_cast<DWORD>(GetWindowLong(after, GWL_EXSTYLE));
        EXPECT_EQ(style & r.Has, r.Has) << r.Bars;
        EXPECT_EQ(style & r.HasNot, 0u) << r.Bars;
        EXPECT_EQ(exStyle & WS_EX_CLIENTEDGE, r.ExStyle) << r.Bars;
    }
    // Makes the protected CreateParams callable.
    struct TOpenMemo : TDCMemo {
        using TDCMemo::TDCMemo;
        using TDCMemo::CreateParams;
    };
    std::unique_ptr<TOpenMemo> open(NewObject<TOpenMemo>(nullptr));
    TCreateParams params;
    // The preset bits are gone afterwards, leaving exactly CS_DBLCLKS: the class style is
    // replaced, not added to.
    params.WindowClass.style = 0x0003;
    open->CreateParams(params);
    EXPECT_EQ(params.WindowClass.style, CS_DBLCLKS);
}

TEST_F(MemoFixture, DisablingDropsTheSelection)
{
    memo->GetLines()->SetText("some text");
    memo->GetTextSource()->SelectAll();
    ASSERT_NE(memo->GetTextSource()->GetSelectionType(), stNone);
    memo->SetEnabled(false);
    EXPECT_EQ(memo->GetTextSource()->GetSelectionType(), stNone);
}

TEST_F(MemoFixture, EditMessages)
{
    memo->GetLines()->SetText("0123456789\r\n\r\nab");
    char buffer[16];
    // Fills the buffer with '#' and puts the capacity in its first 16-bit word, as EM_GETLINE
    // expects.
    const auto getLine = [&](NativeUInt Line, std::uint16_t Capacity) {
        std::memset(buffer, '#', sizeof buffer);
        std::memcpy(buffer, &Capacity, sizeof Capacity);
        return Send(EM_GETLINE, Line, reinterpret_cast<NativeInt>(buffer));
    };
    EXPECT_EQ(getLine(0, 3), 3);
    // Three characters are copied, with no terminator after them.
    EXPECT_EQ(std::string(buffer, 4), "012#");
    EXPECT_EQ(getLine(1, 10), 0);
    // An empty line returns 0 and writes a single NUL.
    EXPECT_EQ(buffer[0], '\0');
    EXPECT_EQ(buffer[2], '#');  // no terminator beyond the one byte
    EXPECT_EQ(getLine(3, 10), 0);
    EXPECT_EQ(getLine(static_cast<NativeUInt>(-1), 10), 0);  // unsigned: past the end
    EXPECT_EQ(buffer[2], '#');
    EXPECT_EQ(getLine(0, 0), 0);
    EXPECT_EQ(Send(EM_GETLINE, 0, 0), 0);

    EXPECT_EQ(Send(EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(Send(EM_LINEINDEX, 0, 0), 0);
    EXPECT_EQ(Send(EM_LINEINDEX, 1, 0), 12);
    EXPECT_EQ(Send(EM_LINEINDEX, 2, 0), 14);
    EXPECT_EQ(Send(EM_LINEINDEX, 3, 0), -1);
    memo->GetTextSource()->SetCursorPos(TTextPos{TDisplayColumn(0), 2});
    EXPECT_EQ(Send(EM_LINEINDEX, static_cast<NativeUInt>(-1), 0), 14);

    memo->GetLines()->SetText("ab\r\ncde");
    // "ab", the CRLF and "cde" make 2 + 2 + 3 = 7.
    EXPECT_EQ(Send(WM_GETTEXTLENGTH, 0, 0), 7);
    // A line inserted between others leaves a gap among the store's
    // records: the counts read the lines on both sides of it.
    memo->GetLines()->Add("f");
    memo->GetLines()->Insert(1, "wxyz");
    EXPECT_EQ(Send(WM_GETTEXTLENGTH, 0, 0), 16);  // ab, wxyz, cde, f and three breaks
    EXPECT_EQ(Send(EM_LINEINDEX, 2, 0), 10);
    EXPECT_EQ(Send(EM_LINEINDEX, 3, 0), 15);

    EXPECT_EQ(Send(EM_CANUNDO, 0, 0), 0);
    memo->GetTextSource()->InsertText("x");
    EXPECT_EQ(Send(EM_CANUNDO, 0, 0), 1);
    Send(EM_EMPTYUNDOBUFFER, 0, 0);
    EXPECT_EQ(Send(EM_CANUNDO, 0, 0), 0);
    // Erasing the background reports 1.
    EXPECT_EQ(Send(WM_ERASEBKGND, 0, 0), 1);
}

TEST(MemoEnvListeners, CalledOnceInJoinOrderSkippingLeavers)
{
    std::vector<int> order;
    struct TRecorder : TObject {
        std::vector<int>* Order;
        int Id;
        TObject* Evict = nullptr;
        // Reacts only to CM_ENVOPTIONSCHANGED; a recorder with Evict set removes that listener
        // while the notice is being sent.
        void Dispatch(TMessage& M) override
        {
            if (M.Msg != CM_ENVOPTIONSCHANGED)
                return;
            Order->push_back(Id);
            if (Evict)
                RemoveMemoEnvListener(Evict);
        }
    };
    TRecorder a, b, c;
    a.Order = b.Order = c.Order = &order;
    a.Id = 1, b.Id = 2, c.Id = 3;
    // a removes c during the walk, so c is never called and the order is 1, 2.
    a.Evict = &c;
    AddMemoEnvListener(&a);
    AddMemoEnvListener(&b);
    AddMemoEnvListener(&c);
    NotifyMemoEnvListeners();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // c has already been removed; only a and b remain to take off.
    RemoveMemoEnvListener(&a);
    RemoveMemoEnvListener(&b);
}

namespace {

// Writes the component to a memory stream in text form and returns every byte written.
std::string AsText(TComponent* C)
{
    TMemoryStream s;
    WriteComponentAsText(&s, C);
    return std::string(static_cast<const char*>(s.GetMemory()), static_cast<std::size_t>(s.GetSize()));
}

} // namespace

TEST(MemoStreaming, WhatIsStoredFollowsTheRules)
{
    std::unique_ptr<TDCMemo> memo(NewObject<TDCMemo>(nullptr));
    memo->GetLines()->SetText("first\r\nsecond");
    memo->SetReadOnly(true);
    std::string text = AsText(memo.get());
    // A fresh memo writes none of these three properties, but it does write its lines and
    // ReadOnly.
    EXPECT_EQ(text.find("Version"), std::string::npos);
    EXPECT_EQ(text.find("TextStyles"), std::string::npos);
    EXPECT_EQ(text.find("GutterImgs"), std::string::npos);
    EXPECT_NE(text.find("Lines.Strings"), std::string::npos) << text;
    EXPECT_NE(text.find("ReadOnly = True"), std::string::npos) << text;

    // One changed style and one changed image are enough to have both collections written.
    memo->GetTextStyles()->GetItem(2)->SetColor(clYellow);
    memo->GetGutterImgs()->GetItem(0)->SetBookmarkIndex(4);
    text = AsText(memo.get());
    EXPECT_NE(text.find("TextStyles = <"), std::string::npos);
    EXPECT_NE(text.find("GutterImgs = <"), std::string::npos);

    std::unique_ptr<TDCMemo> copy(NewObject<TDCMemo>(nullptr));
    TMemoryStream in;
    in.WriteBuffer(text.data(), static_cast<Integer>(text.size()));
    in.SetPosition(0);
    // Reading into a new memo restores the lines, ReadOnly, the style colour and the bookmark
    // index, and it keeps the image count at 11.
    ReadComponentFromText(&in, copy.get());
    EXPECT_EQ(copy->GetLines()->GetCount(), 2);
    EXPECT_TRUE(copy->GetReadOnly());
    EXPECT_EQ(copy->GetTextStyles()->GetItem(2)->GetColor(), clYellow);
    EXPECT_EQ(copy->GetGutterImgs()->GetItem(0)->GetBookmarkIndex(), 4);
    EXPECT_EQ(copy->GetBookmarkImageTable(), memo->GetBookmarkImageTable());
    EXPECT_EQ(copy->GetGutterImgs()->GetCount(), 11);

    TMemoSource source(nullptr);
    memo->SetMemoSource(&source);
    text = AsText(memo.get());
    // With a memo source attached, the lines and ReadOnly are no longer written.
    EXPECT_EQ(text.find("Lines.Strings"), std::string::npos);
    EXPECT_EQ(text.find("ReadOnly"), std::string::npos);
    // source is declared after memo and so is destroyed first; it is detached here before that.
    memo->SetMemoSource(nullptr);
}

TEST(MemoStreaming, SpecialSymbolsTravelAsCountedBytes)
{
    std::unique_ptr<TDCMemo> memo(NewObject<TDCMemo>(nullptr));
    std::string text = AsText(memo.get());
    EXPECT_NE(text.find("SpecialSymbols.EOLStringBinary = {01000000B6}"), std::string::npos) << text;
    EXPECT_NE(text.find("SpecialSymbols.EOFStringBinary = {010000005F}"), std::string::npos);
    memo->GetSpecialSymbols()->SetEOLString("<-");
    // An empty EOF string also goes through the stream and reads back empty.
    memo->GetSpecialSymbols()->SetEOFString("");
    text = AsText(memo.get());
    std::unique_ptr<TDCMemo> copy(NewObject<TDCMemo>(nullptr));
    TMemoryStream in;
    in.WriteBuffer(text.data(), static_cast<Integer>(text.size()));
    in.SetPosition(0);
    ReadComponentFromText(&in, copy.get());
    EXPECT_EQ(copy->GetSpecialSymbols()->GetEOLString(), "<-");
    EXPECT_EQ(copy->GetSpecialSymbols()->GetEOFString(), "");
}

TEST(GutterEdge, TwoColumnsFromTopToBottomIncluded)
{
    TBitmap b;
    b.SetSize(10, 10);
    // Rect top 2, bottom 6, at x 4: column 4 gets blue and column 5 gets red.
    DrawGutterEdge(b.GetCanvas(), TRect{0, 2, 10, 6}, 4, clRed, clBlue);
    // Rows 2 to 6 are drawn, the bottom row included, while rows 1 and 7 keep the bitmap's white.
    for (int y = 2; y <= 6; ++y) {
        EXPECT_EQ(b.GetCanvas()->GetPixel(4, y), clBlue) << y;
        EXPECT_EQ(b.GetCanvas()->GetPixel(5, y), clRed) << y;
    }
    EXPECT_EQ(b.GetCanvas()->GetPixel(4, 7), clWhite);
    EXPECT_EQ(b.GetCanvas()->GetPixel(4, 1), clWhite);
}

namespace {

struct TExitRecorder {
    // Throwing refuses the exit; Caught receives the exception through Application->OnException
    // and records its message.
    void Exit(TObject*) { throw Exception("exit refused"); }
    void Caught(TObject*, const Exception& E) { Messages.push_back(E.GetMessage()); }
    std::vector<std::string> Messages;
};

} // namespace

TEST_F(MemoFixture, AFailedExitKeepsTheFocusAndRaisesAgain)
{
    auto* edit = new TEdit(form.get());
    edit->SetParent(form.get());
    edit->SetBounds(0, 100, 80, 20);
    form->Show();
    memo->SetFocus();
    ASSERT_TRUE(memo->Focused());
    TExitRecorder recorder;
    memo->OnExit = TNotifyEvent::Bind<&TExitRecorder::Exit>(&recorder);
    // Restored after the pump, so that no other test sees this handler.
    const TExceptionEvent saved = Application->OnException;
    Application->OnException = TExceptionEvent::Bind<&TExitRecorder::Caught>(&recorder);
    // Moving the focus raises the memo's exit. Its exception reaches the application handler, and
    // the memo keeps the focus.
    edit->SetFocus();
    UiDriver::Pump();
    Application->OnException = saved;
    memo->OnExit = TNotifyEvent();
    EXPECT_EQ(recorder.Messages, std::vector<std::string>{"exit refused"});
    EXPECT_TRUE(memo->Focused());
}

TEST(PopupHint, StaysWhereverTheMouseGoesUntilTheHidePause)
{
    // The mouse rests far from the hint, and the hint stays up for the whole hide pause, then goes
    // within the next 100 ms.
    SetCursorPos(5, 5);
    TPopupHint hint(nullptr);
    hint.ShowHintAt(TPoint{300, 300}, "Line ~12~");
    ASSERT_TRUE(hint.GetVisible());
    UiDriver::AdvanceTime(Application->GetHintHidePause());
    EXPECT_TRUE(hint.GetVisible());
    UiDriver::AdvanceTime(100);
    EXPECT_FALSE(hint.GetVisible());
}
