/*
 * Tests the TStream base class and its memory and string streams. Three local streams each
 * override a different Seek width, or neither, and count their calls, so the tests can see how the
 * base class routes a call of one width to an override of the other. Other tests cover buffered
 * reads and writes that fail, CopyFrom and CheckRemaining, and how TMemoryStream and TStringStream
 * handle sizes, positions, gaps, capacity and taking their data. Contents turns a memory stream's
 * bytes into a std::string so that embedded NULs can be compared.
 */
#include "platform/classes/exception.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/string_stream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A stream over a fixed text that overrides only the 32-bit seek, as the
// host's streams do.
class TSeek32Stream : public TStream {
    DECLARE_CLASS(TSeek32Stream, TStream)
public:
    explicit TSeek32Stream(std::string text) : data(std::move(text)) {}
    // Copies at most the bytes left after pos. For data "ab" at pos 0, Count 3 gives n = 2.
    Integer Read(void* Buffer, Integer Count) override
    {
        // The max with 0 keeps n from going negative when pos sits past the end or Count is
        // negative, so memcpy then copies nothing.
        const Integer n = std::max(0, std::min<Integer>(Count, static_cast<Integer>(data.size()) - pos));
        std::memcpy(Buffer, data.data() + pos, static_cast<size_t>(n));
        pos += n;
        return n;
    }
    // Writes nothing, so WriteBuffer sees a short write and the BufferErrorsAndNegativeReads test
    // expects EWriteError.
    Integer Write(const void*, Integer) override { return 0; }
    using TStream::Seek;
    // base is indexed by Origin as beginning, current and end. For 10 bytes, Seek(-3, 2) gives 10
    // - 3 = 7.
    Integer Seek(Integer Offset, Word Origin) override
    {
        ++calls32;
        const Integer base[] = {0, pos, static_cast<Integer>(data.size())};
        // Stores the new position unclamped and returns it, so positions past the end are kept as
        // given.
        return pos = base[Origin] + Offset;
    }
    // Public so tests can compare copied output with the source text.
    std::string data;
    Integer pos = 0;
    // Counts every call that reaches this 32-bit override.
    int calls32 = 0;
};

// Overrides only the 64-bit seek, as the COM-stream adapter does; its Read
// answers -1 like a failing host stream.
class TSeek64Stream : public TStream {
    DECLARE_CLASS(TSeek64Stream, TStream)
public:
    // Answers -1 on every read, which ReadBuffer must treat as a failure and ReadCount as zero
    // bytes.
    Integer Read(void*, Integer) override { return -1; }
    // Reports every byte as written.
    Integer Write(const void*, Integer Count) override { return Count; }
    using TStream::Seek;
    // The end is fixed at 1000, so GetSize answers 1000 although the stream holds no data.
    Int64 Seek(Int64 Offset, TSeekOrigin Origin) override
    {
        ++calls64;
        const Int64 base[] = {0, pos, 1000};
        return pos = base[static_cast<int>(Origin)] + Offset;
    }
    Int64 pos = 0;
    int calls64 = 0;
};

// Overrides neither.
class TNoSeekStream : public TStream {
    DECLARE_CLASS(TNoSeekStream, TStream)
public:
    Integer Read(void*, Integer) override { return 0; }
    Integer Write(const void*, Integer) override { return 0; }
};

// Builds the string from the pointer and size rather than as a C string, so zero bytes inside the
// stream are kept.
std::string Contents(TMemoryStream& S)
{
    return std::string(static_cast<const char*>(S.GetMemory()), static_cast<size_t>(S.GetSize()));
}

} // namespace

