/*
 * Small component helpers: a name path that accepts nil, a free numbered name searched through the
 * owner chain, and class registration that skips names already registered.
 */
#include "foundation/component_helpers.h"

#include "platform/classes/class_registry.h"
#include "platform/classes/component.h"
#include "platform/classes/exception.h"
#include "platform/classes/text_utils.h"

std::string GetComponentNamePath(const TComponent* Component)
{
    return Component ? Component->GetNamePath() : std::string();
}

namespace {

bool NameTakenUpwards(const TComponent* Owner, const std::string& Name)
{
    // Each owner up the chain is searched, so the name is checked against every enclosing owner.
    for (const TComponent* c = Owner; c; c = c->GetOwner())
        if (c->FindComponent(Name))
            return true;
    return false;
}

} // namespace

std::string UniqueComponentName(const TComponent* Owner, std::string_view Prefix)
{
    // With Button1 and Button2 taken, the prefix Button yields Button3.
    for (Integer n = 1;; ++n) {
        std::string name = std::string(Prefix) + IntToStr(n);
        if (!NameTakenUpwards(Owner, name))
            return name;
    }
}

void SafeRegisterClass(TClass AClass)
{
    if (!AClass || GetClass(AClass->Name))
        return;
    try {
        RegisterClass(AClass);
    } catch (const Exception&) {
    }
}
