#include "platform/system/png_file.h"

#include "platform/system/bitmaps.h"
#include "platform/system/dc_table.h"
#include "platform/system/gdi_table.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace pfsys {

namespace {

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
    if (S.Width == 0 || S.Height == 0) {
        Error = "empty image";
        return false;
    }
    std::string temp = Path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        Error = "cannot create " + Path;
        return false;
    }
    FILE* file = fdopen(fd, "wb");
    if (!file) {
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
    const bool written = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temp.c_str(), Path.c_str()) != 0) {
        Error = written ? "cannot write " + Path : image.message;
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

} // namespace pfsys

bool SavePng(HBITMAP Bitmap, const std::string& Path, std::string& Error) noexcept
{
    const auto* b = pfsys::FindValue<std::shared_ptr<pfsys::Surface>>(Bitmap);
    if (!b) {
        Error = "not a bitmap";
        return false;
    }
    try {
        return pfsys::WritePng(**b, Path, Error);
    } catch (...) {
        Error = "out of memory";
        return false;
    }
}

bool SaveDcPng(HDC Dc, const std::string& Path, std::string& Error) noexcept
{
    const pfsys::Dc* d = pfsys::FindDc(Dc);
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

HBITMAP LoadPng(const std::string& Path, std::string& Error) noexcept
{
    try {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, Path.c_str())) {
            Error = image.message;
            return 0;
        }
        image.format = PNG_FORMAT_BGRA;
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
