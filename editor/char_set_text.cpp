/*
 * Converts a character set to and from its text form; CharSetToText writes ranges that
 * TextToCharSet reads back.
 */
#include "editor/char_set_text.h"

std::string CharSetToText(const TSysCharSet& Set)
{
    std::string text;
    int c = 0;
    while (c < 256) {
        if (!Set.Contains(static_cast<unsigned char>(c))) {
            ++c;
            continue;
        }
        int last = c;
        // Extends last to the end of the run of members; A..Z with _ gives "A-Z" and then "_".
        while (last < 255 && Set.Contains(static_cast<unsigned char>(last + 1)))
            ++last;
        if (c == '\\' || c == '-')
            text += '\\';
        text += static_cast<char>(c);
        if (last > c) {
            text += '-';
            text += static_cast<char>(last);
        }
        c = last + 1;
    }
    return text;
}

void TextToCharSet(std::string_view Text, TSysCharSet& Set)
{
    Set = TSysCharSet();
    unsigned char last = 0;
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const auto c = static_cast<unsigned char>(Text[i]);
        if (c == '\\' && i + 1 < Text.size()) {
            last = static_cast<unsigned char>(Text[++i]);
            Set.Include(last);
        } else if (c == '-') {
            if (i + 1 < Text.size())
                Set = Set + TSysCharSet::Range(last, static_cast<unsigned char>(Text[++i]));
        } else {
            last = c;
            Set.Include(c);
        }
    }
}
