// Pictures that tests write for a person to look at, read back so that the
// test checks the very pixels the person sees.
#pragma once

#include "platform/system/bitmaps.h"
#include "platform/system/gdi_objects.h"
#include "platform/system/png_file.h"
#include "platform/system/sys_colors.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The build folder: the one above the running test binary's.
inline std::string BuildFolderPicture(const std::string& Name)
{
    std::error_code ignored;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return (exe.parent_path().parent_path() / Name).string();
}

// A colour as a picture holds it: 0x00RRGGBB.
inline std::uint32_t PixelOf(COLORREF Color)
{
    return (Color & 0xFFu) << 16 | (Color & 0xFF00u) | (Color >> 16 & 0xFFu);
}

struct PngPixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels; // rows of 0x00RRGGBB, top row first

    // 0xFFFFFFFF outside the picture, which no pixel is.
    std::uint32_t At(int X, int Y) const
    {
        if (X < 0 || Y < 0 || X >= Width || Y >= Height)
            return 0xFFFFFFFFu;
        return Pixels[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(X)];
    }
};

// The file's pixels; Width 0, with the reason in Error, when it cannot be read.
inline PngPixels ReadPngPixels(const std::string& Path, std::string& Error)
{
    PngPixels picture;
    const HBITMAP bitmap = LoadPng(Path, Error);
    if (!bitmap)
        return picture;
    BITMAP info;
    if (GetObject(bitmap, info) && GetBitmapPixels(bitmap, picture.Pixels)) {
        picture.Width = info.bmWidth;
        picture.Height = info.bmHeight;
    }
    DeleteObject(bitmap);
    return picture;
}
