// Root components known to every form resource by name: data modules
// register themselves, so a resource may name "DataModule1.ThemeEngine".
#pragma once

#include <string_view>

class TComponent;

void RegisterGlobalComponent(TComponent* Component);
void UnregisterGlobalComponent(TComponent* Component);
// By component name, ignoring ASCII case; nil when none.
TComponent* FindGlobalComponent(std::string_view Name);
// "Root.Child" through the global names, "Child" through Root's own
// components; nil when either part is missing.
TComponent* FindNamedReference(TComponent* Root, std::string_view Path);
