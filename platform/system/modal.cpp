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
    std::map<HWND, std::string> Failures;
};

ModalState& State()
{
    static constinit pfsys::TSystemObject<ModalState> state;
    return *state;
}

} // namespace

int PushModalHandler(MODALHANDLERFN Fn, void* Context) noexcept
{
    const int id = State().NextId++;
    State().Handlers.push_back(Handler{id, Fn, Context});
    return id;
}

void RemoveModalHandler(int Id) noexcept
{
    std::erase_if(State().Handlers, [Id](const Handler& h) { return h.Id == Id; });
}

bool RunModalHandler(HWND Form) noexcept
{
    // A handler may show a nested modal form, which installs and removes
    // handlers of its own.
    const std::vector<Handler> handlers = State().Handlers;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
        if (it->Fn(it->Context, Form))
            return true;
    return false;
}

void FailModal(HWND Form, const std::string& Message) noexcept
{
    try {
        State().Failures[Form] = Message;
    } catch (...) {
        // Out of memory: the form is left to its answer.
    }
}

bool TakeModalFailure(HWND Form, std::string& Message) noexcept
{
    const auto found = State().Failures.find(Form);
    if (found == State().Failures.end())
        return false;
    Message = std::move(found->second);
    State().Failures.erase(found);
    return true;
}

void SetUnansweredModalReporter(MODALREPORTFN Fn, void* Context) noexcept
{
    State().Reporter = Fn;
    State().ReporterContext = Context;
}

void ReportUnansweredModal(const TModalRecord& Record) noexcept
{
    State().Unanswered.push_back(Record);
    if (State().Reporter)
        State().Reporter(State().ReporterContext, Record);
}

std::vector<TModalRecord> GetUnansweredModals() noexcept
{
    return State().Unanswered;
}

void ClearUnansweredModals() noexcept
{
    State().Unanswered.clear();
}
