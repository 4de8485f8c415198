// Printing a window: it and its shown descendants paint afresh, through
// their own window procedures, onto a picture of the window's own size, so
// that a window that is not on screen (a headless host's) can be looked at
// as it would show.
#include "platform/system/window_dc.h"

#include "platform/system/bitmaps.h"
#include "platform/system/paint.h"
#include "platform/system/window.h"
#include "platform/system/window_styles.h"
#include "platform/system/window_table.h"

#include <vector>

using pfsys::FindWindowRecord;

namespace {

// What a window was due to paint on screen; a print must not take it away.
struct PendingPaint {
    HWND Handle = 0;
    TRect Update;
    bool UpdateErase = false;
    bool FrameDirty = false;
};

void CollectPending(HWND h, std::vector<PendingPaint>& Out)
{
    const pfsys::Window* w = FindWindowRecord(h);
    if (!w)
        return;
    Out.push_back(PendingPaint{h, w->Update, w->UpdateErase, w->FrameDirty});
    for (const HWND c : w->Children)
        CollectPending(c, Out);
}

// Ends the print and puts back what each window still had to paint.
class PrintScope {
public:
    PrintScope(HWND Root, std::shared_ptr<pfsys::Surface> Pixels)
    {
        CollectPending(Root, Pending);
        pfsys::SetPrintTarget(pfsys::PrintTarget{Root, std::move(Pixels)});
    }
    ~PrintScope()
    {
        pfsys::SetPrintTarget({});
        for (const PendingPaint& p : Pending)
            if (pfsys::Window* w = FindWindowRecord(p.Handle)) {
                w->Update = p.Update;
                w->UpdateErase = p.UpdateErase;
                w->FrameDirty = p.FrameDirty;
            }
    }
    PrintScope(const PrintScope&) = delete;
    PrintScope& operator=(const PrintScope&) = delete;

private:
    std::vector<PendingPaint> Pending;
};

// Parents first, so that a child's picture lies over its parent's.
void PaintTree(HWND h, bool Root)
{
    pfsys::Window* w = FindWindowRecord(h);
    if (!w || (!Root && !(w->Style & WS_VISIBLE)))
        return;
    w->FrameDirty = true;
    InvalidateRect(h, nullptr, true);
    pfsys::DispatchPaint(h);
    for (const HWND c : GetChildWindows(h))
        PaintTree(c, false);
}

} // namespace

HBITMAP PrintWindowBitmap(HWND Window) noexcept
{
    try {
        if (!IsWindow(Window))
            return 0;
        const TRect bounds = pfsys::SurfaceRect(Window, false);
        auto pixels = std::make_shared<pfsys::Surface>(bounds.Width(), bounds.Height(), false);
        {
            const PrintScope scope(Window, pixels);
            PaintTree(Window, true);
        }
        return CreateBitmap(pixels->Width, pixels->Height, 1, 32, pixels->Pixels.data());
    } catch (...) {
        pfsys::SetPrintTarget({});
        return 0;
    }
}

bool SavePrintedWindowPng(HWND Window, const std::string& Path, std::string& Error) noexcept
{
    return pfsys::SaveWindowPicture(PrintWindowBitmap(Window), Path, Error);
}
