/*
 * Stores keyboard mappings as object parameters keyed by control class, each holding a fixed ID
 * tag, the mapping name and its procedure. Lookup asks the parameter store for the nearest match
 * by tag and name, ignoring case. Listing walks every stored item.
 */
#include "foundation/keyboard_registry.h"

#include "foundation/object_params.h"
#include "platform/classes/text_case.h"

#include <algorithm>

namespace {

constexpr const char* KeyboardID = "KeyboardClass.ID";
constexpr const char* KeyboardInitName = "KeyboardClass.InitName";
constexpr const char* KeyboardInitProc = "KeyboardClass.InitProc";

} // namespace

void RegisterKeyboardClass(TClass ControlClass, const std::string& Name, TKeyboardInitProc* InitProc)
{
    AddObjectParams(ControlClass, {KeyboardID, KeyboardInitName, KeyboardInitProc},
                    {KeyboardID, Name, TParamProc(Name, InitProc)});
}

TKeyboardInitProc* FindKeyboardInitProc(TClass ControlClass, std::string_view Name)
{
    const TObjectParamListItem* item = FindAncestorObjectParams(
        ControlClass, {KeyboardID, KeyboardInitName}, cpIgnoreCase, {KeyboardID, std::string(Name)});
    if (!item)
        return nullptr;
    const TParamValue proc = GetObjectParam(item, KeyboardInitProc);
    return proc.AsProc() ? proc.AsProc()->As<TKeyboardInitProc>() : nullptr;
}

std::vector<std::string> KeyboardMappingNames(TClass ControlClass)
{
    std::vector<std::string> names;
    const TObjectParamList& list = ObjectParamList();
    for (Integer i = 0; i < list.GetCount(); ++i) {
        const TObjectParamListItem* item = list.GetItem(i);
        const TParamValue id = GetObjectParam(item, KeyboardID);
        const TParamValue name = GetObjectParam(item, KeyboardInitName);
        // Other code shares the parameter list, so only items of this class or an ancestor whose
        // ID value is this tag count.
        if (!ControlClass->InheritsFrom(item->GetObjectClass()) || !id.AsVariant() || !name.AsVariant() ||
            id.AsVariant()->AsString() != KeyboardID)
            continue;
        std::string text = name.AsVariant()->AsString();
        // A later name that differs only in case is dropped, so "Default" and "DEFAULT" give one
        // entry.
        if (std::none_of(names.begin(), names.end(), [&](const std::string& N) { return SameText(N, text); }))
            names.push_back(std::move(text));
    }
    return names;
}
