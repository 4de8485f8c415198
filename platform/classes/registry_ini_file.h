// TRegistryIniFile: the INI interface over a registry key (the "file name");
// a section is a sub-key, integers are DWORD values and texts string values.
#pragma once

#include "platform/classes/custom_ini_file.h"

class TRegistry;

class TRegistryIniFile : public TCustomIniFile {
    DECLARE_CLASS(TRegistryIniFile, TCustomIniFile)
public:
    // Creates the key when it is missing.
    explicit TRegistryIniFile(std::string Key);

    // A value of another type raises ERegistryException "Invalid data type".
    std::string ReadString(const std::string& Section, const std::string& Ident,
                           const std::string& Default) override;
    void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value) override;
    // A DWORD value, or a string value read with StrToIntDef.
    Integer ReadInteger(const std::string& Section, const std::string& Ident, Integer Default) override;
    void WriteInteger(const std::string& Section, const std::string& Ident, Integer Value) override;
    std::vector<std::string> ReadKeyNames(const std::string& Section) override;
    // Deletes the section's sub-key.
    void EraseSection(const std::string& Section) override;
    // Writes the registry file now rather than at unload.
    void UpdateFile() override;

private:
    std::string SectionKey(const std::string& Section) const;
    // Opens the section's key in Registry, creating it when CanCreate.
    bool OpenSection(TRegistry& Registry, const std::string& Section, bool CanCreate) const;
};
