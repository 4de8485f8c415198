// docs/key-maps.md lists the keys of every key map as the maps' tables bind
// them: the list between its markers is what this test makes from the
// control's key lists. When they differ the test fails and leaves the list
// as the tables give it beside the test executable, to be copied over.
#include "editor/dc_memo.h"
#include "editor/key_command_names.h"
#include "foundation/keyboard_registry.h"
#include "platform/system/keyboard.h"
#include "platform/system/virtual_keys.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr const char* ListBegins = "<!-- The list below is made from the key maps' tables: see the top. -->\n";
constexpr const char* ListEnds = "<!-- End of the list made from the tables. -->\n";

std::string KeyName(Word Key)
{
    static const std::pair<UINT, const char*> named[] = {
        {VK_BACK, "Backspace"}, {VK_TAB, "Tab"},     {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"},
        {VK_SPACE, "Space"},    {VK_PRIOR, "PgUp"},  {VK_NEXT, "PgDn"},    {VK_END, "End"},
        {VK_HOME, "Home"},      {VK_LEFT, "Left"},   {VK_UP, "Up"},        {VK_RIGHT, "Right"},
        {VK_DOWN, "Down"},      {VK_INSERT, "Ins"},  {VK_DELETE, "Del"},   {VK_MULTIPLY, "Num *"},
        {VK_ADD, "Num +"},      {VK_SUBTRACT, "Num -"}, {VK_DECIMAL, "Num ."}, {VK_DIVIDE, "Num /"},
    };
    for (const auto& [code, name] : named)
        if (Key == code)
            return name;
    if ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9'))
        return std::string(1, static_cast<char>(Key));
    if (Key >= VK_NUMPAD0 && Key <= VK_NUMPAD9)
        return "Num " + std::to_string(Key - VK_NUMPAD0);
    if (Key >= VK_F1 && Key <= VK_F12)
        return "F" + std::to_string(Key - VK_F1 + 1);
    // A punctuation key is bound by the character the keyboard types with it.
    for (char c = '!'; c <= '~'; ++c)
        if (static_cast<Word>(VkKeyScan(c)) == Key)
            return std::string(1, c);
    return "key code " + std::to_string(Key);
}

std::string Chord(const TKeyData& Binding)
{
    std::string chord;
    if (Binding.Shift.Contains(ssCtrl))
        chord += "Ctrl+";
    if (Binding.Shift.Contains(ssAlt))
        chord += "Alt+";
    if (Binding.Shift.Contains(ssShift))
        chord += "Shift+";
    return chord + KeyName(Binding.Key);
}

// One table per map: each key, or sequence of keys after a prefix, that
// runs a command, with the command it runs (the newest binding of the key in
// that state, as the control looks it up). A binding for every state is
// listed once, without a prefix.
std::string ListMap(TDCMemo& Memo, const std::string& Name)
{
    Memo.SetKeyMapping(Name);
    TKeyList& keys = *Memo.GetKeyList();
    std::string list = "## " + Name + "\n\n| Keys | Command |\n|---|---|\n";
    std::deque<std::pair<Byte, std::string>> states{{0, ""}};
    std::set<Byte> reached{0};
    while (!states.empty()) {
        const auto [state, prefix] = states.front();
        states.pop_front();
        std::set<std::pair<Word, UInt64>> seen;
        for (Integer i = 0; i < keys.GetCount(); ++i) {
            const TKeyData& binding = *keys.GetItem(i);
            const bool here = binding.StateIn == state || (state == 0 && binding.StateIn == AnyKeyState);
            if (!here || !seen.insert({binding.Key, binding.Shift.Bits()}).second)
                continue;
            const TKeyData& used = *keys.FindKey(binding.Key, binding.Shift, state);
            if (state != 0 && used.StateIn == AnyKeyState)
                continue;
            const std::string keysPressed = prefix + Chord(used);
            if (used.Handler.Assigned()) {
                const std::string_view command = KeyCommandName(&Memo, used.Handler);
                list += "| " + keysPressed + " | " + (command.empty() ? "(unnamed)" : std::string(command)) +
                        (used.StateOut != 0 ? ", then waits for the next key" : "") + " |\n";
            }
            if (used.StateOut != 0 && reached.insert(used.StateOut).second)
                states.emplace_back(used.StateOut, keysPressed + " ");
        }
    }
    return list + "\n";
}

// "" when A and B are equal; otherwise the first line where they differ.
std::string FirstDifferingLine(std::string_view A, std::string_view B)
{
    if (A == B)
        return "";
    for (int line = 1;; ++line) {
        const std::string_view a = A.substr(0, A.find('\n')), b = B.substr(0, B.find('\n'));
        // Equal lines go on while both have a line break after them.
        if (a != b || a.size() == A.size() || b.size() == B.size())
            return "line " + std::to_string(line) + " of the list: \"" + std::string(a) + "\" in the docs, \"" +
                   std::string(b) + "\" from the tables";
        A.remove_prefix(a.size() + 1);
        B.remove_prefix(b.size() + 1);
    }
}

std::string ListAllMaps()
{
    const std::unique_ptr<TDCMemo> memo(NewObject<TDCMemo>(nullptr));
    std::string list;
    for (const std::string& name : KeyboardMappingNames(TDCMemo::StaticClass()))
        list += ListMap(*memo, name);
    return list;
}

} // namespace

TEST(KeyMapsDoc, TheListInTheDocsIsTheOneTheTablesMake)
{
    const std::string made = ListAllMaps();
    const std::filesystem::path fresh = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                        "KeyMapsDoc.TheListInTheDocsIsTheOneTheTablesMake.md";
    std::ofstream(fresh, std::ios::binary) << made;

    EXPECT_EQ(made.find("(unnamed)"), std::string::npos);
    EXPECT_TRUE(made.starts_with("## Default\n")) << "the default map comes first";
    for (const char* row : {"| Ctrl+Z | Undo |", "| Ctrl+Shift+Z | Redo |", "| Ctrl+Y | DeleteLine |"})
        EXPECT_NE(made.substr(0, made.find("## ", 1)).find(row), std::string::npos) << row;

    const std::string doc = ReadFile(PROJECT_DOCS_FOLDER "key-maps.md");
    const std::size_t begin = doc.find(ListBegins);
    const std::size_t end = doc.find(ListEnds);
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    const std::size_t from = begin + std::string_view(ListBegins).size() + 1; // after the blank line
    EXPECT_EQ(FirstDifferingLine(std::string_view(doc).substr(from, end - from), made), "")
        << "docs/key-maps.md differs from the key maps' tables: the list they make is in " << fresh.string();
}
