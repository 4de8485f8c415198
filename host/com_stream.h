// The COM stream through which the host hands a document a stream to save
// to or load from. The full table stands in its fixed order; the plug-ins
// call only Read, Write, Seek and SetSize.
#pragma once

#include "platform/classes/unknown.h"

inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT STG_E_INVALIDFUNCTION = static_cast<HRESULT>(0x80030001u);
inline constexpr HRESULT STG_E_SEEKERROR = static_cast<HRESULT>(0x80030019u);
inline constexpr HRESULT STG_E_MEDIUMFULL = static_cast<HRESULT>(0x80030070u);

// Seek origins.
inline constexpr Cardinal STREAM_SEEK_SET = 0;
inline constexpr Cardinal STREAM_SEEK_CUR = 1;
inline constexpr Cardinal STREAM_SEEK_END = 2;

// What Stat answers; the name is not given out.
struct STATSTG {
    UInt64 cbSize = 0;
    Cardinal grfMode = 0;
};

struct ISequentialStream : IUnknown {
    DECLARE_INTERFACE(ISequentialStream, IUnknown, "{0C733A30-2A1C-11CE-ADE5-00AA0044773D}")
    // Read may answer fewer bytes than asked at the end (S_FALSE); BytesRead
    // and BytesWritten may be nil.
    virtual HRESULT Read(void* Buffer, Cardinal Count, Cardinal* BytesRead) = 0;
    virtual HRESULT Write(const void* Buffer, Cardinal Count, Cardinal* BytesWritten) = 0;
};

struct IStream : ISequentialStream {
    DECLARE_INTERFACE(IStream, ISequentialStream, "{0000000C-0000-0000-C000-000000000046}")
    virtual HRESULT Seek(Int64 Move, Cardinal Origin, UInt64* NewPosition) = 0;
    virtual HRESULT SetSize(UInt64 NewSize) = 0;
    virtual HRESULT CopyTo(IStream* Target, UInt64 Count, UInt64* BytesRead, UInt64* BytesWritten) = 0;
    virtual HRESULT Commit(Cardinal Flags) = 0;
    virtual HRESULT Revert() = 0;
    virtual HRESULT LockRegion(UInt64 Offset, UInt64 Count, Cardinal LockType) = 0;
    virtual HRESULT UnlockRegion(UInt64 Offset, UInt64 Count, Cardinal LockType) = 0;
    virtual HRESULT Stat(STATSTG* Info, Cardinal Flags) = 0;
    virtual HRESULT Clone(IStream** Copy) = 0;
};
