/*
 * Builds the type-information records for value types and turns each class's published-property
 * table into lookups and typed reads and writes. Each TypeInfoOf specialisation keeps one
 * function-static record, so the pointer it returns stays the same and can be compared by address.
 * Lookups walk a class and its Parent chain through each Published table. The Get and Set
 * functions call the accessor of their own family and raise EPropertyError when that accessor is
 * null. The typinfo_detail helpers back the accessor lambdas that the header generates.
 */
#include "platform/classes/typinfo.h"

#include "platform/classes/consts.h"
#include "platform/classes/currency.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/text_case.h"
#include "platform/classes/variant.h"

#include <algorithm>
#include <cstring>

// --- Type information ------------------------------------------------------

TTypeInfo MakeEnumTypeInfo(const char* Name, const char* CommaNames)
{
    TTypeInfo info{tkEnumeration, Name};
    std::string_view rest = CommaNames;
    while (!rest.empty()) {
        // A name without a following comma runs to the end. For "False,True": comma is 5 and the
        // item is "False". On the second pass find gives npos, so comma is 4 and the item is
        // "True".
        const size_t comma = std::min(rest.find(','), rest.size());
        std::string_view item = rest.substr(0, comma);
        // Spaces are trimmed because PUBLISH_ENUM stringises its arguments, which keeps the space
        // written after each comma.
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        info.EnumNames.emplace_back(item);
        // comma + 1 is capped so the last item's step empties rest without going past its end.
        // This also means a trailing comma adds no empty name.
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    // MaxValue is the last index, so an empty name list gives -1.
    info.MaxValue = static_cast<Int64>(info.EnumNames.size()) - 1;
    return info;
}

TTypeInfo MakeSetTypeInfo(const TTypeInfo* Element)
{
    TTypeInfo info{tkSet, "set of " + Element->Name};
    info.CompType = Element;
    return info;
}

TTypeInfo MakeIntegerTypeInfo(const char* Name, Int64 Min, Int64 Max)
{
    TTypeInfo info{tkInteger, Name};
    info.MinValue = Min;
    info.MaxValue = Max;
    return info;
}

TTypeInfo MakeIdentIntTypeInfo(const char* Name, bool (*IntToIdent)(Integer, std::string&),
                               bool (*IdentToInt)(std::string_view, Integer&))
{
    // Written as -MaxInt - 1 to reach the lowest 32-bit value without an out-of-range literal.
    TTypeInfo info = MakeIntegerTypeInfo(Name, -MaxInt - 1, MaxInt);
    info.IntToIdent = IntToIdent;
    info.IdentToInt = IdentToInt;
    return info;
}

const TTypeInfo* TypeInfoOf<bool>::Get()
{
    // Boolean is an enumeration, so it streams by the names False and True at values 0 and 1.
    static const TTypeInfo info = MakeEnumTypeInfo("Boolean", "False,True");
    return &info;
}

const TTypeInfo* TypeInfoOf<char>::Get()
{
    // 0..255 matches ToOrd, which reads a char as unsigned char.
    static const TTypeInfo info{tkChar, "Char", 0, 255};
    return &info;
}

const TTypeInfo* TypeInfoOf<Int64>::Get()
{
    static const TTypeInfo info{tkInt64, "Int64"};
    return &info;
}

namespace {
TTypeInfo FloatInfo(const char* Name, TFloatType Type)
{
    TTypeInfo info{tkFloat, Name};
    info.FloatType = Type;
    return info;
}
} // namespace

const TTypeInfo* TypeInfoOf<float>::Get()
{
    static const TTypeInfo info = FloatInfo("Single", ftSingle);
    return &info;
}

const TTypeInfo* TypeInfoOf<double>::Get()
{
    static const TTypeInfo info = FloatInfo("Double", ftDouble);
    return &info;
}

const TTypeInfo* TypeInfoOf<Currency>::Get()
{
    static const TTypeInfo info = FloatInfo("Currency", ftCurr);
    return &info;
}

const TTypeInfo* DateTimeTypeInfo()
{
    static const TTypeInfo info = FloatInfo("TDateTime", ftDate);
    return &info;
}

const TTypeInfo* TypeInfoOf<std::string>::Get()
{
    static const TTypeInfo info{tkLString, "string"};
    return &info;
}

const TTypeInfo* TypeInfoOf<Variant>::Get()
{
    static const TTypeInfo info{tkVariant, "Variant"};
    return &info;
}

// --- Accessor support --------------------------------------------------------

namespace typinfo_detail {

void WrongInstance(const TObject* Instance, TClass Owner)
{
    // Raised when an accessor is called on nil or on an object outside the accessor's class; the
    // message names both the actual and the expected class.
    throw EPropertyError(Format(Consts::SInvalidPropertyType,
                                {Instance ? Instance->ClassName() : std::string("nil")}) +
                         " (" + Owner->Name + " expected)");
}

TObject* CheckedObject(TObject* Value, TClass Required)
{
    // nil passes the check, so an object property can be cleared.
    if (Value && !Value->InheritsFrom(Required))
        throw EPropertyError(Format(Consts::SInvalidPropertyType, {Value->ClassName()}));
    return Value;
}

TMethod MethodOf(const TTypeInfo* Type, const void* Event)
{
    TMethod m;
    m.Type = Type;
    // An event is read as two pointers, Data then Code. SetMethod in the header rebuilds one with
    // bit_cast in the same order, and it asserts the size.
    std::memcpy(&m.Data, Event, sizeof(void*));
    std::memcpy(&m.Code, static_cast<const char*>(Event) + sizeof(void*), sizeof(void*));
    return m;
}

void CheckMethod(const TTypeInfo* Type, const TMethod& M)
{
    // An empty method (no Code) may go into any event. A non-empty one may only go into the event
    // type it was read from, compared by record address.
    if (M.Code && M.Type != Type)
        throw EPropertyError(Format(Consts::SInvalidPropertyType, {Type->Name}));
}

} // namespace typinfo_detail

// --- Queries ------------------------------------------------------------------

TPropList GetPropInfos(TClass Class)
{
    // The chain is gathered child-first and then walked from the root, so ancestors' properties
    // come first.
    std::vector<TClass> chain;
    for (TClass c = Class; c; c = c->Parent)
        chain.push_back(c);
    TPropList list;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!(*it)->Published)
            continue;
        for (const TPropInfo& prop : (*it)->Published()) {
            // A same-named property (case-insensitive) from a descendant replaces the ancestor's
            // entry at its position. For example, a root with Width and Caption and a child
            // redeclaring Width and adding Color give: child's Width, Caption, Color.
            auto same = std::find_if(list.begin(), list.end(), [&](const TPropInfo* p) {
                return SameText(p->Name, prop.Name);
            });
            if (same != list.end())
                *same = &prop;
            else
                list.push_back(&prop);
        }
    }
    return list;
}

