// Shift states and shortcuts: which modifier keys and mouse buttons were
// down, as key and mouse handlers receive them.
#pragma once

#include "platform/classes/set.h"
#include "platform/classes/types.h"

#include <string>

enum TShiftStateFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TSet<TShiftStateFlag>;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Alt from bit 29 of a key message's LParam; Shift and Ctrl from the
// thread's key state.
TShiftState KeyDataToShiftState(NativeInt KeyData);
// Shift, Ctrl and the buttons from a mouse message's MK_ flags; Alt from the
// key state.
TShiftState KeysToShiftState(NativeUInt Keys);
// Shift, Alt and Ctrl now, from the thread's key state.
TShiftState CurrentKeyShiftState();

// A key with modifiers in one word: the key in the low byte.
using TShortCut = Word;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

// Only Shift, Ctrl and Alt take part; mouse bits never leak into a shortcut.
TShortCut ShortCut(Word Key, TShiftState Shift);
void ShortCutToKey(TShortCut ShortCut, Word& Key, TShiftState& Shift);

// True when Caption marks Key (ignoring ASCII case) with "&".
bool IsAccel(Word Key, const std::string& Caption);
