/*
 * Table-driven checks of keysym translation, with no server. VirtualKeyOfKeysym maps a keysym to a
 * virtual key, CharForKey gives the character a virtual key types with or without Shift, and
 * CharacterOfKeysym covers keysyms that have no virtual key. VirtualKeyOfKey picks a key's virtual
 * key from all its symbols and its place name. Each row is checked on its own, and a failure names
 * its keysym in hex or its row.
 */
#include "platform/system/keyboard.h"
#include "platform/system/presenter.h"
#include "platform/system/virtual_keys.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// KeyRow is one key as the table gives it: its keysym, whether Shift is held, and the virtual key
// and character it should give.
struct KeyRow {
    std::uint32_t Keysym;
    bool Shift;
    UINT Vk;
    int Char; // what translation types with Num Lock on; -1 for none
};

TEST(KeysymTable, KeysGiveTheirVirtualKeyAndTheirCharacter)
{
    // Shifted and unshifted keysyms share one virtual key, as XK_a and XK_A both give 'A'. On the
    // keypad the keysym decides: XK_KP_7 gives a numpad key and '7', while XK_KP_Home gives
    // VK_HOME and no character.
    const KeyRow rows[] = {
        {XK_a, false, 'A', 'a'},
        {XK_A, true, 'A', 'A'},
        {XK_z, false, 'Z', 'z'},
        {XK_0, false, '0', '0'},
        {XK_9, false, '9', '9'},
        {XK_space, false, VK_SPACE, ' '},
        {XK_Return, false, VK_RETURN, '\r'},
        {XK_KP_Enter, false, VK_RETURN, '\r'},
        {XK_BackSpace, false, VK_BACK, 8},
        {XK_Tab, false, VK_TAB, '\t'},
        {XK_ISO_Left_Tab, true, VK_TAB, '\t'},
        {XK_Escape, false, VK_ESCAPE, 27},
        {XK_F1, false, VK_F1, -1},
        {XK_F12, false, VK_F12, -1},
        {XK_F24, false, 0x87, -1},
        {XK_Home, false, VK_HOME, -1},
        {XK_End, false, VK_END, -1},
        {XK_Prior, false, VK_PRIOR, -1},
        {XK_Next, false, VK_NEXT, -1},
        {XK_Left, false, VK_LEFT, -1},
        {XK_Down, false, VK_DOWN, -1},
        {XK_Insert, false, VK_INSERT, -1},
        {XK_Delete, false, VK_DELETE, -1},
        {XK_KP_7, false, VK_NUMPAD0 + 7, '7'},
        {XK_KP_0, false, VK_NUMPAD0, '0'},
        {XK_KP_Home, false, VK_HOME, -1},
        {XK_KP_Delete, false, VK_DELETE, -1},
        {XK_KP_Add, false, VK_ADD, '+'},
        {XK_KP_Multiply, false, VK_MULTIPLY, '*'},
        {XK_KP_Divide, false, VK_DIVIDE, '/'},
        {XK_Shift_L, false, VK_SHIFT, -1},
        {XK_Control_R, false, VK_CONTROL, -1},
        {XK_Alt_L, false, VK_MENU, -1},
        {XK_Caps_Lock, false, VK_CAPITAL, -1},
        {XK_semicolon, false, VK_OEM_1, ';'},
        {XK_colon, true, VK_OEM_1, ':'},
        {XK_equal, false, VK_OEM_PLUS, '='},
        {XK_plus, true, VK_OEM_PLUS, '+'},
        {XK_comma, false, VK_OEM_COMMA, ','},
        {XK_less, true, VK_OEM_COMMA, '<'},
        {XK_minus, false, VK_OEM_MINUS, '-'},
        {XK_underscore, true, VK_OEM_MINUS, '_'},
        {XK_period, false, VK_OEM_PERIOD, '.'},
        {XK_slash, false, VK_OEM_2, '/'},
        {XK_question, true, VK_OEM_2, '?'},
        {XK_grave, false, VK_OEM_3, '`'},
        {XK_asciitilde, true, VK_OEM_3, '~'},
        {XK_bracketleft, false, VK_OEM_4, '['},
        {XK_braceleft, true, VK_OEM_4, '{'},
        {XK_backslash, false, VK_OEM_5, '\\'},
        {XK_bar, true, VK_OEM_5, '|'},
        {XK_bracketright, false, VK_OEM_6, ']'},
        {XK_apostrophe, false, VK_OEM_7, '\''},
        {XK_quotedbl, true, VK_OEM_7, '"'},
    };
    for (const KeyRow& r : rows) {
        EXPECT_EQ(VirtualKeyOfKeysym(r.Keysym), r.Vk) << std::hex << "keysym 0x" << r.Keysym;
        // The character is looked up from the virtual key and the Shift column, not from the
        // keysym; keys that type nothing give -1.
        EXPECT_EQ(CharForKey(r.Vk, r.Shift, false, false, true), r.Char) << std::hex << "keysym 0x" << r.Keysym;
    }
}

