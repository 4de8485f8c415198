// The host's virtual file system, through which documents are read and
// written, bound by name from the host executable. Every wrapper is safe to
// call when the host lacks its export: texts come back empty, truths false,
// a new stream's handle 0, and reads, writes and seeks answer -1.
#pragma once

#include "host/host_exports.h"

#include <string>
#include <string_view>

// The exports are bound while the file-system layer is initialised and
// cleared when it finalises, so a call during unload acts as if the host
// lacked them.
void BindVFSExports();
void UnbindVFSExports();

// The path of NewName in the folder of Path.
std::string VFS_ChangeFileName(std::string_view Path, std::string_view NewName);
// The extension with its dot (".vhd").
std::string VFS_ExtractFileExt(std::string_view FileName);
bool VFS_FileExists(std::string_view FileName);
// The editor kind the host associates with the file.
std::string VFS_GetFileEditorName(std::string_view FileName);

THostStream VFS_StreamCreate(std::string_view FileName, Integer Mode);
void VFS_StreamDestroy(THostStream Handle);
Integer VFS_StreamRead(THostStream Handle, void* Buffer, Integer Count);
Integer VFS_StreamSeek(THostStream Handle, Integer Offset, Integer Origin);
void VFS_StreamSetSize(THostStream Handle, Integer NewSize);
Integer VFS_StreamWrite(THostStream Handle, const void* Buffer, Integer Count);
