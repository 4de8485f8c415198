/*
 * Keeps one process-wide registry tree in memory behind StoreLock. The tree is loaded from its
 * file on first use and written back only by a flush or the unload step. Every public function
 * takes the lock and then calls Locked, which creates and loads the Store on the first call.
 * Changes set Dirty, and Save writes the whole tree atomically when Dirty is set and the store is
 * not Blocked. Redirect and Reset drop the loaded tree without saving, so the next call loads it
 * afresh.
 */
#include "platform/system/registry_store.h"

#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/registry_file.h"
#include "platform/system/registry_store_internal.h"

#include <cstdio>
#include <mutex>

namespace {

using pfsys::RegKey;

struct Store {
    RegKey Root;
    std::string FileName;
    // Dirty is set by each change and cleared only by a successful save.
    bool Dirty = false;
    // The file could not be read and moved aside: never write over it.
    bool Blocked = false;
};

// Constant-initialised, so that it is usable from the unload step whatever
// the order of static destruction; the tree itself is heap-held and freed by
// that step.
constinit std::mutex StoreLock;
constinit Store* Current = nullptr;
// The file name chosen by RegStoreRedirect. Null means the default file in the application-data
// folder.
constinit std::string* Redirected = nullptr;
// The last message from Report, kept for RegStoreProblem.
constinit std::string* Problem = nullptr;

std::string DefaultFileName()
{
    const std::string Folder = SHGetSpecialFolderPath(CSIDL_APPDATA);
    return Folder.empty() ? std::string() : Folder + "/user-registry.dat";
}

std::string AsideName(const std::string& FileName)
{
    std::string Name = FileName + ".bad";
    // Never reuses the name of an earlier aside copy: tries .bad, then .bad2, .bad3 and so on.
    for (int N = 2; FileExists(Name) || DirectoryExists(Name); ++N)
        Name = FileName + ".bad" + std::to_string(N);
    return Name;
}

void Report(std::string Text)
{
    std::fprintf(stderr, "registry: %s\n", Text.c_str());
    if (!Problem)
        Problem = new std::string;
    *Problem = std::move(Text);
}

void Load(Store& S)
{
    if (S.FileName.empty() || !FileExists(S.FileName))
        return;
    std::string Bytes;
    // This reason stays when the bytes cannot be read. Otherwise ReadRegistryFile replaces it with
    // the failing line and its reason.
    std::string Reason = "cannot be read";
    if (ReadFileBytes(S.FileName, Bytes) && pfsys::ReadRegistryFile(Bytes, S.Root, Reason))
        return;
    // Root is empty at this point. Only once the bad file is out of the way may a later save write
    // over its name.
    S.Blocked = true;
    const std::string Aside = AsideName(S.FileName);
    if (RenameFile(S.FileName, Aside)) {
        S.Blocked = false;
        Report(S.FileName + " (" + Reason + ") was renamed to " + Aside + "; starting with an empty registry");
    } else {
        Report(S.FileName + " (" + Reason + ") could not be moved aside; the registry will not be saved");
    }
}

Store& Locked()
{
    // Callers must hold StoreLock. The store is created and loaded here on first use.
    if (!Current) {
        Current = new Store;
        Current->FileName = Redirected ? *Redirected : DefaultFileName();
        Load(*Current);
    }
    return *Current;
}

bool Save(Store& S)
{
    // A blocked store, or one without a file name, reports failure and stays dirty, so its changes
    // are never marked as saved.
    if (!S.Dirty)
        return true;
    if (S.Blocked || S.FileName.empty())
        return false;
    // A new user may have no application-data folder yet.
    const auto Slash = S.FileName.rfind('/');
    // Slash > 0 skips a name directly under '/', which has no folder to create. The result of
    // ForceDirectories is not checked, so a missing folder shows up as a failed write.
    if (Slash != std::string::npos && Slash > 0)
        ForceDirectories(S.FileName.substr(0, Slash));
    // Mode 0600 makes the file readable and writable by its owner alone.
    if (!WriteFileAtomically(S.FileName, pfsys::WriteRegistryFile(S.Root), 0600))
        return false;
    S.Dirty = false;
    return true;
}

void Forget()
{
    delete Current;
    Current = nullptr;
}

std::vector<std::string> NamesOf(const auto& Map)
{
    std::vector<std::string> Names;
    for (const auto& Entry : Map)
        Names.push_back(Entry.first);
    return Names;
}

} // namespace

