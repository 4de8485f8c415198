/*
 * Writes a component tree to a stream. The signature comes first, then each component as a record:
 * class name, name, properties, a list end, then its children as nested records and a second list
 * end. WriteProperties streams each property by its kind and skips values that equal their default
 * or are zero, empty or unset. Nested persistent objects are written under a dotted prefix held in
 * propPath. FlushBuffer passes what has built up in buffer to the stream after a whole root or
 * single component.
 */
#include "platform/classes/writer.h"

#include "platform/classes/code_page.h"
#include "platform/classes/collection.h"
#include "platform/classes/component.h"
#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/typinfo.h"
#include "platform/classes/variant.h"
#include "platform/system/cleanup_on_throw.h"

TWriter::TWriter(TStream* Stream) : stream(Stream) {}

void TWriter::FlushBuffer()
{
    // Writes the whole buffer in one call and empties it, so a second flush in a row writes
    // nothing.
    stream->WriteBuffer(buffer.data(), static_cast<Integer>(buffer.size()));
    buffer.clear();
}

void TWriter::WriteRootComponent(TComponent* ARoot)
{
    // Root must be set before the records are written: it is passed to GetChildren and decides how
    // component references are named.
    Root = ARoot;
    values.WriteSignature();
    WriteComponentRecord(ARoot);
    FlushBuffer();
}

void TWriter::WriteComponent(TComponent* Component)
{
    WriteComponentRecord(Component);
    FlushBuffer();
}

void TWriter::WriteComponentRecord(TComponent* Component)
{
    values.WriteStr(Component->ClassName());
    values.WriteStr(Component->GetName());
    WriteProperties(Component);
    values.WriteListEnd();
    // Children come back through WriteComponentRecord, so each is nested inside its parent's
    // record before the parent's closing list end; the first list end closes the parent's
    // properties.
    Component->GetChildren(TGetChildProc::Bind<&TWriter::WriteComponentRecord>(this), Root);
    values.WriteListEnd();
}

void TWriter::WriteProperties(TPersistent* Instance)
{
    // Published properties that are stored come first, then those the instance defines itself
    // through DefineProperties.
    for (const TPropInfo* prop : GetPropInfos(Instance->ClassType()))
        if (IsStoredProp(Instance, prop))
            WriteProperty(Instance, prop);
    Instance->DefineProperties(this);
}

void TWriter::WritePropName(const std::string& Name)
{
    // propPath holds the prefix for nested objects: a property Color of an object held in property
    // Font is written as Font.Color.
    values.WriteStr(propPath + Name);
}

void TWriter::WriteProperty(TPersistent* Instance, const TPropInfo* Prop)
{
    const TTypeInfo* type = Prop->PropType;
    switch (type->Kind) {
    case tkInteger: case tkChar: case tkEnumeration: case tkSet: case tkInt64:
        WriteOrdProp(Instance, Prop);
        return;
    case tkFloat: {
        const double value = GetFloatProp(Instance, Prop);
        // Zero floats, empty strings and empty variants are not written at all, so a reader leaves
        // the object's own value in place.
        if (value == 0)
            return;
        WritePropName(Prop->Name);
        // The float's declared kind picks the encoding; a currency value passes through a double
        // before it is written.
        switch (type->FloatType) {
        case ftSingle: WriteSingle(static_cast<float>(value)); return;
        case ftCurr: WriteCurrency(Currency::FromDouble(value)); return;
        case ftDate: WriteDate(value); return;
        default: WriteFloat(value); return;
        }
    }
    case tkString: case tkLString: case tkWString: {
        const std::string value = GetStrProp(Instance, Prop);
        if (value.empty())
            return;
        WritePropName(Prop->Name);
        WriteString(value);
        return;
    }
    case tkVariant: {
        const Variant value = GetVariantProp(Instance, Prop);
        if (value.IsEmpty())
            return;
        WritePropName(Prop->Name);
        WriteVariant(value);
        return;
    }
    case tkClass: WriteObjectProp(Instance, Prop); return;
    default: return; // method pointers have no name to stream here
    }
}

