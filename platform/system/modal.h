// Answering modal forms without a user. When a form goes modal, the class
// library asks the installed handler (a test, or the stand-in host's
// script) to answer it; a form nobody answers is recorded and reported, and
// the class library closes it with mrCancel instead of waiting. Held here
// so that a plug-in's dialog reaches the handler the test or host installed.
#pragma once

#include "platform/system/api.h"
#include "platform/system/window_types.h"

#include <string>
#include <vector>

// Called with the modal form's window; answers false to decline (the next
// older handler is asked). A handler answers by posting or sending the input
// a user would give, or by setting the form's result through its own module.
using MODALHANDLERFN = bool (*)(void* Context, HWND Form) noexcept;

PFSYS_API int PushModalHandler(MODALHANDLERFN Fn, void* Context) noexcept;
PFSYS_API void RemoveModalHandler(int Id) noexcept;
// Asks the handlers, newest first; false when none answered.
PFSYS_API bool RunModalHandler(HWND Form) noexcept;

// A handler may fail the form instead of answering it, as a dialog whose
// system call failed: the form's modal loop then raises an exception with
// Message once the handler returns, and the form closes as it unwinds.
PFSYS_API void FailModal(HWND Form, const std::string& Message) noexcept;
// The failure set for Form, taken off; false when none was set.
PFSYS_API bool TakeModalFailure(HWND Form, std::string& Message) noexcept;

// A modal form that went unanswered: its class, caption and text.
struct TModalRecord {
    std::string ClassName;
    std::string Caption;
    std::string Text;
};
using MODALREPORTFN = void (*)(void* Context, const TModalRecord& Record) noexcept;

// The reporter turns an unanswered form into a failure (the test main fails
// the running test; the stand-in host exits non-zero). Null removes it.
PFSYS_API void SetUnansweredModalReporter(MODALREPORTFN Fn, void* Context) noexcept;
PFSYS_API void ReportUnansweredModal(const TModalRecord& Record) noexcept;
PFSYS_API std::vector<TModalRecord> GetUnansweredModals() noexcept;
PFSYS_API void ClearUnansweredModals() noexcept;

// Installs a handler for its lifetime.
class TModalHandlerScope {
public:
    TModalHandlerScope(MODALHANDLERFN Fn, void* Context) : Id(PushModalHandler(Fn, Context)) {}
    ~TModalHandlerScope() { RemoveModalHandler(Id); }
    TModalHandlerScope(const TModalHandlerScope&) = delete;
    TModalHandlerScope& operator=(const TModalHandlerScope&) = delete;

private:
    int Id;
};
