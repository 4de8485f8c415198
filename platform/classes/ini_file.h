// TIniFile: an INI file through the private-profile functions, so it follows
// their rules (trimming, one pair of quotes, CR LF, atomic writes).
#pragma once

#include "platform/classes/custom_ini_file.h"

class TIniFile : public TCustomIniFile {
    DECLARE_CLASS(TIniFile, TCustomIniFile)
public:
    using TCustomIniFile::TCustomIniFile;

    std::string ReadString(const std::string& Section, const std::string& Ident,
                           const std::string& Default) override;
    // A failed write raises EIniFileException "Unable to write to <file>".
    void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value) override;
    std::vector<std::string> ReadKeyNames(const std::string& Section) override;
    void EraseSection(const std::string& Section) override;
    void UpdateFile() override;

private:
    void Write(const char* Section, const char* Ident, const char* Value);
};
