// No C++ exception crosses the boundary between host and plug-in: every
// method or export that the other side calls runs its body through Guarded
// and answers its contract's failure value (nil, 0, false) when it throws.
#pragma once

// Runs Body, answering Failure when it throws.
template <class R, class F>
R Guarded(R Failure, F&& Body) noexcept
{
    try {
        return Body();
    } catch (...) {
        return Failure;
    }
}

template <class F>
void Guarded(F&& Body) noexcept
{
    try {
        Body();
    } catch (...) {
    }
}
