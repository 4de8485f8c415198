// This copy of the class library as a module of the system library: the id
// its windows are recorded under, registered on first use and given up when
// the library unloads.
#pragma once

#include "platform/system/window_types.h"

ModuleId ClassModule();
