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

// The client's own answer carries one reference for the caller.
using TClientAPI_GetClientInterface = void(IClient** Client);
using TClientAPI_ExtractFileDirFromPath = void(const char* Path, char* Buffer, Integer BufferSize);
using TClientAPI_ExtractFileNameFromPath = void(const char* Path, char* Buffer, Integer BufferSize);
using TClientAPI_ForceFileNameExtension = void(const char* Path, const char* Extension, char* Buffer,
                                               Integer BufferSize);
using TVFSAPI_VFS_ChangeFileName = void(const char* Path, const char* NewName, char* Buffer, Integer BufferSize);
using TVFSAPI_VFS_ExtractFileExt = void(const char* FileName, char* Buffer, Integer BufferSize);
using TVFSAPI_VFS_FileExists = LongBool(const char* FileName);
using TVFSAPI_VFS_GetFileEditorName = void(const char* FileName, char* Buffer, Integer BufferSize);
using TVFSAPI_VFS_StreamCreate = THostStream(const char* FileName, Integer Mode);
using TVFSAPI_VFS_StreamDestroy = void(THostStream Handle);
using TVFSAPI_VFS_StreamRead = Integer(THostStream Handle, void* Buffer, Integer Count);
using TVFSAPI_VFS_StreamSeek = Integer(THostStream Handle, Integer Offset, Integer Origin);
using TVFSAPI_VFS_StreamSetSize = void(THostStream Handle, Integer NewSize);
using TVFSAPI_VFS_StreamWrite = Integer(THostStream Handle, const void* Buffer, Integer Count);
