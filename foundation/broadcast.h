// The process-wide broadcast list: listener objects that receive numbered
// messages through their own message dispatch. The verb registry announces
// its updates this way; the list never owns its listeners.
#pragma once

#include "platform/classes/object.h"

// Message numbers broadcast by the verb registry.
constexpr Cardinal CM_VERBSCHANGED = 2045;
constexpr Cardinal CM_VERBUPDATEENDED = 2053;
constexpr Cardinal CM_VERBUPDATEBEGAN = 2055;

// Registers Obj as the newest listener (moving it there when already listed);
// nil is ignored.
void AddBroadcastListener(TObject* Obj);
void RemoveBroadcastListener(TObject* Obj);

// Dispatches the message to every listener, newest first. Each listener
// registered when the broadcast starts is called at most once, and one that
// unregisters during the broadcast is skipped. With StopOnResult, the first
// non-zero Result ends the walk and the answer is false.
bool BroadcastMessage(TObject* Sender, Cardinal Msg, Integer WParam, Integer LParam, bool StopOnResult);
void BroadcastSimpleMessage(Cardinal Msg);
