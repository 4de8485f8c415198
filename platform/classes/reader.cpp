/*
 * Reads a component tree from a stream of binary values. ReadRootComponent checks the root's
 * class, reads its properties and then its children recursively through ReadData and ReadChild,
 * and finally resolves references to components that were not found when first read. Every
 * component read is tracked with csLoading and csReading set. Loaded runs and those flags clear
 * either at the end of each read, or for the innermost BeginGlobalLoading bracket through
 * NotifyGlobalLoading and EndGlobalLoading. A failing property read goes through OnError, which
 * may skip the value.
 */
#include "platform/classes/reader.h"

#include "platform/classes/class_registry.h"
#include "platform/classes/collection.h"
#include "platform/classes/component.h"
#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/extended_float.h"
#include "platform/classes/format.h"
#include "platform/classes/global_components.h"
#include "platform/classes/library_object.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/method_table.h"
#include "platform/classes/object_text.h"
#include "platform/classes/stream.h"
#include "platform/classes/text_case.h"
#include "platform/classes/typinfo.h"
#include "platform/classes/variant.h"
#include "platform/system/cleanup_on_throw.h"

#include <algorithm>
#include <deque>

namespace {

// The open loading brackets, innermost last. Forms load on the user-interface
// thread only; a thread-local with a destructor would also keep a plug-in
// loaded after its host closed it, until the thread ends.
constinit TLibraryObject<std::deque<std::vector<TComponent*>>> loadingBrackets;

// Matches Name without regard to case against the object's class and each ancestor, following
// Parent links until they end.
bool ClassOrAncestorNamed(const TObject* Object, std::string_view Name)
{
    for (TClass c = Object->ClassType(); c; c = c->Parent)
        if (SameText(c->Name, Name))
            return true;
    return false;
}

} // namespace

void BeginGlobalLoading()
{
    // Opens a bracket: components read while it is the innermost are collected there instead of
    // per read.
    loadingBrackets->emplace_back();
}

void NotifyGlobalLoading()
{
    // Runs Loaded for the innermost bracket's components without clearing their flags;
    // EndGlobalLoading does that.
    if (!loadingBrackets->empty())
        TReader::CallLoaded(loadingBrackets->back());
}

void EndGlobalLoading()
{
    // An End without a matching Begin is ignored.
    if (loadingBrackets->empty())
        return;
    TReader::EndLoading(loadingBrackets->back());
    loadingBrackets->pop_back();
}

void TReader::CallLoaded(const std::vector<TComponent*>& Components)
{
    for (TComponent* c : Components)
        c->Loaded();
}

void TReader::EndLoading(const std::vector<TComponent*>& Components)
{
    for (TComponent* c : Components) {
        c->ComponentState.Exclude(csLoading);
        c->ComponentState.Exclude(csReading);
    }
}

// start records the stream position at construction; ReadRootComponent later sets the stream to
// start plus the bytes it consumed.
TReader::TReader(TStream* Stream) : bytes(StreamRest(Stream)), stream(Stream), start(Stream->GetPosition()) {}

void TReader::InvalidValue() const
{
    throw EReadError(Consts::SInvalidPropertyValue);
}

namespace {

// What is read can always be written back as text: a name or a float that the
// text form cannot hold is refused here, not when the result is saved.
std::string ReadComponentName(TValueReader& Values)
{
    std::string name = Values.ReadStr();
    return name.empty() ? name : TextName(std::move(name));
}

} // namespace

void TReader::CheckDepth(int Depth) const
{
    // Depth counts nested child components, and nested collections in ReadCollection; beyond
    // MaxStreamNesting reading fails instead of recursing further.
    if (Depth > MaxStreamNesting)
        throw EReadError(Consts::SNestingTooDeep);
}

void TReader::Track(TComponent* Component)
{
    // A component already tracked is not added twice, so Loaded runs once for it per list.
    if (std::find(loaded->begin(), loaded->end(), Component) == loaded->end())
        loaded->push_back(Component);
    Component->ComponentState.Include(csLoading);
    Component->ComponentState.Include(csReading);
}

void TReader::Forget(TComponent* Component)
{
    // Used when a child fails, so Loaded and the flag clearing no longer reach it.
    std::erase(*loaded, Component);
    Component->ComponentState.Exclude(csLoading);
    Component->ComponentState.Exclude(csReading);
}

