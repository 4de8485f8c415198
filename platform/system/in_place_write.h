// The file layer's writing of a file's own bytes, which files.cpp's atomic
// write uses where the file cannot be replaced by a new one. Internal to
// platform/system.
#pragma once

#include "platform/system/files.h"
#include "platform/system/win_types.h"

#include <string_view>

// All of Bytes at the descriptor's offset; false with errno set.
bool WriteAll(int Fd, std::string_view Bytes);

// Copies W's flushed new text (W.Fd) over the bytes of W.Target, so that
// the file keeps its every name, its owner and its mode. The old bytes are
// kept aside first and put back should the write fail half-way; where they
// cannot be kept, nothing is written and the answer says why. The space is
// taken first (the file keeps its length), so that a full disk stops the
// write before an old byte changes. Answers ERROR_SUCCESS, or the code of
// the failure (last_error.h) with Touched telling whether the target's
// bytes are left changed.
DWORD WriteInPlace(const TAtomicWrite& W, bool& Touched);
