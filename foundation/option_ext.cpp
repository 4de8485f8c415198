/*
 * Keeps one global instance per option class in a list and treats other instances of the class as
 * local copies of it. AfterConstruction decides which kind an object is by looking its class up in
 * the list. The global instance loads its stored values, while a local copy copies the global one.
 * Assign and Load run inside BeginUpdate/EndUpdate, so the outermost EndUpdate reports one change.
 * SaveAllGlobalOptions and FreeGlobalOptions write the global instances back, and
 * FreeGlobalOptions also frees them and the list.
 */
#include "foundation/option_ext.h"

#include "foundation/option_persistence.h"
#include "foundation/published_copy.h"
#include "platform/classes/text_case.h"
#include "platform/system/cleanup_on_throw.h"
#include "platform/system/first_failure.h"

#include <algorithm>
#include <vector>

namespace {

// In order of creation. Made on first use and freed by FreeGlobalOptions;
// instances still in it at exit stay reachable from here.
std::vector<TOptionExt*>* GlobalList = nullptr;

// Made on demand, so instances built during start-up, or after FreeGlobalOptions, still find a
// list.
std::vector<TOptionExt*>& Globals()
{
    if (!GlobalList)
        GlobalList = new std::vector<TOptionExt*>;
    return *GlobalList;
}

template <class F>
void WithinUpdate(TOptionExt& Options, F Work)
{
    Options.BeginUpdate();
    {
        // The inner scope destroys the guard before the explicit EndUpdate below runs.
        const TCleanupOnThrow end([&Options] { Options.EndUpdate(); });
        Work();
    }
    Options.EndUpdate();
}

} // namespace

TOptionExt::~TOptionExt()
{
    // Only a global instance is in the list; local copies leave it untouched.
    if (IsGlobal)
        std::erase(Globals(), this);
}

void TOptionExt::AfterConstruction()
{
    inherited::AfterConstruction();
    // The class is matched by identity or by name, so another class object with the same name also
    // takes the existing instance as its global.
    if (TOptionExt* Global = FindGlobalOptions(ClassType())) {
        Assign(Global);
        return;
    }
    IsGlobal = true;
    Globals().push_back(this);
    // Defaults are set before Load, so the values Load reads override them.
    SetDefaults();
    Load();
}

void TOptionExt::Assign(TPersistent* Source)
{
    WithinUpdate(*this, [&] { CopyPublishedProperties(Source, this); });
}

void TOptionExt::Apply()
{
    // The global instance has nothing to copy into, so Apply only announces the change.
    if (IsGlobal)
        return Changed();
    // Global's own Assign brackets the copy in its update, so the global instance reports the
    // change once.
    WithinUpdate(*this, [&] {
        if (TOptionExt* Global = FindGlobalOptions(ClassType()))
            Global->Assign(this);
    });
}

void TOptionExt::Load()
{
    WithinUpdate(*this, [&] { LoadOptionsFromRegistry(GetStorageObject(), GetRegistryKey()); });
}

void TOptionExt::Save()
{
    SaveOptionsToRegistry(GetStorageObject(), GetRegistryKey());
}

std::string TOptionExt::GetRegistryKey() const
{
    // For example, a class named TMyOptions gives the key MyOptions.
    return ClassName().substr(1);
}

void TOptionExt::EndUpdate()
{
    // An EndUpdate at zero does nothing, so the count never goes negative. After two BeginUpdate
    // calls, only the second EndUpdate calls Changed.
    if (UpdateCount > 0 && --UpdateCount == 0)
        Changed();
}

// Searching and replacing ask for their options several times per match,
// so the class is compared first, and its name without a copy.
TOptionExt* FindGlobalOptions(TClass OptionClass)
{
    for (TOptionExt* Options : Globals()) {
        const TClass found = Options->ClassType();
        // A pointer compare runs first; the case-insensitive name compare catches a different
        // class object with the same name.
        if (found == OptionClass || AnsiSameText(found->Name, OptionClass->Name))
            return Options;
    }
    return nullptr;
}

TOptionExt* GetGlobalOptions(TClass OptionClass)
{
    if (TOptionExt* Found = FindGlobalOptions(OptionClass))
        return Found;
    // A class without a virtual constructor, or one that is not an option class, gives null.
    // Otherwise the new instance finds no global instance in AfterConstruction and so becomes the
    // global one.
    if (!OptionClass->Create || !OptionClass->InheritsFrom(TOptionExt::StaticClass()))
        return nullptr;
    return static_cast<TOptionExt*>(OptionClass->Create(nullptr));
}

void SaveAllGlobalOptions()
{
    TFirstFailure failure;
    // Iterates a copy, so a Save that makes or frees option objects cannot disturb the loop.
    const std::vector<TOptionExt*> Snapshot = Globals();
    for (TOptionExt* Options : Snapshot)
        failure.Run([Options] { Options->Save(); });
    failure.Raise();
}

void FreeGlobalOptions()
{
    try {
        SaveAllGlobalOptions();
    } catch (...) {
        // Unloading: no one is left to tell.
    }
    // Each delete shrinks the list through the destructor's erase, and deleting the back frees the
    // newest first.
    while (!Globals().empty())
        delete Globals().back();
    // The list itself is freed last, and a later Globals() call starts a new one.
    delete GlobalList;
    GlobalList = nullptr;
}
