// Measuring captions in a control's font, without a window: what AutoSize
// labels, check boxes and list boxes size themselves by.
#pragma once

#include "platform/classes/font.h"
#include "platform/system/gdi_types.h"

#include <string>

// The extent of Text drawn with DrawText: one line, or wrapped at
// WrapWidth when it is above 0. With ShowAccel "&&" counts as "&" and a
// lone "&" counts as nothing.
TSize MeasureText(const TFont* Font, const std::string& Text, int WrapWidth, bool ShowAccel);
// The height of one line of the font.
int FontLineHeight(const TFont* Font);
