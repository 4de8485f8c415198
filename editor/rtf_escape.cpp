/*
 * Copies text that is already RTF, writing each byte 255 as its hex escape and every run between
 * as one append.
 */
#include "editor/rtf_escape.h"

void AppendRtfRaw(std::string& Out, std::string_view Text)
{
    size_t plain = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (static_cast<unsigned char>(Text[i]) != 255)
            continue;
        Out.append(Text.substr(plain, i - plain));
        plain = i + 1;
        RtfEscape::AppendHexEscape(Out, 255);
    }
    Out.append(Text.substr(plain));
}
