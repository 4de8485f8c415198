// The fixed table from X keysyms to virtual keys (a US layout's keys), the
// virtual key of a key of any layout, and the characters of keysyms that no
// key of the table types.
#include "platform/system/code_page_1252.h"
#include "platform/system/presenter.h"
#include "platform/system/virtual_keys.h"

#include <X11/keysym.h>

#include <algorithm>
#include <string_view>

namespace {

constexpr UINT VkClear = 0x0C, VkSnapshot = 0x2C, VkSeparator = 0x6C, VkScroll = 0x91;

struct KeyRow {
    std::uint32_t Keysym;
    UINT Vk;
};

// Shifted and unshifted keysyms of one key give the same virtual key.
constexpr KeyRow Rows[] = {
    {XK_BackSpace, VK_BACK}, {XK_Tab, VK_TAB}, {XK_ISO_Left_Tab, VK_TAB}, {XK_Return, VK_RETURN},
    {XK_Escape, VK_ESCAPE}, {XK_space, VK_SPACE}, {XK_Pause, VK_PAUSE}, {XK_Print, VkSnapshot},
    {XK_Scroll_Lock, VkScroll}, {XK_Caps_Lock, VK_CAPITAL}, {XK_Num_Lock, VK_NUMLOCK}, {XK_Menu, VK_APPS},
    {XK_Shift_L, VK_SHIFT}, {XK_Shift_R, VK_SHIFT}, {XK_Control_L, VK_CONTROL}, {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU}, {XK_Alt_R, VK_MENU}, {XK_Meta_L, VK_MENU}, {XK_Meta_R, VK_MENU},
    {XK_Super_L, VK_LWIN},
    {XK_Insert, VK_INSERT}, {XK_Delete, VK_DELETE}, {XK_Home, VK_HOME}, {XK_End, VK_END},
    {XK_Prior, VK_PRIOR}, {XK_Next, VK_NEXT}, {XK_Left, VK_LEFT}, {XK_Up, VK_UP}, {XK_Right, VK_RIGHT},
    {XK_Down, VK_DOWN},
    {XK_KP_Insert, VK_INSERT}, {XK_KP_Delete, VK_DELETE}, {XK_KP_Home, VK_HOME}, {XK_KP_End, VK_END},
    {XK_KP_Prior, VK_PRIOR}, {XK_KP_Next, VK_NEXT}, {XK_KP_Left, VK_LEFT}, {XK_KP_Up, VK_UP},
    {XK_KP_Right, VK_RIGHT}, {XK_KP_Down, VK_DOWN}, {XK_KP_Begin, VkClear}, {XK_KP_Enter, VK_RETURN},
    {XK_KP_Multiply, VK_MULTIPLY}, {XK_KP_Add, VK_ADD}, {XK_KP_Subtract, VK_SUBTRACT},
    {XK_KP_Decimal, VK_DECIMAL}, {XK_KP_Divide, VK_DIVIDE}, {XK_KP_Separator, VkSeparator},
    {XK_semicolon, VK_OEM_1}, {XK_colon, VK_OEM_1}, {XK_equal, VK_OEM_PLUS}, {XK_plus, VK_OEM_PLUS},
    {XK_comma, VK_OEM_COMMA}, {XK_less, VK_OEM_COMMA}, {XK_minus, VK_OEM_MINUS}, {XK_underscore, VK_OEM_MINUS},
    {XK_period, VK_OEM_PERIOD}, {XK_greater, VK_OEM_PERIOD}, {XK_slash, VK_OEM_2}, {XK_question, VK_OEM_2},
    {XK_grave, VK_OEM_3}, {XK_asciitilde, VK_OEM_3}, {XK_bracketleft, VK_OEM_4}, {XK_braceleft, VK_OEM_4},
    {XK_backslash, VK_OEM_5}, {XK_bar, VK_OEM_5}, {XK_bracketright, VK_OEM_6}, {XK_braceright, VK_OEM_6},
    {XK_apostrophe, VK_OEM_7}, {XK_quotedbl, VK_OEM_7},
};

// The punctuation keys of a US keyboard by their places (XKB's key names),
// for a key whose symbols name none.
struct PlaceRow {
    std::string_view Name;
    UINT Vk;
};
constexpr PlaceRow Places[] = {
    {"TLDE", VK_OEM_3}, {"AE11", VK_OEM_MINUS}, {"AE12", VK_OEM_PLUS}, {"AD11", VK_OEM_4},
    {"AD12", VK_OEM_6}, {"BKSL", VK_OEM_5},     {"AC12", VK_OEM_5},    {"AC10", VK_OEM_1},
    {"AC11", VK_OEM_7}, {"AB08", VK_OEM_COMMA}, {"AB09", VK_OEM_PERIOD}, {"AB10", VK_OEM_2},
    {"LSGT", VK_OEM_102},
};

bool IsDigitOrLetterKey(UINT Vk)
{
    return (Vk >= '0' && Vk <= '9') || (Vk >= 'A' && Vk <= 'Z');
}

} // namespace

UINT VirtualKeyOfKeysym(std::uint32_t Keysym) noexcept
{
    if ((Keysym >= XK_a && Keysym <= XK_z))
        return 'A' + (Keysym - XK_a);
    if ((Keysym >= XK_A && Keysym <= XK_Z) || (Keysym >= XK_0 && Keysym <= XK_9))
        return Keysym;
    if (Keysym >= XK_F1 && Keysym <= XK_F24)
        return VK_F1 + (Keysym - XK_F1);
    if (Keysym >= XK_KP_0 && Keysym <= XK_KP_9)
        return VK_NUMPAD0 + (Keysym - XK_KP_0);
    const auto row = std::find_if(std::begin(Rows), std::end(Rows), [&](const KeyRow& r) { return r.Keysym == Keysym; });
    return row == std::end(Rows) ? 0 : row->Vk;
}

UINT VirtualKeyOfKey(std::span<const std::uint32_t> Keysyms, std::string_view Name) noexcept
{
    for (const std::uint32_t sym : Keysyms)
        if ((sym >= XK_0 && sym <= XK_9) || (sym >= XK_a && sym <= XK_z) || (sym >= XK_A && sym <= XK_Z))
            return VirtualKeyOfKeysym(sym);
    // The first symbol's key, unless that is a digit or a letter: those
    // belong to the keys that carry them.
    const UINT first = Keysyms.empty() ? 0 : VirtualKeyOfKeysym(Keysyms.front());
    if (first && !IsDigitOrLetterKey(first))
        return first;
    const auto place = std::find_if(std::begin(Places), std::end(Places), [&](const PlaceRow& r) { return r.Name == Name; });
    return place == std::end(Places) ? 0 : place->Vk;
}

int CharacterOfKeysym(std::uint32_t Keysym) noexcept
{
    // Latin-1 keysyms are their code points; 0x01000000 + U is U.
    if ((Keysym >= 0x20 && Keysym <= 0x7E) || (Keysym >= 0xA0 && Keysym <= 0xFF))
        return static_cast<int>(Keysym);
    if (Keysym == XK_EuroSign)
        return pfsys::Cp1252Of(0x20AC);
    if (Keysym >= 0x01000100 && Keysym <= 0x0110FFFF)
        return pfsys::Cp1252Of(Keysym - 0x01000000);
    return -1;
}
