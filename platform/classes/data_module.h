// The data module: a root component without a window that holds shared
// components (the theme engine). It registers itself by name for the form
// resources that refer to "DataModule1.ThemeEngine".
#pragma once

#include "platform/classes/component.h"

class TDataModule : public TComponent {
    DECLARE_CLASS(TDataModule, TComponent)
public:
    explicit TDataModule(TComponent* AOwner);
    ~TDataModule() override;
    // Reads the module's form resources.
    void AfterConstruction() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
};
