#include "platform/classes/library_object.h"

namespace {

// The newest object first.
constinit TLibraryObjectBase* Newest = nullptr;

} // namespace

void TLibraryObjectBase::Made() noexcept
{
    Next = Newest;
    Newest = this;
}

void FreeLibraryObjects() noexcept
{
    // An object freed may make another on its way out; that one is freed
    // in turn.
    while (TLibraryObjectBase* object = Newest) {
        Newest = object->Next;
        object->Next = nullptr;
        object->Free();
    }
}
