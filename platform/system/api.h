// Export marker of the operating-system stand-in. Everything in
// platform/system is hidden unless marked: the plug-ins and the host see the
// system library only through these functions.
#pragma once

#define PFSYS_API __attribute__((visibility("default")))
