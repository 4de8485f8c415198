// Keyboard commands as data: a key list binds a key with its shift state to
// a handler, with small numeric key states that make multi-key sequences (a
// prefix key moves the list into a state in which the next key means
// something else). Keyboard mappings fill a control's list.
#pragma once

#include "platform/classes/collection.h"
#include "platform/classes/event.h"
#include "platform/classes/shift_state.h"

// A command without parameters, bound to the object it runs on (the control
// or its text source).
using TKeyHandler = TEvent<void()>;

// The state of a binding that applies in every key state.
inline constexpr Byte AnyKeyState = 255;

class TKeyData : public TCollectionItem {
    DECLARE_CLASS(TKeyData, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;

    // From another TKeyData all five fields; otherwise the platform's rules.
    void Assign(TPersistent* Source) override;

    bool Matches(Word AKey, TShiftState AShift, Byte State) const
    {
        return Key == AKey && Shift == AShift && (StateIn == State || StateIn == AnyKeyState);
    }

    Byte StateIn = 0;   // the key state in which the binding applies
    Byte StateOut = 0;  // the key state after it ran; 0 ends a sequence
    Word Key = 0;       // virtual-key code
    TShiftState Shift;  // only ssShift, ssAlt and ssCtrl
    TKeyHandler Handler;
};

class TKeyList : public TCollection {
    DECLARE_CLASS(TKeyList, TCollection)
public:
    TKeyList() : TCollection(TKeyData::StaticClass()) {}

    TKeyData* GetItem(Integer Index) const { return static_cast<TKeyData*>(TCollection::GetItem(Index)); }

    TKeyData* AddStateKey(Word Key, TShiftState Shift, TKeyHandler Handler, Byte StateIn, Byte StateOut);
    // A binding for state 0 that ends any sequence.
    TKeyData* AddKey(Word Key, TShiftState Shift, TKeyHandler Handler);
    // A binding for every state that ends any sequence.
    TKeyData* AddAnyStateKey(Word Key, TShiftState Shift, TKeyHandler Handler);

    // The newest binding of Key and Shift for State (its StateIn is State or
    // AnyKeyState); nil when there is none. Later bindings thus override
    // earlier ones, in every state.
    TKeyData* FindKey(Word Key, TShiftState Shift, Byte State);

protected:
    void Update(TCollectionItem* Item) override;

private:
    // The last lookup and its answer. It is only an optimisation: it is
    // reused for the very same key, shift and state, for which it is the
    // newest match until the list changes (every change clears it).
    struct TLookup {
        TKeyData* Found = nullptr;
        Word Key = 0;
        TShiftState Shift;
        Byte State = 0;
    };
    TLookup Cache;
};
