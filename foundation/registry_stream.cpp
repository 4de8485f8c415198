/*
 * Provides a memory stream over one long binary registry value, filled from the value on open and
 * written back whole. Write marks the stream modified, and WriteBack stores it when it was
 * modified or when a value that existed changed size. The save and load helpers build components
 * in the registry through it, and saving calls WriteBack itself so registry errors reach the
 * caller.
 */
#include "foundation/registry_stream.h"

#include "foundation/component_streaming.h"
#include "foundation/long_registry_data.h"
#include "platform/classes/file_stream.h"

TRegistryStream::TRegistryStream(const std::string& Name, Word Mode) : Key(Name)
{
    if (Mode == fmCreate) {
        WriteLongRegistryData(Key, nullptr, 0);
        return;
    }
    // Zero or less leaves the stream empty; -1 marks a missing value.
    InitialSize = GetLongRegistryDataSize(Key);
    if (InitialSize <= 0)
        return;
    SetSize(InitialSize);
    InitialSize = ReadLongRegistryData(Key, GetMemory(), InitialSize);
    // The first SetSize allocates room; the second trims to the bytes actually read.
    SetSize(InitialSize);
}

TRegistryStream::~TRegistryStream()
{
    try {
        WriteBack();
    } catch (...) {
        // Nothing can be reported from here; see the declaration.
    }
}

Integer TRegistryStream::Write(const void* Buffer, Integer Count)
{
    Modified = true;
    return TMemoryStream::Write(Buffer, Count);
}

void TRegistryStream::WriteBack()
{
    const Integer Size = static_cast<Integer>(GetSize());
    // Example: a 100-byte value cut to 50 with SetSize alone is still written; a missing value
    // that was never written is not.
    if (!Modified && (InitialSize == -1 || Size == InitialSize))
        return;
    WriteLongRegistryData(Key, GetMemory(), Size);
    Modified = false;
    InitialSize = Size;
}

void SaveComponentToRegistry(const std::string& Name, TPersistent* Instance, bool AsText)
{
    TRegistryStream Stream(Name, fmCreate);
    if (AsText)
        WriteComponentAsText(&Stream, Instance);
    else
        WriteComponentToStream(&Stream, Instance);
    // Errors surface here; the destructor then finds nothing modified and writes nothing.
    Stream.WriteBack();
}

void LoadComponentFromRegistry(const std::string& Name, TPersistent* Instance, bool AsText)
{
    TRegistryStream Stream(Name, fmOpenRead);
    // A missing or empty value reads nothing, so Instance stays as it was.
    if (Stream.GetSize() == 0)
        return;
    if (AsText)
        ReadComponentFromText(&Stream, Instance);
    else
        ReadComponentFromStream(&Stream, Instance);
}
