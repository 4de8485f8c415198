#include "server/program_folder.h"

#include "host/client_api.h"
#include "platform/classes/path_text.h"
#include "platform/system/folders.h"

std::string HostProgramFolder()
{
    const std::string answer = ExtractFileDirFromPath(GetExecutableName());
    if (!answer.empty() && IsPathDelimiter(answer.front()))
        return IncludeTrailingPathDelimiter(answer);
    return GetProgramFolder();
}
