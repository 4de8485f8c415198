/*
 * Typed reads and writes over an in-memory ini file. Every typed read goes through Value, which
 * pulls a whole section from Ini into ReadSections the first time it is asked for and answers from
 * that cache afterwards. A read that cannot convert or is out of range calls Refuse with the key
 * and answers Default. Every write goes through WriteSettingText, which empties the cache before
 * writing so the next read fetches the section again.
 */
#include "server/settings_file.h"

#include "host/text_conversions.h"
#include "platform/classes/text_case.h"
#include "server/setting_rules.h"

#include <cmath>

std::string TSettingsFile::Value(const std::string& Section, const std::string& Key)
{
    // try_emplace adds an empty map only on the first look-up of the lower-cased section name, and
    // only then is Ini read; a section with no keys stays cached as empty.
    auto [section, added] = ReadSections.try_emplace(LowerCase(Section));
    if (added)
        for (auto& [key, value] : Ini.ReadSectionValues(Section))
            section->second.try_emplace(LowerCase(key), std::move(value));
    // Keys are looked up lower-cased, so "Width" and "WIDTH" find the same value.
    const auto found = section->second.find(LowerCase(Key));
    return found == section->second.end() ? std::string() : found->second;
}

std::string TSettingsFile::ReadSettingText(const std::string& Section, const std::string& Key,
                                           const std::string& Default)
{
    std::string text = Value(Section, Key);
    // Empty text, as for a missing key, gives Default without a refusal.
    if (text.empty())
        return Default;
    // Text of 256 characters or more is refused and replaced by Default.
    if (text.size() > MaxSettingTextLength) {
        Refuse(Key);
        return Default;
    }
    return text;
}

Integer TSettingsFile::ReadSettingInteger(const std::string& Section, const std::string& Key, Integer Default)
{
    const std::string text = Value(Section, Key);
    Integer number = 0;
    if (text.empty())
        return Default;
    // Text that is no integer, such as "12px", is refused.
    if (!TryTextToInt(text, number)) {
        Refuse(Key);
        return Default;
    }
    return number;
}

bool TSettingsFile::ReadSettingBoolean(const std::string& Section, const std::string& Key, bool Default)
{
    const std::string text = Value(Section, Key);
    // Any value containing TRUE in any letter case reads true, so "istrue" does too; any other
    // non-empty text reads false and is never refused.
    return text.empty() ? Default : UpperCase(text).find("TRUE") != std::string::npos;
}

Byte TSettingsFile::ReadSettingByte(const std::string& Section, const std::string& Key, Byte Default)
{
    const std::string text = Value(Section, Key);
    Integer number = 0;
    if (text.empty())
        return Default;
    // Out-of-range numbers such as 256 or -1 are refused rather than cut to a byte.
    if (!TryTextToInt(text, number) || number < 0 || number > 255) {
        Refuse(Key);
        return Default;
    }
    return Byte(number);
}

double TSettingsFile::ReadSettingReal(const std::string& Section, const std::string& Key, double Default)
{
    const std::string text = Value(Section, Key);
    double number = 0;
    if (text.empty())
        return Default;
    // NaN, infinities and negatives are refused; 0 passes.
    if (!TryTextToReal(text, number) || !std::isfinite(number) || number < 0) {
        Refuse(Key);
        return Default;
    }
    return number;
}

void TSettingsFile::WriteSettingText(const std::string& Section, const std::string& Key, const std::string& Value)
{
    // Emptying the cache first keeps later reads from answering the old value.
    ReadSections.clear();
    Ini.WriteString(Section, Key, Value);
}

void TSettingsFile::WriteSettingInteger(const std::string& Section, const std::string& Key, Integer Value)
{
    WriteSettingText(Section, Key, IntToText(Value));
}

void TSettingsFile::WriteSettingBoolean(const std::string& Section, const std::string& Key, bool Value)
{
    WriteSettingText(Section, Key, Value ? "True" : "False");
}

void TSettingsFile::WriteSettingByte(const std::string& Section, const std::string& Key, Byte Value)
{
    WriteSettingText(Section, Key, IntToText(Value));
}

void TSettingsFile::WriteSettingReal(const std::string& Section, const std::string& Key, double Value)
{
    WriteSettingText(Section, Key, RealToText(Value));
}
