// Naming helpers for components made at run time (the editor's default
// popup menu names its items through UniqueComponentName).
#pragma once

#include <string>
#include <string_view>

class TComponent;

// The component's name path; "" for nil.
std::string GetComponentNamePath(const TComponent* Component);
// Prefix followed by the smallest number from 1 on that names no component
// of Owner or of any owner above it; Prefix + "1" for a nil Owner.
std::string UniqueComponentName(const TComponent* Owner, std::string_view Prefix);
