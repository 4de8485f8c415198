// Reading and changing the attributes of selected text: each affected
// character's palette index is replaced by the index of its old look merged
// with what changed, one replacement per run of equal indexes.
#include "editor/memo_attributes.h"

#include "editor/dc_memo.h"

#include <algorithm>
#include <bitset>

// Works in display columns and converts them to character offsets of the line's text at the end. A
// block takes the same span on every line, including the larger column: columns 4 and 2 give start
// 2 and end 5. A stream runs from From's column on the first line to To's column (excluded) on the
// last, covering whole lines in between. Answers false when the span is empty.
bool SelectedChars(const TCustomMemoSource& Source, TTextPos From, TTextPos To, TSelectionType SelType,
                   Integer Line, Integer& First, Integer& Stop)
{
    if (SelType == stNone || Line < From.Line || Line > To.Line)
        return false;
    Integer start = std::min(From.Column.Value, To.Column.Value);
    Integer end = std::max(From.Column.Value, To.Column.Value) + 1;
    if (SelType == stStream) {
        start = Line == From.Line ? From.Column.Value : 0;
        end = Line == To.Line ? To.Column.Value : MaxInt;
    }
    const std::string_view text = Source.GetLineText(Line);
    const auto toChar = [&](Integer Column) {
        const Integer c = Source.DisplayPosToCharPos(text, TDisplayColumn(Column)).Value;
        // Clamped so that a column before or past the line's text still gives an offset within it.
        return std::clamp(c, 0, Integer(text.size()));
    };
    First = toChar(start);
    // MaxInt marks a stream that continues past this line, so the span runs to the end of the text
    // without conversion.
    Stop = end == MaxInt ? Integer(text.size()) : toChar(end);
    return First < Stop;
}

template <class Visit>
void TAttributeParser::ForEachSelected(TTextPos From, TTextPos To, TSelectionType SelType, Visit&& V)
{
    TCustomMemoSource* source = GetSource();
    if (!source)
        return;
    // Lines past the source's end are skipped, and a negative start line begins at 0. The first
    // and stop values are valid only inside V.
    const Integer last = std::min(To.Line, source->GetLineCount() - 1);
    Integer first = 0, stop = 0;
    for (Integer line = std::max(From.Line, 0); line <= last; ++line)
        if (SelectedChars(*source, From, To, SelType, line, first, stop))
            V(line, first, stop);
}

void TAttributeParser::GetAttributesAt(TTextPos P, TMemoAttributes* Attributes)
{
    TCustomMemoSource* source = GetSource();
    if (!source || Palette.empty())
        return;
    // EntryOf falls back to entry 0 for an index outside the palette.
    Attributes->Load(&EntryOf(source->GetAttributeAt(P)));
}

void TAttributeParser::ApplyAttributes(TTextPos From, TTextPos To, TSelectionType SelType,
                                       TMemoAttributes* Attributes)
{
    TCustomMemoSource* source = GetSource();
    if (!source)
        return;
    // Only the attributes flagged in the changed mask are merged over each old look.
    const Integer mask = Attributes->GetChangedMask();
    // Old index to new, each merge made once.
    std::array<Integer, MaxPalette> merged;
    // -1 marks an old index not merged yet. A selection with indexes 3, 3, 7 makes two merges, one
    // for 3 and one for 7.
    merged.fill(-1);
    const auto mergedIndex = [&](Byte Old) {
        Integer& slot = merged[Old];
        if (slot < 0) {
            TMemoAttributes look(nullptr);
            look.Load(&EntryOf(Old));
            look.Merge(*Attributes, mask);
            // AddAttributes gives back an existing index when a look with the same font handle and
            // colours is already in the palette.
            slot = AddAttributes(&look);
        }
        // Returned as char because colour strings hold one byte per character.
        return char(slot);
    };
    // With no selection, the look under the cursor is merged and becomes the typing default, and
    // no text changes.
    if (SelType == stNone) {
        source->SetDefaultAttribute(Byte(mergedIndex(source->GetAttributeAt(source->GetCursor()))));
        source->SetUseDefaultAttribute(true);
        return;
    }
    // Reparsing waits until every selected line's attributes have been replaced.
    std::vector<Integer> changed;
    ForEachSelected(From, To, SelType, [&](Integer Line, Integer First, Integer Stop) {
        std::string colors(source->GetLineItem(Line)->ColorString());
        // A colour string shorter than the text is padded with index 0, so the slice First..Stop
        // always exists; SelectedChars keeps Stop within the text.
        colors.resize(source->GetLineText(Line).size(), '\0');
        std::string bytes = colors.substr(std::size_t(First), std::size_t(Stop - First));
        for (char& c : bytes)
            c = mergedIndex(Byte(c));
        source->ReplaceLineAttributes(Line, First, bytes);
        changed.push_back(Line);
    });
    for (Integer line : changed)
        source->ReparseLine(line);
}

// Clears each bit of Mask whose attribute differs between the look at the selection's start and
// any look inside the selection. Bits already clear stay clear, and the last parameter is unused.
void TAttributeParser::GetConsistentMask(TTextPos From, TTextPos To, TSelectionType SelType, Integer& Mask,
                                         TMemoAttributes*)
{
    TCustomMemoSource* source = GetSource();
    if (!source || Palette.empty())
        return;
    std::bitset<MaxPalette> seen;
    // Characters beyond a line's colour string count as index 0.
    ForEachSelected(From, To, SelType, [&](Integer Line, Integer First, Integer Stop) {
        const std::string_view colors = source->GetLineItem(Line)->ColorString();
        for (Integer i = First; i < Stop; ++i)
            seen.set(i < Integer(colors.size()) ? Byte(colors[std::size_t(i)]) : 0);
    });
    Integer first = -1;
    // A block from From to From covers only the character at From, so first becomes the index of
    // the selection's starting character. With no selection nothing is visited and first stays -1.
    ForEachSelected(From, From, SelType == stNone ? stNone : stBlock, [&](Integer Line, Integer First, Integer) {
        const std::string_view colors = source->GetLineItem(Line)->ColorString();
        first = First < Integer(colors.size()) ? Byte(colors[std::size_t(First)]) : 0;
    });
    // With no starting character, Mask is left as the caller passed it.
    if (first < 0)
        return;
    const TMemoAttributes& start = EntryOf(first);
    // Each index seen in the selection is compared with the start's look; the start's own index
    // clears nothing.
    for (Integer i = 0; i < MaxPalette; ++i) {
        if (!seen[std::size_t(i)])
            continue;
        const TMemoAttributes& other = EntryOf(i);
        if (other.GetColor() != start.GetColor())
            Mask &= ~AttrBit::Color;
        if (other.GetBackColor() != start.GetBackColor())
            Mask &= ~AttrBit::BackColor;
        if (other.GetName() != start.GetName())
            Mask &= ~AttrBit::Name;
        if (other.GetCharset() != start.GetCharset())
            Mask &= ~AttrBit::Charset;
        if (other.GetPitch() != start.GetPitch())
            Mask &= ~AttrBit::Pitch;
        if (other.GetSize() != start.GetSize())
            Mask &= ~AttrBit::Size;
        // Each style on its own: a selection all italic but partly bold is
        // consistent in italic.
        for (const auto& [style, bit] : StyleBits)
            if (other.GetStyle().Contains(style) != start.GetStyle().Contains(style))
                Mask &= ~(bit | AttrBit::Style);
    }
}
