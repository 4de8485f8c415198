#include "platform/classes/object.h"

bool TClassInfo::InheritsFrom(TClass Ancestor) const
{
    for (TClass c = this; c; c = c->Parent)
        if (c == Ancestor)
            return true;
    return false;
}

TClass TObject::StaticClass()
{
    static const TClassInfo info{"TObject", nullptr, nullptr};
    return &info;
}
