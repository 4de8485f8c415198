// The reference loading and colouring a file are held to: its bytes read
// whole and cut into owned lines, as the simplest loader keeping one string
// a line would do it.
#pragma once

#include <string>
#include <vector>

// Bytes cut at CR, LF and CR LF; a last line without an ending is kept.
std::vector<std::string> SplitIntoLines(const std::string& Bytes);
// The whole file; throws std::runtime_error when it cannot be read.
std::string ReadWholeFile(const std::string& FileName);
