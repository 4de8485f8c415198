// The host's path functions as the plug-ins bind them.
#include "hostapp/host_export.h"

#include "host/buffer_text.h"
#include "host/host_exports.h"
#include "platform/classes/boundary.h"
#include "platform/classes/path_text.h"

#include <string>

namespace {

// The extension as given, with a dot in front when it has none.
std::string DottedExtension(const std::string& Extension)
{
    return Extension.empty() || Extension.front() == '.' ? Extension : "." + Extension;
}

} // namespace

HOSTAPP_EXPORT void ClientAPI_ExtractFileDirFromPath(const char* Path, char* Buffer, Integer BufferSize)
{
    Guarded([&] { CopyToBuffer(ExtractFilePath(TextOf(Path)), Buffer, BufferSize); });
}

HOSTAPP_EXPORT void ClientAPI_ExtractFileNameFromPath(const char* Path, char* Buffer, Integer BufferSize)
{
    Guarded([&] { CopyToBuffer(ExtractFileName(TextOf(Path)), Buffer, BufferSize); });
}

HOSTAPP_EXPORT void ClientAPI_ForceFileNameExtension(const char* Path, const char* Extension, char* Buffer,
                                                     Integer BufferSize)
{
    Guarded([&] {
        CopyToBuffer(ChangeFileExt(TextOf(Path), DottedExtension(TextOf(Extension))), Buffer, BufferSize);
    });
}
