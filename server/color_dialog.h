// Colour choice through the host: the plug-in shows no colour dialog of its
// own but asks the host to run its common colour dialog.
#pragma once

#include "platform/classes/color.h"

// True when the host reports a chosen colour, which then replaces Color;
// False (Color unchanged) without a client, when the dialog was cancelled,
// or when the answer holds no colour that is a decimal number within 64
// bits. Of a number, the low 32 bits are kept.
bool RunColorDialog(TColor& Color);
