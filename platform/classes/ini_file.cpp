/*
 * Implements the INI reads and writes by passing each call straight to the private-profile
 * functions on the file name.
 */
#include "platform/classes/ini_file.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/system/profile.h"

std::string TIniFile::ReadString(const std::string& Section, const std::string& Ident, const std::string& Default)
{
    return GetPrivateProfileString(std::string_view(Section), Ident, Default, GetFileName());
}

void TIniFile::Write(const char* Section, const char* Ident, const char* Value)
{
    // Every write, erase and flush goes through here, so any failure raises with the file name.
    if (!WritePrivateProfileString(Section, Ident, Value, GetFileName().c_str()))
        throw EIniFileException(Consts::SIniFileWriteError, {GetFileName()});
}

void TIniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value)
{
    Write(Section.c_str(), Ident.c_str(), Value.c_str());
}

std::vector<std::string> TIniFile::ReadKeyNames(const std::string& Section)
{
    return GetPrivateProfileKeyNames(Section, GetFileName());
}

void TIniFile::EraseSection(const std::string& Section)
{
    // A null key deletes the whole section.
    Write(Section.c_str(), nullptr, nullptr);
}

void TIniFile::UpdateFile()
{
    // All nulls flush the system's cached copy of the file.
    Write(nullptr, nullptr, nullptr);
}