namespace {

// A second form of one class made at run time under the same owner takes
// the next free name (Name_1, Name_2, ...) instead of failing.
std::string FreeRootName(const TComponent& Root, const std::string& Name)
{
    const TComponent* owner = Root.GetOwner();
    std::string free = Name;
    // With no owner the name is kept; otherwise _1, _2, ... are tried until the name is free or
    // names the root itself, e.g. Form1 taken gives Form1_1.
    for (int i = 1; owner; ++i) {
        const TComponent* holder = owner->FindComponent(free);
        if (!holder || holder == &Root)
            break;
        free = Name + "_" + std::to_string(i);
    }
    return free;
}

} // namespace

void TReader::ReadRootComponent(TComponent* ARoot, bool AcceptAncestor)
{
    Root = ARoot;
    std::vector<TComponent*> own;
    const bool bracketed = !loadingBrackets->empty();
    // Inside a bracket the components go to that bracket and Loaded waits for NotifyGlobalLoading;
    // otherwise this read collects them itself.
    loaded = bracketed ? &loadingBrackets->back() : &own;
    {
        // On an exception, pending fixups are dropped and, outside a bracket, the loading flags
        // are cleared without Loaded being called.
        const TCleanupOnThrow close([&] {
            fixups.clear();
            if (!bracketed)
                EndLoading(own);
            loaded = nullptr;
        });
        values.ReadSignature();
        TFilerFlags flags = 0;
        Integer position = 0;
        values.ReadPrefix(flags, position);
        const std::string className = values.ReadStr();
        // With AcceptAncestor the stream may name any ancestor class of the root, so a base
        // class's stream can be read into a derived instance.
        if (AcceptAncestor ? !ClassOrAncestorNamed(ARoot, className) : !SameText(ARoot->ClassName(), className))
            throw EReadError(Format(Consts::SWrongRootClass, {className, ARoot->ClassName()}));
        const std::string name = ReadComponentName(values);
        // Renames the root only when the stream names it differently.
        if (!name.empty() && name != ARoot->GetName())
            ARoot->SetName(FreeRootName(*ARoot, name));
        Track(ARoot);
        ReadData(ARoot, 0);
        // Fixups are resolved only after the whole tree is read, so references to components that
        // come later in the stream succeed.
        ResolveFixups();
        if (!bracketed)
            CallLoaded(own);
    }
    // On success the flags are cleared only after Loaded has run for every tracked component.
    if (!bracketed)
        EndLoading(own);
    loaded = nullptr;
    // Leaves the stream just past the bytes this read consumed.
    stream->SetPosition(start + static_cast<Int64>(values.Position()));
}

void TReader::ReadData(TComponent* Instance, int Depth)
{
    CheckDepth(Depth);
    // instanceName names the component in error messages; it is saved and restored around nested
    // reads.
    const std::string outer = instanceName;
    instanceName = Instance->GetName().empty() ? Instance->ClassName() : Instance->GetName();
    // Properties come first and then child components, each list closed by an end marker.
    while (!values.EndOfList())
        ReadProperty(Instance);
    values.ReadListEnd();
    while (!values.EndOfList())
        ReadChild(Instance, Depth + 1);
    values.ReadListEnd();
    // csReading ends with this component's own data, while csLoading stays until EndLoading.
    Instance->ComponentState.Exclude(csReading);
    instanceName = outer;
}

// A child is found among the root's components by name, or created from the
// class registry, and placed on Parent before its properties are read; a
// child created here and not read whole is freed again.
void TReader::ReadChild(TComponent* Parent, int Depth)
{
    CheckDepth(Depth);
    TFilerFlags flags = 0;
    Integer position = 0;
    values.ReadPrefix(flags, position);
    const std::string className = values.ReadStr();
    const std::string name = ReadComponentName(values);
    // A named child the root already holds is reused and read into; unnamed children are always
    // created.
    TComponent* child = name.empty() ? nullptr : Root->FindComponent(name);
    const bool created = child == nullptr;
    if (created) {
        const TClass type = FindClass(className);
        // Only classes derived from TComponent that have a constructor are accepted.
        if (!type->InheritsFrom(TComponent::StaticClass()) || !type->Create)
            throw EClassNotFound(Format(Consts::SClassNotFound, {className}));
        // New children are owned by the root, whatever their parent.
        child = static_cast<TComponent*>(type->Create(Root));
    }
    // On failure the child leaves the tracked list; a reused child stays alive and only a created
    // one is deleted.
    const TCleanupOnThrow discard([&] {
        Forget(child);
        if (created)
            delete child;
    });
    if (created && !name.empty())
        child->SetName(name);
    child->SetParentComponent(Parent);
    Track(child);
    ReadData(child, Depth);
}

