/*
 * Collects host-call lines in one process-wide vector, in call order, until cleared.
 */
#include "hostapp/host_log.h"

namespace {

std::vector<std::string>& Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

} // namespace

void RecordHostCall(std::string Line)
{
    Calls().push_back(std::move(Line));
}

const std::vector<std::string>& HostCalls()
{
    return Calls();
}

void ClearHostCalls()
{
    Calls().clear();
}
