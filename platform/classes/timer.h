// A timer component: OnTimer every Interval milliseconds of the system
// clock while Enabled, through a hidden window of its own.
#pragma once

#include "platform/classes/component.h"
#include "platform/classes/event.h"
#include "platform/system/window_types.h"

class TTimer : public TComponent {
    DECLARE_CLASS(TTimer, TComponent)
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    bool GetEnabled() const { return Enabled; }
    void SetEnabled(bool Value);
    Cardinal GetInterval() const { return Interval; }
    // 0 stops the timer as Enabled = false would.
    void SetInterval(Cardinal Value);
    TNotifyEvent OnTimer;

private:
    static LRESULT WndProc(void* Context, HWND h, UINT Msg, WPARAM W, LPARAM L) noexcept;
    void UpdateTimer();

    HWND Window = 0;
    bool Enabled = true;
    Cardinal Interval = 1000;
};
