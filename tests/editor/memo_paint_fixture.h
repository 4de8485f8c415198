// An editor control painted into a bitmap of its client size, with the
// pieces OnCustomDraw is told about recorded.
#pragma once

#include "editor/dc_memo.h"

#include "platform/classes/bitmap.h"
#include "platform/classes/form.h"
#include "platform/system/window.h"
#include "tests/editor/windowed_memo.h"
#include "textsource/source_strings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// One OnCustomDraw call: its state bits, rectangle, position and text, plus the canvas font and
// brush colours as they stood when the handler ran.
struct TDrawnPiece {
    Integer State = 0;  // the bits OnCustomDraw got
    TRect Rect;
    Integer Line = 0;
    Integer Column = 0;
    std::string Text;
    TColor FontColor = 0;  // the canvas colours after drawing
    TColor BackColor = 0;
};

// NewWindowedMemo creates the form and sets Memo. The white background and black font give the
// pixel checks known colours.
struct PaintFixture : testing::Test {
    void SetUp() override
    {
        Form = NewWindowedMemo(Memo);
        Memo->SetColor(clWhite);
        Memo->GetFont()->SetColor(clBlack);
    }
    void TearDown() override { Form.reset(); }

    // Nothing is recorded until a test calls Record, which binds Drawn as the OnCustomDraw
    // handler.
    void Record() { Memo->OnCustomDraw = TCustomDrawEvent::Bind<&PaintFixture::Drawn>(this); }
    void Drawn(TObject*, TCanvas* Canvas, const TRect& Rect, TDrawStates State, Integer Line, Integer Column,
               const std::string& Text, bool& Handled)
    {
        Pieces.push_back(TDrawnPiece{static_cast<Integer>(State.Bits()), Rect, Line, Column, Text,
                                     Canvas->GetFont()->GetColor(), Canvas->GetBrush()->GetColor()});
        // Setting Handled tells the memo that the handler drew the piece itself; HandleAll turns
        // this on for every call.
        Handled = HandleAll;
    }
    // Paints the whole client into a fresh bitmap.
    TBitmap& Paint()
    {
        // Each paint starts a new record, so Pieces only holds the calls from this paint.
        Pieces.clear();
        Picture = std::make_unique<TBitmap>();
        Picture->SetSize(Memo->GetClientWidth(), Memo->GetClientHeight());
        TCanvas* canvas = Picture->GetCanvas();
        // A fuchsia fill shows any pixel the memo leaves unpainted.
        canvas->GetBrush()->SetColor(clFuchsia);
        canvas->FillRect(TRect{0, 0, Memo->GetClientWidth(), Memo->GetClientHeight()});
        // The canvas handle goes in wParam so the memo paints into the bitmap instead of into its
        // window.
        Memo->Perform(WM_PAINT, static_cast<NativeUInt>(canvas->GetHandle()), 0);
        return *Picture;
    }
    TColor Pixel(int X, int Y) { return Picture->GetCanvas()->GetPixel(X, Y); }
    // The text runs drawn (after-drawing reports), in order.
    std::vector<TDrawnPiece> Runs(Integer State) const
    {
        std::vector<TDrawnPiece> v;
        // The match is exact, so a piece with extra state bits (selected or found) is not returned
        // for TextAfter.
        for (const TDrawnPiece& p : Pieces)
            if (p.State == State)
                v.push_back(p);
        return v;
    }
    static std::vector<std::string> TextsOf(const std::vector<TDrawnPiece>& Pieces)
    {
        std::vector<std::string> v;
        for (const TDrawnPiece& p : Pieces)
            v.push_back(p.Text);
        return v;
    }
    // Builds a text position from a column and a line, in that order.
    static TTextPos At(Integer Col, Integer Line) { return TTextPos{TDisplayColumn(Col), Line}; }

    std::unique_ptr<TForm> Form;
    TDCMemo* Memo = nullptr;
    std::unique_ptr<TBitmap> Picture;
    std::vector<TDrawnPiece> Pieces;
    bool HandleAll = false;
};

// OnCustomDraw's state bits.
constexpr Integer TextBefore = 1 + 4, TextAfter = 2 + 4;
// Runs compares state exactly, so selected and found runs appear only under these values and never
// under TextAfter.
constexpr Integer SelectedAfter = TextAfter + 16, FoundAfter = TextAfter + 32;
