/*
 * Holds the host's file-system entry points in one set of function pointers and wraps each one in
 * a call that checks its pointer first. BindVFSExports fills the set and UnbindVFSExports resets
 * every pointer to nil. Text answers go through AskHost with a buffer size. The other calls go to
 * the pointer directly and fall back to false, 0 or -1 when it is nil.
 */
#include "host/vfs_api.h"

#include "host/host_call.h"

namespace {

// Each pointer is typed from the host's declaration of the same export and stays nil until it is
// bound.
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

TVFSExports VFSExports;

} // namespace

void BindVFSExports()
{
    VFSExports.ChangeFileName = BIND_HOST_EXPORT(VFSAPI_VFS_ChangeFileName);
    VFSExports.ExtractFileExt = BIND_HOST_EXPORT(VFSAPI_VFS_ExtractFileExt);
    VFSExports.FileExists = BIND_HOST_EXPORT(VFSAPI_VFS_FileExists);
    VFSExports.GetFileEditorName = BIND_HOST_EXPORT(VFSAPI_VFS_GetFileEditorName);
    VFSExports.StreamCreate = BIND_HOST_EXPORT(VFSAPI_VFS_StreamCreate);
    VFSExports.StreamDestroy = BIND_HOST_EXPORT(VFSAPI_VFS_StreamDestroy);
    VFSExports.StreamRead = BIND_HOST_EXPORT(VFSAPI_VFS_StreamRead);
    VFSExports.StreamSeek = BIND_HOST_EXPORT(VFSAPI_VFS_StreamSeek);
    VFSExports.StreamSetSize = BIND_HOST_EXPORT(VFSAPI_VFS_StreamSetSize);
    VFSExports.StreamWrite = BIND_HOST_EXPORT(VFSAPI_VFS_StreamWrite);
}

void UnbindVFSExports()
{
    // Assigning a default-constructed set puts every pointer back to nil, so later calls give the
    // fallback answers.
    VFSExports = TVFSExports();
}

std::string VFS_ChangeFileName(std::string_view Path, std::string_view NewName)
{
    // The new path is at most the old folder plus the new name.
    const auto size = static_cast<Integer>(Path.size() + NewName.size() + 1);
    return AskHost(VFSExports.ChangeFileName, size, std::string(Path), std::string(NewName));
}

std::string VFS_ExtractFileExt(std::string_view FileName)
{
    return AskHost(VFSExports.ExtractFileExt, HostPathBufferSize, std::string(FileName));
}

bool VFS_FileExists(std::string_view FileName)
{
    // With no export the host is never called and the answer is false; any nonzero answer from the
    // host counts as true.
    return VFSExports.FileExists && VFSExports.FileExists(std::string(FileName).c_str()) != 0;
}

std::string VFS_GetFileEditorName(std::string_view FileName)
{
    return AskHost(VFSExports.GetFileEditorName, HostPathBufferSize, std::string(FileName));
}

THostStream VFS_StreamCreate(std::string_view FileName, Integer Mode)
{
    // Handle 0 stands for no stream, and TVFS_Stream keeps it as it comes.
    return VFSExports.StreamCreate ? VFSExports.StreamCreate(std::string(FileName).c_str(), Mode) : 0;
}

void VFS_StreamDestroy(THostStream Handle)
{
    if (VFSExports.StreamDestroy)
        VFSExports.StreamDestroy(Handle);
}

Integer VFS_StreamRead(THostStream Handle, void* Buffer, Integer Count)
{
    // When the export is unbound the answer is -1, so a caller that tests for a negative count
    // treats it as a failed read; seek and write below do the same.
    return VFSExports.StreamRead ? VFSExports.StreamRead(Handle, Buffer, Count) : -1;
}

Integer VFS_StreamSeek(THostStream Handle, Integer Offset, Integer Origin)
{
    return VFSExports.StreamSeek ? VFSExports.StreamSeek(Handle, Offset, Origin) : -1;
}

void VFS_StreamSetSize(THostStream Handle, Integer NewSize)
{
    if (VFSExports.StreamSetSize)
        VFSExports.StreamSetSize(Handle, NewSize);
}

Integer VFS_StreamWrite(THostStream Handle, const void* Buffer, Integer Count)
{
    return VFSExports.StreamWrite ? VFSExports.StreamWrite(Handle, Buffer, Count) : -1;
}
