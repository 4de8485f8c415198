// The screen object of this library: the primary monitor's size, the
// resolution, the cursor and its table, the monitors, and which form and
// control of this library hold the focus.
#pragma once

#include "platform/classes/component.h"
#include "platform/classes/control.h"
#include "platform/system/window_types.h"

#include <map>
#include <memory>

class TCustomForm;

enum TMonitorDefaultTo { mdNearest, mdNull, mdPrimary };

// A monitor of the system's layout, read afresh on every question.
class TMonitor : public TObject {
    DECLARE_CLASS(TMonitor, TObject)
public:
    explicit TMonitor(HMONITOR AHandle) : Handle(AHandle) {}
    HMONITOR GetHandle() const { return Handle; }
    TRect GetBoundsRect() const;
    TRect GetWorkareaRect() const;
    bool GetPrimary() const;

private:
    HMONITOR Handle;
};

class TScreen : public TComponent {
    DECLARE_CLASS(TScreen, TComponent)
public:
    explicit TScreen(TComponent* AOwner);

    int GetWidth() const;
    int GetHeight() const;
    int GetPixelsPerInch() const { return 96; }

    TCursor GetCursor() const { return Cursor; }
    // Any other value than crDefault is shown over every control of this
    // library; crDefault gives the arrow, or the cursor of the control
    // under the mouse.
    void SetCursor(TCursor Value);
    HCURSOR GetCursors(int Index);
    void SetCursors(int Index, HCURSOR Handle);

    int GetMonitorCount() const;
    TMonitor* GetMonitor(int Index);
    // Nil only for mdNull when no monitor qualifies.
    TMonitor* MonitorFromPoint(TPoint P, TMonitorDefaultTo Default = mdNearest);
    TMonitor* MonitorFromWindow(HWND Window, TMonitorDefaultTo Default = mdNearest);
    TMonitor* MonitorFromRect(const TRect& R, TMonitorDefaultTo Default = mdNearest);

    // From the system's focus, among this library's controls.
    TWinControl* GetActiveControl() const;
    TCustomForm* GetActiveForm() const;

    struct Access {
        TScreen* operator->() const { return Get(); }
        operator TScreen*() const { return Get(); }
        static TScreen* Get();
    };

private:
    TMonitor* Wrap(HMONITOR Handle);

    TCursor Cursor = crDefault;
    std::map<int, HCURSOR> Cursors;
    std::map<HMONITOR, std::unique_ptr<TMonitor>> Monitors;
};

// The library's screen object, made on first use: Screen->Cursor.
inline constexpr TScreen::Access Screen{};
