/*
 * Copies published properties between objects by name and converts them to and from Variants. Each
 * operation branches on the property's type kind: object, ordinal, float, string (wide characters
 * aside) or Variant; other kinds do nothing. ForEachPublishedProperty is the walker that option
 * persistence drives, handing each property to a callback with the caller's context and parameter.
 */
#include "foundation/published_copy.h"

#include "platform/classes/int_scan.h"
#include "platform/classes/string_list.h"

namespace {

bool IsOrdinal(TTypeKind Kind)
{
    return tkOrdinal.Contains(Kind);
}

bool IsString(TTypeKind Kind)
{
    return tkStrings.Contains(Kind) && Kind != tkWChar;
}

bool CopyGuard(TObject* Source, TObject* Dest)
{
    // Copying an object onto itself is skipped, as is a nil side.
    return Source && Dest && Source != Dest;
}

} // namespace

void CopyPublishedProperty(TObject* Source, TObject* Dest, std::string_view Name)
{
    const TPropInfo* from = GetPropInfo(Source, Name);
    const TPropInfo* to = GetPropInfo(Dest, Name);
    // A property missing on either object, or read-only on Dest, is skipped without error.
    if (!from || !to || !to->Writable)
        return;
    // Only Source's kind picks the branch; Dest's property is not checked to be of the same kind.
    const TTypeKind kind = from->PropType->Kind;
    if (kind == tkClass)
        SetObjectProp(Dest, to, GetObjectProp(Source, from));
    else if (IsOrdinal(kind))
        SetOrdProp(Dest, to, GetOrdProp(Source, from));
    else if (kind == tkFloat)
        SetFloatProp(Dest, to, GetFloatProp(Source, from));
    else if (IsString(kind))
        SetStrProp(Dest, to, GetStrProp(Source, from));
    else if (kind == tkVariant)
        SetVariantProp(Dest, to, GetVariantProp(Source, from));
}

void CopyPublishedProperties(TObject* Source, TObject* Dest)
{
    if (!CopyGuard(Source, Dest))
        return;
    // Names come from Source's class; each is looked up again on both objects by
    // CopyPublishedProperty.
    for (const TPropInfo* prop : GetPropInfos(Source->ClassType()))
        CopyPublishedProperty(Source, Dest, prop->Name);
}

void CopyPublishedPropertiesByName(TObject* Source, TObject* Dest, const std::string& Names)
{
    if (!CopyGuard(Source, Dest))
        return;
    TStringList list;
    // "Color,Font" copies Color, then Font; a name either object lacks is skipped.
    list.SetCommaText(Names);
    for (Integer i = 0; i < list.GetCount(); ++i)
        CopyPublishedProperty(Source, Dest, list.Get(i));
}

void ForEachPublishedProperty(TObject* Instance, TTypeKinds Kinds, bool StoredOnly, void* Param,
                              TPropertyProc Proc, void* Context)
{
    // A nil callback or instance visits nothing.
    if (!Proc || !Instance)
        return;
    for (const TPropInfo* prop : GetPropList(Instance->ClassType(), Kinds, true))
        if (!StoredOnly || IsStoredProp(Instance, prop))
            Proc(Context, Instance, prop, Param);
}

void GetPropertyAsVariant(TObject* Instance, const TPropInfo* Prop, Variant& V)
{
    // No property yields an empty Variant rather than leaving V as it was.
    if (!Prop) {
        V = Variant();
        return;
    }
    const TTypeKind kind = Prop->PropType->Kind;
    // An object's address does not fit the 32-bit value of the original:
    // object properties are copied as objects, never through a Variant.
    if (IsOrdinal(kind))
        V = Variant(static_cast<Integer>(GetOrdProp(Instance, Prop)));
    else if (kind == tkFloat)
        V = Variant(GetFloatProp(Instance, Prop));
    else if (IsString(kind))
        V = Variant(GetStrProp(Instance, Prop));
    else if (kind == tkVariant)
        V = GetVariantProp(Instance, Prop);
}

void SetPropertyFromVariant(TObject* Instance, const TPropInfo* Prop, const Variant& V)
{
    if (!Prop)
        return;
    const TTypeKind kind = Prop->PropType->Kind;
    if (IsOrdinal(kind)) {
        // Text is parsed as an integer, so "12" sets 12; other Variants go through AsInteger.
        const Integer value = V.VarType() == varString ? StrToInt(V.AsString()) : V.AsInteger();
        SetOrdProp(Instance, Prop, value);
    } else if (kind == tkFloat) {
        SetFloatProp(Instance, Prop, V.AsDouble());
    } else if (IsString(kind)) {
        SetStrProp(Instance, Prop, V.AsString());
    } else if (kind == tkVariant) {
        SetVariantProp(Instance, Prop, V);
    }
}
