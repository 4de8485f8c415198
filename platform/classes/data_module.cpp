/*
 * On construction the module registers itself by name for lookups from other resources; after
 * construction it reads its resources and fires OnCreate, and it fires OnDestroy before it
 * unregisters.
 */
#include "platform/classes/data_module.h"

#include "platform/classes/form_resource.h"
#include "platform/classes/global_components.h"

TDataModule::TDataModule(TComponent* AOwner) : TComponent(AOwner)
{
    RegisterGlobalComponent(this);
}

TDataModule::~TDataModule()
{
    OnDestroy(this);
    UnregisterGlobalComponent(this);
}

void TDataModule::AfterConstruction()
{
    inherited::AfterConstruction();
    InitInheritedComponent(this, TDataModule::StaticClass());
    OnCreate(this);
}
