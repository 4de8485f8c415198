/*
 * Asks the host binding for its shared drawing buffer, answering 0 on any failure, and fills bands
 * with a solid brush made and deleted per call.
 */
#include "platform/classes/global_buffer.h"

#include "platform/system/draw.h"
#include "platform/system/gdi_objects.h"
#include "platform/system/host_binding.h"

HBITMAP GetGlobalBuffer() noexcept
{
    using TGetGlobalBuffer = HBITMAP() noexcept;
    // Any exception from the lookup or the host's call is swallowed here, because the function is
    // noexcept and 0 is the fallback.
    try {
        auto* hostBuffer = reinterpret_cast<TGetGlobalBuffer*>(GetHostProcAddress("GetGlobalBuffer"));
        // A library whose export is visible to the lookup must not ask itself.
        if (!hostBuffer || hostBuffer == &GetGlobalBuffer)
            return 0;
        return hostBuffer();
    } catch (...) {
        return 0;
    }
}

void FillSolidBand(HDC Dc, const TRect& Band, COLORREF Color)
{
    if (Band.IsEmpty())
        return;
    const HBRUSH brush = CreateSolidBrush(Color);
    FillRect(Dc, Band, brush);
    DeleteObject(brush);
}
