/*
 * Keeps, for each watched address, the procedures to call when that object is freed. Components go
 * through one shared TNotifierStorage component, which asks each watched component for free
 * notification and fires from its Notification override. Other objects go into ObjectRegistry and
 * fire from the release hook that InitFreeNotifiers installs; before that call, AddFreeNotifier
 * drops them. Both paths use TFreeNotifiersList, and an info leaves its list before its notifiers
 * run. The storage deletes itself once its list empties, so Shared() can be null between uses.
 */
#include "foundation/free_notifier.h"

#include <algorithm>
#include <compare>
#include <functional>
#include <utility>

namespace {

// Returns a three-way answer, -1, 1, or 0 for equal addresses, which Compare and CompareKey hand
// to the sorted list.
int CompareAddresses(const void* A, const void* B)
{
    // Pointers of unrelated objects are ordered by std::less, never by a
    // difference that can overflow.
    if (std::less<const void*>{}(A, B))
        return -1;
    return std::less<const void*>{}(B, A) ? 1 : 0;
}

// Objects that are not components; lives from the library's load to its
// unload (InitFreeNotifiers, DoneFreeNotifiers).
TFreeNotifiersList* ObjectRegistry = nullptr;

} // namespace

TFreeNotifiersList::TFreeNotifiersList()
{
    SetDuplicates(TSortedDuplicates::dupIgnore);
}

TFreeNotifiersList::~TFreeNotifiersList()
{
    // Each info is taken out of the list before it is deleted, so the list never holds a freed
    // pointer.
    while (GetCount() > 0) {
        auto* info = static_cast<TFreeNotifierInfo*>(GetItem(0));
        GetList().Delete(0);
        delete info;
    }
}

int TFreeNotifiersList::Compare(void* Item1, void* Item2)
{
    return CompareAddresses(static_cast<TFreeNotifierInfo*>(Item1)->Instance,
                            static_cast<TFreeNotifierInfo*>(Item2)->Instance);
}

int TFreeNotifiersList::CompareKey(void* Item, void* Key)
{
    return CompareAddresses(static_cast<TFreeNotifierInfo*>(Item)->Instance, Key);
}

TFreeNotifierInfo* TFreeNotifiersList::FindInfo(TObject* Instance)
{
    if (GetCount() == 0)
        return nullptr;
    Integer index = 0;
    // FindKey sets index to the position of the hit, and index is read only when there is a hit.
    return FindKey(Instance, index) ? static_cast<TFreeNotifierInfo*>(GetItem(index)) : nullptr;
}

bool TFreeNotifiersList::AddNotifier(TObject* Instance, TFreeNotifyProc Proc)
{
    TFreeNotifierInfo* info = FindInfo(Instance);
    const bool created = !info;
    if (created) {
        // The unique_ptr frees the new info if Add throws; the list takes ownership only after Add
        // returns.
        auto made = std::make_unique<TFreeNotifierInfo>(Instance);
        Add(made.get());
        info = made.release();
    }
    // Proc is not checked against earlier registrations, so a method registered twice is called
    // twice.
    info->Notifiers.push_back(std::make_unique<TFreeNotifier>(Proc));
    return created;
}

bool TFreeNotifiersList::RemoveNotifier(TObject* Instance, TFreeNotifyProc Proc)
{
    TFreeNotifierInfo* info = FindInfo(Instance);
    if (!info || info->Destroying)
        return false;
    // Every equal registration goes in one pass; false means other registrations keep the info,
    // and the address stays watched.
    std::erase_if(info->Notifiers, [&](const auto& n) { return n->Proc == Proc; });
    if (!info->Notifiers.empty())
        return false;
    Remove(info);
    delete info;
    return true;
}

