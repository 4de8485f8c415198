// The host's virtual file system as the plug-ins bind it.
#include "hostapp/editor_kinds.h"
#include "hostapp/host_export.h"
#include "hostapp/host_log.h"
#include "hostapp/host_streams.h"

#include "host/buffer_text.h"
#include "host/host_exports.h"
#include "platform/classes/boundary.h"
#include "platform/classes/path_text.h"
#include "platform/classes/stream.h"
#include "platform/system/files.h"


HOSTAPP_EXPORT void VFSAPI_VFS_ChangeFileName(const char* Path, const char* NewName, char* Buffer,
                                              Integer BufferSize)
{
    Guarded([&] {
        RecordHostCall("ChangeFileName " + std::to_string(BufferSize));
        // NewName replaces only the file part of Path; the directory part that ExtractFilePath
        // gives is kept in front of it.
        CopyToBuffer(ExtractFilePath(TextOf(Path)) + TextOf(NewName), Buffer, BufferSize);
    });
}

HOSTAPP_EXPORT void VFSAPI_VFS_ExtractFileExt(const char* FileName, char* Buffer, Integer BufferSize)
{
    Guarded([&] { CopyToBuffer(ExtractFileExt(TextOf(FileName)), Buffer, BufferSize); });
}

HOSTAPP_EXPORT LongBool VFSAPI_VFS_FileExists(const char* FileName)
{
    // A null name answers false without asking the file system.
    return Guarded(LongFalse, [&] { return FileName && FileExists(FileName) ? LongTrue : LongFalse; });
}

HOSTAPP_EXPORT void VFSAPI_VFS_GetFileEditorName(const char* FileName, char* Buffer, Integer BufferSize)
{
    Guarded([&] { CopyToBuffer(EditorKindForFile(TextOf(FileName)), Buffer, BufferSize); });
}

HOSTAPP_EXPORT THostStream VFSAPI_VFS_StreamCreate(const char* FileName, Integer Mode)
{
    // A null name gives handle 0, the same value that stands for a failed call.
    return Guarded(THostStream(0), [&] { return FileName ? HostStreams().Create(FileName, Mode) : 0; });
}

HOSTAPP_EXPORT void VFSAPI_VFS_StreamDestroy(THostStream Handle)
{
    Guarded([&] { HostStreams().Destroy(Handle); });
}

HOSTAPP_EXPORT Integer VFSAPI_VFS_StreamRead(THostStream Handle, void* Buffer, Integer Count)
{
    return Guarded(Integer(-1), [&] {
        TStream* stream = HostStreams().Find(Handle);
        // An unknown handle, a null buffer or a negative count gives -1; otherwise the answer is
        // whatever the stream's own Read returns.
        return stream && Buffer && Count >= 0 ? stream->Read(Buffer, Count) : -1;
    });
}

HOSTAPP_EXPORT Integer VFSAPI_VFS_StreamWrite(THostStream Handle, const void* Buffer, Integer Count)
{
    return Guarded(Integer(-1), [&] {
        TStream* stream = HostStreams().Find(Handle);
        // The same checks and the same -1 apply as for reading.
        return stream && Buffer && Count >= 0 ? stream->Write(Buffer, Count) : -1;
    });
}

HOSTAPP_EXPORT Integer VFSAPI_VFS_StreamSeek(THostStream Handle, Integer Offset, Integer Origin)
{
    return Guarded(Integer(-1), [&] {
        TStream* stream = HostStreams().Find(Handle);
        // Only origins from VFS_SeekFromBeginning through VFS_SeekFromEnd reach Seek; any other
        // value gives -1 before the cast to Word.
        if (!stream || Origin < VFS_SeekFromBeginning || Origin > VFS_SeekFromEnd)
            return -1;
        return stream->Seek(Offset, static_cast<Word>(Origin));
    });
}

HOSTAPP_EXPORT void VFSAPI_VFS_StreamSetSize(THostStream Handle, Integer NewSize)
{
    Guarded([&] {
        // An unknown handle or a negative size is ignored, and the caller is given no sign of it.
        if (TStream* stream = HostStreams().Find(Handle); stream && NewSize >= 0)
            stream->SetSize(NewSize);
    });
}
