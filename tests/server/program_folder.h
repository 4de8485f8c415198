// The source tree's program folder (data/), which holds the host's
// System/Buttons bitmaps, for the tests that make editor views.
#pragma once

#include <string>

inline std::string SourceProgramFolder()
{
    return PROJECT_DATA_FOLDER;
}
