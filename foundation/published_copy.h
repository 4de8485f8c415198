// Copying published properties between objects by name, and reading and
// writing them as Variants: what option objects and named items use to
// copy themselves.
#pragma once

#include "platform/classes/typinfo.h"
#include "platform/classes/variant.h"

#include <string>
#include <string_view>

// Every published property of Source that Dest has too; nothing when both
// are the same object or either is nil.
void CopyPublishedProperties(TObject* Source, TObject* Dest);
// The properties of a comma-separated list, in list order.
void CopyPublishedPropertiesByName(TObject* Source, TObject* Dest, const std::string& Names);
// By the kind of Source's property: ordinals (object references included),
// floats, strings and Variants; other kinds and read-only targets are skipped.
void CopyPublishedProperty(TObject* Source, TObject* Dest, std::string_view Name);

using TPropertyProc = void (*)(void* Context, TObject* Instance, const TPropInfo* Prop, void* Param);
// Proc for each property of the given kinds, sorted by name; with
// StoredOnly those whose stored condition is false are skipped.
void ForEachPublishedProperty(TObject* Instance, TTypeKinds Kinds, bool StoredOnly, void* Param,
                              TPropertyProc Proc, void* Context);

// Ordinals as a 32-bit integer (sets as their mask, objects as their
// address), floats as a double, strings as text; other kinds leave V alone.
void GetPropertyAsVariant(TObject* Instance, const TPropInfo* Prop, Variant& V);
// Ordinals from an integer, a Boolean or a text that is an integer
// (EConvertError otherwise).
void SetPropertyFromVariant(TObject* Instance, const TPropInfo* Prop, const Variant& V);
