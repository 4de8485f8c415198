// The file layer's writing of a file's own bytes, which files.cpp's atomic
// write uses where the file cannot be replaced by a new one. Internal to
// platform/system.
#pragma once

#include "platform/system/files.h"

#include <string_view>

// All of Bytes at the descriptor's offset; false with errno set.
bool WriteAll(int Fd, std::string_view Bytes);

// Copies W's flushed new text (W.Fd) over the bytes of W.Target, so that
// the file keeps its every name, its owner and its mode. The space is taken
// first (the file keeps its length), so that a full disk stops the write
// before an old byte changes. Without a named copy to fall back on (W.Temp
// empty), the old bytes are kept aside first and put back should the write
// fail half-way. Answers 0, or errno with Touched telling whether the
// target's bytes are left changed.
int WriteInPlace(const TAtomicWrite& W, bool& Touched);
