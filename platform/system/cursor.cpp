/*
 * Hands out cursor handles by interning names in one table. A system cursor is keyed "IDC <id>"
 * and a resource by its upper-cased name. The handle is the name's position plus one, so 0 stays
 * free for "no cursor".
 */
#include "platform/system/cursor.h"

#include "platform/system/system_objects.h"

#include <algorithm>
#include <vector>

namespace {

struct CursorState {
    std::vector<std::string> Names; // handle = position + 1
    HCURSOR Current = 0;
};

CursorState& CursorTable()
{
    static constinit pfsys::TSystemObject<CursorState> state;
    return *state;
}

std::string AsciiUpper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Linear search. A name seen before returns its first handle; a new one is appended and gets the
// new table size, so the third name gets 3.
HCURSOR Intern(const std::string& Key)
{
    std::vector<std::string>& names = CursorTable().Names;
    const auto it = std::find(names.begin(), names.end(), Key);
    if (it != names.end())
        return static_cast<HCURSOR>(it - names.begin() + 1);
    names.push_back(Key);
    return static_cast<HCURSOR>(names.size());
}

} // namespace

HCURSOR LoadCursor(UINT Id) noexcept
{
    return Intern("IDC " + std::to_string(Id));
}

HCURSOR LoadCursorResource(const std::string& Name) noexcept
{
    return Name.empty() ? 0 : Intern(AsciiUpper(Name));
}

HCURSOR SetCursor(HCURSOR Cursor) noexcept
{
    const HCURSOR old = CursorTable().Current;
    CursorTable().Current = Cursor;
    return old;
}

HCURSOR GetCursor() noexcept
{
    return CursorTable().Current;
}

std::string GetCursorName(HCURSOR Cursor) noexcept
{
    const std::vector<std::string>& names = CursorTable().Names;
    // Handle 0, or one past the table's size, gives an empty name instead of an out-of-range read.
    return (Cursor == 0 || Cursor > names.size()) ? std::string() : names[Cursor - 1];
}
