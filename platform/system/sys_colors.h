// The system colours: one fixed table of the classic defaults, so that every
// drawing and every test sees the same colours whatever the desktop.
#pragma once

#include "platform/system/api.h"

#include <cstdint>

// A colour as the system stores it: 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    return COLORREF{R} | (COLORREF{G} << 8) | (COLORREF{B} << 16);
}
constexpr std::uint8_t GetRValue(COLORREF C) { return static_cast<std::uint8_t>(C); }
constexpr std::uint8_t GetGValue(COLORREF C) { return static_cast<std::uint8_t>(C >> 8); }
constexpr std::uint8_t GetBValue(COLORREF C) { return static_cast<std::uint8_t>(C >> 16); }

enum : int {
    COLOR_SCROLLBAR = 0,
    COLOR_BACKGROUND = 1,
    COLOR_ACTIVECAPTION = 2,
    COLOR_INACTIVECAPTION = 3,
    COLOR_MENU = 4,
    COLOR_WINDOW = 5,
    COLOR_WINDOWFRAME = 6,
    COLOR_MENUTEXT = 7,
    COLOR_WINDOWTEXT = 8,
    COLOR_CAPTIONTEXT = 9,
    COLOR_ACTIVEBORDER = 10,
    COLOR_INACTIVEBORDER = 11,
    COLOR_APPWORKSPACE = 12,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_INACTIVECAPTIONTEXT = 19,
    COLOR_BTNHIGHLIGHT = 20,
    COLOR_3DDKSHADOW = 21,
    COLOR_3DLIGHT = 22,
    COLOR_INFOTEXT = 23,
    COLOR_INFOBK = 24,
    COLOR_HOTLIGHT = 26,
    COLOR_GRADIENTACTIVECAPTION = 27,
    COLOR_GRADIENTINACTIVECAPTION = 28,
    COLOR_MENUHILIGHT = 29,
    COLOR_MENUBAR = 30,
};

// The colour of system-colour index Index; 0 (black) for an unknown index.
PFSYS_API COLORREF GetSysColor(int Index);
