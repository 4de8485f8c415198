// Components: persistent objects with an owner and a name. An owner frees
// the components it owns, and components that asked to be told hear of each
// other's removal, so that no one keeps a pointer to a freed component.
#pragma once

#include "platform/classes/event.h"
#include "platform/classes/persistent.h"
#include "platform/classes/set.h"

#include <string>
#include <vector>

enum TComponentStateFlag { csLoading, csReading, csDesigning, csDestroying };
using TComponentState = TSet<TComponentStateFlag>;

enum TOperation { opInsert, opRemove };

class TComponent;
using TGetChildProc = TEvent<void(TComponent* Child)>;

class TComponent : public TPersistent {
    DECLARE_CLASS(TComponent, TPersistent)
public:
    // Joins AOwner's owned list (AOwner hears opInsert) when AOwner is set.
    explicit TComponent(TComponent* AOwner);
    // Tells every component that asked (FreeNotification) with opRemove
    // first, while this component is still whole, then frees the owned
    // components and leaves the owner (which hears opRemove).
    ~TComponent() override;

    TComponent* GetOwner() const override { return Owner; }
    const std::string& GetName() const { return Name; }
    // Raises EComponentError when the owner already owns a component of
    // that name (ignoring ASCII case).
    void SetName(const std::string& NewName);
    TComponentState GetComponentState() const { return ComponentState; }
    std::string GetNamePath() const override { return Name; }

    Integer GetComponentCount() const { return static_cast<Integer>(Components.size()); }
    // Raises EListError for an index out of range.
    TComponent* GetComponent(Integer Index) const;
    // The owned component of that name, ignoring ASCII case; nil for "".
    TComponent* FindComponent(const std::string& AName) const;
    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);

    // Asks AComponent to tell this component (Notification with opRemove)
    // when it is freed, and the other way round. Components with the same
    // owner need no entry: the owner tells all its components.
    void FreeNotification(TComponent* AComponent);

    // The reader places each child read inside another component's record
    // here before reading its properties; controls take it as their parent.
    virtual void SetParentComponent(TComponent* Value) {}
    void RemoveFreeNotification(TComponent* AComponent);

protected:
    // Hears of components inserted into or removed from the owner, and of
    // the removal of components it asked about; passes the notice on to
    // its own components. An override calls inherited::Notification.
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    // Called once streaming has filled the component in; clears csLoading.
    virtual void Loaded();
    // The components the writer streams as this one's children, each passed
    // to Proc; none unless a class overrides it.
    virtual void GetChildren(TGetChildProc Proc, TComponent* Root) {}
    void ValidateRename(TComponent* AComponent, const std::string& CurName,
                        const std::string& NewName) const;
    // Marks this component and everything it owns as going away; derived
    // destructors may call it early.
    void Destroying();
    // Tells every component that asked (FreeNotification) that this one is
    // going; a derived destructor calls it early when the receivers may call
    // back into the derived part.
    void RemoveFreeNotifications();

private:
    // The component reader sets csLoading/csReading and calls Loaded; the
    // writer asks for the children.
    friend class TReader;
    friend class TWriter;

    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    void RemoveNotification(TComponent* AComponent);
    void DestroyComponents();

    TComponent* Owner = nullptr;
    std::string Name;
    TComponentState ComponentState;
    std::vector<TComponent*> Components;   // owned
    std::vector<TComponent*> FreeNotifies; // told when this one goes away
    // Set once anyone asked about this component; its owner then removes it
    // with a notice before freeing it.
    bool WantsFreeNotice = false;
};