void TReader::ReadProperty(TPersistent* Instance)
{
    const std::string path = values.ReadStr();
    // The value's start is kept so that a handled error can skip the whole value from its
    // beginning.
    const size_t at = values.Position();
    try {
        ReadPropertyValue(Instance, path);
    } catch (const Exception& e) {
        bool handled = false;
        // OnError may set handled to skip this value and go on with the next property.
        OnError(this, e.GetMessage(), handled);
        if (!handled) {
            // A message that already starts with "Error reading " comes from a nested read and is
            // passed on unchanged, so the innermost component and path are reported only once.
            if (e.GetMessage().starts_with("Error reading "))
                throw;
            // Otherwise the message names the component and property, as in Button1.Caption.
            throw EReadError(Format(Consts::SPropertyException, {instanceName, ".", path, e.GetMessage()}));
        }
        values.Rewind(at);
        values.SkipValue();
    }
}

// "Font.Name" walks through the object properties before the last name; a
// name that is not published may be one the object defines itself.
void TReader::ReadPropertyValue(TPersistent* Instance, const std::string& Path)
{
    TPersistent* target = Instance;
    std::string_view rest = Path;
    // Each segment before a dot must be a published object property holding a TPersistent: A.B.C
    // resolves A, then B, and reads C on the object B holds.
    for (size_t dot; (dot = rest.find('.')) != std::string_view::npos; rest.remove_prefix(dot + 1)) {
        const TPropInfo* prop = GetPropInfo(target, rest.substr(0, dot));
        if (!prop || prop->PropType->Kind != tkClass)
            throw EReadError(Consts::SInvalidPropertyPath);
        target = dynamic_cast<TPersistent*>(GetObjectProp(target, prop));
        if (!target)
            throw EReadError(Consts::SInvalidPropertyPath);
    }
    if (const TPropInfo* prop = GetPropInfo(target, rest)) {
        ReadPropValue(target, prop);
        return;
    }
    // propName marks the name being sought; a matching DefineProperty or DefineBinaryProperty
    // clears it after reading, so a name still set afterwards was not defined.
    propName = rest;
    {
        // If DefineProperties throws, propName is cleared so a later read does not find a stale
        // name.
        const TCleanupOnThrow forget([this] { propName.clear(); });
        target->DefineProperties(this);
    }
    if (!propName.empty()) {
        propName.clear();
        throw EReadError(Format(Consts::SUnknownProperty, {std::string(rest)}));
    }
}

void TReader::ReadPropValue(TPersistent* Instance, const TPropInfo* Prop)
{
    const TTypeKind kind = Prop->PropType->Kind;
    // Object and method properties check writability in their own readers, since a read-only
    // object property can still be read into.
    if (kind == tkClass) {
        ReadObjectValue(Instance, Prop);
        return;
    }
    if (kind == tkMethod) {
        ReadMethodValue(Instance, Prop);
        return;
    }
    if (!Prop->Writable)
        throw EReadError(Format(Consts::SReadOnlyProperty, {Prop->Name}));
    switch (kind) {
    case tkInteger: case tkChar: case tkEnumeration: case tkSet: case tkInt64:
        ReadOrdValue(Instance, Prop);
        return;
    case tkFloat: {
        const double value = ReadFloat();
        // For a single-precision property, a value that FitsSingle rejects is refused.
        if (Prop->PropType->FloatType == ftSingle && !FitsSingle(value))
            InvalidValue();
        SetFloatProp(Instance, Prop, value);
        return;
    }
    case tkString: case tkLString: case tkWString: {
        std::string Value = ReadString();
        // Properties marked EmptyRefused reject an empty string.
        if (Value.empty() && Prop->EmptyRefused)
            InvalidValue();
        SetStrProp(Instance, Prop, Value);
        return;
    }
    case tkVariant: SetVariantProp(Instance, Prop, ReadVariant()); return;
    default: InvalidValue();
    }
}

