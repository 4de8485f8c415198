// Keyboard mappings by name, registered per control class: a mapping is a
// procedure that fills a control's key list, and a control finds the one
// registered for its class or the nearest ancestor.
#pragma once

#include "platform/classes/object.h"

#include <string>
#include <string_view>
#include <vector>

class TDCCustomControl;

using TKeyboardInitProc = void(TDCCustomControl* Control);

// Registers InitProc as the mapping Name of ControlClass and its
// descendants. A second registration of a name is allowed; lookups take the
// first.
void RegisterKeyboardClass(TClass ControlClass, const std::string& Name, TKeyboardInitProc* InitProc);
// The procedure of the first mapping Name (any case) registered for
// ControlClass or one of its ancestors; nullptr when there is none.
TKeyboardInitProc* FindKeyboardInitProc(TClass ControlClass, std::string_view Name);
// The names of the mappings registered for ControlClass or its ancestors,
// in registration order, each name (any case) once.
std::vector<std::string> KeyboardMappingNames(TClass ControlClass);
