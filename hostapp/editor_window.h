// Where a document's editor control is, for the host's keys and pictures.
#pragma once

#include "host/server_interfaces.h"

// The editor control of the document's editor view (its second view);
// 0 when it has none.
HWND EditorControlOf(IServerDocument& Document);
