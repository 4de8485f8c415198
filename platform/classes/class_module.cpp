/*
 * Registers the class library as a system-library module on the first call to ClassModule, and
 * unregisters it when the library object is destroyed.
 */
#include "platform/classes/class_module.h"

#include "platform/classes/library_object.h"
#include "platform/system/module.h"

namespace {

struct ModuleRegistration {
    ModuleId Id = RegisterModule("class library");
    ~ModuleRegistration() { UnregisterModule(Id); }
};

} // namespace

ModuleId ClassModule()
{
    static constinit TLibraryObject<ModuleRegistration> registration;
    return registration->Id;
}
