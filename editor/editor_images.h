// The editor's built-in images, drawn as pixel art: "MEMO_BREAKPOINT"
// (9 x 9) and "BIGBOOKMARK0".."BIGBOOKMARK9" (15 x 15, a digit each).
#pragma once

#include "platform/classes/resource_images.h"

TPixelArt BreakpointImage();
TPixelArt BookmarkImage(int Digit);
// Registers all eleven under their resource names.
void RegisterEditorImages();
