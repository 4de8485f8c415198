// Telling a component that another one goes away, from outside its class.
// The class library keeps Notification protected; the editor component's
// owners (parsers, text sources) call it on their listeners, which is the
// one place where that access is needed.
#pragma once

class TComponent;

// Target->Notification(Removed, opRemove).
void NotifyRemoval(TComponent* Target, TComponent* Removed);
