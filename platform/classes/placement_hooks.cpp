/*
 * Returns this library copy's single hook set, held in a TLibraryObject.
 */
#include "platform/classes/placement_hooks.h"
#include "platform/classes/library_object.h"

TPlacementHooks& PlacementHooks()
{
    static constinit TLibraryObject<TPlacementHooks> hooks;
    return *hooks;
}
