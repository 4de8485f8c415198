/*
 * Answers system colours from one fixed table indexed directly by the COLOR_ constants, so each
 * entry's position must equal its constant's value. Index 25 has no constant but still holds an
 * entry, which keeps COLOR_HOTLIGHT at 26 and everything after it in place.
 */
#include "platform/system/sys_colors.h"

namespace {

// These named shades are shared by several entries, so changing one changes all of them; Face, for
// example, feeds COLOR_SCROLLBAR, COLOR_MENU, COLOR_BTNFACE and others.
constexpr COLORREF Face = RGB(212, 208, 200);
constexpr COLORREF Shadow = RGB(128, 128, 128);
constexpr COLORREF Highlight = RGB(10, 36, 106);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);

// Entries are COLORREF values built by RGB, so each is stored as 0x00BBGGRR.
constexpr COLORREF SysColors[] = {
    Face,                  // COLOR_SCROLLBAR
    RGB(58, 110, 165),     // COLOR_BACKGROUND
    Highlight,             // COLOR_ACTIVECAPTION
    Shadow,                // COLOR_INACTIVECAPTION
    Face,                  // COLOR_MENU
    White,                 // COLOR_WINDOW
    Black,                 // COLOR_WINDOWFRAME
    Black,                 // COLOR_MENUTEXT
    Black,                 // COLOR_WINDOWTEXT
    White,                 // COLOR_CAPTIONTEXT
    Face,                  // COLOR_ACTIVEBORDER
    Face,                  // COLOR_INACTIVEBORDER
    Shadow,                // COLOR_APPWORKSPACE
    Highlight,             // COLOR_HIGHLIGHT
    White,                 // COLOR_HIGHLIGHTTEXT
    Face,                  // COLOR_BTNFACE
    Shadow,                // COLOR_BTNSHADOW
    Shadow,                // COLOR_GRAYTEXT
    Black,                 // COLOR_BTNTEXT
    Face,                  // COLOR_INACTIVECAPTIONTEXT
    White,                 // COLOR_BTNHIGHLIGHT
    RGB(64, 64, 64),       // COLOR_3DDKSHADOW
    Face,                  // COLOR_3DLIGHT
    Black,                 // COLOR_INFOTEXT
    RGB(255, 255, 225),    // COLOR_INFOBK
    RGB(181, 181, 181),    // 25, unused
    RGB(0, 0, 128),        // COLOR_HOTLIGHT
    RGB(166, 202, 240),    // COLOR_GRADIENTACTIVECAPTION
    RGB(192, 192, 192),    // COLOR_GRADIENTINACTIVECAPTION
    Highlight,             // COLOR_MENUHILIGHT
    Face,                  // COLOR_MENUBAR
};

} // namespace

COLORREF GetSysColor(int Index)
{
    // The table holds 31 entries, 0 to 30. A negative or larger index gives 0, which is also
    // black, so a caller cannot tell an unknown index from a black colour.
    constexpr int count = sizeof SysColors / sizeof SysColors[0];
    return Index >= 0 && Index < count ? SysColors[Index] : 0;
}
