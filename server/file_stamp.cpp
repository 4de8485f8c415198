#include "server/file_stamp.h"

#include "platform/system/files.h"

namespace {

// The pass this library has open, if any. The library's code runs on one
// thread.
TFileStampPass*& OpenPass()
{
    static constinit TFileStampPass* pass = nullptr;
    return pass;
}

} // namespace

TFileStamp FreshFileStampOf(const std::string& Path)
{
    return TFileStamp{FileAge(Path), FileSizeOf(Path)};
}

TFileStamp FileStampOf(const std::string& Path)
{
    TFileStampPass* pass = OpenPass();
    if (!pass)
        return FreshFileStampOf(Path);
    const auto [at, added] = pass->Stamps.try_emplace(Path);
    if (added)
        at->second = FreshFileStampOf(Path);
    return at->second;
}

TFileStampPass::TFileStampPass()
{
    if (OpenPass())
        return;
    OpenPass() = this;
    Opened = true;
}

TFileStampPass::~TFileStampPass()
{
    if (Opened)
        OpenPass() = nullptr;
}
