/*
 * Keeps a table of chords bound to named actions and three status-bar panels. AddKeyStroke looks
 * up a chord and marks its entry as Current, and LaunchCurrentHotkey takes that mark and runs the
 * entry's action, so a launch works only after a stroke that matched. SetStatusBarText stores
 * panel text and then tells the status observer. Each entry point records its call in the host
 * log.
 */
#include "hostapp/standin_gui.h"

#include "hostapp/host_log.h"

#include "host/buffer_text.h"
#include "platform/classes/boundary.h"

#include <algorithm>

void TStandInGUI::SetHotkey(TChord Chord, std::string Name, std::function<void()> Run)
{
    // Current points into Hotkeys, and a push_back may move the elements, so the mark is dropped
    // before the table changes; after any rebinding the chord has to be struck again.
    Current = nullptr;
    auto found = std::find_if(Hotkeys.begin(), Hotkeys.end(), [&](const THotkey& H) { return H.Chord == Chord; });
    if (found != Hotkeys.end())
        *found = {Chord, std::move(Name), std::move(Run)};
    else
        Hotkeys.push_back({Chord, std::move(Name), std::move(Run)});
}

const std::string& TStandInGUI::GetStatusBarText(Integer Index) const
{
    // Panels are numbered from 1, so Index 0 wraps to a huge position and at() throws
    // std::out_of_range, as any index above 3 does.
    return Panels.at(static_cast<std::size_t>(Index - 1));
}

IUnknown* TStandInGUI::GetInterface(const TGUID& Iid)
{
    return Iid == IUnknown::IID ? static_cast<IClientGUI*>(this) : nullptr;
}

LongBool TStandInGUI::AddKeyStroke(Integer Key, LongBool Alt, LongBool Shift, LongBool Ctrl)
{
    return Guarded(LongFalse, [&] {
        RecordHostCall("AddKeyStroke " + std::to_string(Key) + " " + std::to_string(Alt) + " " +
                       std::to_string(Shift) + " " + std::to_string(Ctrl));
        const TChord chord{Key, Alt != 0, Shift != 0, Ctrl != 0};
        auto found = std::find_if(Hotkeys.begin(), Hotkeys.end(), [&](const THotkey& H) { return H.Chord == chord; });
        // A chord with no binding clears the mark, so a following launch runs nothing.
        Current = found != Hotkeys.end() ? &*found : nullptr;
        return Current ? LongTrue : LongFalse;
    });
}

void TStandInGUI::LaunchCurrentHotkey()
{
    Guarded([&] {
        // The mark is cleared as it is taken, so each matched chord launches at most once.
        const THotkey* hotkey = std::exchange(Current, nullptr);
        RecordHostCall("LaunchCurrentHotkey " + (hotkey ? hotkey->Name : std::string()));
        // A copy: the action may change the table.
        const std::function<void()> run = hotkey ? hotkey->Run : nullptr;
        if (run)
            run();
    });
}

void TStandInGUI::SetStatusBarText(Integer Index, const char* Text)
{
    Guarded([&] {
        const std::string text = TextOf(Text);
        RecordHostCall("SetStatusBarText " + std::to_string(Index) + " " + text);
        // Only -1 with empty text clears the panels; -1 with other text, or an index outside 1 to
        // 3 (say 4 with "x"), changes no panel, yet the observer is still told.
        if (Index == -1 && text.empty())
            Panels.fill({});
        else if (Index >= 1 && Index <= static_cast<Integer>(Panels.size()))
            Panels[static_cast<std::size_t>(Index - 1)] = text;
        if (StatusObserver)
            StatusObserver();
    });
}
