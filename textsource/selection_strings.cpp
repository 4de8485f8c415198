#include "textsource/source_strings.h"
#include "textsource/text_source.h"

#include <algorithm>

Integer TSelectionStrings::GetCount() const
{
    if (Source.GetSelectionType() == stNone)
        return 0;
    return Source.GetBottomRight().Line - Source.GetTopLeft().Line + 1;
}

namespace {

// Columns [From, To) of a display line, padded with Pad to To - From
// (To < 0: to the line's end).
std::string Span(const std::string& Line, Integer From, Integer To, char Pad)
{
    From = std::max(From, 0);
    if (To < 0)
        return From < Integer(Line.size()) ? Line.substr(std::size_t(From)) : std::string();
    std::string out = From < Integer(Line.size()) ? Line.substr(std::size_t(From), std::size_t(std::max(To - From, 0)))
                                                  : std::string();
    out.resize(std::size_t(std::max(To - From, 0)), Pad);
    return out;
}

} // namespace

std::string TSelectionStrings::Get(Integer Index) const
{
    if (Index < 0 || Index >= GetCount())
        return {};
    const Integer line = Source.GetTopLeft().Line + Index;
    const bool raw = Source.InternalStrings->IgnoreTabs;
    const std::string text = raw ? std::string(Source.GetLineText(line)) : Source.GetDisplayText(line);
    // Selection columns are display columns; the stored text needs them as
    // character indexes.
    const auto column = [&](TDisplayColumn C) {
        return raw ? Source.DisplayPosToCharPos(text, C).Value : C.Value;
    };
    const Integer left = column(Source.GetTopLeft().Column);
    const Integer right = column(Source.GetBottomRight().Column);
    std::string colors;
    if (ReadColors) {
        if (raw)
            Source.GetLineAttributes(line, colors);
        else
            Source.GetDisplayAttributes(line, colors);
        colors.resize(text.size(), '\0');
    }
    const std::string& from = ReadColors ? colors : text;
    const char pad = ReadColors ? '\0' : ' ';
    if (Source.GetSelectionType() == stBlock)
        return Span(from, left, right + 1, pad);
    const bool first = Index == 0;
    const bool last = line == Source.GetBottomRight().Line;
    if (first && last)
        return Span(from, left, right, pad);
    if (first)
        return Span(from, left, -1, pad);
    if (last)
        return Span(from, 0, right, pad);
    return from;
}

void TSelectionStrings::Clear()
{
    Source.DeleteSelection();
}
