/*
 * Keeps a UTF-8 title beside the window's code-page text. The setter stores both the title and the
 * text it produced. The getter answers the stored title only while the window text still equals
 * that text, and otherwise converts the current text.
 */
#include "platform/system/window_title.h"

#include "platform/system/code_page_1252.h"
#include "platform/system/window.h"
#include "platform/system/window_table.h"

namespace pfsys {

bool SetWindowTitleUtf8(HWND h, std::string_view Utf8) noexcept
{
    const std::string text = Cp1252FromUtf8(Utf8);
    // The text is set first, so a failure there leaves the stored title untouched.
    if (!SetWindowText(h, text))
        return false;
    Window* w = FindWindowRecord(h);
    if (!w)
        return false;
    w->TitleUtf8 = ShownUtf8(Utf8);
    w->TitleUtf8Text = text;
    return true;
}

std::string GetWindowTitleUtf8(HWND h) noexcept
{
    const std::string text = GetWindowText(h);
    const Window* w = FindWindowRecord(h);
    return w && w->TitleUtf8Text == text ? w->TitleUtf8 : Utf8FromCp1252(text);
}

} // namespace pfsys
