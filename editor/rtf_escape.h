// Escaping of 8-bit text for Rich Text Format output.
#pragma once

#include <string>
#include <string_view>

// Appends Text in one pass over its bytes: a tab as "\tab ", "\", "{" and
// "}" behind a backslash, the other bytes below 32 and byte 255 as "\'hh";
// the rest as they stand.
void AppendRtfText(std::string& Out, std::string_view Text);
// Appends Text with only byte 255 escaped (text that is already RTF).
void AppendRtfRaw(std::string& Out, std::string_view Text);
