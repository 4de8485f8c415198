/*
 * Keeps form resource texts in a registry keyed by class name, without regard to case, and streams
 * them into new form instances. InitInheritedComponent gathers the texts of a class and of its
 * ancestors below a root class. It then reads them, ancestors first, inside one global loading
 * pass.
 */
#include "platform/classes/form_resource.h"

#include "platform/classes/component.h"
#include "platform/classes/control_classes.h"
#include "platform/classes/library_object.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/object_text.h"
#include "platform/classes/reader.h"
#include "platform/classes/text_case.h"
#include "platform/system/cleanup_on_throw.h"

#include <map>
#include <vector>

namespace {

struct TNameLess {
    // CompareText makes "TMainForm" and "tmainform" one key, so registering either replaces the
    // other's text.
    bool operator()(const std::string& A, const std::string& B) const { return CompareText(A, B) < 0; }
};

std::map<std::string, std::string, TNameLess>& Resources()
{
    static constinit TLibraryObject<std::map<std::string, std::string, TNameLess>> resources;
    return *resources;
}

void ReadResource(TComponent* Instance, const std::string& Text)
{
    // The text is converted to its binary form and read from the start of a memory stream into the
    // existing instance.
    const std::string binary = ObjectTextToBinary(Text);
    TMemoryStream stream;
    stream.WriteBuffer(binary.data(), static_cast<Integer>(binary.size()));
    stream.SetPosition(0);
    ReadComponent(&stream, Instance);
}

} // namespace

void RegisterFormResource(TClass Class, std::string Text)
{
    Resources()[Class->Name] = std::move(Text);
}

void UnregisterFormResource(TClass Class)
{
    Resources().erase(Class->Name);
}

bool HasFormResource(TClass Class)
{
    return Resources().contains(Class->Name);
}

bool InitInheritedComponent(TComponent* Instance, TClass RootAncestor)
{
    std::vector<const std::string*> texts;
    for (TClass c = Instance->ClassType(); c && c != RootAncestor; c = c->Parent)
        if (auto it = Resources().find(c->Name); it != Resources().end())
            texts.insert(texts.begin(), &it->second);
    if (texts.empty())
        return false;
    RegisterControlClasses();
    BeginGlobalLoading();
    {
        // Ends the loading pass if a read throws; on success NotifyGlobalLoading runs first and
        // EndGlobalLoading after it.
        const TCleanupOnThrow end([] { EndGlobalLoading(); });
        for (const std::string* text : texts)
            ReadResource(Instance, *text);
        NotifyGlobalLoading();
    }
    EndGlobalLoading();
    return true;
}
