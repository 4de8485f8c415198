// The host executable's exported functions, as the plug-ins bind them by name
// and as the stand-in host defines them. Every answer text goes into the
// caller's buffer together with that buffer's size, and the host never
// writes past it: an answer that does not fit leaves the buffer as it was.
#pragma once

#include "platform/classes/types.h"

struct IClient;

// A host file stream: a 32-bit handle, 0 for none.
using THostStream = Cardinal;

// Stream modes the system passes: read an existing file, or create (replace) one.
inline constexpr Integer VFS_ModeRead = 0;
inline constexpr Integer VFS_ModeCreate = 0xFFFF;

// Seek origins of the host's streams.
inline constexpr Integer VFS_SeekFromBeginning = 0;
inline constexpr Integer VFS_SeekFromCurrent = 1;
inline constexpr Integer VFS_SeekFromEnd = 2;

// The exports themselves, declared once for both sides: the stand-in host
// defines them against these declarations, so a definition with another
// signature does not compile, and the plug-ins bind them by name with
// BIND_HOST_EXPORT, never by a direct call, so that a host lacking one still
// loads them.
extern "C" {
// The client's own answer carries one reference for the caller.
[[gnu::visibility("default")]] void ClientAPI_GetClientInterface(IClient** Client);
[[gnu::visibility("default")]] void ClientAPI_ExtractFileDirFromPath(const char* Path, char* Buffer,
                                                                    Integer BufferSize);
[[gnu::visibility("default")]] void ClientAPI_ExtractFileNameFromPath(const char* Path, char* Buffer,
                                                                     Integer BufferSize);
[[gnu::visibility("default")]] void ClientAPI_ForceFileNameExtension(const char* Path, const char* Extension,
                                                                    char* Buffer, Integer BufferSize);
[[gnu::visibility("default")]] void VFSAPI_VFS_ChangeFileName(const char* Path, const char* NewName, char* Buffer,
                                                             Integer BufferSize);
[[gnu::visibility("default")]] void VFSAPI_VFS_ExtractFileExt(const char* FileName, char* Buffer, Integer BufferSize);
[[gnu::visibility("default")]] LongBool VFSAPI_VFS_FileExists(const char* FileName);
[[gnu::visibility("default")]] void VFSAPI_VFS_GetFileEditorName(const char* FileName, char* Buffer,
                                                                Integer BufferSize);
[[gnu::visibility("default")]] THostStream VFSAPI_VFS_StreamCreate(const char* FileName, Integer Mode);
[[gnu::visibility("default")]] void VFSAPI_VFS_StreamDestroy(THostStream Handle);
[[gnu::visibility("default")]] Integer VFSAPI_VFS_StreamRead(THostStream Handle, void* Buffer, Integer Count);
[[gnu::visibility("default")]] Integer VFSAPI_VFS_StreamSeek(THostStream Handle, Integer Offset, Integer Origin);
[[gnu::visibility("default")]] void VFSAPI_VFS_StreamSetSize(THostStream Handle, Integer NewSize);
[[gnu::visibility("default")]] Integer VFSAPI_VFS_StreamWrite(THostStream Handle, const void* Buffer, Integer Count);
}
