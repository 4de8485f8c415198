// Published properties: the run-time type information that component
// streaming, the registry persistence of option objects and the property-copy
// helpers walk. A class lists its own properties once, one line each:
//
//   class TShape : public TPersistent {
//       DECLARE_CLASS(TShape, TPersistent)
//       DECLARE_PUBLISHED(TShape)
//   public: ...
//   };
//
//   BEGIN_PUBLISHED(TShape)
//       PROPERTY(Width, GetWidth, SetWidth).Default(0),
//       PROPERTY(Caption, FCaption, FCaption),
//       PROPERTY(Visible, GetVisible, SetVisible).Default(true).StoredWhen<&TShape::IsVisibleStored>(),
//       PROPERTY_READONLY(Handle, GetHandle),
//   END_PUBLISHED
//
// Getters are const member functions or fields; setters member functions
// taking the value, fields, or absent. The property's type follows from the
// getter (enumerations must have their names declared with PUBLISH_ENUM)
// unless .As() names another type info, as an
// integer colour property does.
#pragma once

#include "platform/classes/object.h"
#include "platform/classes/set.h"
#include "platform/classes/types.h"

#include <bit>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Variant;
struct Currency;
template <class Sig>
class TEvent;

enum TTypeKind : Byte {
    tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkMethod,
    tkWChar, tkLString, tkWString, tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray
};

class TTypeKinds {
public:
    constexpr TTypeKinds(std::initializer_list<TTypeKind> Kinds)
    {
        for (TTypeKind k : Kinds)
            bits |= 1u << k;
    }
    constexpr bool Contains(TTypeKind Kind) const { return (bits >> Kind) & 1u; }
    friend constexpr TTypeKinds operator+(TTypeKinds a, TTypeKinds b) { return FromBits(a.bits | b.bits); }
    friend constexpr TTypeKinds operator-(TTypeKinds a, TTypeKinds b) { return FromBits(a.bits & ~b.bits); }

private:
    static constexpr TTypeKinds FromBits(std::uint32_t Bits)
    {
        TTypeKinds k{};
        k.bits = Bits;
        return k;
    }
    std::uint32_t bits = 0;
};

inline constexpr TTypeKinds tkAny{tkUnknown, tkInteger, tkChar, tkEnumeration, tkFloat, tkString,
                                  tkSet, tkClass, tkMethod, tkWChar, tkLString, tkWString,
                                  tkVariant, tkArray, tkRecord, tkInterface, tkInt64, tkDynArray};
inline constexpr TTypeKinds tkOrdinal{tkInteger, tkChar, tkEnumeration, tkSet, tkWChar};
inline constexpr TTypeKinds tkStrings{tkString, tkLString, tkWString, tkWChar};
inline constexpr TTypeKinds tkProperties = tkAny - TTypeKinds{tkMethod, tkUnknown, tkArray, tkRecord,
                                                              tkInterface, tkDynArray};

// Currency is a scaled integer, dates are doubles read as days.
enum TFloatType : Byte { ftSingle, ftDouble, ftCurr, ftDate };

struct TTypeInfo {
    TTypeKind Kind = tkUnknown;
    std::string Name;
    Int64 MinValue = 0; // ordinal kinds
    Int64 MaxValue = 0;
    std::vector<std::string> EnumNames;   // tkEnumeration, Booleans too
    const TTypeInfo* CompType = nullptr;  // tkSet: its element enumeration
    TFloatType FloatType = ftDouble;      // tkFloat
    TClass ClassType = nullptr;           // tkClass
    // Integer types whose values have names (colours, charsets).
    bool (*IntToIdent)(Integer Value, std::string& Ident) = nullptr;
    bool (*IdentToInt)(std::string_view Ident, Integer& Value) = nullptr;
};

// A method pointer held as data, with the event type it came from so that it
// is only ever stored into a property of the same type.
struct TMethod {
    const TTypeInfo* Type = nullptr;
    void* Data = nullptr;
    void* Code = nullptr;
};

