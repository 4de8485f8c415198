// Saving a file so that a failure never costs the old one: the contents go
// to a fresh temporary file in the target's folder (unique name, mode 0600
// while written), which is flushed and then renamed over the target.
#pragma once

#include <functional>
#include <string>

class TStream;

// Write fills the stream; whatever it throws propagates after the temporary
// file is removed. The saved file keeps an existing target's permissions,
// owner and group (a new one gets 0666 less the umask), a symbolic link as
// target is followed, so the linked file is what changes, and a file with
// several hard links keeps them (written in place once the copy is safe).
// EFCreateError `Cannot create file "%s"` when the temporary file cannot be
// made or put in place, a file the user may not write included; EWriteError
// when the bytes do not all reach the disk. The system's reason is the
// thread's last error.
void SafeSaveFile(const std::string& FileName, const std::function<void(TStream* Stream)>& Write);
