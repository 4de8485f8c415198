// State that belongs to one copy of the class library (one plug-in) and
// lives from its first use until that library unloads.
//
//   TPrinter* Printer()
//   {
//       static constinit TLibraryObject<TPrinter> printer;
//       return printer.Get();
//   }
//
// The holder is constant-initialised and has no destructor, so nothing of it
// is left to static destruction: a plug-in that the host closes runs no
// destructor after its unload step, registers no exit handler with the C
// runtime, and a process that never unloads it frees nothing at exit. The
// library's unload step frees every object made, newest first, with
// FreeLibraryObjects. The holders are those of platform/system/held_object.h,
// bound to this copy's own list.
#pragma once

#include "platform/system/held_object.h"

// The list of this copy's objects; each plug-in has its own.
extern THeldObjects LibraryObjects;

template <class T>
using TLibraryObject = THeldObject<T, LibraryObjects>;

// Frees every library object made, the newest first (a later one may use an
// earlier one while it goes). The library's unload step calls it after every
// other step; an object's destructor must not throw.
void FreeLibraryObjects() noexcept;
