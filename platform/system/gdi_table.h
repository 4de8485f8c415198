// The system library's table of drawing objects (not exported). Values are
// held by shared pointers, so a context that still has an object selected
// keeps it alive after DeleteObject has retired the handle.
#pragma once

#include "platform/system/gdi_objects.h"
#include "platform/system/region.h"
#include "platform/system/surface.h"

#include <memory>
#include <variant>

namespace pfsys {

struct FontInstance;
struct Metafile;

using GdiValue = std::variant<LOGPEN, LOGBRUSH, std::shared_ptr<const FontInstance>,
                              std::shared_ptr<Surface>, Region, std::shared_ptr<const Metafile>>;

struct GdiObject {
    GdiValue Value;
    bool Permanent = false;   // stock objects and interned fonts
};

// The next id of the one counter every drawing handle comes from.
HGDIOBJ NewHandle();
HGDIOBJ AddObject(GdiValue Value, bool Permanent = false);
GdiObject* FindObject(HGDIOBJ h);
// False for an unknown handle; permanent objects stay.
bool EraseObject(HGDIOBJ h);

// The value when h names an object of that kind, else null.
template <class T>
T* FindValue(HGDIOBJ h)
{
    GdiObject* o = FindObject(h);
    return o ? std::get_if<T>(&o->Value) : nullptr;
}

// Handles below this are system-colour indexes + 1 where a brush is expected.
constexpr HGDIOBJ FirstHandle = 0x100;

} // namespace pfsys
