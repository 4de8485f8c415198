// The process-wide object-parameter registry: units register facts about
// classes as named parameters (a control class has a keyboard mapping of a
// name, a template language has a filling procedure, an option class
// belongs to the environment options), and look them up by class relation
// and by parameter values.
#pragma once

#include "foundation/param_proc.h"
#include "platform/classes/collection.h"
#include "platform/classes/variant.h"

#include <concepts>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A parameter's value: a Variant or a stored procedure. Values of different
// kinds never compare equal.
class TParamValue {
public:
    // Null, the value of a missing parameter.
    TParamValue() : value(Variant::Null()) {}
    template <class T>
        requires std::constructible_from<Variant, T>
    TParamValue(T&& V) : value(Variant(std::forward<T>(V)))
    {
    }
    TParamValue(TParamProc P) : value(std::move(P)) {}

    // nullptr when the value is a procedure, or not one.
    const Variant* AsVariant() const { return std::get_if<Variant>(&value); }
    const TParamProc* AsProc() const { return std::get_if<TParamProc>(&value); }
    bool IsNull() const { return AsVariant() && AsVariant()->IsNull(); }

private:
    std::variant<Variant, TParamProc> value;
};

// One registration: a class and its parameters, whose names compare with
// the list comparator (without case).
class TObjectParamListItem : public TCollectionItem {
    DECLARE_CLASS(TObjectParamListItem, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;

    TClass GetObjectClass() const { return ObjectClass; }
    void SetObjectClass(TClass Value) { ObjectClass = Value; }
    bool GetEnabled() const { return Enabled; }
    void SetEnabled(bool Value) { Enabled = Value; }

private:
    friend void SetObjectParam(TObjectParamListItem* Item, std::string_view Name, TParamValue Value);
    friend TParamValue GetObjectParam(const TObjectParamListItem* Item, std::string_view Name);

    struct TNameLess {
        using is_transparent = void;
        bool operator()(std::string_view A, std::string_view B) const;
    };

    std::map<std::string, TParamValue, TNameLess> Params;
    TClass ObjectClass = nullptr;
    bool Enabled = true;
};

// The entries in registration order.
class TObjectParamList : public TCollection {
    DECLARE_CLASS(TObjectParamList, TCollection)
public:
    TObjectParamList() : TCollection(TObjectParamListItem::StaticClass()) {}

    TObjectParamListItem* GetItem(Integer Index) const
    {
        return static_cast<TObjectParamListItem*>(TCollection::GetItem(Index));
    }
};

// The registry, made on first use and freed with the library.
TObjectParamList& ObjectParamList();

// Appends an entry for AClass and sets Names[i] to Values[i] for every
// index of Values (EListError when Values has more entries than Names).
// Registering the same facts twice makes two entries.
TObjectParamListItem* RegisterObjectParams(TClass AClass, std::initializer_list<std::string_view> Names,
                                           std::initializer_list<TParamValue> Values, bool Enabled);
TObjectParamListItem* AddObjectParams(TClass AClass, std::initializer_list<std::string_view> Names,
                                      std::initializer_list<TParamValue> Values);
// Replaces the parameter's value, or adds the parameter.
void SetObjectParam(TObjectParamListItem* Item, std::string_view Name, TParamValue Value);
// The parameter's value; Null when the entry has none of that name.
TParamValue GetObjectParam(const TObjectParamListItem* Item, std::string_view Name);

// CompareObjectParam flags for texts.
inline constexpr Integer cpIgnoreCase = 1; // both upper-cased first (Windows-1252)
inline constexpr Integer cpContains = 2;   // either text contains the other

// False when the kinds or Variant types differ; texts by Flags; any other
// values must be equal.
bool CompareObjectParam(const TParamValue& A, const TParamValue& B, Integer Flags);

// Which entries a lookup for a class considers.
enum TClassRelation {
    crAncestors,   // registered for the class or one of its ancestors
    crDescendants, // registered for the class or one of its descendants
    crSameClass,   // registered for the class itself
};

// The enabled entries in registration order that stand in Relation to
// AClass and whose parameter Names[i] compares (CompareObjectParam, Flags)
// with Values[i] for every index of Values. Without Results the first such
// entry; with Results every one is appended to it and the answer is nil.
TObjectParamListItem* FindObjectParams(TClass AClass, std::initializer_list<std::string_view> Names,
                                       std::vector<TObjectParamListItem*>* Results,
                                       TClassRelation Relation, Integer Flags,
                                       std::initializer_list<TParamValue> Values);
TObjectParamListItem* FindAncestorObjectParams(TClass AClass, std::initializer_list<std::string_view> Names,
                                               Integer Flags, std::initializer_list<TParamValue> Values);
TObjectParamListItem* FindDescendantObjectParams(TClass AClass, std::initializer_list<std::string_view> Names,
                                                 Integer Flags, std::initializer_list<TParamValue> Values);

// Marks OptionClass as one of the environment's option classes.
void RegisterEnvironmentOptions(TClass OptionClass);
