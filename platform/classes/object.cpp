/*
 * Holds the process-wide release hook, calls it from the root destructor and walks class parents
 * for InheritsFrom.
 */
#include "platform/classes/object.h"

#include <atomic>

namespace {
std::atomic<TObjectReleaseHook> releaseHook{nullptr};
}

void SetObjectReleaseHook(TObjectReleaseHook Hook)
{
    releaseHook.store(Hook);
}

TObject::~TObject()
{
    if (TObjectReleaseHook hook = releaseHook.load())
        hook(this);
}

bool TClassInfo::InheritsFrom(TClass Ancestor) const
{
    // A class counts as inheriting from itself.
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
