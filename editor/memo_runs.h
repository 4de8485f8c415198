// What one display row looks like, as plain data: the row's text cut into
// runs of one appearance (one font, one pair of colours, one selection and
// match state), each with its place. Measuring reads the runs' widths,
// painting draws them, printing draws them on its own canvas.
#pragma once

#include "platform/classes/color.h"
#include "platform/classes/types.h"
#include "platform/system/window_types.h"

#include <string>
#include <string_view>
#include <vector>

class TFont;

// No run is longer: the advance array painting passes holds 512 entries.
constexpr Integer MaxRunLength = 512;
// Measuring up to a right edge stops at the run that crosses it; shorter
// runs there keep the characters looked at past the edge few. Widths add
// up, so the answer is the same.
constexpr Integer MeasureRunLength = 64;

struct TMemoRun {
    Integer Start = 0;  // index of its first character in the text handed in
    Integer Count = 0;
    Integer Style = -1;
    bool Selected = false;
    bool Matched = false;
    bool UpperCase = false;
    TFont* Font = nullptr;
    TColor FontColor = clBlack;
    TColor BackColor = clWhite;
    TRect Rect;  // from the rectangle handed in; proportional runs are as tall as their font
    Integer Ascent = 0;
};

// What to cut into runs.
struct TRunRequest {
    std::string_view Text;
    std::string_view ColorStr;
    Integer Start = 0;     // the first character handled (0-based)
    Integer Count = MaxInt;
    Integer Line = 0;
    Integer StartColumn = 0;  // the line's column of Text[0]
    Integer LineStyle = 0;
    bool Measuring = false;
    // Stop at the first run that passes the right edge handed in.
    bool StopAtRight = false;
    bool KeepLineColours = false;
    TColor KeptFont = clBlack;
    TColor KeptBack = clWhite;
};

struct TRunLayout {
    std::vector<TMemoRun> Runs;
    Integer Handled = 0;  // characters in the runs kept
    Integer Right = 0;    // the right edge of the last run kept
    Integer Bottom = 0;
    Integer Extent = 0;   // the tallest ascent
    Integer MaxDescent = 0;
    // The run that passed the right edge, when StopAtRight ended the loop.
    bool Straddled = false;
    TMemoRun Straddle;
};

// A run of an upper-cased style as it is measured and drawn: Text in the
// code page's upper case (never the process locale's), held in Out, whose
// storage is reused.
std::string_view UpperCasedInto(std::string_view Text, std::string& Out);