TEST(Stream, SeeksRouteBetweenTheTwoWidths)
{
    TSeek32Stream s32("0123456789");
    TStream& a = s32;
    // 64-bit calls reach the 32-bit override: 10 - 3 = 7, then 7 + 1 = 8 on the next line.
    EXPECT_EQ(a.Seek(Int64(-3), soEnd), 7);
    EXPECT_EQ(a.Seek(Int64(1), soCurrent), 8);
    // GetSize answers 10 and leaves the position at 8, as the next check shows.
    EXPECT_EQ(a.GetSize(), 10);
    EXPECT_EQ(a.GetPosition(), 8);
    a.SetPosition(2);
    EXPECT_EQ(a.Seek(2, soFromCurrent), 4);
    // Seek, GetSize, GetPosition and SetPosition all ended up in the 32-bit override, more than
    // five times in all.
    EXPECT_GT(s32.calls32, 5);

    TSeek64Stream s64;
    TStream& b = s64;
    EXPECT_EQ(b.Seek(5, soFromBeginning), 5);
    EXPECT_EQ(b.Seek(-1, soFromEnd), 999);
    EXPECT_EQ(b.Seek(1, soFromCurrent), 1000);
    EXPECT_EQ(b.GetSize(), 1000);
    // The three Seek calls plus GetSize's own seeks come to exactly six calls to the 64-bit
    // override.
    EXPECT_EQ(s64.calls64, 6);
    // An origin outside the three known ones raises EStreamError.
    EXPECT_THROW(b.Seek(0, Word(3)), EStreamError);

    TNoSeekStream none;
    // With no override of either width, both widths throw instead of calling each other without
    // end.
    EXPECT_THROW(none.Seek(0, soFromBeginning), EStreamError);
    EXPECT_THROW(none.Seek(Int64(0), soBeginning), EStreamError);
    // An offset of 2^40 does not fit the 32-bit override, so the call is refused rather than cut
    // short.
    EXPECT_THROW(s32.Seek(Int64(1) << 40, soBeginning), EStreamError);
}

TEST(Stream, BufferErrorsAndNegativeReads)
{
    TSeek64Stream failing;
    char buffer[4];
    try {
        // A Read answering -1 makes ReadBuffer raise EReadError with the standard message.
        failing.ReadBuffer(buffer, 4);
        ADD_FAILURE();
    } catch (const EReadError& e) {
        EXPECT_EQ(e.GetMessage(), "Stream read error");
    }
    // ReadCount reports a negative read as 0 bytes.
    EXPECT_EQ(failing.ReadCount(buffer, 4), 0);
    TSeek32Stream readOnly("ab");
    try {
        readOnly.WriteBuffer("x", 1);
        ADD_FAILURE();
    } catch (const EWriteError& e) {
        EXPECT_EQ(e.GetMessage(), "Stream write error");
    }
    // A zero-byte read succeeds even on a stream that cannot write.
    readOnly.ReadBuffer(buffer, 0);
    // Only 2 bytes remain, so asking for 3 throws.
    EXPECT_THROW(readOnly.ReadBuffer(buffer, 3), EReadError);
}

TEST(Stream, CopyFromZeroTakesTheWholeSourceFromItsStart)
{
    TSeek32Stream source(std::string(100000, 'q') + "end");
    source.SetPosition(50);
    TMemoryStream dest;
    // A count of 0 rewinds the source and copies all 100000 + 3 bytes, ignoring position 50.
    EXPECT_EQ(dest.CopyFrom(&source, 0), 100003);
    EXPECT_EQ(Contents(dest), source.data);

    source.SetPosition(1);
    TMemoryStream part;
    // A nonzero count copies from the current position: from 1, that gives two 'q'.
    EXPECT_EQ(part.CopyFrom(&source, 2), 2);
    EXPECT_EQ(Contents(part), "qq");
    source.SetPosition(100001);
    // Only "nd" is left after 100001, so asking for 5 throws.
    EXPECT_THROW(part.CopyFrom(&source, 5), EReadError);
}

TEST(Stream, CheckRemainingGuardsLengthsReadFromAStream)
{
    TStringStream s("12345678");
    s.SetPosition(3);
    // Size 8 at position 3 leaves 5 bytes, so 0 and 5 pass; 6, a negative length and 2^40 all
    // throw.
    s.CheckRemaining(0);
    s.CheckRemaining(5);
    for (Int64 bad : {Int64(6), Int64(-1), Int64(1) << 40})
        EXPECT_THROW(s.CheckRemaining(bad), EReadError) << bad;
}

