#include "host/user_folders.h"

#include "platform/classes/path_text.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"

#include <exception>

namespace {

constexpr const char* kVendorFolder = "/Vorstal";
constexpr const char* kTempPrefix = "Pro";

} // namespace

std::string GetSpecialFolderPath(int FolderId)
{
    return SHGetSpecialFolderPath(FolderId);
}

std::string GetAppDataFolder()
{
    return GetSpecialFolderPath(CSIDL_APPDATA);
}

std::string GetAppDataVendorFolder()
{
    const std::string appData = GetAppDataFolder();
    if (appData.empty())
        return std::string();
    const std::string folder = appData + kVendorFolder;
    // A new user may have no application-data folder yet: it is made too.
    // A failure shows later, when a file cannot be written there.
    ForceDirectories(folder);
    return folder;
}

std::string GetPreferencesFolder()
{
    return GetAppDataVendorFolder();
}

std::string MakeTempFileName()
{
    try {
        return GetTempFileName(GetTempPath(), kTempPrefix);
    } catch (const std::exception&) {
        return std::string();
    }
}

bool FileExistsWithPath(std::string_view Name)
{
    return ExtractFileName(Name) != Name && FileExists(Name);
}
