/*
 * A 32-entry cache of per-font character widths and metrics, kept in most-recently-used order.
 * FindEntry finds or measures a font's entry and moves it to the front; TextWidth, CharAtX and
 * GetMetrics all read from that entry. One lazily made instance serves the free functions and is
 * deleted by DoneFontManager.
 */
#include "foundation/font_manager.h"

#include "platform/classes/os_error.h"
#include "platform/system/dc.h"
#include "platform/system/fonts.h"

#include <algorithm>

namespace {

// The widths of Text's characters summed, as a plain table loop sums them.
Integer SumOfWidths(const std::array<Integer, 256>& Widths, std::string_view Text)
{
    Integer sum = 0;
    for (const char c : Text)
        sum += Widths[static_cast<unsigned char>(c)];
    return sum;
}

// CharAtX sums this many characters at a time while X lies past them all,
// at the speed of a width sum, and walks one by one only the block that
// holds X.
constexpr Integer CharAtXBlock = 256;

} // namespace

TFontManager::TFontManager() : ScreenDc(GetDC(0))
{
    // All entries start empty and Order lists them in storage order.
    for (int i = 0; i < CacheSize; ++i)
        Order[i] = &Entries[i];
}

TFontManager::~TFontManager()
{
    ReleaseDC(0, ScreenDc);
}

TFontManager::TEntry& TFontManager::FindEntry(HFONT Font)
{
    // Defaults to the last, least recently used slot, which is evicted when the font is not found.
    int found = CacheSize - 1;
    for (int i = 0; i < CacheSize; ++i) {
        // An empty entry ends the search: empties sit at the end, so no later entry holds a font,
        // and the last entry is empty too and is reused.
        if (Order[i]->Font == 0)
            break;
        if (Order[i]->Font == Font) {
            found = i;
            break;
        }
    }
    TEntry* entry = Order[found];
    if (entry->Font != Font)
        MeasureFont(Font, *entry);
    // Shifts the entries ahead of the found one back by one and puts it at the front.
    std::move_backward(Order.begin(), Order.begin() + found, Order.begin() + found + 1);
    Order[0] = entry;
    return *entry;
}

// A failure leaves the entry empty, so no later lookup takes half-measured
// widths for the font's.
void TFontManager::MeasureFont(HFONT Font, TEntry& Entry)
{
    // Any failure leaves the entry empty at the end of the order, where empties belong.
    Entry.Font = 0;
    ++MeasuredFonts;
    const HGDIOBJ old = SelectObject(ScreenDc, Font);
    if (!old)
        RaiseLastOSError();
    TEXTMETRIC tm;
    // Widths of the codes 0 to 255 fill the entry's table directly.
    const bool measured = GetCharWidth32(ScreenDc, 0, 255, Entry.Widths) && GetTextMetrics(ScreenDc, tm);
    SelectObject(ScreenDc, old);
    if (!measured)
        RaiseLastOSError();
    // The average width is stored doubled, as AveCharWidth2.
    Entry.Metrics = TFontMetrics{tm.tmOverhang, tm.tmAscent, tm.tmDescent, 2 * tm.tmAveCharWidth, tm.tmHeight};
    Entry.Font = Font;
}

Integer TFontManager::TextWidth(HFONT Font, std::string_view Text, std::span<Integer> Widths, TFontMetrics* Metrics)
{
    const TEntry& entry = FindEntry(Font);
    Integer sum = 0;
    // Only as many widths as both the span and the text hold are written; the rest of the text is
    // only summed.
    const std::size_t listed = std::min(Widths.size(), Text.size());
    for (std::size_t i = 0; i < listed; ++i) {
        const Integer w = entry.Widths[static_cast<unsigned char>(Text[i])];
        Widths[i] = w;
        sum += w;
    }
    sum += SumOfWidths(entry.Widths, Text.substr(listed));
    if (Metrics) {
        Metrics->Overhang = entry.Metrics.Overhang;
        Metrics->Ascent = entry.Metrics.Ascent;
        Metrics->Descent = entry.Metrics.Descent;
        Metrics->AveCharWidth2 = entry.Metrics.AveCharWidth2;
    }
    return sum;
}

Integer TFontManager::CharAtX(HFONT Font, std::string_view Text, Integer& CharX, bool Truncate, bool FromEnd,
                              Integer X)
{
    CharX = 0;
    if (Text.empty())
        return 0;
    const TEntry& entry = FindEntry(Font);
    const Integer count = static_cast<Integer>(Text.size());
    Integer b = 0;
    Integer i = 0;
    // A font's widths are never negative, so an X at or past a block's
    // right edge lies past every character in it.
    for (; count - i >= CharAtXBlock; i += CharAtXBlock) {
        const Integer first = FromEnd ? count - i - CharAtXBlock : i;
        // Block sums skip whole runs of 256 characters while X lies at or past their right edge.
        const Integer block = SumOfWidths(entry.Widths, std::string_view(Text.data() + first, CharAtXBlock));
        if (X < b + block)
            break;
        b += block;
    }
    for (; i < count; ++i) {
        const unsigned char c = static_cast<unsigned char>(Text[FromEnd ? count - 1 - i : i]);
        const Integer w = entry.Widths[c];
        if (X < b + w) {
            CharX = b;
            // At half the width or less, X belongs to this character; past it, with Truncate off,
            // to the next: widths of 4 and X 10 give index 2 with CharX 8, X 11 gives index 3 with
            // CharX 12.
            if (Truncate || X - b <= w / 2)
                return i;
            CharX = b + w;
            return i + 1;
        }
        b += w;
    }
    // X past every character answers the count, with CharX the total width.
    CharX = b;
    return count;
}

const TFontMetrics* TFontManager::GetMetrics(HFONT Font)
{
    return &FindEntry(Font).Metrics;
}

std::vector<HFONT> TFontManager::CachedFonts() const
{
    std::vector<HFONT> fonts;
    for (const TEntry* entry : Order)
        if (entry->Font != 0)
            fonts.push_back(entry->Font);
    return fonts;
}

namespace {

TFontManager* TheFontManager = nullptr;

} // namespace

TFontManager& GetFontManager()
{
    // Made on first call; after DoneFontManager the next call makes a new one.
    if (!TheFontManager)
        TheFontManager = new TFontManager;
    return *TheFontManager;
}

void DoneFontManager()
{
    delete TheFontManager;
    TheFontManager = nullptr;
}

Integer FontTextWidth(HFONT Font, std::string_view Text, std::span<Integer> Widths, TFontMetrics* Metrics)
{
    return GetFontManager().TextWidth(Font, Text, Widths, Metrics);
}

Integer FontCharIndexAtX(HFONT Font, std::string_view Text, Integer& CharX, bool Truncate, bool FromEnd, Integer X)
{
    return GetFontManager().CharAtX(Font, Text, CharX, Truncate, FromEnd, X);
}

const TFontMetrics* GetCachedFontMetrics(HFONT Font)
{
    return GetFontManager().GetMetrics(Font);
}
