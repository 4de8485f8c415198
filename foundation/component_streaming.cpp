/*
 * Moves a persistent object through the component stream format. Components are written and read
 * directly, and any other object travels as the P property of a temporary TPersHolder. The text
 * variants go through an in-memory binary stream and the object text converters, and file writes
 * go through SafeSaveFile. Reads run between BeginGlobalLoading and EndGlobalLoading, and loaded
 * components are notified before that bracket closes.
 */
#include "foundation/component_streaming.h"

#include "platform/classes/file_stream.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"
#include "platform/classes/reader.h"
#include "platform/classes/safe_save.h"
#include "platform/classes/typinfo.h"
#include "platform/classes/writer.h"
#include "platform/system/cleanup_on_throw.h"

BEGIN_PUBLISHED(TPersHolder)
    PROPERTY(P, GetP, SetP),
END_PUBLISHED

void WriteComponentToStream(TStream* Stream, TPersistent* Instance)
{
    if (Instance->Is<TComponent>())
        return WriteComponent(Stream, static_cast<TComponent*>(Instance));
    TPersHolder holder;
    holder.SetP(Instance);
    WriteComponent(Stream, &holder);
}

void ReadComponentFromStream(TStream* Stream, TPersistent* Instance)
{
    const bool component = Instance->Is<TComponent>();
    // An exhausted stream leaves a non-component as it is.
    if (!component && Stream->GetPosition() >= Stream->GetSize())
        return;
    // The holder is one of the bracket's components: it must outlive it.
    TPersHolder holder;
    holder.SetP(Instance);
    BeginGlobalLoading();
    {
        // Ends the bracket if reading or notification throws; the normal path ends it after this
        // scope.
        const TCleanupOnThrow end([] { EndGlobalLoading(); });
        ReadComponent(Stream, component ? static_cast<TComponent*>(Instance) : &holder);
        NotifyGlobalLoading();
    }
    EndGlobalLoading();
}

void WriteComponentAsText(TStream* Stream, TPersistent* Instance)
{
    TMemoryStream binary;
    WriteComponentToStream(&binary, Instance);
    // Rewound so the converter reads the binary form from its first byte.
    binary.SetPosition(0);
    ObjectBinaryToText(&binary, Stream);
}

void ReadComponentFromText(TStream* Stream, TPersistent* Instance)
{
    TMemoryStream binary;
    ObjectTextToBinary(Stream, &binary);
    binary.SetPosition(0);
    ReadComponentFromStream(&binary, Instance);
}

void WriteComponentToFile(TPersistent* Instance, const std::string& FileName)
{
    SafeSaveFile(FileName, [&](TStream* Stream) { WriteComponentToStream(Stream, Instance); });
}

void WriteComponentToTextFile(TPersistent* Instance, const std::string& FileName)
{
    SafeSaveFile(FileName, [&](TStream* Stream) { WriteComponentAsText(Stream, Instance); });
}

void ReadComponentFromTextFile(TPersistent* Instance, const std::string& FileName)
{
    TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
    ReadComponentFromText(&file, Instance);
}
