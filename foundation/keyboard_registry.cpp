#include "foundation/keyboard_registry.h"

#include "foundation/object_params.h"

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
