/*
 * Keeps the modal-form handler stack, the failures set by handlers and the log of unanswered forms
 * in one shared state. Handlers are stored in install order. Their ids come from NextId, which
 * starts at 1 and only increases. RunModalHandler walks the stack from the back, so the newest
 * handler is asked first.
 */
#include "platform/system/modal.h"

#include "platform/system/system_objects.h"

#include <algorithm>
#include <map>

namespace {

struct Handler {
    int Id;
    MODALHANDLERFN Fn;
    void* Context;
};

struct ModalState {
    std::vector<Handler> Handlers;
    int NextId = 1;
    MODALREPORTFN Reporter = nullptr;
    void* ReporterContext = nullptr;
    std::vector<TModalRecord> Unanswered;
    // Keyed by form window; a second FailModal for the same form replaces the earlier message.
    std::map<HWND, std::string> Failures;
};

ModalState& Modals()
{
    static constinit pfsys::TSystemObject<ModalState> state;
    return *state;
}

} // namespace

int PushModalHandler(MODALHANDLERFN Fn, void* Context) noexcept
{
    const int id = Modals().NextId++;
    Modals().Handlers.push_back(Handler{id, Fn, Context});
    return id;
}

void RemoveModalHandler(int Id) noexcept
{
    std::erase_if(Modals().Handlers, [Id](const Handler& h) { return h.Id == Id; });
}

bool RunModalHandler(HWND Form) noexcept
{
    // A handler may show a nested modal form, which installs and removes
    // handlers of its own.
    const std::vector<Handler> handlers = Modals().Handlers;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
        if (it->Fn(it->Context, Form))
            return true;
    return false;
}

void FailModal(HWND Form, const std::string& Message) noexcept
{
    try {
        Modals().Failures[Form] = Message;
    } catch (...) {
        // Out of memory: the form is left to its answer.
    }
}

bool TakeModalFailure(HWND Form, std::string& Message) noexcept
{
    const auto found = Modals().Failures.find(Form);
    if (found == Modals().Failures.end())
        return false;
    Message = std::move(found->second);
    Modals().Failures.erase(found);
    return true;
}

void SetUnansweredModalReporter(MODALREPORTFN Fn, void* Context) noexcept
{
    Modals().Reporter = Fn;
    Modals().ReporterContext = Context;
}

void ReportUnansweredModal(const TModalRecord& Record) noexcept
{
    // The record is logged before the reporter runs, so the reporter already finds it in
    // GetUnansweredModals.
    Modals().Unanswered.push_back(Record);
    if (Modals().Reporter)
        Modals().Reporter(Modals().ReporterContext, Record);
}

std::vector<TModalRecord> GetUnansweredModals() noexcept
{
    // Returns a copy; the log keeps its records until ClearUnansweredModals.
    return Modals().Unanswered;
}

void ClearUnansweredModals() noexcept
{
    Modals().Unanswered.clear();
}
