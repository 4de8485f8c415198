// The system library's own singletons (window table, message queue, focus,
// fonts, clipboard and the rest) sit in holders bound to one list, freed by
// the library's unload step after everything else it does there. Nothing the
// library makes outlives it, so a process that loads and unloads it again
// and again does not grow.
//
//   TTable& Table()
//   {
//       static constinit pfsys::TSystemObject<TTable> table;
//       return *table;
//   }
#pragma once

#include "platform/system/held_object.h"

namespace pfsys {

extern THeldObjects SystemObjects;

template <class T>
using TSystemObject = THeldObject<T, SystemObjects>;

} // namespace pfsys
