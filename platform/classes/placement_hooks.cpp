#include "platform/classes/placement_hooks.h"

TPlacementHooks& PlacementHooks()
{
    static TPlacementHooks hooks;
    return hooks;
}