void TReader::ReadOrdValue(TPersistent* Instance, const TPropInfo* Prop)
{
    const TTypeInfo* type = Prop->PropType;
    Int64 value = 0;
    switch (type->Kind) {
    case tkInteger:
        // An integer may be given as an identifier that the type's IdentToInt maps; types without
        // IdentToInt refuse identifiers.
        if (values.NextValue() == vaIdent) {
            Integer named = 0;
            if (!type->IdentToInt || !type->IdentToInt(values.ReadIdent(), named))
                InvalidValue();
            value = named;
        } else
            value = values.ReadInt64();
        // Both forms are range-checked against the type's MinValue and MaxValue.
        if (value < type->MinValue || value > type->MaxValue)
            InvalidValue();
        break;
    // Converted through unsigned char so that characters above 127 stay positive.
    case tkChar: value = static_cast<unsigned char>(ReadChar()); break;
    case tkEnumeration:
        value = GetEnumValue(type, ReadIdent());
        // A negative result means the name is not one of the enumeration's names.
        if (value < 0)
            InvalidValue();
        break;
    case tkSet: value = ReadSet(Prop); break;
    // tkInt64 takes the value as read, without a range check.
    default: value = values.ReadInt64(); break;
    }
    SetOrdProp(Instance, Prop, value);
}

Int64 TReader::ReadSet(const TPropInfo* Prop)
{
    values.CheckValue(vaSet);
    UInt64 bits = 0;
    // Members are read as names until an empty name ends the set.
    for (std::string member; !(member = values.ReadStr()).empty();) {
        const Integer element = GetEnumValue(Prop->PropType->CompType, member);
        // Only elements 0..63 fit in the 64-bit mask; element 3, for example, sets the bit worth
        // 8.
        if (element < 0 || element >= 64)
            InvalidValue();
        bits |= UInt64{1} << element;
    }
    return static_cast<Int64>(bits);
}

// Object properties are read into the object they hold; only nil and a
// reference to one of the root's components replace it.
void TReader::ReadObjectValue(TPersistent* Instance, const TPropInfo* Prop)
{
    TObject* object = GetObjectProp(Instance, Prop);
    switch (values.NextValue()) {
    case vaCollection:
        // A collection value replaces the items of the collection already held; a property holding
        // any other object refuses it.
        if (auto* collection = dynamic_cast<TCollection*>(object)) {
            ReadCollection(collection);
            return;
        }
        break;
    case vaNil:
        // nil and references need a writable property, so a read-only object property can only
        // take a collection.
        if (Prop->Writable) {
            values.ReadValue();
            SetObjectProp(Instance, Prop, nullptr);
            return;
        }
        break;
    case vaIdent:
        if (Prop->Writable) {
            const std::string name = values.ReadIdent();
            if (TComponent* named = FindNamedReference(Root, name))
                SetObjectProp(Instance, Prop, named);
            else
                fixups.push_back(TFixup{Instance, Prop, name});
            return;
        }
        break;
    default: break;
    }
    // Any other value, or one this property cannot take, is invalid.
    InvalidValue();
}

// A handler is named by a published method of the root; nil clears it.
void TReader::ReadMethodValue(TPersistent* Instance, const TPropInfo* Prop)
{
    if (!Prop->Writable)
        throw EReadError(Format(Consts::SReadOnlyProperty, {Prop->Name}));
    if (values.NextValue() == vaNil) {
        values.ReadValue();
        // nil clears the handler but keeps the property's type.
        SetMethodProp(Instance, Prop, TMethod{Prop->PropType, nullptr, nullptr});
        return;
    }
    const std::string name = values.ReadIdent();
    // Handler names are looked up among the root's published methods only.
    const TMethod method = FindPublishedMethod(Root, name);
    if (!method.Code)
        throw EReadError(Format(Consts::SMethodNotFound, {name}));
    SetMethodProp(Instance, Prop, method);
}

// A reference to a component of another root (a data module) that is not
// there yet stays nil: forms may load before the module that themes them.
void TReader::ResolveFixups()
{
    for (const TFixup& fixup : fixups)
        if (TComponent* named = FindNamedReference(Root, fixup.Name))
            SetObjectProp(fixup.Instance, fixup.Prop, named);
    // All fixups are discarded afterwards, whether resolved or not.
    fixups.clear();
}

