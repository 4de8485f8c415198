// The listeners one object keeps: text sources and parsers tell the views
// registered with them that lines or colours changed.
#pragma once

#include "platform/classes/collection.h"
#include "platform/classes/event.h"

#include <vector>

class TComponent;

// A listener method (Sender, Code, Param). The object it is bound to is kept
// as a TObject, so that owners can tell components among their listeners.
class TNotifierProc {
public:
    using TMethod = TEvent<void(TObject* Sender, Integer Code, Integer Param)>;

    TNotifierProc() = default;
    template <auto Member, class C>
    static TNotifierProc Bind(C* Obj)
    {
        TNotifierProc p;
        p.Method = TMethod::Bind<Member>(Obj);
        p.Self = static_cast<TObject*>(Obj);
        return p;
    }

    void operator()(TObject* Sender, Integer Code, Integer Param) const { Method(Sender, Code, Param); }
    bool Assigned() const { return Method.Assigned(); }
    TObject* Object() const { return Self; }
    // Equal when both the code and the object are.
    friend bool operator==(const TNotifierProc& A, const TNotifierProc& B) { return A.Method == B.Method; }

private:
    TMethod Method;
    TObject* Self = nullptr;
};

class TNotifierListItem : public TCollectionItem {
    DECLARE_CLASS(TNotifierListItem, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;

    TNotifierProc Proc;
    UInt64 Serial = 0; // tells a walk whether the entry is still the one it saw
};

class TNotifierList : public TObject {
    DECLARE_CLASS(TNotifierList, TObject)
public:
    TNotifierList();

    // Appends Proc, first removing an equal entry: a listener is held once,
    // and adding it again makes it the newest.
    TNotifierListItem* Add(const TNotifierProc& Proc);
    void Remove(const TNotifierProc& Proc);
    // Removes every entry bound to Obj.
    void RemoveObject(TObject* Obj);
    // Calls each entry registered when the walk starts at most once, newest
    // first; entries removed during the walk are skipped. A handler that
    // throws does not keep the others from being called: the first
    // exception is raised once all have been.
    void Notify(TObject* Sender, Integer Code, Integer Param);

    Integer GetCount() const { return Items.GetCount(); }
    TNotifierListItem* GetItem(Integer Index) const;

    // Visits each entry present when the walk starts, newest first, skipping
    // those removed meanwhile; Each may change the list.
    template <class Visit>
    void Walk(Visit&& Each)
    {
        std::vector<UInt64> serials;
        serials.reserve(std::size_t(GetCount()));
        for (Integer i = GetCount() - 1; i >= 0; --i)
            serials.push_back(GetItem(i)->Serial);
        for (UInt64 serial : serials)
            if (TNotifierListItem* item = FindSerial(serial))
                Each(*item);
    }

private:
    TNotifierListItem* FindSerial(UInt64 Serial) const;

    TCollection Items;
    UInt64 NextSerial = 1;
};

// Tells each component among List's listeners, newest first, that Sender is
// going away (its Notification with opRemove); a told component may remove
// entries meanwhile.
void SendRemoveNotifications(TComponent* Sender, TNotifierList* List);
