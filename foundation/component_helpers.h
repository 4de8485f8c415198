// Naming helpers for components made at run time (the editor's default
// popup menu names its items through UniqueComponentName), and class
// registration that tolerates a second registration.
#pragma once

#include "platform/classes/object.h"

#include <string>
#include <string_view>

class TComponent;

// The component's name path; "" for nil.
std::string GetComponentNamePath(const TComponent* Component);
// Prefix followed by the smallest number from 1 on that names no component
// of Owner or of any owner above it; Prefix + "1" for a nil Owner.
std::string UniqueComponentName(const TComponent* Owner, std::string_view Prefix);
// Registers AClass for streaming unless a class of its name is registered;
// nil is ignored and a failure is swallowed.
void SafeRegisterClass(TClass AClass);
