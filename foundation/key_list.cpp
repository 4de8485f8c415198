#include "foundation/key_list.h"

namespace {

// Mouse buttons and double clicks never take part in a key binding.
TShiftState KeyShiftOnly(TShiftState Shift)
{
    return Shift * TShiftState{ssShift, ssAlt, ssCtrl};
}

} // namespace

void TKeyData::Assign(TPersistent* Source)
{
    if (!Source || !Source->Is<TKeyData>()) {
        inherited::Assign(Source);
        return;
    }
    const auto* from = static_cast<TKeyData*>(Source);
    StateIn = from->StateIn;
    StateOut = from->StateOut;
    Key = from->Key;
    Shift = from->Shift;
    Handler = from->Handler;
    Changed(false);
}

TKeyData* TKeyList::AddStateKey(Word Key, TShiftState Shift, TKeyHandler Handler, Byte StateIn, Byte StateOut)
{
    auto* data = static_cast<TKeyData*>(Add());
    data->Key = Key;
    data->Shift = KeyShiftOnly(Shift);
    data->Handler = Handler;
    data->StateIn = StateIn;
    data->StateOut = StateOut;
    return data;
}

TKeyData* TKeyList::AddKey(Word Key, TShiftState Shift, TKeyHandler Handler)
{
    return AddStateKey(Key, Shift, Handler, 0, 0);
}

TKeyData* TKeyList::AddAnyStateKey(Word Key, TShiftState Shift, TKeyHandler Handler)
{
    return AddStateKey(Key, Shift, Handler, AnyKeyState, 0);
}

TKeyData* TKeyList::FindKey(Word Key, TShiftState Shift, Byte State)
{
    Shift = KeyShiftOnly(Shift);
    // Inside an update changes are not reported yet, so the cache may be
    // stale (even freed); it is neither used nor filled then.
    const bool cacheUsable = GetUpdateCount() == 0;
    if (cacheUsable && Cache.Found && Cache.Key == Key && Cache.Shift == Shift && Cache.State == State)
        return Cache.Found;
    for (Integer i = GetCount() - 1; i >= 0; --i) {
        TKeyData* data = GetItem(i);
        if (data->Matches(Key, Shift, State)) {
            if (cacheUsable)
                Cache = {data, Key, Shift, State};
            return data;
        }
    }
    return nullptr;
}

void TKeyList::Update(TCollectionItem* Item)
{
    inherited::Update(Item);
    Cache = {};
}