// Written as the default of a property that is always streamed.
inline constexpr Integer NoDefault = static_cast<Integer>(0x80000000u);

// Type-erased accessors; the family used follows the property's kind:
// ordinal kinds and tkInt64 use Ord, tkFloat Float, string kinds Str.
struct TPropAccess {
    Int64 (*GetOrd)(const TObject*) = nullptr;
    void (*SetOrd)(TObject*, Int64) = nullptr;
    double (*GetFloat)(const TObject*) = nullptr;
    void (*SetFloat)(TObject*, double) = nullptr;
    std::string (*GetStr)(const TObject*) = nullptr;
    void (*SetStr)(TObject*, const std::string&) = nullptr;
    Variant (*GetVariant)(const TObject*) = nullptr;
    void (*SetVariant)(TObject*, const Variant&) = nullptr;
    TObject* (*GetObject)(const TObject*) = nullptr;
    void (*SetObject)(TObject*, TObject*) = nullptr;
    TMethod (*GetMethod)(const TObject*) = nullptr;
    void (*SetMethod)(TObject*, const TMethod&) = nullptr;
};

struct TPropInfo {
    std::string Name;
    const TTypeInfo* PropType = nullptr;
    TClass Owner = nullptr; // the class whose accessors these are
    TPropAccess Access;
    bool Writable = false;
    bool StoredConst = true;                     // when StoredProc is null
    bool (*StoredProc)(const TObject*) = nullptr;
    Integer Default = NoDefault;                 // ordinal kinds only
    bool EmptyRefused = false;                   // strings: '' is no value to read
};

using TPropList = std::vector<const TPropInfo*>;

// --- Type information of value types -------------------------------------

template <class T>
struct TypeInfoOf; // specialised per type below and by PUBLISH_ENUM

TTypeInfo MakeEnumTypeInfo(const char* Name, const char* CommaNames);
// Named "set of <element>".
TTypeInfo MakeSetTypeInfo(const TTypeInfo* Element);
TTypeInfo MakeIntegerTypeInfo(const char* Name, Int64 Min, Int64 Max);
// An Integer type whose values may stream as identifiers.
TTypeInfo MakeIdentIntTypeInfo(const char* Name, bool (*IntToIdent)(Integer, std::string&),
                               bool (*IdentToInt)(std::string_view, Integer&));

#define TYPEINFO_SPECIALISE(Type, ...)                                       \
    template <>                                                              \
    struct TypeInfoOf<Type> {                                                \
        static const TTypeInfo* Get()                                        \
        {                                                                    \
            static const TTypeInfo info = __VA_ARGS__;                       \
            return &info;                                                    \
        }                                                                    \
    };

// Names an enumeration's values, in order from 0; at global scope.
#define PUBLISH_ENUM(Type, ...) TYPEINFO_SPECIALISE(Type, MakeEnumTypeInfo(#Type, #__VA_ARGS__))

template <class E>
struct TypeInfoOf<TSet<E>> {
    static const TTypeInfo* Get()
    {
        static const TTypeInfo info = MakeSetTypeInfo(TypeInfoOf<E>::Get());
        return &info;
    }
};

template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && sizeof(T) <= 4)
struct TypeInfoOf<T> {
    static const TTypeInfo* Get()
    {
        static const TTypeInfo info = MakeIntegerTypeInfo(
            std::is_signed_v<T> ? "Integer" : "Cardinal", std::numeric_limits<T>::min(),
            std::numeric_limits<T>::max());
        return &info;
    }
};
template <>
struct TypeInfoOf<bool> {
    static const TTypeInfo* Get();
};
template <>
struct TypeInfoOf<char> {
    static const TTypeInfo* Get();
};
template <>
struct TypeInfoOf<Int64> {
    static const TTypeInfo* Get();
};
template <>
struct TypeInfoOf<float> {
    static const TTypeInfo* Get();
};
template <>
struct TypeInfoOf<double> {
    static const TTypeInfo* Get();
};
template <>
struct TypeInfoOf<Currency> {
    static const TTypeInfo* Get();
};
template <>
struct TypeInfoOf<std::string> {
    static const TTypeInfo* Get();
};
template <>
struct TypeInfoOf<Variant> {
    static const TTypeInfo* Get();
};
// A double property that holds a date and time.
const TTypeInfo* DateTimeTypeInfo();

