#include "host/vfs_api.h"

#include "host/host_call.h"

namespace {

struct TVFSExports {
    decltype(&VFSAPI_VFS_ChangeFileName) ChangeFileName = nullptr;
    decltype(&VFSAPI_VFS_ExtractFileExt) ExtractFileExt = nullptr;
    decltype(&VFSAPI_VFS_FileExists) FileExists = nullptr;
    decltype(&VFSAPI_VFS_GetFileEditorName) GetFileEditorName = nullptr;
    decltype(&VFSAPI_VFS_StreamCreate) StreamCreate = nullptr;
    decltype(&VFSAPI_VFS_StreamDestroy) StreamDestroy = nullptr;
    decltype(&VFSAPI_VFS_StreamRead) StreamRead = nullptr;
    decltype(&VFSAPI_VFS_StreamSeek) StreamSeek = nullptr;
    decltype(&VFSAPI_VFS_StreamSetSize) StreamSetSize = nullptr;
    decltype(&VFSAPI_VFS_StreamWrite) StreamWrite = nullptr;
};

TVFSExports Exports;

} // namespace

void BindVFSExports()
{
    Exports.ChangeFileName = BIND_HOST_EXPORT(VFSAPI_VFS_ChangeFileName);
    Exports.ExtractFileExt = BIND_HOST_EXPORT(VFSAPI_VFS_ExtractFileExt);
    Exports.FileExists = BIND_HOST_EXPORT(VFSAPI_VFS_FileExists);
    Exports.GetFileEditorName = BIND_HOST_EXPORT(VFSAPI_VFS_GetFileEditorName);
    Exports.StreamCreate = BIND_HOST_EXPORT(VFSAPI_VFS_StreamCreate);
    Exports.StreamDestroy = BIND_HOST_EXPORT(VFSAPI_VFS_StreamDestroy);
    Exports.StreamRead = BIND_HOST_EXPORT(VFSAPI_VFS_StreamRead);
    Exports.StreamSeek = BIND_HOST_EXPORT(VFSAPI_VFS_StreamSeek);
    Exports.StreamSetSize = BIND_HOST_EXPORT(VFSAPI_VFS_StreamSetSize);
    Exports.StreamWrite = BIND_HOST_EXPORT(VFSAPI_VFS_StreamWrite);
}

void UnbindVFSExports()
{
    Exports = TVFSExports();
}

std::string VFS_ChangeFileName(std::string_view Path, std::string_view NewName)
{
    // The new path is at most the old folder plus the new name.
    const auto size = static_cast<Integer>(Path.size() + NewName.size() + 1);
    return AskHost(Exports.ChangeFileName, size, std::string(Path), std::string(NewName));
}

std::string VFS_ExtractFileExt(std::string_view FileName)
{
    return AskHost(Exports.ExtractFileExt, HostPathBufferSize, std::string(FileName));
}

bool VFS_FileExists(std::string_view FileName)
{
    return Exports.FileExists && Exports.FileExists(std::string(FileName).c_str()) != 0;
}

std::string VFS_GetFileEditorName(std::string_view FileName)
{
    return AskHost(Exports.GetFileEditorName, HostPathBufferSize, std::string(FileName));
}

THostStream VFS_StreamCreate(std::string_view FileName, Integer Mode)
{
    return Exports.StreamCreate ? Exports.StreamCreate(std::string(FileName).c_str(), Mode) : 0;
}

void VFS_StreamDestroy(THostStream Handle)
{
    if (Exports.StreamDestroy)
        Exports.StreamDestroy(Handle);
}

Integer VFS_StreamRead(THostStream Handle, void* Buffer, Integer Count)
{
    return Exports.StreamRead ? Exports.StreamRead(Handle, Buffer, Count) : -1;
}

Integer VFS_StreamSeek(THostStream Handle, Integer Offset, Integer Origin)
{
    return Exports.StreamSeek ? Exports.StreamSeek(Handle, Offset, Origin) : -1;
}

void VFS_StreamSetSize(THostStream Handle, Integer NewSize)
{
    if (Exports.StreamSetSize)
        Exports.StreamSetSize(Handle, NewSize);
}

Integer VFS_StreamWrite(THostStream Handle, const void* Buffer, Integer Count)
{
    return Exports.StreamWrite ? Exports.StreamWrite(Handle, Buffer, Count) : -1;
}