TEST(KeysymTable, KeysymsOutsideTheTableHaveNoKeyButMayTypeACharacter)
{
    // Row pairs a keysym with the character it types, or -1 when it types none.
    struct Row {
        std::uint32_t Keysym;
        int Char;
    };
    // Every row expects no virtual key. Only the character column differs, and -1 means the keysym
    // types nothing.
    const Row rows[] = {
        {XK_eacute, 0xE9},          // Latin-1 keysyms are their characters
        {XK_ssharp, 0xDF},
        {XK_EuroSign, 0x80},        // Windows-1252 has the euro at 0x80
        {0x01000153, 0x9C},         // a Unicode keysym the code page holds
        {0x01004E2D, -1},           // one it does not hold: dropped, never '?'
        {XK_dead_acute, -1},        // composition is not ours
        {XK_Multi_key, -1},
        {0x1008FF12, -1},           // a multimedia key (mute)
        {XK_Hyper_L, -1},
    };
    for (const Row& r : rows) {
        // Keysyms with no virtual key still type their character; in the input tests such keys
        // arrive as VK_PACKET.
        EXPECT_EQ(VirtualKeyOfKeysym(r.Keysym), 0u) << std::hex << "keysym 0x" << r.Keysym;
        EXPECT_EQ(CharacterOfKeysym(r.Keysym), r.Char) << std::hex << "keysym 0x" << r.Keysym;
    }
}

// A key of any layout by its symbols (every level, the group in use first)
// and its place: the digit or Latin letter it carries, else its first
// symbol's punctuation key, else the US key at its place.
TEST(KeysymTable, AKeyIsTheDigitOrLetterItCarriesElseItsPunctuationKey)
{
    // Row gives a key's symbols level by level, with the group in use first, its place name, and
    // the virtual key expected.
    struct Row {
        const char* Key;
        std::vector<std::uint32_t> Levels;
        const char* Place;
        UINT Vk;
    };
    // The rules are tried in order. French 1 carries & and then 1, so it gives '1', and the
    // Russian key gives 'Q' from its other group. The French colon takes VK_OEM_1 from its first
    // symbol. German sharp s and French u grave carry no digit, letter or punctuation, so they
    // take the US key at their place. Rows with no place and none of these give 0.
    const Row rows[] = {
        {"US 1", {XK_1, XK_exclam}, "AE01", '1'},
        {"French 1", {XK_ampersand, XK_1, XK_onesuperior, XK_exclamdown}, "AE01", '1'},
        {"French 2", {XK_eacute, XK_2, XK_asciitilde}, "AE02", '2'},
        {"French 0", {XK_agrave, XK_0, XK_at}, "AE10", '0'},
        {"French A", {XK_a, XK_A, XK_ae, XK_AE}, "AD01", 'A'},
        {"French M", {XK_m, XK_M, XK_mu}, "AC10", 'M'},
        {"German Z", {XK_z, XK_Z, XK_yen}, "AD06", 'Z'},
        {"a Russian key, Latin in the other group", {XK_Cyrillic_shorti, XK_Cyrillic_SHORTI, XK_q, XK_Q}, "AD01", 'Q'},
        {"US semicolon", {XK_semicolon, XK_colon}, "AC10", VK_OEM_1},
        {"French colon", {XK_colon, XK_slash}, "AB09", VK_OEM_1},
        {"French right parenthesis", {XK_parenright, XK_degree}, "AE11", VK_OEM_MINUS},
        {"French u grave", {XK_ugrave, XK_percent}, "AC11", VK_OEM_7},
        {"French star", {XK_asterisk, XK_mu}, "BKSL", VK_OEM_5},
        {"German sharp s", {XK_ssharp, XK_question, XK_backslash}, "AE11", VK_OEM_MINUS},
        {"German dead circumflex", {XK_dead_circumflex, XK_degree}, "TLDE", VK_OEM_3},
        {"the extra key of a 102-key board", {XK_less, XK_greater, XK_bar}, "LSGT", VK_OEM_COMMA},
        {"a shifted digit alone, nowhere", {XK_dollar}, "", 0},
        {"a letter no Latin key has", {XK_eacute}, "", 0},
        {"Enter", {XK_Return}, "RTRN", VK_RETURN},
        {"F5", {XK_F5, XK_F5, XK_F5, XK_F5, XF86XK_Switch_VT_5}, "FK05", VK_F5},
        {"no symbols", {}, "", 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(VirtualKeyOfKey(r.Levels, r.Place), r.Vk) << r.Key;
}

} // namespace
