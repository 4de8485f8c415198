// One pass over the text area of an editor control: the visible display
// rows, each cut into runs by the control's run routine and drawn, the area
// right of each row's text, separators, the margin and bookmark marks.
// Draws on any canvas, so printing can reuse it with its own.
#pragma once

#include "editor/dc_memo.h"

#include <string>

// The part two rectangles share; empty (not normalised) when they do not meet.
TRect IntersectOf(const TRect& A, const TRect& B);

class TMemoPainter {
public:
    TMemoPainter(TCustomDCMemo& Memo, TCanvas* Canvas);
    // Clip in client pixels. OverPicture: a background picture is already
    // on the canvas, and text in the memo's colour leaves it showing.
    void PaintTextArea(TRect Clip, bool OverPicture);

private:
    struct TRowPlace {
        Integer Row = 0;
        Integer Line = 0;
        Integer Start = 0;  // the row's first column in the line
        Integer End = 0;    // after its last one (end marks included on the last row)
        Integer Top = 0;
        Integer Height = 0;
        Integer Extent = 0;
    };

    void PrepareLine(Integer Line);
    void PaintRow(const TRowPlace& Row);
    void SkipTextLeftOfArea(TRunRequest& Q, TRect& R);
    void DrawRuns(const TRowPlace& Row, const TRunRequest& Q);
    void PaintRowEnd(const TRowPlace& Row, TRect Area, Integer SelLeft, Integer SelRight);
    void FillPart(const TRowPlace& Row, const TRect& Part, bool Selected);
    void PaintSelectionRange(const TRowPlace& Row, Integer& Left, Integer& Right);
    void DrawBookmarks(const TRowPlace& Row);
    void DrawSeparator(Integer Bottom);
    void DrawCollapseButton(Integer Line, Integer Top, Integer Height);
    void SetColors(TColor FontColor, TColor BackColor);

    TCustomDCMemo& M;
    TCanvas* C;
    TCustomMemoSource* Source;
    bool Mono;
    bool OverPicture = false;
    Integer TL = 0, W = 1, H = 1;
    TColor Back = clWhite;
    TRect Area;  // text coordinates: x from TL
    Integer MarginX = 0;
    bool DrawMargin = false;
    Integer FirstCol = 0, LastCol = MaxInt;
    bool UseColours = false;
    bool Disabled = false;
    Integer CursorRow = -1;

    // The line being painted.
    Integer Line = -1;
    std::string Text;
    std::string Colors;
    Integer LineStyle = 0;
    TColor KeptFont = clBlack;
    TColor KeptBack = clWhite;
};
