// TMemIniFile: an INI file read once into memory, changed there and written
// back once by UpdateFile, so a reader in another process never sees half of
// a series of changes. The profile rules apply as for TIniFile.
#pragma once

#include "platform/classes/custom_ini_file.h"
#include "platform/system/profile_file.h"

class TMemIniFile : public TCustomIniFile {
    DECLARE_CLASS(TMemIniFile, TCustomIniFile)
public:
    // A missing file reads as empty. A file that exists but cannot be read
    // also reads as empty, and UpdateFile then refuses to replace it.
    explicit TMemIniFile(std::string FileName);

    std::string ReadString(const std::string& Section, const std::string& Ident,
                           const std::string& Default) override;
    // A name or value that would not read back raises EIniFileException
    // "Unable to write to <file>" and changes nothing.
    void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value) override;
    std::vector<std::string> ReadKeyNames(const std::string& Section) override;
    std::vector<std::string> ReadSectionNames() const;
    // Every key of the section with its value, in file order, duplicates
    // included, read in one pass.
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(const std::string& Section) const;
    void DeleteKey(const std::string& Section, const std::string& Ident);
    void EraseSection(const std::string& Section) override;
    // Writes the whole file through a temporary file and a rename; on failure
    // the old file stays and EIniFileException "Unable to write to <file>"
    // is raised.
    void UpdateFile() override;

    // The file as it would be written, CR LF line ends.
    std::string GetText() const { return Profile.Text(); }

private:
    bool Unreadable = false; // set while Profile is read, so declared first
    pfsys::ProfileFile Profile;
};