bool RegStoreKeyExists(std::string_view Key)
{
    const std::lock_guard Guard(StoreLock);
    return pfsys::FindKey(Locked().Root, Key) != nullptr;
}

bool RegStoreCreateKey(std::string_view Key)
{
    const std::lock_guard Guard(StoreLock);
    Store& S = Locked();
    // An existing key answers true without any change or save.
    if (!pfsys::FindKey(S.Root, Key)) {
        if (!pfsys::KeyPathProblem(Key).empty())
            return false; // the file could not hold it
        pfsys::CreateKeyPath(S.Root, Key);
        S.Dirty = true;
    }
    return true;
}

bool RegStoreDeleteKey(std::string_view Key)
{
    const std::lock_guard Guard(StoreLock);
    Store& S = Locked();
    const bool Removed = pfsys::RemoveKeyPath(S.Root, Key);
    S.Dirty |= Removed;
    return Removed;
}

std::vector<std::string> RegStoreKeyNames(std::string_view Key)
{
    const std::lock_guard Guard(StoreLock);
    const RegKey* K = pfsys::FindKey(Locked().Root, Key);
    return K ? NamesOf(K->Keys) : std::vector<std::string>();
}

std::vector<std::string> RegStoreValueNames(std::string_view Key)
{
    const std::lock_guard Guard(StoreLock);
    const RegKey* K = pfsys::FindKey(Locked().Root, Key);
    return K ? NamesOf(K->Values) : std::vector<std::string>();
}

bool RegStoreSetValue(std::string_view Key, std::string_view Name, DWORD Type, std::string_view Data)
{
    // This check runs before the lock is taken: a REG_DWORD value must be four bytes long. The key
    // must already exist, and an existing value of the same name is replaced.
    if (Type == REG_DWORD && Data.size() != 4)
        return false;
    const std::lock_guard Guard(StoreLock);
    Store& S = Locked();
    RegKey* K = pfsys::FindKey(S.Root, Key);
    if (!K)
        return false;
    K->Values[std::string(Name)] = {Type, std::string(Data)};
    S.Dirty = true;
    return true;
}

bool RegStoreQueryValue(std::string_view Key, std::string_view Name, DWORD& Type, std::string& Data)
{
    const std::lock_guard Guard(StoreLock);
    const RegKey* K = pfsys::FindKey(Locked().Root, Key);
    if (!K)
        return false;
    const auto Found = K->Values.find(Name);
    if (Found == K->Values.end())
        return false;
    Type = Found->second.Type;
    Data = Found->second.Data;
    return true;
}

bool RegStoreDeleteValue(std::string_view Key, std::string_view Name)
{
    const std::lock_guard Guard(StoreLock);
    Store& S = Locked();
    RegKey* K = pfsys::FindKey(S.Root, Key);
    const bool Removed = K && K->Values.erase(std::string(Name)) > 0;
    S.Dirty |= Removed;
    return Removed;
}

bool RegStoreFlush()
{
    const std::lock_guard Guard(StoreLock);
    // With no store loaded, nothing can have changed, so there is nothing to save.
    return !Current || Save(*Current);
}

std::string RegStoreFileName()
{
    const std::lock_guard Guard(StoreLock);
    return Locked().FileName;
}

void RegStoreRedirect(std::string_view FileName)
{
    const std::lock_guard Guard(StoreLock);
    // Unsaved changes are dropped. The next call loads from the new name, and an empty name
    // returns to the default file.
    Forget();
    delete Redirected;
    Redirected = FileName.empty() ? nullptr : new std::string(FileName);
}

void RegStoreReset()
{
    const std::lock_guard Guard(StoreLock);
    Forget();
}

std::string RegStoreDump()
{
    const std::lock_guard Guard(StoreLock);
    return pfsys::WriteRegistryFile(Locked().Root);
}

std::string RegStoreProblem()
{
    const std::lock_guard Guard(StoreLock);
    return Problem ? *Problem : std::string();
}

namespace pfsys {

void UnloadRegistryStore()
{
    const std::lock_guard Guard(StoreLock);
    // Saves any changes, then frees the tree, the redirect and the problem text. A later call
    // would load afresh from the default file.
    if (Current)
        Save(*Current);
    Forget();
    delete Redirected;
    Redirected = nullptr;
    delete Problem;
    Problem = nullptr;
}

} // namespace pfsys
