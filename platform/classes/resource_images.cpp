/*
 * Keeps a table of pixel-art images keyed by upper-cased name, one table per library, and turns an
 * entry into a 32-bit colour bitmap. RegisterResourceImage and FindResourceImage share the map
 * that Images() returns. PixelArtToBitmap reads the rows top first and looks each letter up in the
 * palette through PixelOf.
 */
#include "platform/classes/resource_images.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/library_object.h"
#include "platform/classes/text_case.h"
#include "platform/system/bitmaps.h"

#include <map>

namespace {

// Freed with the library: a plug-in unloaded by its host must not leave its
// images behind.
std::map<std::string, TPixelArt>& Images()
{
    static constinit TLibraryObject<std::map<std::string, TPixelArt>> images;
    return *images;
}

std::uint32_t PixelOf(const TPixelArt& Art, char Letter)
{
    // A linear search over the palette; when a letter appears twice, the first entry wins.
    for (const auto& [letter, color] : Art.Palette)
        if (letter == Letter) {
            const auto rgb = static_cast<std::uint32_t>(ColorToRGB(color));
            // Swaps the lowest and third bytes and keeps the middle one, so 0x00123456 becomes
            // 0x00563412.
            return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
        }
    throw EInvalidGraphic(Consts::SInvalidBitmap);
}

} // namespace

void RegisterResourceImage(const std::string& Name, TPixelArt Art)
{
    // "drag" and "DRAG" land on one key, so a later registration under either spelling overwrites
    // the earlier one.
    Images()[UpperCase(Name)] = std::move(Art);
}

const TPixelArt* FindResourceImage(const std::string& Name)
{
    const auto it = Images().find(UpperCase(Name));
    // The pointer points into the table, so a later registration under the same name overwrites
    // the value it shows.
    return it == Images().end() ? nullptr : &it->second;
}

HBITMAP PixelArtToBitmap(const TPixelArt& Art)
{
    const int height = static_cast<int>(Art.Rows.size());
    // The width comes from the first row. An empty Rows gives width and height 0.
    const int width = height ? static_cast<int>(Art.Rows.front().size()) : 0;
    std::vector<std::uint32_t> pixels;
    for (const std::string& row : Art.Rows) {
        // Every row must match the first row's length, so a short or long row raises before any
        // bitmap is made.
        if (static_cast<int>(row.size()) != width)
            throw EInvalidGraphic(Consts::SInvalidBitmap);
        for (char c : row)
            pixels.push_back(PixelOf(Art, c));
    }
    // One plane of 32 bits per pixel, filled row by row from the top, as the pixels were pushed.
    const HBITMAP b = CreateBitmap(width, height, 1, 32, pixels.data());
    if (!b)
        throw EOutOfResources(Consts::SOutOfResources);
    return b;
}
