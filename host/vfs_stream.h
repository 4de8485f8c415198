// A class-library stream over one of the host's file streams: documents are
// read and written through it. Answers pass through unchanged, so without
// the host's exports the handle is 0 and reads, writes and seeks answer -1.
#pragma once

#include "host/host_exports.h"
#include "platform/classes/stream.h"

#include <string>
#include <string_view>

class TVFS_Stream : public TStream {
    DECLARE_CLASS(TVFS_Stream, TStream)
public:
    // Mode: VFS_ModeRead for an existing file, VFS_ModeCreate to create or
    // replace one.
    TVFS_Stream(const std::string& FileName, Integer Mode);
    ~TVFS_Stream() override;

    Integer Read(void* Buffer, Integer Count) override;
    Integer Write(const void* Buffer, Integer Count) override;
    using TStream::Seek;
    Integer Seek(Integer Offset, Word Origin) override;
    // EStreamError "Error setting stream size" for a size a host stream
    // cannot take (negative or above 2 GB).
    void SetSize(Int64 NewSize) override;
    // EReadError when the host answers a negative size: a failed seek is
    // never taken for a length.
    Int64 GetSize() override;

    THostStream GetHandle() const { return Handle; }

private:
    THostStream Handle;
};

// Whether the host's file reads back as exactly Bytes. A host stream that
// creates a file writes it only when it goes and tells no one when that
// fails (a folder refusing the rename, a full disk), so a save is done only
// when the file holds what was written.
bool HostFileHolds(const std::string& FileName, std::string_view Bytes);
