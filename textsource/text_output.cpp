/*
 * Builds a document's bytes from its line store, either as the joined text with trailing breaks
 * trimmed or as file text in the chosen line-end format. Read-only lines can be left out.
 */
#include "textsource/text_output.h"

#include <string_view>

namespace {

std::string_view LineEnd(TOutFormatType Format)
{
    switch (Format) {
    case ofMac:
        return "\r";
    case ofUnix:
        return "\n";
    case ofWindows:
        break;
    }
    // Reached by ofWindows and by any value not listed.
    return "\r\n";
}

bool Included(const TStringItem& Item, bool ExcludeReadOnly)
{
    return !ExcludeReadOnly || !Item.HasFlag(lfReadOnly);
}

// Sized first, so the text is built in one allocation.
std::string Terminated(const TLineStore& Lines, std::string_view End, bool ExcludeReadOnly)
{
    // The first pass only sizes the output, so the second fills it without reallocating.
    std::size_t size = 0;
    for (Integer i = 0; i < Lines.Count(); ++i)
        if (Included(*Lines.Item(i), ExcludeReadOnly))
            size += Lines.Text(i).size() + End.size();
    std::string out;
    out.reserve(size);
    for (Integer i = 0; i < Lines.Count(); ++i)
        if (Included(*Lines.Item(i), ExcludeReadOnly)) {
            out += Lines.Text(i);
            out += End;
        }
    return out;
}

} // namespace

void StripFinalBreak(std::string& Text)
{
    // Up to two bytes of any mix: "a\r\n" and "a\n\n" both become "a", while lines "a" and "" give
    // "a\r\n\r\n", which becomes "a\r\n".
    for (int i = 0; i < 2 && !Text.empty() && (Text.back() == '\r' || Text.back() == '\n'); ++i)
        Text.pop_back();
}

std::string JoinedText(const TLineStore& Lines)
{
    std::string out = Terminated(Lines, "\r\n", false);
    StripFinalBreak(out);
    return out;
}

std::string SavedText(const TLineStore& Lines, TOutFormatType Format, bool ExcludeReadOnly)
{
    // This path drops the final break, whereas the other formats, and Windows with read-only lines
    // left out, end the last line with its line end.
    if (Format == ofWindows && !ExcludeReadOnly)
        return JoinedText(Lines);
    return Terminated(Lines, LineEnd(Format), ExcludeReadOnly);
}
