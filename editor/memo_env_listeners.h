// The objects told when the global editor options change: editor controls
// and syntax parsers join in their constructors and leave in their
// destructors; the options object sends each one message 0x81F.
#pragma once

#include "platform/classes/types.h"

class TObject;

constexpr Cardinal CM_ENVOPTIONSCHANGED = 0x81F;

void AddMemoEnvListener(TObject* Listener);
void RemoveMemoEnvListener(TObject* Listener);
// Dispatches CM_ENVOPTIONSCHANGED to every listener once, in the order they
// joined; one that left meanwhile is skipped.
void NotifyMemoEnvListeners();