void SortPropList(TPropList& List)
{
    // stable_sort keeps the GetPropInfos order among names that compare equal.
    std::stable_sort(List.begin(), List.end(), [](const TPropInfo* a, const TPropInfo* b) {
        return AnsiCompareText(a->Name, b->Name) < 0;
    });
}

TPropList GetPropList(TClass Class, TTypeKinds Kinds, bool Sorted)
{
    TPropList list = GetPropInfos(Class);
    // The filter reads PropType, so a type given with .As() decides which kinds a property counts
    // as.
    std::erase_if(list, [&](const TPropInfo* p) { return !Kinds.Contains(p->PropType->Kind); });
    if (Sorted)
        SortPropList(list);
    return list;
}

const TPropInfo* GetPropInfo(TClass Class, std::string_view Name)
{
    // The search starts at the class itself, so a descendant's redeclaration is found before its
    // ancestor's.
    for (TClass c = Class; c; c = c->Parent) {
        if (!c->Published)
            continue;
        for (const TPropInfo& prop : c->Published())
            if (SameText(prop.Name, Name))
                return &prop;
    }
    return nullptr;
}

const TPropInfo* GetPropInfo(const TObject* Instance, std::string_view Name)
{
    return Instance ? GetPropInfo(Instance->ClassType(), Name) : nullptr;
}

