#include "server/program_folder.h"

#include "host/client_api.h"
#include "platform/classes/path_text.h"
#include "platform/system/folders.h"

std::string HostProgramFolder()
{
    // Asked before every read of the language folder; the name is fixed.
    static const std::string executable = GetExecutableName();
    const std::string answer = ExtractFileDirFromPath(executable);
    if (!answer.empty() && IsPathDelimiter(answer.front()))
        return IncludeTrailingPathDelimiter(answer);
    return GetProgramFolder();
}
