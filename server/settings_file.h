// The typed reads and writes of the settings file, on the file parsed once.
// A read answers Default for a missing or empty value and for a value that
// does not convert or that the field could not hold; such a value's key is
// remembered as refused, for one report.
#pragma once

#include "platform/classes/mem_ini_file.h"
#include "platform/classes/types.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class TSettingsFile {
public:
    // A missing or unreadable file reads as empty.
    explicit TSettingsFile(const std::string& FileName) : Ini(FileName) {}

    const std::string& GetFileName() const { return Ini.GetFileName(); }
    // The section holds at least one key.
    bool SectionExists(const std::string& Section) { return Ini.SectionExists(Section); }

    // Longer than 255 characters is refused.
    std::string ReadSettingText(const std::string& Section, const std::string& Key, const std::string& Default);
    Integer ReadSettingInteger(const std::string& Section, const std::string& Key, Integer Default);
    // True when the upper-cased value contains "TRUE"; never refused.
    bool ReadSettingBoolean(const std::string& Section, const std::string& Key, bool Default);
    // 0 to 255.
    Byte ReadSettingByte(const std::string& Section, const std::string& Key, Byte Default);
    // Finite and not negative.
    double ReadSettingReal(const std::string& Section, const std::string& Key, double Default);

    void WriteSettingText(const std::string& Section, const std::string& Key, const std::string& Value);
    void WriteSettingInteger(const std::string& Section, const std::string& Key, Integer Value);
    // "True" or "False".
    void WriteSettingBoolean(const std::string& Section, const std::string& Key, bool Value);
    void WriteSettingByte(const std::string& Section, const std::string& Key, Byte Value);
    // Two decimals of the value as a single, with ".".
    void WriteSettingReal(const std::string& Section, const std::string& Key, double Value);

    // Writes the file once, atomically; raises on failure, the old file kept.
    void UpdateFile() { Ini.UpdateFile(); }

    // Marks a key whose value the caller could not take.
    void Refuse(const std::string& Key) { RefusedKeys.push_back(Key); }
    const std::vector<std::string>& GetRefusedKeys() const { return RefusedKeys; }

private:
    // The stored text; empty for a missing key.
    std::string Value(const std::string& Section, const std::string& Key);

    TMemIniFile Ini;
    std::vector<std::string> RefusedKeys;
    // Each section read is taken whole in one pass (files may hold thousands
    // of other programs' keys), keyed by the folded name, the first of
    // duplicate keys kept. Writes empty it.
    std::map<std::string, std::unordered_map<std::string, std::string>> ReadSections;
};
