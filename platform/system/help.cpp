/*
 * Keeps every help request in a list guarded by one mutex. WinHelp appends, and ClearHelpRequests
 * empties the list. GetHelpRequests copies it under the lock, so the caller's copy is unaffected
 * by later requests.
 */
#include "platform/system/help.h"

#include "platform/system/system_objects.h"

#include <mutex>

namespace {

struct HelpRecord {
    std::mutex Lock;
    std::vector<THelpRequest> Requests;
};

HelpRecord& Record()
{
    static constinit pfsys::TSystemObject<HelpRecord> State;
    return *State;
}

} // namespace

bool WinHelp(HWND Window, std::string_view File, UINT Command, std::uintptr_t Data)
{
    HelpRecord& State = Record();
    const std::lock_guard Guard(State.Lock);
    State.Requests.push_back({Window, std::string(File), Command, Data});
    return true;
}

std::vector<THelpRequest> GetHelpRequests()
{
    HelpRecord& State = Record();
    const std::lock_guard Guard(State.Lock);
    return State.Requests;
}

void ClearHelpRequests()
{
    HelpRecord& State = Record();
    const std::lock_guard Guard(State.Lock);
    State.Requests.clear();
}
