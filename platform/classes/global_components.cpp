/*
 * Keeps one process-wide list of registered root components and resolves names against it.
 * FindGlobalComponent matches a name without regard to case. FindNamedReference splits a path at
 * its first dot and looks up the rest among that root's components.
 */
#include "platform/classes/global_components.h"

#include "platform/classes/component.h"
#include "platform/classes/library_object.h"
#include "platform/classes/text_case.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TComponent*>& Globals()
{
    static constinit TLibraryObject<std::vector<TComponent*>> list;
    return *list;
}

} // namespace

void RegisterGlobalComponent(TComponent* Component)
{
    // Registering the same component twice leaves a single entry.
    if (std::find(Globals().begin(), Globals().end(), Component) == Globals().end())
        Globals().push_back(Component);
}

void UnregisterGlobalComponent(TComponent* Component)
{
    std::erase(Globals(), Component);
}

TComponent* FindGlobalComponent(std::string_view Name)
{
    for (TComponent* c : Globals())
        if (SameText(c->GetName(), Name))
            return c;
    return nullptr;
}

TComponent* FindNamedReference(TComponent* Root, std::string_view Path)
{
    // Only the first dot splits the path, so "A.B.C" looks for "B.C" in A.
    const std::size_t dot = Path.find('.');
    if (dot == std::string_view::npos)
        return Root ? Root->FindComponent(std::string(Path)) : nullptr;
    TComponent* owner = FindGlobalComponent(Path.substr(0, dot));
    return owner ? owner->FindComponent(std::string(Path.substr(dot + 1))) : nullptr;
}
