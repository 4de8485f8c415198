#include "host/placement_hooks.h"

#include "host/monitor_center.h"
#include "host/server_dialog.h"
#include "platform/classes/frame.h"
#include "platform/classes/placement_hooks.h"
#include "platform/system/focus.h"
#include "platform/system/metrics.h"

namespace {

HMONITOR FileDialogMonitor = 0;

TServerDialog* EnclosingServerDialog(TControl* Control)
{
    for (TControl* c = Control; c; c = c->GetParent())
        if (auto* dialog = dynamic_cast<TServerDialog*>(c))
            return dialog;
    return nullptr;
}

// The dialog themes what is inserted straight into it; this reaches the
// controls inserted deeper down, into frames and panels, and gives frames
// the theme's face. A dialog still loading themes everything once loaded.
void ThemeInserted(TWinControl* Parent, TControl* Control)
{
    TServerDialog* dialog = EnclosingServerDialog(Control);
    if (!dialog || dialog->GetComponentState().Contains(csLoading))
        return;
    TTeThemeEngine* engine = dialog->GetThemeEngine();
    if (engine && engine->GetTheme())
        if (auto* frame = dynamic_cast<TFrame*>(Control))
            frame->SetColor(engine->GetTheme()->GetColor(TTeTheme::FrameColorIndex));
    if (dialog != Parent)
        dialog->ThemeControl(Control);
}

void RememberFileDialogMonitor()
{
    FileDialogMonitor = MonitorFromWindow(GetActiveWindow(), MONITOR_DEFAULTTONEAREST);
}

void PlaceFileDialog(TCustomForm* Dialog)
{
    MONITORINFO info;
    if (!GetMonitorInfo(FileDialogMonitor, info))
        return;
    const TRect& m = info.rcMonitor;
    const int width = Dialog->GetWidth();
    const int height = Dialog->GetHeight();
    // Integer division truncates toward zero, as the placement rule wants.
    Dialog->SetBounds((m.Left + m.Right - width) / 2, (m.Top + m.Bottom - height) / 3, width, height);
}

} // namespace

void InstallPlacementHooks()
{
    TPlacementHooks& hooks = PlacementHooks();
    hooks.ControlInserted = &ThemeInserted;
    hooks.PlaceMessageDialog = &CenterOnActiveMonitor;
    hooks.FileDialogOpening = &RememberFileDialogMonitor;
    hooks.PlaceFileDialog = &PlaceFileDialog;
}

void RemovePlacementHooks()
{
    PlacementHooks() = TPlacementHooks();
    FileDialogMonitor = 0;
}
