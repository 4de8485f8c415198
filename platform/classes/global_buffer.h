// The skinning pack's stand-ins that have no object of their own: the
// shared drawing buffer a themed library exports, and the band fill its
// gradients are painted with (there is no gradient primitive).
#pragma once

#include "platform/system/gdi_types.h"

// What a library's GetGlobalBuffer export answers: the host's shared
// drawing buffer when the host exports one, else 0, and the library then
// draws into its own bitmaps. Nothing is ever drawn into a buffer whose
// size this library does not know.
HBITMAP GetGlobalBuffer() noexcept;

// Fills Band on Dc with a solid brush of Color made for the band and
// deleted after it; an empty band draws nothing.
void FillSolidBand(HDC Dc, const TRect& Band, COLORREF Color);
