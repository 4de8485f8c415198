// Text with one bold section, marked by "~": "a ~b~ c" shows b bold, and
// with only one "~" the bold section runs to the end. Hints and pick-list
// items are drawn this way.
#pragma once

#include "platform/classes/canvas.h"

#include <array>
#include <string>

constexpr char BoldMarker = '~';

// The extent of Text, 0 x 0 when it is empty.
TSize TextExtent(TCanvas* Canvas, const std::string& Text);
// The part before the first "~" in Font, up to the next "~" (or the end) in
// BoldFont, the rest in Font: the sum of the widths and the largest height.
// The canvas keeps its font; Font and BoldFont must not be the canvas font
// itself, which each part replaces.
TSize MeasureBoldText(TCanvas* Canvas, TFont* Font, TFont* BoldFont, const std::string& Text);
// Clean is Text without the first two markers; Start the 1-based position
// of the first marker (0: none); Len the number of characters up to the
// second marker (to the end without one).
void ParseBoldMarkers(const std::string& Text, int& Start, int& Len, std::string& Clean);
struct TBoldTextPart {
    std::string Text;
    bool Bold;
};
// Clean text (markers removed) split at Start (1-based, 0: no bold part)
// and Len into the parts before, in and after the bold section.
std::array<TBoldTextPart, 3> SplitBoldText(const std::string& Text, int Start, int Len);
// Text split at Start (1-based, 0: no bold part) and Len into before, bold
// and after, each drawn on one line with an ellipsis when it does not fit
// Rect: left aligned in that order from Rect's left, right aligned (Align 1)
// after, bold, before from Rect's right. The canvas keeps its font.
void DrawBoldText(TCanvas* Canvas, TFont* Font, TFont* BoldFont, int Align, int Len, int Start,
                  const std::string& Text, const TRect& Rect);
// Part: the characters of S from Pos (0-based) to the next "|"; Pos moves
// past that "|" (or to the end).
void NextColumnText(const std::string& S, std::size_t& Pos, std::string& Part);
