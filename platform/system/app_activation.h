// The application's activation among the desktop's applications. Headless
// there is no other application, so tests switch away and back by hand;
// a pick list closes when the user switches to another program.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

// Switching away: the focus and the active window are given up (their
// messages sent), then every top-level window gets WM_ACTIVATEAPP with
// WParam 0 and the activation callbacks are told. Switching back: the
// callbacks and WM_ACTIVATEAPP with WParam 1 first, then the window and
// focus that were active come back when they still can. A switch to the
// state the application is in does nothing.
PFSYS_API void SetApplicationActive(bool Active) noexcept;
PFSYS_API bool IsApplicationActive() noexcept;

using ACTIVATIONFN = void (*)(void* Context, bool Active) noexcept;
PFSYS_API int InstallActivationCallback(ACTIVATIONFN Fn, void* Context) noexcept;
PFSYS_API void RemoveActivationCallback(int Id) noexcept;

// Installs a callback for its lifetime.
class TActivationCallback {
public:
    TActivationCallback(ACTIVATIONFN Fn, void* Context) : Id(InstallActivationCallback(Fn, Context)) {}
    ~TActivationCallback() { RemoveActivationCallback(Id); }
    TActivationCallback(const TActivationCallback&) = delete;
    TActivationCallback& operator=(const TActivationCallback&) = delete;

private:
    int Id;
};
