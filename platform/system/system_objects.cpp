/*
 * Defines the single list that every TSystemObject holder joins and that the unload step frees.
 */
#include "platform/system/system_objects.h"

namespace pfsys {

// Being constinit, the list is ready before any dynamic initialiser can make a holder that joins
// it.
constinit THeldObjects SystemObjects;

} // namespace pfsys
