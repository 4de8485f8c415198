// Type information of the graphics values' property types, so that fonts,
// pens and brushes stream with colours and charsets as identifiers
// ("clWindowText", "DEFAULT_CHARSET") and their enumerations by name.
#pragma once

#include "platform/classes/brush.h"
#include "platform/classes/font.h"
#include "platform/classes/pen.h"
#include "platform/classes/typinfo.h"

// TColor and TFontCharset are plain integers; properties of those types name
// these with .As().
const TTypeInfo* ColorTypeInfo();
const TTypeInfo* CharsetTypeInfo();

PUBLISH_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
PUBLISH_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed)
PUBLISH_ENUM(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame)
PUBLISH_ENUM(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross)
PUBLISH_ENUM(TPenMode, pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
             pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor)
