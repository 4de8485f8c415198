// The host's own text-editor server, as far as the plug-ins call it: the
// "TextEdit:" processes that the search panel runs come back to the
// document that owns the panel's editor view, through its editor commands.
#pragma once

#include "host/client_interfaces.h"

#include <string>

// True when Name is one of the processes this server handles; it then
// runs the document's command of the same name.
bool RunTextEditProcess(const std::string& Name, IServerView* View);
