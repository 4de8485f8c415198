// Character widths by style byte, for measuring proportional text without
// cutting it into runs: each style a row uses is resolved to its font once,
// and a character's width is then one table read. Uppercase styles get
// their own table with the folding done in it.
#pragma once

#include "foundation/font_manager.h"
#include "platform/classes/types.h"
#include "platform/system/gdi_types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TStyleWidths {
public:
    struct TLook {
        const std::array<Integer, 256>* Widths = nullptr;
        // The same widths as bytes, where every width fits in one and the
        // processor can sum them by blocks (width_blocks.h); else null.
        const std::uint8_t* Bytes = nullptr;
        Integer Ascent = 0;
        Integer Descent = 0;
        Integer Overhang = 0;
    };

    // A look is resolved again in every measurement, except inside a batch,
    // where styles cannot change and each is resolved once.
    void StartMeasuring()
    {
        if (Batches == 0)
            NewStamp();
    }
    void OpenBatch()
    {
        if (Batches++ == 0)
            NewStamp();
    }
    void CloseBatch()
    {
        if (--Batches == 0)
            NewStamp();
    }
    // The lines one parse measures (a text source's parse pass, never 0)
    // share their looks from one line to the next, unless something else
    // was measured in between, which may have followed a change of style.
    void OpenPassLine(std::uint64_t Pass)
    {
        if (Batches++ == 0 && (Pass == 0 || Pass != LastPass || Stamp != PassStamp))
            NewStamp();
    }
    void ClosePassLine(std::uint64_t Pass)
    {
        if (--Batches != 0)
            return;
        LastPass = Pass;
        PassStamp = Stamp;
    }

    // Style -1 stands for text without colours. Null until resolved in the
    // current measurement or batch.
    const TLook* Find(Integer Style) const
    {
        const TSlot& slot = Slots[static_cast<std::size_t>(Style + 1)];
        return slot.Stamp == Stamp ? &slot.Look : nullptr;
    }
    const TLook& Store(Integer Style, HFONT Font, bool UpperCase);

private:
    struct TSlot {
        std::uint64_t Stamp = 0;
        TLook Look;
    };
    struct TTable {
        HFONT Font = 0;
        bool UpperCase = false;
        TFontMetrics Metrics;
        std::array<Integer, 256> Widths{};
        std::array<std::uint8_t, 256> Bytes{};
        bool ByteSized = false;
    };

    void NewStamp();

    std::array<TSlot, 257> Slots{};
    // Kept from one measurement to the next while the font cache measured
    // no font (a handle could otherwise have become another font).
    std::vector<std::unique_ptr<TTable>> Tables;
    std::uint64_t TablesGeneration = 0;
    std::uint64_t Stamp = 1;
    int Batches = 0;
    // The parse whose last line was measured, and the stamp it left.
    std::uint64_t LastPass = 0;
    std::uint64_t PassStamp = 0;
};

// Holds a batch open for its lifetime.
class TStyleWidthsBatch {
public:
    explicit TStyleWidthsBatch(TStyleWidths& W) : Widths(W) { Widths.OpenBatch(); }
    ~TStyleWidthsBatch() { Widths.CloseBatch(); }
    TStyleWidthsBatch(const TStyleWidthsBatch&) = delete;
    TStyleWidthsBatch& operator=(const TStyleWidthsBatch&) = delete;

private:
    TStyleWidths& Widths;
};

// Holds open for its lifetime the measuring of one line of a parse.
class TStyleWidthsPassLine {
public:
    TStyleWidthsPassLine(TStyleWidths& W, std::uint64_t P) : Widths(W), Pass(P) { Widths.OpenPassLine(Pass); }
    ~TStyleWidthsPassLine() { Widths.ClosePassLine(Pass); }
    TStyleWidthsPassLine(const TStyleWidthsPassLine&) = delete;
    TStyleWidthsPassLine& operator=(const TStyleWidthsPassLine&) = delete;

private:
    TStyleWidths& Widths;
    const std::uint64_t Pass;
};