template <class T>
    requires std::derived_from<T, TObject>
struct TypeInfoOf<T*> {
    static const TTypeInfo* Get()
    {
        static const TTypeInfo info = [] {
            TTypeInfo i;
            i.Kind = tkClass;
            i.Name = T::StaticClass()->Name;
            i.ClassType = T::StaticClass();
            return i;
        }();
        return &info;
    }
};
template <class Sig>
struct TypeInfoOf<TEvent<Sig>> {
    static const TTypeInfo* Get()
    {
        static const TTypeInfo info{tkMethod, "TMethod"};
        return &info;
    }
};

// --- Accessor generation ---------------------------------------------------

namespace typinfo_detail {

template <class M>
struct MemberOf;
template <class C, class R>
struct MemberOf<R (C::*)() const> {
    using Class = C;
    using Value = std::remove_cvref_t<R>;
};
template <class C, class R>
struct MemberOf<R (C::*)()> {
    using Class = C;
    using Value = std::remove_cvref_t<R>;
};
template <class C, class R, class A>
struct MemberOf<R (C::*)(A)> {
    using Class = C;
    using Value = std::remove_cvref_t<A>;
};
template <class C, class V>
    requires(!std::is_function_v<V>)
struct MemberOf<V C::*> {
    using Class = C;
    using Value = V;
};

template <class V>
constexpr bool SetType = false;
template <class E>
constexpr bool SetType<TSet<E>> = true;

// Ordinal storage of a value (and back).
template <class V>
Int64 ToOrd(const V& v)
{
    if constexpr (SetType<V>)
        return static_cast<Int64>(v.Bits());
    else if constexpr (std::is_same_v<V, char>)
        return static_cast<unsigned char>(v);
    else
        return static_cast<Int64>(v);
}
template <class V>
V FromOrd(Int64 o)
{
    if constexpr (SetType<V>)
        return V::FromBits(static_cast<UInt64>(o));
    else if constexpr (std::is_same_v<V, bool>)
        return o != 0;
    else
        return static_cast<V>(o);
}

template <class V>
constexpr bool IsOrdinal = std::is_integral_v<V> || std::is_enum_v<V> || SetType<V>;
template <class V>
constexpr bool IsEvent = requires { TypeInfoOf<V>::Get(); } && requires(V v) { v.Assigned(); };

[[noreturn]] void WrongInstance(const TObject* Instance, TClass Owner);

template <class C>
C* Cast(const TObject* Instance)
{
    if (!Instance || !Instance->InheritsFrom(C::StaticClass()))
        WrongInstance(Instance, C::StaticClass());
    return static_cast<C*>(const_cast<TObject*>(Instance));
}

template <auto Getter>
decltype(auto) Read(const TObject* o)
{
    using C = typename MemberOf<decltype(Getter)>::Class;
    return std::invoke(Getter, Cast<C>(o));
}

template <auto Setter, class V>
void Write(TObject* o, V&& v)
{
    using C = typename MemberOf<decltype(Setter)>::Class;
    if constexpr (std::is_member_object_pointer_v<decltype(Setter)>)
        Cast<C>(o)->*Setter = std::forward<V>(v);
    else
        std::invoke(Setter, Cast<C>(o), std::forward<V>(v));
}

TObject* CheckedObject(TObject* Value, TClass Required);
TMethod MethodOf(const TTypeInfo* Type, const void* Event);
void CheckMethod(const TTypeInfo* Type, const TMethod& M);

template <auto Getter, auto Setter>
TPropAccess MakeAccess()
{
    using V = typename MemberOf<decltype(Getter)>::Value;
    constexpr bool writable = !std::is_null_pointer_v<decltype(Setter)>;
    TPropAccess a;
    if constexpr (IsOrdinal<V>) {
        a.GetOrd = [](const TObject* o) { return ToOrd<V>(Read<Getter>(o)); };
        if constexpr (writable)
            a.SetOrd = [](TObject* o, Int64 v) { Write<Setter>(o, FromOrd<V>(v)); };
    } else if constexpr (std::is_floating_point_v<V>) {
        a.GetFloat = [](const TObject* o) { return static_cast<double>(Read<Getter>(o)); };
        if constexpr (writable)
            a.SetFloat = [](TObject* o, double v) { Write<Setter>(o, static_cast<V>(v)); };
    } else if constexpr (std::is_same_v<V, Currency>) {
        a.GetFloat = [](const TObject* o) { return Read<Getter>(o).ToDouble(); };
        if constexpr (writable)
            a.SetFloat = [](TObject* o, double v) { Write<Setter>(o, V::FromDouble(v)); };
    } else if constexpr (std::is_same_v<V, std::string>) {
        a.GetStr = [](const TObject* o) { return std::string(Read<Getter>(o)); };
        if constexpr (writable)
            a.SetStr = [](TObject* o, const std::string& v) { Write<Setter>(o, v); };
    } else if constexpr (std::is_same_v<V, Variant>) {
        a.GetVariant = [](const TObject* o) { return Variant(Read<Getter>(o)); };
        if constexpr (writable)
            a.SetVariant = [](TObject* o, const Variant& v) { Write<Setter>(o, v); };
    } else if constexpr (std::is_pointer_v<V>) {
        using T = std::remove_pointer_t<V>;
        a.GetObject = [](const TObject* o) -> TObject* { return Read<Getter>(o); };
        if constexpr (writable)
            a.SetObject = [](TObject* o, TObject* v) {
                Write<Setter>(o, static_cast<T*>(CheckedObject(v, T::StaticClass())));
            };
    } else {
        static_assert(IsEvent<V>, "unsupported published property type");
        a.GetMethod = [](const TObject* o) {
            const V event = Read<Getter>(o);
            return MethodOf(TypeInfoOf<V>::Get(), &event);
        };
        if constexpr (writable)
            a.SetMethod = [](TObject* o, const TMethod& m) {
                CheckMethod(TypeInfoOf<V>::Get(), m);
                V event;
                static_assert(sizeof(V) == 2 * sizeof(void*));
                void* const parts[2] = {m.Data, m.Code};
                event = std::bit_cast<V>(parts);
                Write<Setter>(o, event);
            };
    }
    return a;
}

template <class T>
Integer DefaultOrd(T Value)
{
    return static_cast<Integer>(ToOrd<T>(Value));
}

} // namespace typinfo_detail

