// TCustomIniFile: sections of named values, over a profile file or a
// registry key. Integers are stored as text by default.
#pragma once

#include "platform/classes/object.h"

#include <string>
#include <vector>

class TCustomIniFile : public TObject {
    DECLARE_CLASS(TCustomIniFile, TObject)
public:
    explicit TCustomIniFile(std::string FileName) : FileName(std::move(FileName)) {}

    const std::string& GetFileName() const { return FileName; }

    virtual std::string ReadString(const std::string& Section, const std::string& Ident,
                                   const std::string& Default) = 0;
    virtual void WriteString(const std::string& Section, const std::string& Ident, const std::string& Value) = 0;
    // StrToIntDef of the stored text: "0x" and "$" hex, Default when missing
    // or not a number.
    virtual Integer ReadInteger(const std::string& Section, const std::string& Ident, Integer Default);
    virtual void WriteInteger(const std::string& Section, const std::string& Ident, Integer Value);
    // Every value name of the section, however many.
    virtual std::vector<std::string> ReadKeyNames(const std::string& Section) = 0;
    virtual void EraseSection(const std::string& Section) = 0;
    virtual void UpdateFile() = 0;

    // True only when the section holds at least one value.
    bool SectionExists(const std::string& Section) { return !ReadKeyNames(Section).empty(); }

private:
    std::string FileName;
};
