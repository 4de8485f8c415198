/*
 * Turns the exception in flight into text and shows it in the error box, so that no failure
 * escapes, not even the box's own.
 */
#include "host/reported.h"

#include "host/client_message_form.h"
#include "platform/classes/exception.h"

#include <exception>
#include <string>

std::string CurrentExceptionMessage(const char* Unknown)
{
    try {
        // Rethrowing lets the clauses below read the exception's kind, checking platform Exception
        // before std::exception.
        throw;
    } catch (const Exception& e) {
        return e.GetMessage();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return Unknown;
    }
}

void ReportCurrentException() noexcept
{
    try {
        ShowErrorMessage(CurrentExceptionMessage("An unknown failure occurred."));
    } catch (...) {
        // The box itself failed: there is no one left to tell.
    }
}
