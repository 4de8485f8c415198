/*
 * Builds folder-name and backup-file-name strings. GetBackupFileName splits the name into folder,
 * base and extension, then rejoins them with the altered extension.
 */
#include "foundation/backup_name.h"

#include "platform/classes/path_text.h"

std::string AddTrailingBackslash(std::string_view S)
{
    std::string out(S);
    if (!out.empty() && !IsPathDelimiter(out.back()))
        out += PathDelim;
    return out;
}

std::string RemoveTrailingBackslash(std::string_view S)
{
    if (!S.empty() && IsPathDelimiter(S.back()))
        S.remove_suffix(1);
    return std::string(S);
}

std::string GetBackupFileName(std::string_view FileName)
{
    const std::string name = ExtractFileName(FileName);
    const std::string ext = ExtractFileExt(name);
    const std::string base = name.substr(0, name.size() - ext.size());
    // The extension loses its dot, gets ".~" in front and is cut to 4 characters: ".html" becomes
    // ".~html" and then ".~ht".
    const std::string backupExt = ext.empty() ? std::string(".~") : (".~" + ext.substr(1)).substr(0, 4);
    return AddTrailingBackslash(ExtractFilePath(FileName)) + base + backupExt;
}
