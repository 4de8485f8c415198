// Host-facing methods that the user watches: a failure inside is shown in
// the error box with its message and the method answers its contract's
// failure value. Nothing propagates, the box included.
#pragma once

#include <string>

// The message of the exception in flight, or Unknown for one that carries
// none; call only inside a catch block.
std::string CurrentExceptionMessage(const char* Unknown);

// The message of the exception in flight into the error box; call only
// inside a catch block.
void ReportCurrentException() noexcept;

template <class R, class F>
R Reported(R Failure, F&& Body) noexcept
{
    try {
        return Body();
    } catch (...) {
        ReportCurrentException();
        return Failure;
    }
}

template <class F>
void Reported(F&& Body) noexcept
{
    try {
        Body();
    } catch (...) {
        ReportCurrentException();
    }
}
