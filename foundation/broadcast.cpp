/*
 * Keeps one process-wide list of listener objects, each tagged with a registration serial, and
 * sends numbered messages to them through their own Dispatch. Adding first removes the object,
 * then appends it with a new serial. A broadcast walks a copy of the list from back to front and
 * calls an entry only while its serial is still in the live list.
 */
#include "foundation/broadcast.h"
#include "platform/classes/library_object.h"

#include <algorithm>
#include <vector>

namespace {

// Every registration gets a fresh serial, so a walk can tell a listener that
// stayed registered from one that left (and perhaps came back) meanwhile.
struct TListener {
    TObject* Object;
    UInt64 Serial;
};

struct TBroadcastList {
    std::vector<TListener> Listeners;
    UInt64 NextSerial = 1;

    bool Holds(const TListener& L) const
    {
        return std::any_of(Listeners.begin(), Listeners.end(),
                           [&](const TListener& e) { return e.Serial == L.Serial; });
    }
};

TBroadcastList& List()
{
    static constinit TLibraryObject<TBroadcastList> list;
    return *list;
}

} // namespace

void AddBroadcastListener(TObject* Obj)
{
    if (!Obj)
        return;
    RemoveBroadcastListener(Obj);
    TBroadcastList& list = List();
    list.Listeners.push_back({Obj, list.NextSerial++});
}

void RemoveBroadcastListener(TObject* Obj)
{
    auto& listeners = List().Listeners;
    std::erase_if(listeners, [&](const TListener& e) { return e.Object == Obj; });
}

bool BroadcastMessage(TObject* Sender, Cardinal Msg, Integer WParam, Integer LParam, bool StopOnResult)
{
    TBroadcastMessage message;
    message.Msg = Msg;
    // Going through Cardinal before widening keeps a negative WParam from being sign-extended.
    message.WParam = static_cast<NativeUInt>(static_cast<Cardinal>(WParam));
    message.LParam = LParam;
    message.Sender = Sender;
    // Handlers may add or remove listeners, which would invalidate iterators into the live vector.
    const std::vector<TListener> snapshot = List().Listeners;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        if (!List().Holds(*it))
            continue;
        it->Object->Dispatch(message);
        if (StopOnResult && message.Result != 0)
            return false;
    }
    return true;
}

void BroadcastSimpleMessage(Cardinal Msg)
{
    BroadcastMessage(nullptr, Msg, 0, 0, false);
}
