#include "host/reported.h"

#include "host/client_message_form.h"
#include "platform/classes/exception.h"

#include <exception>
#include <string>

namespace {

std::string CurrentMessage()
{
    try {
        throw;
    } catch (const Exception& e) {
        return e.GetMessage();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "An unknown failure occurred.";
    }
}

} // namespace

void ReportCurrentException() noexcept
{
    try {
        ShowErrorMessage(CurrentMessage());
    } catch (...) {
        // The box itself failed: there is no one left to tell.
    }
}
