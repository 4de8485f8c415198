// How the view looks: the colours of the selection, of found text and of a
// disabled or read-only control, the right margin, the separator between
// lines, the cursor-line highlight, the special-symbol marks, the picture
// behind the text, the style table, and whether an unfocused view hides its
// selection. The published properties are read and written through the
// control; the files that paint, colour runs or place the margin include
// this.
#pragma once

#include "editor/dc_memo.h"

#include <memory>

struct TMemoLookRoom {
    TColor SelColor = clHighlightText;
    TColor SelBackColor = clHighlight;
    TColor MatchColor = clLime;
    TColor MatchBackColor = clWindowText;
    TColor DisabledColor = clGrayText;
    TColor ReadOnlyColor = clWindow;
    bool HideSelection = false;
    std::unique_ptr<TTextStyles> TextStyles;
    std::unique_ptr<TPen> MarginPen;
    Integer MarginPos = 80;
    std::unique_ptr<TLineSeparator> LineSeparator;
    std::unique_ptr<TLineHighlight> LineHighlight;
    std::unique_ptr<TSpecialSymbols> SpecialSymbols;
    std::unique_ptr<TControlBackground> MemoBackground;
};
