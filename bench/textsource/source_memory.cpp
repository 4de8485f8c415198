/*
 * Measures how much heap memory a text source holds beyond its text. HeapBytesInUse reads the
 * allocator's totals, and ColouredMemory takes the heap growth across loading a source with a
 * parser attached and reading every line's colours, then spreads it over the lines.
 */
#include "source_memory.h"

#include <malloc.h>

#include <memory>
#include <string>

std::size_t HeapBytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    // glibc's uordblks counts bytes in use in the ordinary heap, and hblkhd counts bytes in
    // separately mapped blocks, so a large text buffer is counted too.
    return info.uordblks + info.hblkhd;
}

TColouredMemory ColouredMemory(TSimpleParser& Parser, double TextBytes,
                               const std::function<void(TCustomMemoSource&)>& Load)
{
    const std::size_t before = HeapBytesInUse();
    auto source = std::make_unique<TCustomMemoSource>(nullptr);
    source->SetSyntaxParser(&Parser);
    Load(*source);
    std::string colors;
    double characters = 0;
    for (Integer i = 0; i < source->GetLineCount(); ++i) {
        source->GetLineAttributes(i, colors);
        characters += double(colors.size());
    }
    TColouredMemory memory;
    memory.Lines = double(source->GetLineCount());
    // The reused colours buffer is the benchmark's own allocation, not the source's, so its
    // capacity is taken off. Example: 2,400,000 bytes held, a 1,000,000-byte text, 1,000,000
    // colour characters and 10,000 lines give 140 bytes per line, and 40 beyond the colours.
    const double held = double(HeapBytesInUse() - before) - double(colors.capacity());
    memory.PerLine = (held - TextBytes) / memory.Lines;
    memory.BeyondColoursPerLine = (held - TextBytes - characters) / memory.Lines;
    source->SetSyntaxParser(nullptr);
    return memory;
}