// One line of a class's published-property table.
class TPropDecl {
public:
    explicit TPropDecl(TPropInfo Info) : info(std::move(Info)) {}
    operator TPropInfo() const { return info; }

    template <class T>
    TPropDecl Default(T Value) const
    {
        return With([&](TPropInfo& i) { i.Default = typinfo_detail::DefaultOrd(Value); });
    }
    // A string property for which the empty text is no value: the writer
    // leaves an empty string out, so reading one is refused rather than
    // letting it come back as something else after the next save.
    TPropDecl NotEmpty() const
    {
        return With([](TPropInfo& i) { i.EmptyRefused = true; });
    }
    TPropDecl Stored(bool Value) const
    {
        return With([&](TPropInfo& i) { i.StoredConst = Value; });
    }
    template <auto Predicate>
    TPropDecl StoredWhen() const
    {
        return With([](TPropInfo& i) {
            i.StoredProc = [](const TObject* o) { return static_cast<bool>(typinfo_detail::Read<Predicate>(o)); };
        });
    }
    // Another type info of the same storage (TColor over Integer, a date over
    // double).
    TPropDecl As(const TTypeInfo* Type) const
    {
        return With([&](TPropInfo& i) { i.PropType = Type; });
    }

private:
    template <class F>
    TPropDecl With(F f) const
    {
        TPropInfo copy = info;
        f(copy);
        return TPropDecl(std::move(copy));
    }
    TPropInfo info;
};

