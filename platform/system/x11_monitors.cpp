// The platform's monitor list from the server's monitors (XRandR), the
// primary one first; followed when the screen's layout changes.
#include "platform/system/metrics.h"
#include "platform/system/x11_link.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <vector>

namespace pfsys::x11 {

// Fills the platform's monitor layout from RandR. Each TMonitorLayout gets the same rectangle
// twice, so here every monitor's second rectangle equals its bounds.
void ReadMonitors(Link& L)
{
    int error = 0;
    // A negative RandrEventBase means RandR has not been found yet; once the query stores the
    // base, later calls skip both the query and the input selection.
    if (L.RandrEventBase < 0 && XRRQueryExtension(L.Display, &L.RandrEventBase, &error))
        XRRSelectInput(L.Display, L.Root, RRScreenChangeNotifyMask);
    std::vector<TMonitorLayout> layout;
    int count = 0;
    if (L.RandrEventBase >= 0)
        if (XRRMonitorInfo* m = XRRGetMonitors(L.Display, L.Root, True, &count)) {
            for (int i = 0; i < count; ++i) {
                // Converts origin and size to edges: a 1920x1080 monitor at (1920,0) gives
                // {1920,0,3840,1080}.
                const TRect r{m[i].x, m[i].y, m[i].x + m[i].width, m[i].y + m[i].height};
                // The primary monitor goes to the front; the others keep the server's order behind
                // it.
                if (m[i].primary)
                    layout.insert(layout.begin(), TMonitorLayout{r, r});
                else
                    layout.push_back(TMonitorLayout{r, r});
            }
            XRRFreeMonitors(m);
        }
    // Covers both a missing RandR and an empty monitor list: one rectangle spanning the whole
    // screen from the origin.
    if (layout.empty()) {
        const TRect screen{0, 0, DisplayWidth(L.Display, L.Screen), DisplayHeight(L.Display, L.Screen)};
        layout.push_back(TMonitorLayout{screen, screen});
    }
    SetMonitorLayout(layout);
}

bool HandleMonitorEvent(Link& L, const _XEvent& E)
{
    if (L.RandrEventBase < 0 || E.type != L.RandrEventBase + RRScreenChangeNotify)
        return false;
    // Updates Xlib's cached screen size, so the fallback in ReadMonitors reads the new width and
    // height.
    XRRUpdateConfiguration(const_cast<XEvent*>(&E));
    ReadMonitors(L);
    return true;
}

} // namespace pfsys::x11
