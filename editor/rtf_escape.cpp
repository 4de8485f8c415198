#include "editor/rtf_escape.h"

namespace {

void AppendHexEscape(std::string& Out, unsigned char C)
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    Out += "\\'";
    Out += Digits[C >> 4];
    Out += Digits[C & 15];
}

} // namespace

void AppendRtfText(std::string& Out, std::string_view Text)
{
    size_t plain = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        const auto c = static_cast<unsigned char>(Text[i]);
        const bool special = c < 32 || c == '\\' || c == '{' || c == '}' || c == 255;
        if (!special)
            continue;
        Out.append(Text.substr(plain, i - plain));
        plain = i + 1;
        if (c == '\t')
            Out += "\\tab ";
        else if (c < 32 || c == 255)
            AppendHexEscape(Out, c);
        else {
            Out += '\\';
            Out += static_cast<char>(c);
        }
    }
    Out.append(Text.substr(plain));
}

void AppendRtfRaw(std::string& Out, std::string_view Text)
{
    size_t plain = 0;
    for (size_t i = 0; i < Text.size(); ++i) {
        if (static_cast<unsigned char>(Text[i]) != 255)
            continue;
        Out.append(Text.substr(plain, i - plain));
        plain = i + 1;
        AppendHexEscape(Out, 255);
    }
    Out.append(Text.substr(plain));
}
