#include "server/program_folder.h"

#include "host/client_api.h"
#include "platform/classes/library_object.h"
#include "platform/classes/path_text.h"
#include "platform/system/folders.h"

std::string HostProgramFolder()
{
    // Asked before every read of the language folder; the name is fixed.
    static constinit TLibraryObject<std::string> executable;
    if (executable->empty())
        *executable = GetExecutableName();
    const std::string answer = ExtractFileDirFromPath(*executable);
    if (!answer.empty() && IsPathDelimiter(answer.front()))
        return IncludeTrailingPathDelimiter(answer);
    return GetProgramFolder();
}