// The collection is emptied first, so "<>" empties it; an item that cannot
// be read whole is freed again.
void TReader::ReadCollection(TCollection* Collection)
{
    // collectionDepth counts nested collections apart from the component depth.
    CheckDepth(collectionDepth + 1);
    values.CheckValue(vaCollection);
    ++collectionDepth;
    // Every exit, normal or by exception, pairs this BeginUpdate with exactly one EndUpdate and
    // restores collectionDepth.
    Collection->BeginUpdate();
    {
        // A failing EndUpdate while a reading error unwinds is dropped: the
        // reading error is the one to report.
        const TCleanupOnThrow close([&] {
            --collectionDepth;
            Collection->EndUpdate();
        });
        Collection->Clear();
        while (!values.EndOfList()) {
            const TValueType next = values.NextValue();
            // An item may be preceded by an integer, which is read and dropped.
            if (next == vaInt8 || next == vaInt16 || next == vaInt32)
                values.ReadInteger();
            TCollectionItem* item = Collection->Add();
            // Only a half-read item is deleted on failure; items read whole stay in the
            // collection.
            const TCleanupOnThrow discard([item] { delete item; });
            ReadListBegin();
            while (!values.EndOfList())
                ReadProperty(item);
            ReadListEnd();
        }
        ReadListEnd();
    }
    --collectionDepth;
    Collection->EndUpdate();
}

bool TReader::ReadBoolean()
{
    const TValueType type = values.NextValue();
    if (type != vaTrue && type != vaFalse)
        InvalidValue();
    values.ReadValue();
    return type == vaTrue;
}

char TReader::ReadChar()
{
    const TValueType type = values.NextValue();
    if (type == vaInt8 || type == vaInt16 || type == vaInt32) {
        // Numbers are accepted as character codes 0..255, while strings must be exactly one
        // character long.
        const Integer code = values.ReadInteger();
        if (code < 0 || code > 255)
            InvalidValue();
        return static_cast<char>(code);
    }
    const std::string text = values.ReadString();
    if (text.size() != 1)
        InvalidValue();
    return text[0];
}

double TReader::ReadFloat()
{
    switch (values.NextValue()) {
    case vaExtended: case vaDouble: return TextFloat(values.ReadFloat());
    case vaSingle: return TextFloat(values.ReadSingle());
    // Currency is converted without TextFloat, and integers are read as floats, so 3 reads as 3.0.
    case vaCurrency: return values.ReadCurrency().ToDouble();
    case vaDate: return TextFloat(values.ReadDate());
    case vaInt8: case vaInt16: case vaInt32: case vaInt64: return static_cast<double>(values.ReadInt64());
    default: InvalidValue();
    }
}

Variant TReader::ReadVariant()
{
    switch (values.NextValue()) {
    case vaNil: values.ReadValue(); return Unassigned();
    case vaNull: values.ReadValue(); return Variant::Null();
    case vaInt8: case vaInt16: case vaInt32: return Variant(values.ReadInteger());
    // 64-bit integers become doubles in the Variant, so values beyond 2^53 may lose precision.
    case vaInt64: return Variant(static_cast<double>(values.ReadInt64()));
    case vaExtended: case vaDouble: return Variant(TextFloat(values.ReadFloat()));
    case vaSingle: return Variant::Single(static_cast<float>(TextFloat(values.ReadSingle())));
    case vaCurrency: return Variant(values.ReadCurrency());
    case vaDate: return Variant::Date(TextFloat(values.ReadDate()));
    case vaString: case vaLString: return Variant(values.ReadString());
    // Wide and UTF-8 strings become OLE-string variants.
    case vaWString: case vaUTF8String: return Variant::OleStr(values.ReadString());
    case vaTrue: case vaFalse: return Variant(ReadBoolean());
    default: InvalidValue();
    }
}

void TReader::DefineProperty(const std::string& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData)
{
    // DefineProperties calls this for each name it defines; only the name being sought, with a
    // read callback, is read, and clearing propName keeps any later name from matching.
    if (propName.empty() || !SameText(Name, propName) || !ReadData.Assigned())
        return;
    propName.clear();
    ReadData(this);
}

void TReader::DefineBinaryProperty(const std::string& Name, TStreamProc ReadData, TStreamProc WriteData,
                                   bool HasData)
{
    if (propName.empty() || !SameText(Name, propName) || !ReadData.Assigned())
        return;
    propName.clear();
    // The binary value is copied into a memory stream positioned at 0 for the read callback.
    const std::string data = values.ReadBinary();
    TMemoryStream stream;
    stream.WriteBuffer(data.data(), static_cast<Integer>(data.size()));
    stream.SetPosition(0);
    ReadData(&stream);
}

void ReadComponent(TStream* Stream, TComponent* Instance, bool AcceptAncestor)
{
    // A temporary reader reads one root component and leaves Stream just after it.
    TReader(Stream).ReadRootComponent(Instance, AcceptAncestor);
}
