// A stream over a file it opens and closes.
#pragma once

#include "platform/classes/handle_stream.h"

#include <string>

// Open modes. The access is the low two bits; the share flags are accepted
// and ignored, since Linux has no deny-mode sharing.
constexpr Word fmCreate = 0xFFFF;
constexpr Word fmOpenRead = 0x0000;
constexpr Word fmOpenWrite = 0x0001;
constexpr Word fmOpenReadWrite = 0x0002;
constexpr Word fmShareCompat = 0x0000;
constexpr Word fmShareExclusive = 0x0010;
constexpr Word fmShareDenyWrite = 0x0020;
constexpr Word fmShareDenyRead = 0x0030;
constexpr Word fmShareDenyNone = 0x0040;

// The file layer's spelling of a path: "\" becomes "/".
std::string NativeFilePath(std::string FileName);

class TFileStream : public THandleStream {
    DECLARE_CLASS(TFileStream, THandleStream)
public:
    // fmCreate creates or truncates (EFCreateError `Cannot create file "%s"`);
    // any other mode opens an existing file (EFOpenError `Cannot open file
    // "%s"`). Only a regular file is opened: a folder, a pipe, a device or a
    // socket is refused, without waiting for a pipe's other end. The
    // system's reason for a refusal is the thread's last error.
    TFileStream(const std::string& AFileName, Word Mode);
    ~TFileStream() override;

    const std::string& GetFileName() const { return FileName; }

private:
    std::string FileName;
};
