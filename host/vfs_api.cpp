#include "host/vfs_api.h"

#include "host/host_call.h"

namespace {

struct TVFSExports {
    TVFSAPI_VFS_ChangeFileName* ChangeFileName = nullptr;
    TVFSAPI_VFS_ExtractFileExt* ExtractFileExt = nullptr;
    TVFSAPI_VFS_FileExists* FileExists = nullptr;
    TVFSAPI_VFS_GetFileEditorName* GetFileEditorName = nullptr;
    TVFSAPI_VFS_StreamCreate* StreamCreate = nullptr;
    TVFSAPI_VFS_StreamDestroy* StreamDestroy = nullptr;
    TVFSAPI_VFS_StreamRead* StreamRead = nullptr;
    TVFSAPI_VFS_StreamSeek* StreamSeek = nullptr;
    TVFSAPI_VFS_StreamSetSize* StreamSetSize = nullptr;
    TVFSAPI_VFS_StreamWrite* StreamWrite = nullptr;
};

TVFSExports Exports;

} // namespace

void BindVFSExports()
{
    Exports.ChangeFileName = BindHostExport<TVFSAPI_VFS_ChangeFileName>("VFSAPI_VFS_ChangeFileName");
    Exports.ExtractFileExt = BindHostExport<TVFSAPI_VFS_ExtractFileExt>("VFSAPI_VFS_ExtractFileExt");
    Exports.FileExists = BindHostExport<TVFSAPI_VFS_FileExists>("VFSAPI_VFS_FileExists");
    Exports.GetFileEditorName = BindHostExport<TVFSAPI_VFS_GetFileEditorName>("VFSAPI_VFS_GetFileEditorName");
    Exports.StreamCreate = BindHostExport<TVFSAPI_VFS_StreamCreate>("VFSAPI_VFS_StreamCreate");
    Exports.StreamDestroy = BindHostExport<TVFSAPI_VFS_StreamDestroy>("VFSAPI_VFS_StreamDestroy");
    Exports.StreamRead = BindHostExport<TVFSAPI_VFS_StreamRead>("VFSAPI_VFS_StreamRead");
    Exports.StreamSeek = BindHostExport<TVFSAPI_VFS_StreamSeek>("VFSAPI_VFS_StreamSeek");
    Exports.StreamSetSize = BindHostExport<TVFSAPI_VFS_StreamSetSize>("VFSAPI_VFS_StreamSetSize");
    Exports.StreamWrite = BindHostExport<TVFSAPI_VFS_StreamWrite>("VFSAPI_VFS_StreamWrite");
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