template <auto Getter, auto Setter>
TPropDecl Property(const char* Name)
{
    using M = typinfo_detail::MemberOf<decltype(Getter)>;
    TPropInfo info;
    info.Name = Name;
    info.PropType = TypeInfoOf<typename M::Value>::Get();
    info.Owner = M::Class::StaticClass();
    info.Access = typinfo_detail::MakeAccess<Getter, Setter>();
    info.Writable = !std::is_null_pointer_v<decltype(Setter)>;
    return TPropDecl(std::move(info));
}

// Inside the class body, right after DECLARE_CLASS.
#define DECLARE_PUBLISHED(Class)                                             \
public:                                                                      \
    using PublishedOwner = Class;                                            \
    static std::span<const TPropInfo> PublishedProperties();                 \
                                                                             \
private:

#define BEGIN_PUBLISHED(Class)                                               \
    std::span<const TPropInfo> Class::PublishedProperties()                  \
    {                                                                        \
        using Self = Class;                                                  \
        static const TPropInfo table[] = {
#define END_PUBLISHED                                                        \
    };                                                                       \
    return table;                                                            \
    }

#define PROPERTY(Name, Getter, Setter) Property<&Self::Getter, &Self::Setter>(#Name)
#define PROPERTY_READONLY(Name, Getter) Property<&Self::Getter, nullptr>(#Name)

// --- Queries ---------------------------------------------------------------

// Every published property of the class, ancestors' first, each in
// declaration order; a descendant's redeclaration takes the ancestor's place.
TPropList GetPropInfos(TClass Class);
// The properties of the given kinds, sorted by name with the list comparator
// unless Sorted is false.
TPropList GetPropList(TClass Class, TTypeKinds Kinds = tkProperties, bool Sorted = true);
void SortPropList(TPropList& List);
// Case-insensitive; nullptr when the class has no such property.
const TPropInfo* GetPropInfo(TClass Class, std::string_view Name);
const TPropInfo* GetPropInfo(const TObject* Instance, std::string_view Name);
bool IsPublishedProp(const TObject* Instance, std::string_view Name);
bool IsStoredProp(const TObject* Instance, const TPropInfo* Prop);

// Get/Set by kind. The Ord family serves the ordinal kinds and tkInt64;
// EPropertyError for the wrong kind or a read-only property.
Int64 GetOrdProp(const TObject* Instance, const TPropInfo* Prop);
void SetOrdProp(TObject* Instance, const TPropInfo* Prop, Int64 Value);
double GetFloatProp(const TObject* Instance, const TPropInfo* Prop);
void SetFloatProp(TObject* Instance, const TPropInfo* Prop, double Value);
std::string GetStrProp(const TObject* Instance, const TPropInfo* Prop);
void SetStrProp(TObject* Instance, const TPropInfo* Prop, const std::string& Value);
Variant GetVariantProp(const TObject* Instance, const TPropInfo* Prop);
void SetVariantProp(TObject* Instance, const TPropInfo* Prop, const Variant& Value);
TObject* GetObjectProp(const TObject* Instance, const TPropInfo* Prop);
// The object must be nil or of the property's class.
void SetObjectProp(TObject* Instance, const TPropInfo* Prop, TObject* Value);
TMethod GetMethodProp(const TObject* Instance, const TPropInfo* Prop);
void SetMethodProp(TObject* Instance, const TPropInfo* Prop, const TMethod& Value);

// Enumeration names: "" for a value out of range; -1 for an unknown name.
std::string GetEnumName(const TTypeInfo* Type, Integer Value);
Integer GetEnumValue(const TTypeInfo* Type, std::string_view Name);
