/*
 * Finds a published handler by name, walking from the instance's class up through its ancestors
 * and binding the first match that ignores case.
 */
#include "platform/classes/method_table.h"

#include "platform/classes/text_case.h"

TMethod FindPublishedMethod(TObject* Instance, std::string_view Name)
{
    for (TClass c = Instance->ClassType(); c; c = c->Parent) {
        if (!c->Methods)
            continue;
        for (const TMethodEntry& entry : c->Methods())
            if (SameText(entry.Name, Name))
                return entry.Bind(Instance);
    }
    return TMethod{};
}
