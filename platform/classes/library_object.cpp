/*
 * Holds this library copy's object list and frees it all at unload.
 */
#include "platform/classes/library_object.h"

constinit THeldObjects LibraryObjects;

void FreeLibraryObjects() noexcept
{
    LibraryObjects.FreeAll();
}
