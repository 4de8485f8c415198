// The system icons (IDI_*): 32 x 32 pictures drawn plainly by the system
// library itself, each a colour bitmap with a monochrome mask.
#pragma once

#include "platform/system/api.h"
#include "platform/system/gdi_types.h"

using HICON = std::uint32_t;

constexpr UINT IDI_APPLICATION = 32512;
constexpr UINT IDI_HAND = 32513;
constexpr UINT IDI_ERROR = 32513;
constexpr UINT IDI_QUESTION = 32514;
constexpr UINT IDI_EXCLAMATION = 32515;
constexpr UINT IDI_WARNING = 32515;
constexpr UINT IDI_ASTERISK = 32516;
constexpr UINT IDI_INFORMATION = 32516;

// The same id always gives the same handle; 0 for an unknown id. System
// icons are shared and never destroyed.
PFSYS_API HICON LoadIcon(UINT Id) noexcept;

// Color is black where the icon is transparent; Mask (1 bit per pixel) is
// white there and black where Color shows. The bitmaps stay the icon's.
struct ICONINFO {
    HBITMAP hbmMask = 0;
    HBITMAP hbmColor = 0;
};
PFSYS_API bool GetIconInfo(HICON Icon, ICONINFO& Info) noexcept;
// Draws the icon stretched to Width x Height (0: its own size) through its mask.
PFSYS_API bool DrawIconEx(HDC Dc, int X, int Y, HICON Icon, int Width, int Height) noexcept;
PFSYS_API bool DrawIcon(HDC Dc, int X, int Y, HICON Icon) noexcept;
