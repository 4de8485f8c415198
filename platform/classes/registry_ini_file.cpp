/*
 * TRegistryIniFile maps INI calls onto the registry. Each call opens a short-lived TRegistry on
 * the section's key, and SectionKey starts that key with "\" so Resolve reads it from the root.
 * Reads return Default when the section key or the value is missing. Writes create the section key
 * and raise ERegistryException if it cannot be opened.
 */
#include "platform/classes/registry_ini_file.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/int_scan.h"
#include "platform/classes/registry.h"

TRegistryIniFile::TRegistryIniFile(std::string Key) : TCustomIniFile(std::move(Key))
{
    TRegistry Registry;
    // The registry object lives only for this call; it exists to create the file-name key.
    Registry.OpenKey("\\" + GetFileName(), true);
}

std::string TRegistryIniFile::SectionKey(const std::string& Section) const
{
    return "\\" + GetFileName() + "\\" + Section;
}

bool TRegistryIniFile::OpenSection(TRegistry& Registry, const std::string& Section, bool CanCreate) const
{
    return Registry.OpenKey(SectionKey(Section), CanCreate);
}

std::string TRegistryIniFile::ReadString(const std::string& Section, const std::string& Ident,
                                         const std::string& Default)
{
    TRegistry Registry;
    if (!OpenSection(Registry, Section, false) || !Registry.ValueExists(Ident))
        return Default;
    return Registry.ReadString(Ident);
}

void TRegistryIniFile::WriteString(const std::string& Section, const std::string& Ident, const std::string& Value)
{
    TRegistry Registry;
    if (!OpenSection(Registry, Section, true))
        throw ERegistryException(Consts::SRegSetDataFailed, {Ident});
    Registry.WriteString(Ident, Value);
}

Integer TRegistryIniFile::ReadInteger(const std::string& Section, const std::string& Ident, Integer Default)
{
    TRegistry Registry;
    if (!OpenSection(Registry, Section, false) || !Registry.ValueExists(Ident))
        return Default;
    // A string value is parsed: "42" gives 42, "x" gives Default. Any other type goes to
    // ReadInteger, which raises unless the value is an exact DWORD.
    if (Registry.GetDataType(Ident) == rdString)
        return StrToIntDef(Registry.ReadString(Ident), Default);
    return Registry.ReadInteger(Ident);
}

void TRegistryIniFile::WriteInteger(const std::string& Section, const std::string& Ident, Integer Value)
{
    TRegistry Registry;
    if (!OpenSection(Registry, Section, true))
        throw ERegistryException(Consts::SRegSetDataFailed, {Ident});
    Registry.WriteInteger(Ident, Value);
}

std::vector<std::string> TRegistryIniFile::ReadKeyNames(const std::string& Section)
{
    // The store's paths carry no leading "\", so SectionKey's is dropped here, as Resolve does for
    // the other calls.
    return RegStoreValueNames(SectionKey(Section).substr(1));
}

void TRegistryIniFile::EraseSection(const std::string& Section)
{
    TRegistry Registry;
    // The result of DeleteKey is not checked.
    Registry.DeleteKey(SectionKey(Section));
}

void TRegistryIniFile::UpdateFile()
{
    RegStoreFlush();
}
