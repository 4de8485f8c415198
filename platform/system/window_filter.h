// Per-window message filters: a filter sees every message sent or
// dispatched to its window before the window procedure, newest filter
// first, and may take it (the editor's keys go to an open pick list this
// way). Unlike a replaced window procedure, filters come off in any order.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

// Answers true to take the message; Result is then the send's answer.
using WINDOWFILTERFN = bool (*)(void* Context, HWND h, UINT Msg, WPARAM W, LPARAM L, LRESULT& Result) noexcept;

// 0 when h is not a window. A window's filters go with the window.
PFSYS_API int InstallWindowFilter(HWND h, WINDOWFILTERFN Fn, void* Context) noexcept;
PFSYS_API void RemoveWindowFilter(int Id) noexcept;

// Installs a filter for its lifetime.
class TWindowFilter {
public:
    TWindowFilter(HWND h, WINDOWFILTERFN Fn, void* Context) : Id(InstallWindowFilter(h, Fn, Context)) {}
    ~TWindowFilter() { RemoveWindowFilter(Id); }
    TWindowFilter(const TWindowFilter&) = delete;
    TWindowFilter& operator=(const TWindowFilter&) = delete;

private:
    int Id;
};

namespace pfsys {
bool RunWindowFilters(HWND h, UINT Msg, WPARAM W, LPARAM L, LRESULT& Result);
void ForgetWindowFilters(HWND h);
} // namespace pfsys
