/*
 * Reads single values through a cache that compares each text with the last one parsed. Writes a
 * single value by parsing the caller's buffer into a fresh list, changing or appending one item,
 * and building the list back into the buffer. The library cache lives on the heap, is created on
 * demand and is freed explicitly.
 */
#include "host/parameter_string.h"

#include "host/buffer_text.h"


bool TParameterCache::GetValue(const char* Text, std::string_view Name, std::string& Value)
{
    Value.clear();
    if (!Text || !*Text)
        return false;
    if (Remembered != Text) {
        Remembered = Text;
        List.Parse(Remembered);
        ++ParseCount;
    }
    return List.GetValue(Name, Value);
}

namespace {

// Made and freed only by the library's load and unload steps, never by
// static destruction.
constinit TParameterCache* LibraryCache = nullptr;

} // namespace

TParameterCache& LibraryParameterCache()
{
    CreateParameterCache();
    return *LibraryCache;
}

void CreateParameterCache()
{
    if (!LibraryCache)
        LibraryCache = new TParameterCache;
}

void FreeParameterCache()
{
    delete LibraryCache;
    LibraryCache = nullptr;
}

bool GetParameterValue(const char* Text, std::string_view Name, std::string& Value)
{
    return LibraryParameterCache().GetValue(Text, Name, Value);
}

bool SetParameterValue(char* Buffer, Integer BufferSize, std::string_view Name, std::string_view Value)
{
    TParameterList list;
    list.Parse(ReadBuffer(Buffer, BufferSize));
    // The stored value is already cut and trimmed, so reading it back gives the same text.
    const std::string value = ReadableValue(Value);
    if (TParameter* item = list.FindParameter(Name))
        item->SetValue(value);
    else
        list.AddParameter(Name, value);
    return list.Build(Buffer, BufferSize);
}
