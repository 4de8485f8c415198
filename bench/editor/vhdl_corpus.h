// The VHDL corpus of the editor benchmarks: the examples of data/ repeated
// to at least 200,000 lines. The folder is found from this source's path as
// the compiler saw it: run the benchmarks from the build folder when that
// path is relative.
#pragma once

#include "platform/classes/types.h"

#include <filesystem>
#include <string>

extern const std::filesystem::path DataFolder;

std::string ReadFile(const std::filesystem::path& Path);
const std::string& Corpus(Integer& LineCount);
