// A class-library stream over a COM stream the host hands over, so that a
// document saves and loads through the same code as with a file.
#pragma once

#include "host/com_stream.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/stream.h"

class TIStreamAdapter : public TStream {
    DECLARE_CLASS(TIStreamAdapter, TStream)
public:
    // Holds one reference on AStream for its lifetime; EStreamError for a
    // nil stream, so that no read or write reaches one.
    explicit TIStreamAdapter(IStream* AStream);

    // The count actually moved; failures show only as a smaller count.
    Integer Read(void* Buffer, Integer Count) override;
    Integer Write(const void* Buffer, Integer Count) override;
    // The new position; when the COM stream refuses the move, the current
    // position, and -1 when it cannot tell that either. EStreamError
    // "Unknown seek origin" for an origin outside the three.
    using TStream::Seek;
    Int64 Seek(Int64 Offset, TSeekOrigin Origin) override;
    // EStreamError "Error setting stream size" when the COM stream refuses.
    void SetSize(Int64 NewSize) override;

private:
    TInterfacePtr<IStream> Stream;
};

// A new adapter the caller owns.
TIStreamAdapter* CreateIStreamAdapter(IStream* Stream);