TEST(MemoryStream, ReadWriteSeekAndSize)
{
    TMemoryStream m;
    m.WriteBuffer("hello", 5);
    // Seeking past the end and then writing fills the gap at 5..7 with zero bytes, for 9 bytes in
    // all.
    m.Seek(Int64(8), soBeginning);
    m.WriteBuffer("!", 1);
    EXPECT_EQ(Contents(m), std::string("hello\0\0\0!", 9));
    m.SetPosition(1);
    char buffer[16] = {};
    // From position 1, nine bytes leave 8 to read. The next read is at the end and gets 0.
    EXPECT_EQ(m.Read(buffer, 16), 8);
    EXPECT_EQ(m.Read(buffer, 16), 0);
    // Shrinking below the position, which is 9, pulls the position back to the new size of 3.
    m.SetSize(3);
    EXPECT_EQ(m.GetPosition(), 3);
    EXPECT_EQ(Contents(m), "hel");
    // At a negative position, Read and Write both answer 0 and move no bytes.
    m.SetPosition(-2);
    EXPECT_EQ(m.Read(buffer, 1), 0);
    EXPECT_EQ(m.Write("x", 1), 0);

    TMemoryStream copy;
    copy.WriteBuffer("old contents", 12);
    // LoadFromStream replaces the 12 old bytes with all of the source, even though the source's
    // position is -2.
    copy.LoadFromStream(&m);
    EXPECT_EQ(Contents(copy), "hel");
    TStringStream out;
    copy.SaveToStream(&out);
    EXPECT_EQ(out.GetDataString(), "hel");
    // Clear resets both the size and the position to 0.
    copy.Clear();
    EXPECT_EQ(copy.GetSize(), 0);
    EXPECT_EQ(copy.GetPosition(), 0);
}

// Writes that run past the end, start at it or start beyond it.
TEST(MemoryStream, WritesPastTheEndKeepEveryByte)
{
    TMemoryStream m;
    m.WriteBuffer("hello", 5);
    m.SetPosition(3);
    // Overwrites "lo" from position 3 and grows the stream to 10 bytes. The "!" then lands at 10.
    m.WriteBuffer("LOWORLD", 7);
    m.WriteBuffer("!", 1);
    // Position 13 is past size 11, so bytes 11 and 12 become zeros before "?" at 13.
    m.SetPosition(13);
    m.WriteBuffer("?", 1);
    EXPECT_EQ(Contents(m), std::string("helLOWORLD!\0\0?", 14));
    EXPECT_EQ(m.GetPosition(), 14);
}

// Room reserved ahead keeps the size, the position and the bytes, and
// writes into it land where they would without it.
TEST(MemoryStream, ReservedRoomChangesNothingButTheRoom)
{
    TMemoryStream m;
    m.WriteBuffer("abc", 3);
    m.SetPosition(1);
    // Reserving room leaves the size at 3 and the position at 1, as checked next.
    m.SetCapacity(1000);
    EXPECT_GE(m.GetCapacity(), 1000);
    EXPECT_EQ(m.GetSize(), 3);
    EXPECT_EQ(m.GetPosition(), 1);
    const void* block = m.GetMemory();
    m.Seek(Int64(0), soEnd);
    const std::string more(997, 'x');
    // 3 + 997 fills exactly the 1000 reserved bytes, so the block must not move.
    m.WriteBuffer(more.data(), Integer(more.size()));
    EXPECT_EQ(m.GetMemory(), block) << "the reserved room did not hold the writes";
    EXPECT_EQ(Contents(m), "abc" + more);
    // Asking for less room than the size keeps all 1000 bytes.
    m.SetCapacity(10);
    EXPECT_EQ(m.GetSize(), 1000) << "asking for less room cut the stream";
    EXPECT_EQ(Contents(m), "abc" + more);
}

TEST(StringStream, DataStringAndStrings)
{
    TStringStream s("abcdef");
    // ReadString returns at most what remains: 2 bytes, then the 4 left, and nothing for a
    // negative count.
    EXPECT_EQ(s.ReadString(2), "ab");
    EXPECT_EQ(s.ReadString(100), "cdef");
    EXPECT_EQ(s.ReadString(-1), "");
    s.SetPosition(2);
    // Writing at 2 overwrites "cd" in place. Writing at the end appends.
    s.WriteString("XY");
    EXPECT_EQ(s.GetDataString(), "abXYef");
    s.Seek(Int64(0), soEnd);
    s.WriteString("!");
    EXPECT_EQ(s.GetDataString(), "abXYef!");
    // TakeDataString hands over the bytes and empties the stream, with its position back at 0.
    // Later writes then start fresh.
    EXPECT_EQ(s.TakeDataString(), "abXYef!");
    EXPECT_EQ(s.GetSize(), 0) << "the bytes taken stayed behind";
    EXPECT_EQ(s.GetPosition(), 0);
    s.WriteString("z");
    EXPECT_EQ(s.GetDataString(), "z");
}
