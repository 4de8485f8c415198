// Copying a glyph with its background left out (the editor's gutter
// images): every pixel of SrcRect that is not TransparentColor is copied,
// stretched to DestRect.
#pragma once

#include "platform/system/gdi_types.h"

void TransparentCopyRect(HDC SrcDC, HDC DestDC, const TRect& SrcRect, COLORREF TransparentColor,
                         const TRect& DestRect);
