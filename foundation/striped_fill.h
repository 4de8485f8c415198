// Drawing routines of the editor's backgrounds and fold buttons.
#pragma once

#include "platform/classes/canvas.h"
#include "platform/classes/color.h"

// A gradient painted band by band with solid brushes: one band per step of
// the channel that changes most, each band as wide as Dim div steps + 1
// (Dim: Height when Vertical, else Width). The last band may reach one band
// past Dim. The canvas keeps its brush colour.
void FillStripedGradient(TCanvas* Canvas, int Width, int Height, TColor BeginColor, TColor EndColor, bool Vertical);
// A raised push button of Size - 2 x Inset pixels at (X + Inset, Y + Inset)
// with a centred black minus sign, and a plus sign when not Expanded.
void DrawOutlineButton(TCanvas* Canvas, int X, int Y, bool Expanded, int Inset, int Size);
