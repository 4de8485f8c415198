/*
 * Checks TIStreamAdapter, the wrapper CreateIStreamAdapter builds around a COM IStream. Reads,
 * writes and seeks pass through to the host stream. A seek the stream refuses answers the position
 * the stream reports, or -1 when it cannot report one. A size the stream refuses, or an unknown
 * seek origin, raises EStreamError, and a null stream is refused at creation. Adapted pairs a COM
 * reference with the adapter so that a test can use the wrapper and then inspect the
 * THostComStream beneath it.
 */
#include "host/istream_adapter.h"

#include "hostapp/host_com_stream.h"
#include "platform/classes/exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A host stream that refuses every seek.
class TUnseekableStream : public THostComStream {
    DECLARE_CLASS(TUnseekableStream, THostComStream)
public:
    using THostComStream::THostComStream;
    // Every Seek fails with STG_E_SEEKERROR, so the adapter cannot even ask for the current
    // position, which is the case behind the -1 below.
    HRESULT Seek(Int64, Cardinal, UInt64*) override { return STG_E_SEEKERROR; }
};

// Members are built in order and destroyed in reverse, so Com takes its reference before the
// adapter and releases it after the adapter is gone.
struct Adapted {
    TInterfacePtr<IStream> Com;
    std::unique_ptr<TIStreamAdapter> Stream;

    explicit Adapted(IStream* S) : Com(S), Stream(CreateIStreamAdapter(S)) {}
};

} // namespace

TEST(IStreamAdapter, ReadsWritesAndSeeksThroughTheComStream)
{
    Adapted a(NewObject<THostComStream>(std::string("hello world")));
    char buffer[8] = {};
    EXPECT_EQ(a.Stream->Read(buffer, 5), 5);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    EXPECT_EQ(a.Stream->GetPosition(), 5);
    // Going back 5 from the end of the 11-byte "hello world" lands at 6. Writing six bytes there
    // replaces "world" and grows the stream to 12.
    EXPECT_EQ(a.Stream->Seek(Int64(-5), soEnd), 6);
    EXPECT_EQ(a.Stream->Write("WORLD!", 6), 6);
    EXPECT_EQ(a.Stream->Seek(Int64(2), soBeginning), 2);
    EXPECT_EQ(a.Stream->Seek(Int64(3), soCurrent), 5);
    // From 5, a further 2 gives 7.
    EXPECT_EQ(a.Stream->Seek(2, soFromCurrent), 7) << "the 32-bit seek routes through the 64-bit one";
    EXPECT_EQ(a.Stream->GetSize(), 12);
    // From 7 in a 12-byte stream only 5 bytes remain, so a request for 8 returns 5. At the end the
    // next read returns 0, and a negative count reads nothing.
    EXPECT_EQ(a.Stream->Read(buffer, 8), 5) << "the count actually read";
    EXPECT_EQ(a.Stream->Read(buffer, 8), 0);
    EXPECT_EQ(a.Stream->Read(buffer, -1), 0);
    EXPECT_EQ(static_cast<THostComStream*>(a.Com.Get())->GetBytes(), "hello WORLD!");
}

TEST(IStreamAdapter, ARefusedSeekAnswersTheCurrentPosition)
{
    Adapted a(NewObject<THostComStream>(std::string("abcdef")));
    a.Stream->SetPosition(4);
    // From 4, a step back of 9 would pass the start of the stream. The seek is refused and the
    // position stays 4; seeking to -9 from the beginning gives the same answer.
    EXPECT_EQ(a.Stream->Seek(Int64(-9), soCurrent), 4);
    EXPECT_EQ(a.Stream->Seek(Int64(-9), soBeginning), 4);
    Adapted none(NewObject<TUnseekableStream>(std::string("abc")));
    EXPECT_EQ(none.Stream->Seek(Int64(1), soBeginning), -1) << "not even the position is known";
}

TEST(IStreamAdapter, SetsTheSizeOrRaises)
{
    Adapted a(NewObject<THostComStream>(std::string("abcdef")));
    a.Stream->SetSize(3);
    EXPECT_EQ(a.Stream->GetSize(), 3);
    // Both a negative size and a size of 2^40 bytes are rejected, and the check after the loop
    // shows that the size is still 3.
    for (Int64 bad : {Int64(-1), Int64(1) << 40}) {
        try {
            a.Stream->SetSize(bad);
            ADD_FAILURE() << bad << " was taken";
        } catch (const EStreamError& e) {
            EXPECT_EQ(e.GetMessage(), "Error setting stream size");
        }
    }
    EXPECT_EQ(a.Stream->GetSize(), 3);
    try {
        // 7 is cast into TSeekOrigin but matches none of its origins.
        a.Stream->Seek(Int64(0), static_cast<TSeekOrigin>(7));
        ADD_FAILURE() << "an unknown origin was taken";
    } catch (const EStreamError& e) {
        EXPECT_EQ(e.GetMessage(), "Unknown seek origin");
    }
}

TEST(IStreamAdapter, HoldsOneReferenceForItsLifetime)
{
    auto* com = NewObject<THostComStream>(std::string("x"));
    TInterfacePtr<IStream> held(com);
    // After held takes the stream the count is 1. The adapter adds one reference for as long as it
    // lives and gives it back when destroyed.
    EXPECT_EQ(com->GetRefCount(), 1);
    {
        const std::unique_ptr<TIStreamAdapter> adapter(CreateIStreamAdapter(com));
        EXPECT_EQ(com->GetRefCount(), 2);
    }
    EXPECT_EQ(com->GetRefCount(), 1);
}

TEST(IStreamAdapter, ANilStreamIsRefused)
{
    try {
        const std::unique_ptr<TIStreamAdapter> adapter(CreateIStreamAdapter(nullptr));
        ADD_FAILURE() << "an adapter over no stream was made";
    } catch (const EStreamError& e) {
        EXPECT_EQ(e.GetMessage(), "No stream was given");
    }
}
