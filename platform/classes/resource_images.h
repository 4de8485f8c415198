// Images built into a library: each is drawn in its source as rows of
// letters over a small palette and registered under a resource name, which
// TBitmap::LoadFromResourceName finds. Every copy of the class library
// keeps its own table, as every library keeps its own resources.
#pragma once

#include "platform/classes/color.h"
#include "platform/system/gdi_types.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The library whose resources are meant; each library answers from its own.
using HINSTANCE = std::uintptr_t;

struct TPixelArt {
    std::vector<std::pair<char, TColor>> Palette;
    std::vector<std::string> Rows; // top row first, all of one length
};

// Replaces an image of the same name; names ignore ASCII case.
void RegisterResourceImage(const std::string& Name, TPixelArt Art);
// Null when no image has that name.
const TPixelArt* FindResourceImage(const std::string& Name);
// A new colour bitmap of the picture; EInvalidGraphic for ragged rows or a
// letter outside the palette.
HBITMAP PixelArtToBitmap(const TPixelArt& Art);
