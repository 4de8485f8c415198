/*
 * Keeps one process-wide list of listener objects and dispatches CM_ENVOPTIONSCHANGED to them.
 * Adding first removes the object, so each one is listed once and moves to the end, and null is
 * never stored.
 */
#include "editor/memo_env_listeners.h"

#include "platform/classes/library_object.h"
#include "platform/classes/object.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<TObject*>& Listeners()
{
    static constinit TLibraryObject<std::vector<TObject*>> list;
    return *list;
}

} // namespace

void AddMemoEnvListener(TObject* Listener)
{
    RemoveMemoEnvListener(Listener);
    if (Listener)
        Listeners().push_back(Listener);
}

void RemoveMemoEnvListener(TObject* Listener)
{
    std::erase(Listeners(), Listener);
}

void NotifyMemoEnvListeners()
{
    // The loop walks a copy because a listener's handler may add or remove listeners while it
    // runs; listeners that join during the loop wait for the next notification.
    const std::vector<TObject*> snapshot = Listeners();
    for (TObject* listener : snapshot)
        if (std::find(Listeners().begin(), Listeners().end(), listener) != Listeners().end()) {
            TMessage msg;
            msg.Msg = CM_ENVOPTIONSCHANGED;
            listener->Dispatch(msg);
        }
}