void TFreeNotifiersList::FireAndRemove(TObject* Instance)
{
    // Holding the info here frees it, with its notifiers, when the function returns, even if a
    // notifier throws.
    std::unique_ptr<TFreeNotifierInfo> info(FindInfo(Instance));
    if (!info)
        return;
    Remove(info.get());
    // A notifier may remove entries of this info (it is out of the list, so
    // only through itself); move on only past the one just called.
    for (std::size_t i = 0; i < info->Notifiers.size();) {
        TFreeNotifier* called = info->Notifiers[i].get();
        if (called->Proc.Assigned())
            called->Proc(Instance);
        // With notifiers A, B and C and i at 0: if A removes itself, index 0 now holds B, which
        // runs next with no increment. If A removes B, index 0 still holds A, so i moves to 1,
        // which is C.
        if (i < info->Notifiers.size() && info->Notifiers[i].get() == called)
            ++i;
    }
}

// Null while no component is watched; Obtain creates it and the destructor clears it.
TNotifierStorage* TNotifierStorage::SharedStorage = nullptr;

// The storage has no owner; it lives until FreeIfEmpty deletes it.
TNotifierStorage::TNotifierStorage() : TComponent(nullptr)
{
}

TNotifierStorage::~TNotifierStorage()
{
    if (SharedStorage == this)
        SharedStorage = nullptr;
}

TNotifierStorage* TNotifierStorage::Obtain()
{
    if (!SharedStorage)
        SharedStorage = new TNotifierStorage();
    return SharedStorage;
}

void TNotifierStorage::AddNotifier(TComponent* Instance, TFreeNotifyProc Proc)
{
    // Only the first registration for a component asks that component for free notification, and
    // later ones share the request.
    if (List.AddNotifier(Instance, Proc))
        FreeNotification(Instance);
}

bool TNotifierStorage::RemoveNotifier(TObject* Instance, TFreeNotifyProc Proc)
{
    if (!List.RemoveNotifier(Instance, Proc))
        return false;
    // Reached only after this list dropped Instance's last registration; the list holds only
    // components, so the cast holds.
    RemoveFreeNotification(static_cast<TComponent*>(Instance));
    // May delete this storage, so no member is touched after it.
    FreeIfEmpty();
    return true;
}

void TNotifierStorage::ComponentFreed(TComponent* Component)
{
    // Runs before firing: run afterwards, it would cancel the request made by a notifier that
    // registers the component again.
    RemoveFreeNotification(Component);
    List.FireAndRemove(Component);
    FreeIfEmpty();
}

void TNotifierStorage::FreeIfEmpty()
{
    if (SharedStorage && SharedStorage->List.GetCount() == 0)
        delete SharedStorage;
}

void TNotifierStorage::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    // HasComponent skips removals of components that this storage does not watch.
    if (Operation == opRemove && HasComponent(AComponent))
        ComponentFreed(AComponent); // may free this storage: nothing after it
}

void AddFreeNotifier(TObject* Instance, TFreeNotifyProc Proc)
{
    if (!Instance)
        return;
    if (Instance->Is<TComponent>())
        TNotifierStorage::Obtain()->AddNotifier(static_cast<TComponent*>(Instance), Proc);
    else if (ObjectRegistry)
        ObjectRegistry->AddNotifier(Instance, Proc);
}

void RemoveFreeNotifier(TObject* Instance, TFreeNotifyProc Proc)
{
    // Any false answer, a partial removal included, falls through to the registry, which holds no
    // components and so finds nothing for one.
    if (TNotifierStorage* storage = TNotifierStorage::Shared())
        if (storage->RemoveNotifier(Instance, Proc))
            return;
    if (ObjectRegistry)
        ObjectRegistry->RemoveNotifier(Instance, Proc);
}

namespace {

// Runs as each object of this library is released; the registry's own
// infos pass through here too and find nothing.
void ObjectReleased(TObject* Released)
{
    if (ObjectRegistry && ObjectRegistry->GetCount() > 0)
        ObjectRegistry->FireAndRemove(Released);
}

} // namespace

void InitFreeNotifiers()
{
    // A second call keeps the existing registry.
    if (!ObjectRegistry)
        ObjectRegistry = new TFreeNotifiersList();
    SetObjectReleaseHook(&ObjectReleased);
}

void DoneFreeNotifiers()
{
    // The hook is unset first, so freeing the registry and its infos calls into no half-deleted
    // list.
    SetObjectReleaseHook(nullptr);
    delete std::exchange(ObjectRegistry, nullptr);
}
