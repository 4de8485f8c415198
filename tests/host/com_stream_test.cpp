/*
 * Checks the host's in-memory stream through the IStream interface. Each method must answer to a
 * fixed entry number. Reads, writes, seeks and size cuts must move the position and bytes as
 * traced below. CopyTo must pour bytes from one stream into another, while Clone is refused.
 * Streams start from a byte string and are read back with GetBytes on the concrete type.
 */
#include "hostapp/host_com_stream.h"
#include "tests/host/vtable_entry.h"

#include "platform/classes/interface_ptr.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace {

TInterfacePtr<IStream> MakeStream(const std::string& Bytes)
{
    // The string's bytes, including any embedded zero, become the stream's starting contents.
    return TInterfacePtr<IStream>(NewObject<THostComStream>(Bytes));
}

} // namespace

TEST(ComStream, EntriesStandInTheirFixedOrder)
{
    EXPECT_EQ(Entry(&IStream::Read), 3);
    EXPECT_EQ(Entry(&IStream::Write), 4);
    EXPECT_EQ(Entry(&IStream::Seek), 5);
    EXPECT_EQ(Entry(&IStream::SetSize), 6);
    EXPECT_EQ(Entry(&IStream::CopyTo), 7);
    EXPECT_EQ(Entry(&IStream::Commit), 8);
    EXPECT_EQ(Entry(&IStream::Revert), 9);
    EXPECT_EQ(Entry(&IStream::LockRegion), 10);
    EXPECT_EQ(Entry(&IStream::UnlockRegion), 11);
    EXPECT_EQ(Entry(&IStream::Stat), 12);
    EXPECT_EQ(Entry(&IStream::Clone), 13);
}

TEST(ComStream, ReadsWritesSeeksAndCuts)
{
    TInterfacePtr<IStream> stream = MakeStream(std::string("ab\0cd", 5));
    char buffer[8] = {};
    Cardinal moved = 0;
    EXPECT_EQ(stream->Read(buffer, 8, &moved), S_FALSE); // short read at the end
    EXPECT_EQ(moved, 5u);
    EXPECT_EQ(std::string(buffer, 5), std::string("ab\0cd", 5));

    UInt64 position = 99;
    // The stream holds 5 bytes, so -2 from the end lands at 3, on 'c'. Writing XYZ there gives
    // "ab\0XYZ" and leaves the position at 6.
    EXPECT_EQ(stream->Seek(-2, STREAM_SEEK_END, &position), S_OK);
    EXPECT_EQ(position, 3u);
    EXPECT_EQ(stream->Write("XYZ", 3, &moved), S_OK);
    // From position 6, -7 would land at -1, before the start, so it is refused.
    EXPECT_EQ(stream->Seek(-7, STREAM_SEEK_CUR, &position), STG_E_SEEKERROR);
    // Origin 3 lies past the three known origins SET, CUR and END.
    EXPECT_EQ(stream->Seek(0, 3, &position), STG_E_INVALIDFUNCTION);
    // Cutting "ab\0XYZ" to 4 bytes keeps "ab\0X", as the Stat size and GetBytes confirm.
    EXPECT_EQ(stream->SetSize(4), S_OK);
    STATSTG info;
    EXPECT_EQ(stream->Stat(&info, 0), S_OK);
    EXPECT_EQ(info.cbSize, 4u);
    EXPECT_EQ(static_cast<THostComStream*>(stream.Get())->GetBytes(), std::string("ab\0X", 4));
    // A null buffer is refused with E_POINTER, even though a count is given.
    EXPECT_EQ(stream->Read(nullptr, 1, &moved), E_POINTER);
}

TEST(ComStream, CopiesIntoAnotherStream)
{
    TInterfacePtr<IStream> source = MakeStream("0123456789");
    TInterfacePtr<IStream> target = MakeStream("");
    UInt64 read = 0, written = 0;
    // Starting at offset 2 makes the first copy take "23456".
    ASSERT_EQ(source->Seek(2, STREAM_SEEK_SET, nullptr), S_OK);
    EXPECT_EQ(source->CopyTo(target.Get(), 5, &read, &written), S_OK);
    EXPECT_EQ(read, 5u);
    EXPECT_EQ(written, 5u);
    EXPECT_EQ(static_cast<THostComStream*>(target.Get())->GetBytes(), "23456");
    // After the first copy the position is 7, so only 10 - 7 = 3 bytes remain. A request for 100
    // copies just those and still answers S_OK.
    EXPECT_EQ(source->CopyTo(target.Get(), 100, &read, &written), S_OK);
    EXPECT_EQ(read, 3u);
    // Clone's output is first set to a live pointer, so the check shows it is cleared to null on
    // refusal.
    IStream* clone = source.Get();
    EXPECT_EQ(source->Clone(&clone), STG_E_INVALIDFUNCTION);
    EXPECT_EQ(clone, nullptr);
}
