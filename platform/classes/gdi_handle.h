// An owned drawing object of the system library: deleted when it is
// replaced or its owner goes away. Pens and brushes keep theirs until one
// of their values changes.
#pragma once

#include "platform/system/gdi_objects.h"

class TOwnedGdiObject {
public:
    TOwnedGdiObject() = default;
    TOwnedGdiObject(const TOwnedGdiObject&) = delete;
    TOwnedGdiObject& operator=(const TOwnedGdiObject&) = delete;
    ~TOwnedGdiObject() { Reset(); }

    HGDIOBJ Get() const { return handle; }
    void Reset(HGDIOBJ Handle = 0)
    {
        if (handle)
            DeleteObject(handle);
        handle = Handle;
    }

private:
    HGDIOBJ handle = 0;
};
