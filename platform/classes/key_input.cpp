/*
 * Turns text and chord strings into injected keyboard input and pumps the application's message
 * queue after each character or chord. TypeKeys asks KeyForChar for the key and Shift state of
 * each character and falls back to InjectChar when there is none. PressKeys splits its argument at
 * blanks and hands each chord to PressChord. PressChord resolves every name with KeyNamed before
 * it presses anything, then presses the keys in order and releases them in reverse.
 */
#include "platform/classes/key_input.h"

#include "platform/classes/application.h"
#include "platform/classes/text_case.h"
#include "platform/system/keyboard.h"
#include "platform/system/virtual_keys.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace {

struct NamedKey {
    const char* Name;
    UINT Vk;
};

constexpr NamedKey kKeys[] = {
    {"Ctrl", VK_CONTROL}, {"Shift", VK_SHIFT}, {"Alt", VK_MENU},      {"Tab", VK_TAB},
    {"Enter", VK_RETURN}, {"Return", VK_RETURN}, {"Esc", VK_ESCAPE}, {"Escape", VK_ESCAPE},
    {"Space", VK_SPACE},  {"Backspace", VK_BACK}, {"Home", VK_HOME},  {"End", VK_END},
    {"PgUp", VK_PRIOR},   {"PgDn", VK_NEXT},      {"Left", VK_LEFT},  {"Right", VK_RIGHT},
    {"Up", VK_UP},        {"Down", VK_DOWN},      {"Ins", VK_INSERT}, {"Insert", VK_INSERT},
    {"Del", VK_DELETE},   {"Delete", VK_DELETE},  {"Apps", VK_APPS},  {"Win", VK_LWIN},
};

// Tries the named keys first, then the function keys F1 to F12, then a single character's key;
// anything else throws.
UINT KeyNamed(const std::string& Name)
{
    for (const NamedKey& k : kKeys)
        if (SameText(Name, k.Name))
            return k.Vk;
    // Only "F" or "f" followed by digits alone counts. "F5" gives VK_F1 + 4, while "F13" and "F0"
    // fall through to the single-character test and then throw.
    if (Name.size() >= 2 && (Name[0] == 'F' || Name[0] == 'f') && Name.find_first_not_of("0123456789", 1) == std::string::npos) {
        const int n = std::stoi(Name.substr(1));
        if (n >= 1 && n <= 12)
            return VK_F1 + static_cast<UINT>(n - 1);
    }
    UINT vk = 0;
    bool shift = false;
    if (Name.size() == 1 && KeyForChar(static_cast<unsigned char>(Name[0]), vk, shift))
        return vk;
    throw std::invalid_argument("unknown key name: " + Name);
}

void PressChord(const std::string& Chord)
{
    std::vector<UINT> keys;
    std::size_t start = 0;
    // "Ctrl++" names the plus key.
    while (start < Chord.size()) {
        // The search starts one past the segment's start, so a '+' that opens a segment is the key
        // itself. For "Ctrl++" the split gives "Ctrl", then "+".
        std::size_t plus = Chord.find('+', start + 1);
        if (plus == std::string::npos)
            plus = Chord.size();
        // Every name is resolved here before the first InjectKey, so a bad name throws with no key
        // left held down.
        keys.push_back(KeyNamed(Chord.substr(start, plus - start)));
        start = plus + 1;
    }
    for (UINT vk : keys)
        InjectKey(vk, true);
    // Releasing in reverse lets the modifiers stay down until the main key is up.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it)
        InjectKey(*it, false);
    Application->ProcessMessages();
}

} // namespace

void TypeKeys(const std::string& Text)
{
    for (char c : Text) {
        UINT vk = 0;
        bool shift = false;
        if (!KeyForChar(static_cast<unsigned char>(c), vk, shift)) {
            InjectChar(static_cast<unsigned char>(c));
        } else {
            if (shift)
                InjectKey(VK_SHIFT, true);
            InjectKey(vk, true);
            InjectKey(vk, false);
            if (shift)
                InjectKey(VK_SHIFT, false);
        }
        Application->ProcessMessages();
    }
}

void PressKeys(const std::string& Keys)
{
    std::istringstream in(Keys);
    std::string chord;
    while (in >> chord)
        PressChord(chord);
}
