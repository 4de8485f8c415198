// Metafiles: recording contexts whose drawing is kept as a display list and
// replayed, scaled, into a rectangle of another context. Printing draws
// each page this way.
#pragma once

#include "platform/system/api.h"
#include "platform/system/gdi_types.h"

#include <string>
#include <vector>

// A recording context with the resolution of Reference (the screen when 0).
// Frame is the picture's extent in Reference's pixels; without one, the
// reference's bounds.
PFSYS_API HDC CreateEnhMetaFile(HDC Reference, const TRect* Frame) noexcept;
// Ends the recording and deletes the context.
PFSYS_API HENHMETAFILE CloseEnhMetaFile(HDC Dc) noexcept;
PFSYS_API bool DeleteEnhMetaFile(HENHMETAFILE Metafile) noexcept;
PFSYS_API bool GetEnhMetaFileFrame(HENHMETAFILE Metafile, TRect& Frame) noexcept;
// Rect is in Dc's logical coordinates.
PFSYS_API bool PlayEnhMetaFile(HDC Dc, HENHMETAFILE Metafile, const TRect& Rect) noexcept;
// One line per recorded call, as the draw log writes them.
PFSYS_API std::vector<std::string> GetEnhMetaFileDump(HENHMETAFILE Metafile) noexcept;
