/*
 * Stores facts about classes in one process-wide collection, whose entries map parameter names to
 * values without regard to case. Registration appends an entry and fills it pairwise from the name
 * and value lists. A lookup scans the entries in order and keeps those that are enabled, stand in
 * the asked relation to the class and match the given values. Names and values pair by position,
 * and a value list longer than its name list is refused before anything is appended or read.
 */
#include "foundation/object_params.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/library_object.h"
#include "platform/classes/text_case.h"

bool TObjectParamListItem::TNameLess::operator()(std::string_view A, std::string_view B) const
{
    // Gives the parameter map a case-insensitive order; because the comparator is transparent,
    // lookups by string_view need no std::string.
    return AnsiCompareText(A, B) < 0;
}

namespace {

// Every value needs its name.
void CheckValueCount(std::initializer_list<std::string_view> Names, std::initializer_list<TParamValue> Values)
{
    // Fewer values than names is accepted, and the extra names are neither set nor compared. For
    // example, names {"A","B"} with values {1} touch only A.
    if (Values.size() > Names.size())
        throw EListError(Format(Consts::SListIndexError, {static_cast<Integer>(Names.size())}));
}

} // namespace

TObjectParamList& ObjectParamList()
{
    // constinit makes the holder exist before any dynamic initializer, so units that register
    // during start-up can reach it in any order.
    static constinit TLibraryObject<TObjectParamList> list;
    return *list;
}

TObjectParamListItem* RegisterObjectParams(TClass AClass, std::initializer_list<std::string_view> Names,
                                           std::initializer_list<TParamValue> Values, bool Enabled)
{
    CheckValueCount(Names, Values);
    auto* item = static_cast<TObjectParamListItem*>(ObjectParamList().Add());
    item->SetObjectClass(AClass);
    item->SetEnabled(Enabled);
    auto name = Names.begin();
    // name moves on with each value, and CheckValueCount has made sure it never passes
    // Names.end().
    for (const TParamValue& value : Values)
        SetObjectParam(item, *name++, value);
    return item;
}

TObjectParamListItem* AddObjectParams(TClass AClass, std::initializer_list<std::string_view> Names,
                                      std::initializer_list<TParamValue> Values)
{
    return RegisterObjectParams(AClass, Names, Values, true);
}

void SetObjectParam(TObjectParamListItem* Item, std::string_view Name, TParamValue Value)
{
    // A second value under the same name, in any case, replaces the first, and the key keeps the
    // spelling it was first inserted with.
    Item->Params.insert_or_assign(std::string(Name), std::move(Value));
}

TParamValue GetObjectParam(const TObjectParamListItem* Item, std::string_view Name)
{
    const auto found = Item->Params.find(Name);
    return found == Item->Params.end() ? TParamValue() : found->second;
}

namespace {

bool IsText(const Variant& V)
{
    // Both Variant string kinds count as text. However, CompareObjectParam requires equal VarTypes
    // first, so a varString never matches a varOleStr.
    return V.VarType() == varString || V.VarType() == varOleStr;
}

bool CompareTexts(std::string A, std::string B, Integer Flags)
{
    // Upper-casing before the containment test lets the flags combine: with both set, 'abc'
    // matches 'xABCy'.
    if (Flags & cpIgnoreCase) {
        A = AnsiUpperCase(A);
        B = AnsiUpperCase(B);
    }
    if (Flags & cpContains)
        return A.find(B) != std::string::npos || B.find(A) != std::string::npos;
    return A == B;
}

bool InRelation(TClass AClass, TClass EntryClass, TClassRelation Relation)
{
    // crAncestors keeps entries made for AClass or a class it inherits from, and crDescendants the
    // reverse. crSameClass falls through to plain class equality.
    switch (Relation) {
    case crAncestors:
        return AClass->InheritsFrom(EntryClass);
    case crDescendants:
        return EntryClass->InheritsFrom(AClass);
    case crSameClass:
        break;
    }
    return AClass == EntryClass;
}

bool ValuesMatch(const TObjectParamListItem* Item, std::initializer_list<std::string_view> Names,
                 std::initializer_list<TParamValue> Values, Integer Flags)
{
    auto name = Names.begin();
    // Stops at the first value that does not compare; names beyond the values are not looked at.
    for (const TParamValue& value : Values)
        if (!CompareObjectParam(value, GetObjectParam(Item, *name++), Flags))
            return false;
    return true;
}

} // namespace

bool CompareObjectParam(const TParamValue& A, const TParamValue& B, Integer Flags)
{
    const Variant* a = A.AsVariant();
    const Variant* b = B.AsVariant();
    // If either side is a procedure, both must be procedures and equal, so a Variant never matches
    // a procedure.
    if (!a || !b)
        return A.AsProc() && B.AsProc() && *A.AsProc() == *B.AsProc();
    if (a->VarType() != b->VarType())
        return false;
    if (IsText(*a))
        return CompareTexts(a->AsString(), b->AsString(), Flags);
    // Non-text values of the same type compare with Variant equality, and Flags are ignored for
    // them.
    return *a == *b;
}

TObjectParamListItem* FindObjectParams(TClass AClass, std::initializer_list<std::string_view> Names,
                                       std::vector<TObjectParamListItem*>* Results,
                                       TClassRelation Relation, Integer Flags,
                                       std::initializer_list<TParamValue> Values)
{
    CheckValueCount(Names, Values);
    // Walked in registration order, so without Results the earliest matching registration wins.
    const TObjectParamList& list = ObjectParamList();
    for (Integer i = 0; i < list.GetCount(); ++i) {
        TObjectParamListItem* item = list.GetItem(i);
        if (!item->GetEnabled() || !InRelation(AClass, item->GetObjectClass(), Relation) ||
            !ValuesMatch(item, Names, Values, Flags))
            continue;
        // Without Results the scan stops at the first match. With Results it runs to the end and
        // returns null.
        if (!Results)
            return item;
        Results->push_back(item);
    }
    return nullptr;
}

TObjectParamListItem* FindAncestorObjectParams(TClass AClass, std::initializer_list<std::string_view> Names,
                                               Integer Flags, std::initializer_list<TParamValue> Values)
{
    return FindObjectParams(AClass, Names, nullptr, crAncestors, Flags, Values);
}

TObjectParamListItem* FindDescendantObjectParams(TClass AClass, std::initializer_list<std::string_view> Names,
                                                 Integer Flags, std::initializer_list<TParamValue> Values)
{
    return FindObjectParams(AClass, Names, nullptr, crDescendants, Flags, Values);
}

void RegisterEnvironmentOptions(TClass OptionClass)
{
    // A lookup for this marker must pass a Byte Variant too, because values of another Variant
    // type never compare equal.
    AddObjectParams(OptionClass, {"Environment.Options"}, {Variant::Byte(123)});
}
