// The stand-in host's hotkey engine and status bar (IClientGUI): a table of
// chords bound to host actions, and three status-bar panels. Every call is
// recorded in the host log.
#pragma once

#include "host/client_interfaces.h"
#include "platform/classes/interfaced_object.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

struct TChord {
    Integer Key = 0;
    bool Alt = false;
    bool Shift = false;
    bool Ctrl = false;
    bool operator==(const TChord&) const = default;
};

class TStandInGUI : public TInterfacedObject, public IClientGUI {
    DECLARE_CLASS(TStandInGUI, TInterfacedObject)
public:
    // Binds Chord to the host action Name; Run (may be empty) is what
    // launching it does. A later binding of the same chord replaces it.
    void SetHotkey(TChord Chord, std::string Name, std::function<void()> Run = {});
    // Panel 1 to 3.
    const std::string& GetStatusBarText(Integer Index) const;
    // Told after each status-bar change (a window showing the panels).
    void SetStatusObserver(std::function<void()> Observer) { StatusObserver = std::move(Observer); }

    HRESULT QueryInterface(const TGUID& Iid, void** Obj) override { return DoQueryInterface(Iid, Obj); }
    Integer AddRef() override { return DoAddRef(); }
    Integer Release() override { return DoRelease(); }

    // Runs the action of the chord that AddKeyStroke last completed.
    void LaunchCurrentHotkey() override;
    LongBool AddKeyStroke(Integer Key, LongBool Alt, LongBool Shift, LongBool Ctrl) override;
    // Panels 1 to 3 keep their text; -1 with the empty text clears them all.
    void SetStatusBarText(Integer Index, const char* Text) override;

    void Unused4() override {}
    void Unused6() override {}
    void Unused7() override {}
    void Unused8() override {}
    void Unused9() override {}
    void Unused10() override {}
    void Unused11() override {}

protected:
    IUnknown* GetInterface(const TGUID& Iid) override;

private:
    struct THotkey {
        TChord Chord;
        std::string Name;
        std::function<void()> Run;
    };
    std::vector<THotkey> Hotkeys;
    const THotkey* Current = nullptr;
    std::array<std::string, 3> Panels;
    std::function<void()> StatusObserver;
};
