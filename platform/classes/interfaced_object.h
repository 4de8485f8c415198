// Objects that implement interfaces. TInterfacedObject counts references
// and frees itself when the count drops to 0; TInterfacedObjectNoRef
// answers 0 and leaves freeing to its owner. A class implements an
// interface chain by deriving from TInterfaced<ITip> (or
// TInterfaced<ITip, TBase> for another interfaced base):
//
//   class TServerModule : public TInterfaced<IServerModule> {
//       DECLARE_CLASS(TServerModule, TInterfaced<IServerModule>)
//       ...
//   };
//   TServerModule* m = NewObject<TServerModule>(client);   // count 0
//
// Counted objects must be made with NewObject (or a class reference): the
// count is held at 1 while the constructors run, so that an object which
// hands itself out (and gets released) during construction survives, and
// NewObject drops that hold afterwards.
#pragma once

#include "platform/classes/object.h"
#include "platform/classes/unknown.h"

class TInterfacedObject : public TObject {
    DECLARE_CLASS(TInterfacedObject, TObject)
public:
    Integer GetRefCount() const { return RefCount; }
    void AfterConstruction() override;

protected:
    virtual Integer DoAddRef();
    virtual Integer DoRelease();
    HRESULT DoQueryInterface(const TGUID& Iid, void** Obj);
    // The interface pointer this object answers for Iid (no reference
    // added), or nil. TInterfaced answers its chain; an override may answer
    // further interfaces that count through this object.
    virtual IUnknown* GetInterface(const TGUID& Iid) { return nullptr; }

private:
    Integer RefCount = 1;
};

class TInterfacedObjectNoRef : public TInterfacedObject {
    DECLARE_CLASS(TInterfacedObjectNoRef, TInterfacedObject)
protected:
    Integer DoAddRef() override { return 0; }
    Integer DoRelease() override { return 0; }
};

template <class Intf, class Base = TInterfacedObject>
class TInterfaced : public Base, public Intf {
public:
    using Base::Base;

    HRESULT QueryInterface(const TGUID& Iid, void** Obj) override
    {
        return this->DoQueryInterface(Iid, Obj);
    }
    Integer AddRef() override { return this->DoAddRef(); }
    Integer Release() override { return this->DoRelease(); }

protected:
    IUnknown* GetInterface(const TGUID& Iid) override
    {
        if (InterfaceChainHas<Intf>(Iid))
            return static_cast<Intf*>(this);
        return Base::GetInterface(Iid);
    }
};
