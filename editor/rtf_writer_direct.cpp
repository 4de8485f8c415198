// The writer's text going into a memory destination as it is written: the
// font and colour tables come before the text but are complete only when
// the document ends, so room is kept for them before the text and moved
// when they grow.
#include "editor/rtf_writer_list.h"

#include "platform/classes/memory_stream.h"

#include <cstring>
#include <stdexcept>

namespace {

// Text before the tables grow is moved behind their new room at once up to
// this much: tables grow while the first runs of each look are written, and
// a document that keeps adding fonts or colours moves its text once more at
// the end instead of once per new entry.
constexpr Int64 MoveAtOnce = 1 << 20;

} // namespace

void TRTFWriterList::FlushBlock()
{
    TChunk& text = Chunks.back();
    char* const block = text.Block.get();
    FitRoom();
    Direct.Stream->Seek(0, soEnd);
    const auto count = static_cast<Integer>(Cursor - block);
    Direct.Stream->WriteBuffer(block, count);
    Direct.Flushed += count;
    // The block stays in the cache for the next bytes.
    Cursor = block;
}

void TRTFWriterList::FitRoom()
{
    if (Direct.Late || (FontTable.GetCount() == Direct.Fonts && ColorTable.GetCount() == Direct.Colors))
        return;
    if (Direct.Flushed > MoveAtOnce) {
        Direct.Late = true;
        return;
    }
    std::string head;
    WriteChunk(Chunks.front(), head);
    MoveFlushed(static_cast<Int64>(head.size()) - Direct.Room);
    Direct.Fonts = FontTable.GetCount();
    Direct.Colors = ColorTable.GetCount();
}

void TRTFWriterList::MoveFlushed(Int64 By)
{
    if (By <= 0)
        return;
    TMemoryStream& stream = *Direct.Stream;
    const Int64 text = Direct.Start + Direct.Room;
    stream.SetSize(text + By + Direct.Flushed);
    char* const memory = static_cast<char*>(stream.GetMemory());
    std::memmove(memory + text + By, memory + text, static_cast<size_t>(Direct.Flushed));
    Direct.Room += By;
}

void TRTFWriterList::PlaceHead()
{
    std::string head;
    WriteChunk(Chunks.front(), head);
    // The tables never shrink, so the room is never too large.
    MoveFlushed(static_cast<Int64>(head.size()) - Direct.Room);
    std::memcpy(static_cast<char*>(Direct.Stream->GetMemory()) + Direct.Start, head.data(), head.size());
    Direct.Stream->Seek(0, soEnd);
    Direct = TDirect{};
}

void TRTFWriterList::ExpectShare(Int64 Done, Int64 Total)
{
    if (!Direct.Stream || Done <= 0 || Total <= Done)
        return;
    const Int64 inBlock = Flushing() ? static_cast<Int64>(Cursor - Chunks.back().Block.get()) : 0;
    const double written = double(Direct.Room + Direct.Flushed + inBlock);
    // An eighth more than the bytes so far tell, so that a document a
    // little denser later on still fits.
    const double whole = written / double(Done) * double(Total) * 1.125;
    if (whole < double(Direct.Stream->GetCapacity() - Direct.Start))
        return;
    Direct.Stream->SetCapacity(Direct.Start + static_cast<Int64>(whole));
}
