/*
 * Keeps listeners as collection items stamped with rising serial numbers, so a walk can tell a
 * surviving entry from one that was removed or replaced. Add, Remove and RemoveObject edit the
 * list. Notify and SendRemoveNotifications walk it newest first, while the handlers they call may
 * change it.
 */
#include "foundation/notifier_list.h"

#include "foundation/component_notice.h"
#include "platform/classes/component.h"
#include "platform/system/first_failure.h"

TNotifierList::TNotifierList() : Items(TNotifierListItem::StaticClass()) {}

TNotifierListItem* TNotifierList::GetItem(Integer Index) const
{
    return static_cast<TNotifierListItem*>(Items.GetItem(Index));
}

TNotifierListItem* TNotifierList::Add(const TNotifierProc& Proc)
{
    Remove(Proc);
    auto* item = static_cast<TNotifierListItem*>(Items.Add());
    item->Proc = Proc;
    // A re-added listener gets a fresh serial even when Add replaced an equal entry, so a walk
    // already under way skips it.
    item->Serial = NextSerial++;
    return item;
}

void TNotifierList::Remove(const TNotifierProc& Proc)
{
    // Only the first equal entry is deleted; Add keeps a listener from being held more than once.
    for (Integer i = 0; i < GetCount(); ++i)
        if (GetItem(i)->Proc == Proc) {
            Items.Delete(i);
            return;
        }
}

void TNotifierList::RemoveObject(TObject* Obj)
{
    // Walks backwards, so each deletion does not shift the entries still to be checked.
    for (Integer i = GetCount() - 1; i >= 0; --i)
        if (GetItem(i)->Proc.Object() == Obj)
            Items.Delete(i);
}

TNotifierListItem* TNotifierList::FindSerial(UInt64 Serial) const
{
    for (Integer i = 0; i < GetCount(); ++i)
        if (GetItem(i)->Serial == Serial)
            return GetItem(i);
    return nullptr;
}

void TNotifierList::Notify(TObject* Sender, Integer Code, Integer Param)
{
    TFirstFailure failure;
    Walk([&](TNotifierListItem& Item) {
        const TNotifierProc proc = Item.Proc; // the handler may free its entry
        failure.Run([&] { proc(Sender, Code, Param); });
    });
    failure.Raise();
}

void SendRemoveNotifications(TComponent* Sender, TNotifierList* List)
{
    if (!List)
        return;
    List->Walk([&](TNotifierListItem& Item) {
        // Only listeners bound to components are told; other objects are passed over.
        if (auto* listener = dynamic_cast<TComponent*>(Item.Proc.Object()))
            NotifyRemoval(listener, Sender);
    });
}
