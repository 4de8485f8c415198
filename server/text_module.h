// The module base of both text-editor plug-ins: it binds the shared
// settings file, reads the settings when it is made, and spreads a settings
// change to each of its documents.
#pragma once

#include "host/server_module.h"

class TAbstractTextModule : public TServerModule {
    DECLARE_CLASS(TAbstractTextModule, TServerModule)
public:
    TAbstractTextModule(IClient* Client, std::string ModuleName);

    // A settings change (code 5): re-read from the file when another module
    // made it, then every document of this module applies the settings once.
    void ReceiveNotification(INotification* Notification) override;
};
