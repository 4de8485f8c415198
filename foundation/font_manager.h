// Cached character widths for proportional painting: for the 32 fonts most
// recently asked for, the width of every 8-bit character code and a few
// metrics, measured once on a screen device context. Lookups are table
// reads; only a font that is not cached costs a device call.
#pragma once

#include "platform/classes/types.h"
#include "platform/system/gdi_types.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

struct TFontMetrics {
    Integer Overhang = 0;
    Integer Ascent = 0;
    Integer Descent = 0;
    // Twice the average character width.
    Integer AveCharWidth2 = 0;
    Integer Height = 0;
};

class TFontManager {
public:
    static constexpr int CacheSize = 32;

    TFontManager();
    ~TFontManager();
    TFontManager(const TFontManager&) = delete;
    TFontManager& operator=(const TFontManager&) = delete;

    // The sum of the widths of Text's characters; Widths (when not empty)
    // receives each character's width, as far as it reaches; Metrics (when
    // given) the first four fields of the font's metrics.
    Integer TextWidth(HFONT Font, std::string_view Text, std::span<Integer> Widths = {},
                      TFontMetrics* Metrics = nullptr);
    // The index of the character that pixel offset X falls in (see
    // FontCharIndexAtX).
    Integer CharAtX(HFONT Font, std::string_view Text, Integer& CharX, bool Truncate, bool FromEnd, Integer X);
    // Valid until the font is evicted.
    const TFontMetrics* GetMetrics(HFONT Font);

    // The cached font handles, most recently used first.
    std::vector<HFONT> CachedFonts() const;
    // Changes whenever a font is measured into an entry, so copies of the
    // widths taken under one generation know when a handle may mean
    // another font.
    std::uint64_t Generation() const { return MeasuredFonts; }

private:
    struct TEntry {
        HFONT Font = 0;  // 0: empty
        TFontMetrics Metrics;
        std::array<Integer, 256> Widths{};
    };

    // The font's entry, measured when new and moved to the front. A failed
    // measurement empties the entry and raises EOSError.
    TEntry& FindEntry(HFONT Font);
    void MeasureFont(HFONT Font, TEntry& Entry);

    std::array<TEntry, CacheSize> Entries;
    // Most recently used first; empty entries at the end.
    std::array<TEntry*, CacheSize> Order;
    HDC ScreenDc;
    std::uint64_t MeasuredFonts = 0;
};

// The library's instance: made on first use, freed by DoneFontManager (the
// library's unload step).
TFontManager& GetFontManager();
void DoneFontManager();

Integer FontTextWidth(HFONT Font, std::string_view Text, std::span<Integer> Widths = {},
                      TFontMetrics* Metrics = nullptr);
// Visits the characters from the first (or with FromEnd from the last); the
// answer is the index (counted from the end with FromEnd) of the character
// containing X, or the next one when X lies past its middle and Truncate is
// off; CharX is where the answered character begins (measured from the end
// with FromEnd). Past the text: Text.size() with the total width. An empty
// text answers 0 without looking the font up.
Integer FontCharIndexAtX(HFONT Font, std::string_view Text, Integer& CharX, bool Truncate, bool FromEnd, Integer X);
const TFontMetrics* GetCachedFontMetrics(HFONT Font);
