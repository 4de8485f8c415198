// The COM stream the stand-in host hands a document to save its text into or
// load it from: a counted stream over bytes held in memory.
#pragma once

#include "host/com_stream.h"
#include "platform/classes/interfaced_object.h"
#include "platform/classes/memory_stream.h"

#include <string>
#include <string_view>

class THostComStream : public TInterfaced<IStream> {
    DECLARE_CLASS(THostComStream, TInterfaced<IStream>)
public:
    // Make with NewObject; the position starts at 0.
    explicit THostComStream(const std::string& Bytes = {});

    // Valid until the stream changes.
    std::string_view GetBytes();

    HRESULT Read(void* Buffer, Cardinal Count, Cardinal* BytesRead) override;
    HRESULT Write(const void* Buffer, Cardinal Count, Cardinal* BytesWritten) override;
    HRESULT Seek(Int64 Move, Cardinal Origin, UInt64* NewPosition) override;
    HRESULT SetSize(UInt64 NewSize) override;
    HRESULT CopyTo(IStream* Target, UInt64 Count, UInt64* BytesRead, UInt64* BytesWritten) override;
    // Nothing is transacted: commit and revert have nothing to do.
    HRESULT Commit(Cardinal Flags) override { return S_OK; }
    HRESULT Revert() override { return S_OK; }
    HRESULT LockRegion(UInt64, UInt64, Cardinal) override { return STG_E_INVALIDFUNCTION; }
    HRESULT UnlockRegion(UInt64, UInt64, Cardinal) override { return STG_E_INVALIDFUNCTION; }
    HRESULT Stat(STATSTG* Info, Cardinal Flags) override;
    HRESULT Clone(IStream** Copy) override;

private:
    TMemoryStream Data;
};