bool IsPublishedProp(const TObject* Instance, std::string_view Name)
{
    return GetPropInfo(Instance, Name) != nullptr;
}

bool IsStoredProp(const TObject* Instance, const TPropInfo* Prop)
{
    // A StoredWhen predicate, when present, overrides the Stored constant.
    return Prop->StoredProc ? Prop->StoredProc(Instance) : Prop->StoredConst;
}

namespace {

[[noreturn]] void WrongKind(const TPropInfo* Prop)
{
    throw EPropertyError(Format(Consts::SInvalidPropertyType, {Prop->PropType->Name}));
}

template <class Fn>
Fn Getter(const TPropInfo* Prop, Fn Found)
{
    // A null accessor in the requested family means the property belongs to another family.
    if (!Found)
        WrongKind(Prop);
    return Found;
}

template <class Fn>
Fn Setter(const TPropInfo* Prop, Fn Found)
{
    if (!Found) {
        // A property with no setter at all is reported as read-only before any wrong-kind error.
        if (!Prop->Writable)
            throw EPropertyError(Format(Consts::SReadOnlyProperty, {Prop->Name}));
        WrongKind(Prop);
    }
    return Found;
}

} // namespace

Int64 GetOrdProp(const TObject* Instance, const TPropInfo* Prop)
{
    return Getter(Prop, Prop->Access.GetOrd)(Instance);
}

void SetOrdProp(TObject* Instance, const TPropInfo* Prop, Int64 Value)
{
    Setter(Prop, Prop->Access.SetOrd)(Instance, Value);
}

double GetFloatProp(const TObject* Instance, const TPropInfo* Prop)
{
    return Getter(Prop, Prop->Access.GetFloat)(Instance);
}

void SetFloatProp(TObject* Instance, const TPropInfo* Prop, double Value)
{
    Setter(Prop, Prop->Access.SetFloat)(Instance, Value);
}

std::string GetStrProp(const TObject* Instance, const TPropInfo* Prop)
{
    return Getter(Prop, Prop->Access.GetStr)(Instance);
}

void SetStrProp(TObject* Instance, const TPropInfo* Prop, const std::string& Value)
{
    Setter(Prop, Prop->Access.SetStr)(Instance, Value);
}

Variant GetVariantProp(const TObject* Instance, const TPropInfo* Prop)
{
    return Getter(Prop, Prop->Access.GetVariant)(Instance);
}

void SetVariantProp(TObject* Instance, const TPropInfo* Prop, const Variant& Value)
{
    Setter(Prop, Prop->Access.SetVariant)(Instance, Value);
}

TObject* GetObjectProp(const TObject* Instance, const TPropInfo* Prop)
{
    return Getter(Prop, Prop->Access.GetObject)(Instance);
}

void SetObjectProp(TObject* Instance, const TPropInfo* Prop, TObject* Value)
{
    Setter(Prop, Prop->Access.SetObject)(Instance, Value);
}

TMethod GetMethodProp(const TObject* Instance, const TPropInfo* Prop)
{
    return Getter(Prop, Prop->Access.GetMethod)(Instance);
}

void SetMethodProp(TObject* Instance, const TPropInfo* Prop, const TMethod& Value)
{
    Setter(Prop, Prop->Access.SetMethod)(Instance, Value);
}

std::string GetEnumName(const TTypeInfo* Type, Integer Value)
{
    if (Value < 0 || Value >= static_cast<Integer>(Type->EnumNames.size()))
        return {};
    return Type->EnumNames[static_cast<size_t>(Value)];
}

Integer GetEnumValue(const TTypeInfo* Type, std::string_view Name)
{
    // A linear, case-insensitive search; with duplicate names the first index wins.
    for (size_t i = 0; i < Type->EnumNames.size(); ++i)
        if (SameText(Type->EnumNames[i], Name))
            return static_cast<Integer>(i);
    return -1;
}
