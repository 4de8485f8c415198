// The gutter and the line numbers: their colours, widths, images and
// background, and the digit count the numbers are laid out for. The
// published properties are read and written through the control.
#pragma once

#include "editor/dc_memo.h"

#include <array>
#include <memory>

struct TMemoGutterRoom {
    // Rebuilt from GutterImgs: entry n is 1 + the index of bookmark n's
    // image, 0 where none has that bookmark.
    void IndexBookmarkImages();

    TColor GutterBackColor = clWindow;
    TColor GutterLineColor = clGray;
    TColor LineBookmarkColor = clRed;
    TColor LineNumColor = clBlack;
    TColor LineNumBackColor = clWindow;
    TAlignment LineNumAlign = taRightJustify;
    Integer GutterWidth = 32;
    Integer GutterLineIndent = 0;
    std::unique_ptr<TDCGutterImages> GutterImgs;
    TGutterImgsAlign GutterImgsAlign = iaLeft;
    bool GutterImagesStored = false;
    std::array<Integer, 10> BookmarkImageTable{};
    std::unique_ptr<TBrush> GutterBrush;
    std::unique_ptr<TGutterBackground> GutterBackground;
    // The pixel width and digit count of the numbers as laid out; the count
    // never shrinks below the largest a pass needed.
    Integer LineNumberWidth = 0;
    Integer LineNumberDigits = 0;
    Integer LineNumberDigitsMax = 0;
    // Added to every number shown; a print clone sets it.
    Integer LineNumberOffset = 0;
};
