/*
 * Keeps an ownership tree of components, plus links between components that asked to hear of each
 * other's removal. An owner keeps its components in a list. It hears of inserts and removals
 * through Notification and passes them down to everything it owns. Destruction runs in a fixed
 * order: mark the subtree as destroying, then notify and cut the free-notification links. It then
 * frees owned components from the last and finally leaves the owner.
 */
#include "platform/classes/component.h"

#include "platform/classes/consts.h"
#include "platform/classes/exception.h"
#include "platform/classes/format.h"
#include "platform/classes/text_case.h"

#include <algorithm>

namespace {

void Erase(std::vector<TComponent*>& List, TComponent* Item)
{
    auto it = std::find(List.begin(), List.end(), Item);
    if (it != List.end())
        List.erase(it);
}

} // namespace

TComponent::TComponent(TComponent* AOwner)
{
    if (AOwner)
        AOwner->InsertComponent(this);
}

TComponent::~TComponent()
{
    // Marking first lets every component in the subtree see csDestroying while the notices below
    // go out.
    Destroying();
    RemoveFreeNotifications();
    DestroyComponents();
    // An owner freeing this component has already taken it out of its list, so Owner is null here
    // unless it is freed directly.
    if (Owner)
        Owner->RemoveComponent(this);
}

void TComponent::Destroying()
{
    // Stops a second pass when a derived destructor already called it.
    if (ComponentState.Contains(csDestroying))
        return;
    ComponentState.Include(csDestroying);
    for (TComponent* c : Components)
        c->Destroying();
}

void TComponent::SetName(const std::string& NewName)
{
    if (NewName == Name)
        return;
    // Checked before assigning, so a duplicate name throws and leaves the old name in place.
    if (Owner)
        Owner->ValidateRename(this, Name, NewName);
    Name = NewName;
}

void TComponent::ValidateRename(TComponent* AComponent, const std::string& CurName,
                                const std::string& NewName) const
{
    // A change of case only needs no lookup, and the component may keep its own name.
    if (!AComponent || SameText(CurName, NewName))
        return;
    const TComponent* existing = FindComponent(NewName);
    if (existing && existing != AComponent)
        throw EComponentError(Format(Consts::SDuplicateName, {NewName}));
}

TComponent* TComponent::GetComponent(Integer Index) const
{
    if (Index < 0 || Index >= GetComponentCount())
        throw EListError(Format(Consts::SListIndexError, {Index}));
    return Components[static_cast<std::size_t>(Index)];
}

TComponent* TComponent::FindComponent(const std::string& AName) const
{
    if (AName.empty())
        return nullptr;
    for (TComponent* c : Components)
        if (SameText(c->Name, AName))
            return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* AComponent)
{
    if (AComponent->Owner == this)
        return;
    // Checked before leaving the old owner, so a clash leaves the component where it was.
    ValidateRename(AComponent, std::string(), AComponent->Name);
    if (AComponent->Owner)
        AComponent->Owner->RemoveComponent(AComponent);
    Insert(AComponent);
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent)
{
    Notification(AComponent, opRemove);
    Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent)
{
    Components.push_back(AComponent);
    AComponent->Owner = this;
}

void TComponent::Remove(TComponent* AComponent)
{
    Erase(Components, AComponent);
    AComponent->Owner = nullptr;
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation)
{
    if (Operation == opRemove && AComponent)
        RemoveFreeNotification(AComponent);
    // A receiver may free components of this list while hearing the notice.
    auto i = static_cast<std::ptrdiff_t>(Components.size()) - 1;
    while (i >= 0) {
        Components[static_cast<std::size_t>(i)]->Notification(AComponent, Operation);
        // Clamped to the list's current size after each call: if a receiver frees two components,
        // the loop goes on from the new last one instead of reading past the end.
        i = std::min(i - 1, static_cast<std::ptrdiff_t>(Components.size()) - 1);
    }
}

void TComponent::Loaded()
{
    ComponentState.Exclude(csLoading);
}

void TComponent::FreeNotification(TComponent* AComponent)
{
    // Components under the same owner get no link, but the flag below is still set.
    if (!Owner || AComponent->Owner != Owner) {
        if (std::find(FreeNotifies.begin(), FreeNotifies.end(), AComponent) == FreeNotifies.end()) {
            FreeNotifies.push_back(AComponent);
            // The partner's call back finds this one listed and stops there, so each side holds
            // one entry.
            AComponent->FreeNotification(this);
        }
    }
    WantsFreeNotice = true;
}

void TComponent::RemoveFreeNotification(TComponent* AComponent)
{
    RemoveNotification(AComponent);
    // Cuts the link in both directions.
    AComponent->RemoveNotification(this);
}

void TComponent::RemoveNotification(TComponent* AComponent)
{
    Erase(FreeNotifies, AComponent);
}

void TComponent::RemoveFreeNotifications()
{
    // Newest first. The link is cut before the notice, so a receiver that
    // does not call inherited::Notification cannot keep this loop going.
    while (!FreeNotifies.empty()) {
        TComponent* receiver = FreeNotifies.back();
        RemoveFreeNotification(receiver);
        receiver->Notification(this, opRemove);
    }
}

void TComponent::DestroyComponents()
{
    // Last owned first; a component someone asked about is removed with a
    // notice while it is still whole, the others silently.
    while (!Components.empty()) {
        TComponent* c = Components.back();
        // Others leave silently, so siblings hear nothing. Either way the component's destructor
        // finds Owner null and does not remove itself again.
        if (c->WantsFreeNotice)
            RemoveComponent(c);
        else
            Remove(c);
        delete c;
    }
}
