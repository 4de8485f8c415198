/*
 * Presents the current selection of a text source as a list of strings, one per selected line,
 * from the top line of the selection down. Each line's text, or its colour bytes, is cut to the
 * selected columns, and Clear deletes the selection from the source.
 */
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
// (To < 0: to the line's end): a view of Line where it holds them all,
// otherwise Buffer, padded.
std::string_view Span(std::string_view Line, Integer From, Integer To, char Pad, std::string& Buffer)
{
    From = std::max(From, 0);
    const std::size_t width = To < 0 ? std::string_view::npos : std::size_t(std::max(To - From, 0));
    const std::string_view held = From < Integer(Line.size()) ? Line.substr(std::size_t(From), width)
                                                               : std::string_view();
    // From 2 and To 5 on "abcdef" give "cde" as a view into Line. On "ab" they give three Pad
    // characters in Buffer, so the result may point into Buffer and is valid only while Buffer is.
    if (To < 0 || held.size() == width)
        return held;
    Buffer.assign(held);
    Buffer.resize(width, Pad);
    return Buffer;
}

} // namespace

std::string_view TSelectionStrings::Selected(Integer Index, std::string_view Text, std::string_view From, char Pad,
                                             std::string& Buffer) const
{
    const Integer line = Source.GetTopLeft().Line + Index;
    // Selection columns are display columns; the stored text of a line with
    // tabs needs them as character indexes.
    const bool convert = Source.InternalStrings->IgnoreTabs && Source.LineHoldsTab(line);
    const auto column = [&](TDisplayColumn C) { return convert ? Source.DisplayPosToCharPos(Text, C).Value : C.Value; };
    const Integer left = column(Source.GetTopLeft().Column);
    const Integer right = column(Source.GetBottomRight().Column);
    // A block takes the same columns on each line, and its right column is included, hence right +
    // 1. A stream's first line runs from the left column to the end, its last line from column 0
    // up to the right column, and a middle line is returned whole and unpadded.
    if (Source.GetSelectionType() == stBlock)
        return Span(From, left, right + 1, Pad, Buffer);
    const bool first = Index == 0;
    const bool last = line == Source.GetBottomRight().Line;
    if (first && last)
        return Span(From, left, right, Pad, Buffer);
    if (first)
        return Span(From, left, -1, Pad, Buffer);
    if (last)
        return Span(From, 0, right, Pad, Buffer);
    return From;
}

std::string TSelectionStrings::Get(Integer Index) const
{
    if (Index < 0 || Index >= GetCount())
        return {};
    const Integer line = Source.GetTopLeft().Line + Index;
    const bool raw = Source.InternalStrings->IgnoreTabs;
    const std::string text = raw ? std::string(Source.GetLineText(line)) : Source.GetDisplayText(line);
    std::string buffer;
    if (!ReadColors)
        return std::string(Selected(Index, text, text, ' ', buffer));
    std::string colors;
    if (raw)
        Source.GetLineAttributes(line, colors);
    else
        Source.GetDisplayAttributes(line, colors);
    // The colours are cut to the text length, or padded with zero bytes, so that colour bytes and
    // characters line up column for column.
    colors.resize(text.size(), '\0');
    return std::string(Selected(Index, text, colors, '\0', buffer));
}

std::string_view TSelectionStrings::GetSearchLine(Integer Index, std::string& Buffer) const
{
    if (Index < 0 || Index >= GetCount())
        return {};
    const Integer line = Source.GetTopLeft().Line + Index;
    const std::string_view text =
        Source.InternalStrings->IgnoreTabs ? Source.GetLineText(line) : Source.GetSearchLine(line);
    // The result may be a view into the source's line or into Buffer, so the caller must keep
    // Buffer alive while it uses the result.
    return Selected(Index, text, text, ' ', Buffer);
}

void TSelectionStrings::Clear()
{
    Source.DeleteSelection();
}
