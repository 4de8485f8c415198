// The library-wide shortcuts over parameter strings: read one value from a
// text through the library's parse cache, or replace one value inside a
// caller's buffer.
#pragma once

#include "host/parameter_list.h"

#include <string>
#include <string_view>

// Remembers the last text read and its parse, so that reading several values
// from one text parses it once; a text whose content differs (a buffer
// rewritten in place included) is parsed again.
class TParameterCache {
public:
    TParameterCache() = default;
    TParameterCache(const TParameterCache&) = delete;
    TParameterCache& operator=(const TParameterCache&) = delete;

    // As TParameterList::GetValue, for Text parsed through the cache; false
    // and empty for an absent or empty Text, which is not parsed.
    bool GetValue(const char* Text, std::string_view Name, std::string& Value);
    // How often a text was parsed: what the cache saves is observable.
    Integer GetParseCount() const { return ParseCount; }

private:
    std::string Remembered;
    TParameterList List;
    Integer ParseCount = 0;
};

// The library's cache: made by the library's start-up (or, should it be
// missing, on first use) and freed when the library unloads.
TParameterCache& LibraryParameterCache();
void CreateParameterCache();
void FreeParameterCache();

// Reads Name (cut to 255 characters, as every lookup cuts it) from Text
// through the library's cache.
bool GetParameterValue(const char* Text, std::string_view Name, std::string& Value);

// Sets Name to Value (cut to 255 characters, then trimmed) in the parameter
// string held by Buffer of BufferSize bytes: the first item of that name gets
// the value, or a new item is appended. The rebuilt text replaces the
// buffer's only when it fits; otherwise the buffer is untouched and the
// answer is false.
bool SetParameterValue(char* Buffer, Integer BufferSize, std::string_view Name, std::string_view Value);
