// The platform's current cursor on the presented windows, from the X cursor
// font.
#include "platform/system/cursor.h"
#include "platform/system/x11_link.h"

#include <X11/Xlib.h>
#include <X11/cursorfont.h>

#include <string>

namespace pfsys::x11 {
namespace {

struct ShapeRow {
    const char* Name;
    unsigned Shape;
};

// System cursors by id; resource cursors by name (a hand, or a drag).
constexpr ShapeRow Shapes[] = {
    {"IDC 32512", XC_left_ptr},  {"IDC 32513", XC_xterm},       {"IDC 32514", XC_watch},
    {"IDC 32515", XC_crosshair}, {"IDC 32642", XC_bottom_right_corner}, {"IDC 32643", XC_bottom_left_corner},
    {"IDC 32644", XC_sb_h_double_arrow}, {"IDC 32645", XC_sb_v_double_arrow}, {"IDC 32646", XC_fleur},
    {"IDC 32648", XC_circle},    {"IDC 32649", XC_hand2},       {"DRAG", XC_dotbox},
};

unsigned ShapeOf(HCURSOR Cursor)
{
    const std::string name = GetCursorName(Cursor);
    for (const ShapeRow& s : Shapes)
        if (name == s.Name)
            return s.Shape;
    return name.find("HAND") != std::string::npos ? XC_hand2 : XC_left_ptr;
}

} // namespace

void ShowCursor(Link& L)
{
    const HCURSOR current = GetCursor();
    if (current == L.CursorShown)
        return;
    L.CursorShown = current;
    Xid& x = L.Cursors[current];
    if (!x)
        x = XCreateFontCursor(L.Display, ShapeOf(current));
    for (const auto& [h, p] : L.Windows)
        XDefineCursor(L.Display, p.Window, x);
}

void FreeCursors(Link& L)
{
    for (const auto& [h, x] : L.Cursors)
        XFreeCursor(L.Display, x);
    L.Cursors.clear();
    L.CursorShown = 0;
}

} // namespace pfsys::x11
