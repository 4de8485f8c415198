// A memory stream over one (long) binary registry value, and components and
// collections stored in the registry through it.
#pragma once

#include "platform/classes/memory_stream.h"

#include <string>

class TPersistent;

class TRegistryStream : public TMemoryStream {
    DECLARE_CLASS(TRegistryStream, TMemoryStream)
public:
    // With fmCreate the value is written empty at once; otherwise the stream
    // starts with the value's bytes, when there are any.
    TRegistryStream(const std::string& Name, Word Mode);
    // Writes back as WriteBack does, but swallows a failure: a destructor
    // must not throw, so callers that must hear of one call WriteBack first.
    ~TRegistryStream() override;

    Integer Write(const void* Buffer, Integer Count) override;

    // Writes the whole content back when it was written to, or when the
    // value existed and the size has changed since; after that the stream
    // counts as unchanged.
    void WriteBack();

    const std::string& GetKey() const { return Key; }
    bool GetModified() const { return Modified; }

private:
    std::string Key;
    bool Modified = false;
    Integer InitialSize = 0; // -1: the value did not exist
};

// In create mode; the text form when AsText, else the binary form. Written
// back before returning, so registry errors reach the caller.
void SaveComponentToRegistry(const std::string& Name, TPersistent* Instance, bool AsText);
// Reads nothing when the value is missing or empty; never writes back.
void LoadComponentFromRegistry(const std::string& Name, TPersistent* Instance, bool AsText);
