/*
 * Writes a bitmap's or a device context's surface as 8-bit RGB PNG through libpng's simplified
 * API, and loads a PNG as a 32-bit bitmap. Writing goes to a mkstemp file beside the target, which
 * is renamed over it only after libpng and fclose both succeed. Loading reads the header first,
 * checks the claimed size against MaxPngPixels and against what the file's byte count can hold,
 * and only then allocates the pixels and decodes. Each entry point turns exceptions into an "out
 * of memory" reason.
 */
#include "platform/system/png_file.h"

#include "platform/system/bitmaps.h"
#include "platform/system/dc_table.h"
#include "platform/system/gdi_table.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace pfsys {

namespace {

// Bits 16-23, 8-15 and 0-7 of each pixel become R, G and B, and the top byte is dropped:
// 0x00FF8040 gives FF 80 40. Rows are packed with no padding, which is what stride 0 below
// expects.
std::vector<std::uint8_t> RgbRows(const Surface& S)
{
    std::vector<std::uint8_t> rgb;
    rgb.reserve(S.Pixels.size() * 3);
    for (std::uint32_t p : S.Pixels) {
        rgb.push_back(static_cast<std::uint8_t>(p >> 16));
        rgb.push_back(static_cast<std::uint8_t>(p >> 8));
        rgb.push_back(static_cast<std::uint8_t>(p));
    }
    return rgb;
}

} // namespace

// Written to a private temporary file beside the target and renamed over it,
// so that a failed write leaves any old file whole.
bool WritePng(const Surface& S, const std::string& Path, std::string& Error)
{
    // A zero dimension is refused before any file is made.
    if (S.Width == 0 || S.Height == 0) {
        Error = "empty image";
        return false;
    }
    // mkstemp fills in the XXXXXX in place; the file sits beside the target so the rename stays on
    // one file system.
    std::string temp = Path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        Error = "cannot create " + Path;
        return false;
    }
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        // No FILE owns the descriptor yet, so it is closed directly.
        close(fd);
        std::remove(temp.c_str());
        Error = "cannot create " + Path;
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(S.Width);
    image.height = static_cast<png_uint_32>(S.Height);
    image.format = PNG_FORMAT_RGB;
    const std::vector<std::uint8_t> rgb = RgbRows(S);
    // Row stride 0 makes libpng take tightly packed rows of width * 3 bytes.
    const bool written = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
    // Buffered data may fail to flush only at fclose, so its result counts as a write failure.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temp.c_str(), Path.c_str()) != 0) {
        // When libpng succeeded the failure was fclose or rename; otherwise libpng's own message
        // is the reason.
        Error = written ? "cannot write " + Path : image.message;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

} // namespace pfsys

bool SavePng(HBITMAP Bitmap, const std::string& Path, std::string& Error) noexcept
{
    // A handle that holds no surface of this type is reported as not a bitmap.
    const auto* b = pfsys::FindValue<std::shared_ptr<pfsys::Surface>>(Bitmap);
    if (!b) {
        Error = "not a bitmap";
        return false;
    }
    try {
        // Allocation inside WritePng (the RGB copy) can throw; it must not leave this noexcept
        // function.
        return pfsys::WritePng(**b, Path, Error);
    } catch (...) {
        Error = "out of memory";
        return false;
    }
}

bool SaveDcPng(HDC Dc, const std::string& Path, std::string& Error) noexcept
{
    const pfsys::Dc* d = pfsys::FindDc(Dc);
    // A context without a target surface has no pixels to write.
    if (!d || !d->Target) {
        Error = "the context has no surface";
        return false;
    }
    try {
        return pfsys::WritePng(*d->Target, Path, Error);
    } catch (...) {
        Error = "out of memory";
        return false;
    }
}

namespace {

// libpng's reading state, released on every way out (freeing an image that
// finished or failed is harmless).
struct TPngReader {
    // The destructor frees libpng's state on every return, including those through an exception.
    png_image Image{};
    TPngReader() { Image.version = PNG_IMAGE_VERSION; }
    ~TPngReader() { png_image_free(&Image); }
    TPngReader(const TPngReader&) = delete;
    TPngReader& operator=(const TPngReader&) = delete;
};

// Deflate packs at most about 1032 bytes into one; rows are at least one
// filter byte and one bit per pixel.
constexpr std::uint64_t MaxDeflateRatio = 1032;

std::string Size(const png_image& Image)
{
    return std::to_string(Image.width) + " x " + std::to_string(Image.height);
}

// Empty when the header's size is believable for a file of FileSize bytes.
std::string ClaimedSizeProblem(const png_image& Image, std::uint64_t FileSize)
{
    // The product is taken in 64 bits, so widths and heights near 2^32 cannot overflow before the
    // comparison.
    const std::uint64_t Pixels = std::uint64_t(Image.width) * Image.height;
    if (Image.width == 0 || Image.height == 0 || Pixels > MaxPngPixels)
        return "an image of " + Size(Image) + " pixels is larger than the " + std::to_string(MaxPngPixels) +
               " pixels allowed";
    // One filter byte plus one bit per pixel rounded up: width 100 gives 1 + 107 / 8 = 14 bytes.
    const std::uint64_t LeastRowBytes = 1 + (std::uint64_t(Image.width) + 7) / 8;
    // A 100-byte file can stand for at most 103200 bytes of rows; at width 8192 (1025 bytes a row)
    // height 100 passes and height 101 is refused.
    if (FileSize * MaxDeflateRatio < LeastRowBytes * Image.height)
        return "the file is too small to hold the " + Size(Image) + " pixels its header claims";
    return {};
}

} // namespace

HBITMAP LoadPng(const std::string& Path, std::string& Error) noexcept
{
    try {
        TPngReader reader;
        png_image& image = reader.Image;
        // libpng leaves its reason in image.message.
        if (!png_image_begin_read_from_file(&image, Path.c_str())) {
            Error = image.message;
            return 0;
        }
        struct stat file {};
        if (::stat(Path.c_str(), &file) != 0) {
            Error = "cannot read the file's size";
            return 0;
        }
        if (std::string problem = ClaimedSizeProblem(image, static_cast<std::uint64_t>(file.st_size));
            !problem.empty()) {
            Error = std::move(problem);
            return 0;
        }
        // Four bytes a pixel, so each pixel fills one std::uint32_t of the vector below.
        image.format = PNG_FORMAT_BGRA;
        // Allocated only after the size check, hence at most MaxPngPixels elements.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(image.width) * image.height);
        if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
            Error = image.message;
            return 0;
        }
        return CreateBitmap(static_cast<int>(image.width), static_cast<int>(image.height), 1, 32, pixels.data());
    } catch (...) {
        Error = "out of memory";
        return 0;
    }
}
