// The classic look's drawing pieces that the standard controls share:
// 3-D edges in the system colours and captions with "&" accelerators.
#pragma once

#include "platform/classes/canvas.h"
#include "platform/classes/color.h"

#include <string>

class TWinControl;

// A one-pixel edge: TopLeft on the top and left sides, BottomRight on the
// others; the rectangle shrinks by one.
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopLeft, TColor BottomRight);
// Raised (button) or sunken (edit, list) two-pixel edges.
void DrawRaisedEdge(TCanvas* Canvas, TRect& Rect);
void DrawSunkenEdge(TCanvas* Canvas, TRect& Rect);
void FillWith(TCanvas* Canvas, const TRect& Rect, TColor Color);
// The background a control paints under what it draws, over Rect (its
// client coordinates): FromParent, what its parent's erasing paints there;
// otherwise, or without a parent window, its own colour.
void PaintControlBackground(TWinControl* Control, TCanvas* Canvas, const TRect& Rect, bool FromParent);
// DrawText with the canvas's font in Color; Format takes DT_ flags. A
// disabled caption is drawn in grey text.
void DrawCaption(TCanvas* Canvas, const std::string& Text, TRect Rect, unsigned Format, bool Enabled);
// A check box's or radio button's 13-pixel box at the left of Rect,
// vertically centred, with the caption after it; a radio button's box is
// round, and the background shows at its corners. Focused puts the focus
// mark around the caption.
void DrawCheckControl(TCanvas* Canvas, const TRect& Rect, const std::string& Caption, bool Checked, bool Grayed,
                      bool Radio, bool Enabled, bool Focused);
