// The module's counter of processes in progress, raised and lowered by the
// host around its processes. Not counted: the module owns and frees it.
#pragma once

#include "host/server_interfaces.h"
#include "platform/classes/interfaced_object.h"

class TProcessControl : public TInterfaced<IProcessControl, TInterfacedObjectNoRef> {
    DECLARE_CLASS(TProcessControl, TInterfaced<IProcessControl, TInterfacedObjectNoRef>)
public:
    Integer GetNestingCount() override { return NestingCount; }
    void SetNestingCount(Integer Value) override { NestingCount = Value; }
    // The arguments are the host's and are ignored; the count may go below 0.
    void LeaveProcess(IUnknown* Ignored, Integer Ignored2) override { --NestingCount; }
    void EnterProcess(IUnknown* Ignored, Integer Ignored2) override { ++NestingCount; }

private:
    Integer NestingCount = 0;
};
