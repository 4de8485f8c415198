// Marks the stand-in host's definitions of its exports, which
// host/host_exports.h declares for both sides. C linkage makes a definition
// whose signature differs from its declaration a conflict that does not
// compile, rather than a second, unexported function.
#pragma once

#define HOSTAPP_EXPORT extern "C"
