// Shorthands the mapping procedures use to append bindings to the control's
// key list.
#pragma once

#include "editor/dc_memo.h"
#include "editor/key_command_names.h"
#include "platform/system/virtual_keys.h"

namespace memokeys {

using S = TCustomMemoSource;
using M = TCustomDCMemo;

inline const TShiftState None{};
inline const TShiftState Shift{ssShift};
inline const TShiftState Ctrl{ssCtrl};
inline const TShiftState Alt{ssAlt};
inline const TShiftState CtrlShift{ssCtrl, ssShift};
inline const TShiftState AltShift{ssAlt, ssShift};
inline const TShiftState CtrlAlt{ssCtrl, ssAlt};
inline const TShiftState CtrlAltShift{ssCtrl, ssAlt, ssShift};

constexpr Byte Any = AnyKeyState;

// A command of the control.
template <auto Method>
TKeyHandler Own(TCustomDCMemo* Memo)
{
    [[maybe_unused]] static const bool noted = NoteKeyCommand(&Own<Method>, __PRETTY_FUNCTION__);
    return TKeyHandler::Bind<Method>(Memo);
}

// A command of the source in use when the key is pressed.
template <void (TCustomMemoSource::*Command)()>
TKeyHandler Src(TCustomDCMemo* Memo)
{
    [[maybe_unused]] static const bool noted = NoteKeyCommand(&Src<Command>, __PRETTY_FUNCTION__);
    return TKeyHandler::Bind<&TCustomDCMemo::SourceCommand<Command>>(Memo);
}

class TKeyAdder {
public:
    explicit TKeyAdder(TCustomDCMemo* AMemo) : Memo(AMemo) {}
    // Key in state In runs Handler and leaves the dispatcher in state Out.
    void operator()(Word Key, TShiftState ShiftState, TKeyHandler Handler, Byte In = 0, Byte Out = 0) const
    {
        Memo->GetKeyList()->AddStateKey(Key, ShiftState, Handler, In, Out);
    }
    // A prefix: no command, only the next state.
    void Prefix(Word Key, TShiftState ShiftState, Byte In, Byte Out) const
    {
        Memo->GetKeyList()->AddStateKey(Key, ShiftState, TKeyHandler(), In, Out);
    }
    // "1".."9" are bookmarks 1-9 and "0" is bookmark 10.
    template <template <Integer> class Maker>
    void Digits(TShiftState ShiftState, Byte In, Byte Out) const;

    TCustomDCMemo* Memo;
};

template <Integer N>
struct ToggleMark {
    static TKeyHandler Make(TCustomDCMemo* M) { return Own<&TCustomDCMemo::ToggleBookmarkCommand<N>>(M); }
};
template <Integer N>
struct GotoMark {
    static TKeyHandler Make(TCustomDCMemo* M) { return Own<&TCustomDCMemo::GotoBookmarkCommand<N>>(M); }
};

template <template <Integer> class Maker>
void TKeyAdder::Digits(TShiftState ShiftState, Byte In, Byte Out) const
{
    const auto add = [&]<Integer... N>(std::integer_sequence<Integer, N...>) {
        ((*this)(static_cast<Word>(N == 10 ? '0' : '0' + N), ShiftState, Maker<N>::Make(Memo), In, Out), ...);
    };
    add(std::integer_sequence<Integer, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10>{});
}

inline TCustomDCMemo* MemoOf(TDCCustomControl* Control)
{
    return static_cast<TCustomDCMemo*>(Control);
}

} // namespace memokeys