void TWriter::WriteOrdProp(TPersistent* Instance, const TPropInfo* Prop)
{
    const TTypeInfo* type = Prop->PropType;
    const Int64 value = GetOrdProp(Instance, Prop);
    // A value equal to the declared default is skipped; with NoDefault every value is written, 0
    // included.
    if (Prop->Default != NoDefault && value == Prop->Default)
        return;
    WritePropName(Prop->Name);
    std::string ident;
    switch (type->Kind) {
    case tkInteger:
        // An integer type with an IntToIdent mapping is written as an ident when the mapping knows
        // the value, otherwise as a number.
        if (type->IntToIdent && type->IntToIdent(static_cast<Integer>(value), ident))
            WriteIdent(ident);
        else
            WriteInteger(value);
        return;
    case tkChar: WriteChar(static_cast<char>(value)); return;
    case tkEnumeration: WriteIdent(GetEnumName(type, static_cast<Integer>(value))); return;
    case tkSet:
        values.WriteValue(vaSet);
        // A set is written as the names of its set bits, lowest first, ending with an empty
        // string; only the first 64 bits fit the Int64. Example: value 5 with names A, B, C writes
        // A, then C, then the end.
        for (size_t i = 0; i < type->CompType->EnumNames.size() && i < 64; ++i)
            if (static_cast<UInt64>(value) >> i & 1)
                values.WriteStr(type->CompType->EnumNames[i]);
        values.WriteStr("");
        return;
    default: WriteInteger(value); return;
    }
}

// Collections as item lists, components as references by name, any other
// persistent object as its own properties under "Name.".
void TWriter::WriteObjectProp(TPersistent* Instance, const TPropInfo* Prop)
{
    TObject* object = GetObjectProp(Instance, Prop);
    if (!object)
        return;
    if (auto* collection = dynamic_cast<TCollection*>(object)) {
        WritePropName(Prop->Name);
        WriteCollection(collection);
    } else if (auto* component = dynamic_cast<TComponent*>(object)) {
        // A component without a name cannot be referenced, so the property is left out.
        if (component->GetName().empty())
            return;
        WritePropName(Prop->Name);
        // A component owned by something other than Root is named by its owner's path plus its own
        // name, as Owner.Button1; one owned by Root or by nothing is named by its name alone.
        WriteIdent(component->GetOwner() && component->GetOwner() != Root
                       ? component->GetOwner()->GetNamePath() + "." + component->GetName()
                       : component->GetName());
    } else if (auto* persistent = dynamic_cast<TPersistent*>(object)) {
        // propPath is restored on both the normal and the throwing path, so a nested object's
        // prefix never stays on later property names.
        const std::string saved = propPath;
        propPath += Prop->Name + ".";
        {
            const TCleanupOnThrow restore([&] { propPath = saved; });
            WriteProperties(persistent);
        }
        propPath = saved;
    }
}

void TWriter::WriteCollection(TCollection* Collection)
{
    values.WriteValue(vaCollection);
    const std::string saved = propPath;
    // Collection items start with an empty path, so their property names carry no outer prefix.
    propPath.clear();
    {
        const TCleanupOnThrow restore([&] { propPath = saved; });
        for (Integer i = 0; i < Collection->GetCount(); ++i) {
            // Each item is its own property list; the list end after the loop closes the
            // collection.
            values.WriteListBegin();
            WriteProperties(Collection->GetItem(i));
            values.WriteListEnd();
        }
    }
    propPath = saved;
    values.WriteListEnd();
}

void TWriter::WriteVariant(const Variant& Value)
{
    switch (Value.VarType()) {
    case varEmpty: values.WriteValue(vaNil); return;
    case varNull: values.WriteValue(vaNull); return;
    // All small integer types go through WriteInteger; an OLE string is converted from code page
    // 1252 and written wide; any other type falls back to its string form.
    case varSmallint: case varInteger: case varByte: WriteInteger(Value.AsInteger()); return;
    case varSingle: WriteSingle(static_cast<float>(Value.AsDouble())); return;
    case varDouble: WriteFloat(Value.AsDouble()); return;
    case varCurrency: WriteCurrency(Value.AsCurrency()); return;
    case varDate: WriteDate(Value.AsDouble()); return;
    case varBoolean: WriteBoolean(Value.AsBoolean()); return;
    case varOleStr: values.WriteWideString(Cp1252ToWide(Value.AsString())); return;
    default: WriteString(Value.AsString()); return;
    }
}

void TWriter::DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData)
{
    // Nothing is written unless the object has data and supplies a write procedure; the name
    // precedes whatever that procedure writes.
    if (!HasData || !WriteData.Assigned())
        return;
    WritePropName(Name);
    WriteData(this);
}

void TWriter::DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                                   bool HasData)
{
    if (!HasData || !WriteData.Assigned())
        return;
    WritePropName(Name);
    // The procedure writes into a memory stream, whose whole content is then written as a single
    // binary value.
    TMemoryStream data;
    WriteData(&data);
    values.WriteBinary(std::string_view(static_cast<const char*>(data.GetMemory()),
                                        static_cast<size_t>(data.GetSize())));
}

void WriteComponent(TStream* Stream, TComponent* Instance)
{
    // A temporary writer; WriteRootComponent flushes its buffer before the writer goes away.
    TWriter(Stream).WriteRootComponent(Instance);
}
