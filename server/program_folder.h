// The host program's folder, where the language folder and the gutter
// bitmaps live.
#pragma once

#include <string>

// The folder the host's folder routine gives for the executable's name, with
// its trailing separator; the platform's program folder when the host gives
// no absolute answer, so that no file is looked for relative to the working
// folder.
std::string HostProgramFolder();
