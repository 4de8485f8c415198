/*
 * Each TTimer owns a hidden window whose procedure receives the system's WM_TIMER messages and
 * calls OnTimer. The constructor creates the window and then starts the timer. Changing Enabled or
 * Interval restarts it through UpdateTimer, which kills timer 1 and sets it again only when
 * Enabled is true and Interval is nonzero.
 */
#include "platform/classes/timer.h"

#include "platform/classes/application.h"
#include "platform/classes/class_module.h"
#include "platform/system/messages.h"
#include "platform/system/timer.h"
#include "platform/system/window.h"
#include "platform/system/window_proc.h"

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner)
{
    TWindowCreate wc;
    wc.Module = ClassModule();
    wc.Object = this;
    wc.Proc = TWndProc{&TTimer::WndProc, this};
    wc.ClassName = "TTimerWindow";
    Window = CreateWindowEx(wc);
    UpdateTimer();
}

TTimer::~TTimer()
{
    Destroying();
    DestroyWindow(Window); // its timer dies with it
}

void TTimer::SetEnabled(bool Value)
{
    if (Value == Enabled)
        return;
    Enabled = Value;
    UpdateTimer();
}

void TTimer::SetInterval(Cardinal Value)
{
    if (Value == Interval)
        return;
    Interval = Value;
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    // Killing first makes every change restart the count from zero, so a new Interval never adds
    // to time already elapsed.
    KillTimer(Window, 1);
    if (Enabled && Interval != 0)
        SetTimer(Window, 1, Interval);
}

LRESULT TTimer::WndProc(void* Context, HWND h, UINT Msg, WPARAM W, LPARAM L) noexcept
{
    if (Msg != WM_TIMER)
        return DefWindowProc(h, Msg, W, L);
    auto* self = static_cast<TTimer*>(Context);
    // WndProc is noexcept, so an exception escaping the handler would terminate the program; it is
    // handed to Application instead.
    try {
        self->OnTimer(self);
    } catch (...) {
        Application->HandleException(self);
    }
    return 0;
}
