#include "platform/classes/class_module.h"

#include "platform/system/module.h"

namespace {

struct ModuleRegistration {
    ModuleId Id = RegisterModule("class library");
    ~ModuleRegistration() { UnregisterModule(Id); }
};

} // namespace

ModuleId ClassModule()
{
    static ModuleRegistration registration;
    return registration.Id;
}
