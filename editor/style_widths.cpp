/*
 * Builds and caches per-font width tables for TStyleWidths. NewStamp starts a new measurement and
 * drops every table once the font manager's generation moves. Store finds or measures the table
 * for a font and case, then puts its look in the style's slot under the current stamp, so Find
 * returns it until the next stamp.
 */
#include "editor/style_widths.h"

#include "editor/width_blocks.h"
#include "platform/classes/text_case.h"

#include <algorithm>
#include <limits>
#include <string>

void TStyleWidths::NewStamp()
{
    ++Stamp;
    const std::uint64_t generation = GetFontManager().Generation();
    if (generation != TablesGeneration) {
        Tables.clear();
        TablesGeneration = generation;
    }
}

const TStyleWidths::TLook& TStyleWidths::Store(Integer Style, HFONT Font, bool UpperCase)
{
    auto table = std::ranges::find_if(
        Tables, [&](const std::unique_ptr<TTable>& t) { return t->Font == Font && t->UpperCase == UpperCase; });
    if (table == Tables.end()) {
        auto made = std::make_unique<TTable>();
        made->Font = Font;
        made->UpperCase = UpperCase;
        // Measures all 256 byte codes at once, uppercased first for uppercase styles.
        std::string codes(256, '\0');
        for (int c = 0; c < 256; ++c)
            codes[static_cast<std::size_t>(c)] = static_cast<char>(UpperCase ? AnsiUpperChar(static_cast<unsigned char>(c)) : c);
        FontTextWidth(Font, codes, made->Widths, &made->Metrics);
        // The byte form is offered only when every width is 0 to 255 and block summing is
        // available.
        made->ByteSized = CanSumWidthBlocks() && std::ranges::all_of(made->Widths, [](Integer w) {
                              return w >= 0 && w <= std::numeric_limits<std::uint8_t>::max();
                          });
        std::ranges::transform(made->Widths, made->Bytes.begin(),
                               [](Integer w) { return static_cast<std::uint8_t>(w); });
        Tables.push_back(std::move(made));
        table = Tables.end() - 1;
    }
    // Style -1 lands in slot 0.
    TSlot& slot = Slots[static_cast<std::size_t>(Style + 1)];
    slot.Stamp = Stamp;
    const TTable& found = **table;
    slot.Look = TLook{&found.Widths, found.ByteSized ? found.Bytes.data() : nullptr, found.Metrics.Ascent,
                      found.Metrics.Descent, found.Metrics.Overhang};
    return slot.Look;
}
