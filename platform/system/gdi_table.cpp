/*
 * Keeps every drawing object in one map from handle to value, made on first use. Handles come from
 * a counter that only increases from FirstHandle.
 */
#include "platform/system/gdi_table.h"

#include "platform/system/system_objects.h"

#include <unordered_map>

namespace pfsys {

namespace {

std::unordered_map<HGDIOBJ, GdiObject>& Objects()
{
    static constinit pfsys::TSystemObject<std::unordered_map<HGDIOBJ, GdiObject>> objects;
    return *objects;
}

} // namespace

HGDIOBJ NewHandle()
{
    static HGDIOBJ next = FirstHandle;
    return next++;
}

HGDIOBJ AddObject(GdiValue Value, bool Permanent)
{
    const HGDIOBJ h = NewHandle();
    Objects().emplace(h, GdiObject{std::move(Value), Permanent});
    return h;
}

GdiObject* FindObject(HGDIOBJ h)
{
    auto it = Objects().find(h);
    return it == Objects().end() ? nullptr : &it->second;
}

bool EraseObject(HGDIOBJ h)
{
    auto it = Objects().find(h);
    if (it == Objects().end())
        return false;
    // Permanent objects report success but stay, so their handles keep working.
    if (!it->second.Permanent)
        Objects().erase(it);
    return true;
}

} // namespace pfsys
