// Where the plug-ins keep their settings, below the test process's own
// configuration folder.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string SettingsFile()
{
    return (std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "Vorstal" / "TextEditTamsket.INI").string();
}
