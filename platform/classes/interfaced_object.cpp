#include "platform/classes/interfaced_object.h"

void TInterfacedObject::AfterConstruction()
{
    --RefCount;
}

Integer TInterfacedObject::DoAddRef()
{
    return ++RefCount;
}

Integer TInterfacedObject::DoRelease()
{
    const Integer count = --RefCount;
    if (count == 0) {
        // A destructor that hands the object out again must not free it a
        // second time.
        RefCount = 1;
        delete this;
    }
    return count;
}

HRESULT TInterfacedObject::DoQueryInterface(const TGUID& Iid, void** Obj)
{
    if (!Obj)
        return E_POINTER;
    IUnknown* found = GetInterface(Iid);
    *Obj = found;
    if (!found)
        return E_NOINTERFACE;
    found->AddRef();
    return S_OK;
}
