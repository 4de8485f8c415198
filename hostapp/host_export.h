// Marks the stand-in host's exported functions, which the plug-ins bind by
// name from the main program (the executable links with -rdynamic).
#pragma once

#define HOSTAPP_EXPORT extern "C" __attribute__((visibility("default")))

