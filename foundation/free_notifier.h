// Free notifications for any object: code that keeps a pointer to an
// object it does not own asks to be told when that object is freed.
// Components are watched through their own free notification, with one
// shared holder component; other objects through the class library's
// object-release hook.
#pragma once

#include "foundation/sorted_list.h"
#include "platform/classes/component.h"
#include "platform/classes/event.h"

#include <memory>
#include <vector>

// Receives the freed object's address. For a component the object is still
// whole; for any other object it is only an identity and must not be used.
using TFreeNotifyProc = TNotifyEvent;

class TFreeNotifier : public TObject {
    DECLARE_CLASS(TFreeNotifier, TObject)
public:
    explicit TFreeNotifier(TFreeNotifyProc AProc) : Proc(AProc) {}
    TFreeNotifyProc Proc;
};

// The registrations for one address, in registration order.
class TFreeNotifierInfo : public TObject {
    DECLARE_CLASS(TFreeNotifierInfo, TObject)
public:
    explicit TFreeNotifierInfo(TObject* AInstance) : Instance(AInstance) {}
    ~TFreeNotifierInfo() override { Destroying = true; }

    TObject* Instance;
    std::vector<std::unique_ptr<TFreeNotifier>> Notifiers;
    bool Destroying = false;
};

// Infos sorted by address, one per address; the list owns its infos.
class TFreeNotifiersList : public TCustomSortedList {
    DECLARE_CLASS(TFreeNotifiersList, TCustomSortedList)
public:
    TFreeNotifiersList();
    ~TFreeNotifiersList() override;

    TFreeNotifierInfo* FindInfo(TObject* Instance);
    // True when this call created the address's info.
    bool AddNotifier(TObject* Instance, TFreeNotifyProc Proc);
    // Removes every registration equal to Proc; true when that emptied and
    // freed the address's info. Finds nothing while the info is firing.
    bool RemoveNotifier(TObject* Instance, TFreeNotifyProc Proc);
    // Takes the address's info out, calls its notifiers oldest first, then
    // frees it: a notifier that registers again starts a new info.
    void FireAndRemove(TObject* Instance);

    int Compare(void* Item1, void* Item2) override;
    int CompareKey(void* Item, void* Key) override;
};

// The shared holder that watches components; it exists only while some
// component is watched.
class TNotifierStorage : public TComponent {
    DECLARE_CLASS(TNotifierStorage, TComponent)
public:
    TNotifierStorage();
    ~TNotifierStorage() override;

    static TNotifierStorage* Shared() { return SharedStorage; }
    static TNotifierStorage* Obtain();

    void AddNotifier(TComponent* Instance, TFreeNotifyProc Proc);
    // True when Instance's last registration went (and the storage may be gone).
    bool RemoveNotifier(TObject* Instance, TFreeNotifyProc Proc);
    bool HasComponent(TObject* Instance) { return List.FindInfo(Instance) != nullptr; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    void ComponentFreed(TComponent* Component);
    static void FreeIfEmpty();

    static TNotifierStorage* SharedStorage;
    TFreeNotifiersList List;
};

// Nothing for nil. A method registered twice is called twice.
void AddFreeNotifier(TObject* Instance, TFreeNotifyProc Proc);
void RemoveFreeNotifier(TObject* Instance, TFreeNotifyProc Proc);

// The library's start-up and shut-down steps for objects that are not
// components: before the first and after the last registration.
void InitFreeNotifiers();
void DoneFreeNotifiers();
