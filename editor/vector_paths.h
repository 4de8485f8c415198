// The choice between the paths that use the processor's vector
// instructions and the portable paths beside them. Both give the same
// answers; the portable ones run on any processor. Setting
// EDITOR_PORTABLE_PATHS in the environment (to anything but "" or "0")
// forces the portable paths for the whole process, so that tests and
// benchmarks prove them on a processor that has the vector instructions.
#pragma once

#include <cstdlib>
#include <string_view>

// Whether a value of EDITOR_PORTABLE_PATHS (null when it is not set)
// forces the portable paths.
inline bool ForcesPortablePaths(const char* Setting)
{
    return Setting && std::string_view(Setting) != "" && std::string_view(Setting) != "0";
}

// Read once, at the first scan, so that every scan of a process goes the
// same way.
inline bool VectorPathsOn()
{
    static const bool on = !ForcesPortablePaths(std::getenv("EDITOR_PORTABLE_PATHS"));
    return on;
}
