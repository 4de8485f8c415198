/*
 * Saves and loads an object's stored published properties as registry values below a key.
 * ForEachPublishedProperty walks the properties and passes a prefix string through its opaque
 * context, so each value is named prefix plus property name. String lists and collections go to
 * their own registry stores, and any other object recurses into a sub-key of the property's name.
 * Loading reads each property inside its own try. A value that fails to read, an ordinal out of
 * range, or a collection stream that breaks half-way each leave that property as it was, and the
 * walk goes on.
 */
#include "foundation/option_persistence.h"

#include "foundation/component_streaming.h"
#include "foundation/published_copy.h"
#include "foundation/registry_stream.h"
#include "foundation/registry_values.h"
#include "platform/classes/collection.h"
#include "platform/classes/exception.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/strings.h"
#include "platform/system/cleanup_on_throw.h"

namespace {

std::string KeyPrefix(const std::string& Key)
{
    // Adds a backslash unless one ends the key already: "Editor" becomes "Editor\", "Editor\"
    // stays, and an empty key becomes "\".
    return Key.empty() || Key.back() != '\\' ? Key + "\\" : Key;
}

const std::string& PrefixOf(void* Context)
{
    // Context is always the address of the Prefix local of SaveOptionsToRegistry or
    // LoadOptionsFromRegistry, which outlives the walk.
    return *static_cast<const std::string*>(Context);
}

void SaveOptionProperty(void* Context, TObject* Instance, const TPropInfo* Prop, void*)
{
    const std::string Name = PrefixOf(Context) + Prop->Name;
    // Every kind but objects is written through a Variant; kinds the Variant path cannot carry
    // raise from the writer.
    if (Prop->PropType->Kind != tkClass) {
        Variant V;
        GetPropertyAsVariant(Instance, Prop, V);
        return WriteVariantToRegistry(Name, V);
    }
    TObject* Object = GetObjectProp(Instance, Prop);
    if (!Object)
        return;
    // TStrings is tested before TCollection; anything else recurses with Name as the key, so
    // prefix "Editor\" and property "Font" give the sub-key "Editor\Font\".
    if (Object->Is<TStrings>())
        SaveStringsToRegistry(Name, static_cast<TStrings*>(Object));
    else if (Object->Is<TCollection>())
        SaveComponentToRegistry(Name, static_cast<TCollection*>(Object), true);
    else
        SaveOptionsToRegistry(Object, Name);
}

// The registry holds 32-bit words; an unsigned type reads them unsigned.
bool FitsOrdinal(const TTypeInfo* Type, Integer Stored)
{
    // For a set, the mask may use only bits below the element count: with MaxValue 6 there are 7
    // elements, and a stored 0x80 shifted right by 7 leaves 1, so it is rejected; sets of 32 or
    // more elements accept any word.
    if (Type->Kind == tkSet) {
        const Int64 Elements = Type->CompType->MaxValue + 1;
        return Elements >= 32 || (static_cast<Cardinal>(Stored) >> Elements) == 0;
    }
    // Example: a stored -1 for a type with MinValue 0 becomes 4294967295 before the range test.
    const Int64 Value = Type->MinValue >= 0 ? static_cast<Int64>(static_cast<Cardinal>(Stored)) : Stored;
    return Value >= Type->MinValue && Value <= Type->MaxValue;
}

void LoadValue(const std::string& Name, TObject* Instance, const TPropInfo* Prop)
{
    Variant Current;
    GetPropertyAsVariant(Instance, Prop, Current);
    Variant V;
    ReadVariantFromRegistry(Name, Current, V);
    // Only ordinals are range-checked; an out-of-range value returns before the setter, so the
    // property keeps its current value.
    if (tkOrdinal.Contains(Prop->PropType->Kind) && !FitsOrdinal(Prop->PropType, V.AsInteger()))
        return;
    SetPropertyFromVariant(Instance, Prop, V);
}

// The reader empties a collection before it reads the items, so a stream
// that fails half-way is undone from a copy taken first.
void LoadCollection(const std::string& Name, TCollection* Items)
{
    TMemoryStream Before;
    WriteComponentToStream(&Before, Items);
    // The restore reads the binary copy back into Items during unwinding; the exception then goes
    // on to LoadOptionProperty.
    const TCleanupOnThrow restore([&] {
        Before.SetPosition(0);
        ReadComponentFromStream(&Before, Items);
    });
    LoadComponentFromRegistry(Name, Items, true);
}

void LoadProperty(const std::string& Name, TObject* Instance, const TPropInfo* Prop)
{
    if (Prop->PropType->Kind != tkClass)
        return LoadValue(Name, Instance, Prop);
    TObject* Object = GetObjectProp(Instance, Prop);
    if (!Object)
        return;
    if (Object->Is<TStrings>())
        LoadStringsFromRegistry(Name, static_cast<TStrings*>(Object));
    else if (Object->Is<TCollection>())
        LoadCollection(Name, static_cast<TCollection*>(Object));
    else
        LoadOptionsFromRegistry(Object, Name);
}

void LoadOptionProperty(void* Context, TObject* Instance, const TPropInfo* Prop, void*)
{
    try {
        // Only Exception and its descendants are caught; each property gets its own try, so the
        // walk continues with the next name.
        LoadProperty(PrefixOf(Context) + Prop->Name, Instance, Prop);
    } catch (const Exception&) {
        // The property keeps the value it had: a stored value that does not
        // read must not cost the user the rest of the settings.
    }
}

} // namespace

void SaveOptionsToRegistry(TObject* Instance, const std::string& Key)
{
    std::string Prefix = KeyPrefix(Key);
    // tkAny with StoredOnly true: every kind, but only properties whose stored condition holds;
    // Param is unused here.
    ForEachPublishedProperty(Instance, tkAny, true, nullptr, SaveOptionProperty, &Prefix);
}

void LoadOptionsFromRegistry(TObject* Instance, const std::string& Key)
{
    std::string Prefix = KeyPrefix(Key);
    // Loading walks the same stored properties in the same order as saving.
    ForEachPublishedProperty(Instance, tkAny, true, nullptr, LoadOptionProperty, &Prefix);
}
