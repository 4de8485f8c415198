#include "foundation/transparent_copy.h"

#include "platform/system/bitmaps.h"

// The platform's masked blit does in one call what the mask, AND and XOR
// passes of older systems did; the pixels that result are the same.
void TransparentCopyRect(HDC SrcDC, HDC DestDC, const TRect& SrcRect, COLORREF TransparentColor,
                         const TRect& DestRect)
{
    TransparentBlt(DestDC, DestRect.Left, DestRect.Top, DestRect.Width(),
                   DestRect.Height(), SrcDC, SrcRect.Left, SrcRect.Top,
                   SrcRect.Width(), SrcRect.Height(), TransparentColor);
}
