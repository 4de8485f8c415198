// Font measures taken on the screen: each selects the font into a screen
// device context, measures, and leaves the context as it was.
#pragma once

#include "platform/system/fonts.h"

class TFont;

void GetFontMetrics(const TFont* Font, TEXTMETRIC& Metrics);
int GetFontAveCharWidth(const TFont* Font);
// The height of the extent of "Wg": the height of a line of text.
int GetFontTextHeight(const TFont* Font);
// The height of the extent of "x".
int GetFontXHeight(const TFont* Font);
// True when the metrics' variable-pitch bit (TMPF_FIXED_PITCH, named
// backwards by the platform) is clear.
bool IsFixedPitchFont(const TFont* Font);
// The font's height from its metrics plus 1.
int GetFontLineHeight(const TFont* Font);
