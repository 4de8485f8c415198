/*
 * Builds the main form's menu bar and three-panel status bar once, in the constructor, then lays
 * the two document views out by hand on every resize, since their holder windows are not controls
 * of the form. WndProc remembers which inner window had the focus when the form lost activation
 * and gives it back when the form is activated again. Status panels are addressed from 1.
 */
#include "hostapp/host_main_form.h"

#include "host/server_interfaces.h"
#include "platform/classes/menu_bar.h"
#include "platform/classes/panel.h"
#include "platform/system/focus.h"
#include "platform/system/messages.h"
#include "platform/system/window.h"
#include "platform/system/window_rect.h"

#include <algorithm>

THostMainForm::THostMainForm(TComponent* AOwner)
    : TForm(AOwner), MenuBar(new TMenuBar(this)), StatusBar(new TPanel(this))
{
    SetName("HostMainForm");
    SetBounds(40, 40, 1000, 700);
    MenuBar->SetName("MenuBar");
    MenuBar->SetParent(this);
    StatusBar->SetName("StatusBar");
    StatusBar->SetBevelOuter(bvNone);
    StatusBar->SetCaption("");
    StatusBar->SetHeight(StatusBarHeight);
    // Bottom alignment leaves the client area above it for FormResize to share between the views.
    StatusBar->SetAlign(alBottom);
    StatusBar->SetParent(this);
    // The first two panels keep their width; the last takes the rest.
    static constexpr std::array<int, 2> widths{220, 160};
    for (std::size_t i = 0; i < StatusPanels.size(); ++i) {
        auto* panel = new TPanel(this);
        panel->SetName("StatusPanel" + std::to_string(i + 1));
        panel->SetBevelOuter(bvLowered);
        panel->SetAlignment(taLeftJustify);
        panel->SetCaption("");
        if (i < widths.size()) {
            panel->SetWidth(widths[i]);
            panel->SetLeft(10000); // each after the one before
            panel->SetAlign(alLeft);
        } else
            panel->SetAlign(alClient);
        panel->SetParent(StatusBar);
        StatusPanels[i] = panel;
    }
    // Every size change of the form lays the views out again.
    OnResize = TNotifyEvent::Bind<&THostMainForm::FormResize>(this);
}

void THostMainForm::SetViews(TPlacedView Panel, TPlacedView Editor)
{
    PanelView = Panel;
    EditorView = Editor;
    // A remembered window may belong to the replaced views, so it is forgotten.
    FocusedChild = 0;
    // The new views are laid out at once rather than at the next size change.
    FormResize(this);
}

// The views' windows are not the form's controls, so the form's own
// activation would take the focus from them: it goes back where it was.
void THostMainForm::WndProc(TMessage& Message)
{
    const bool activation = Message.Msg == WM_ACTIVATE;
    const bool active = activation && LOWORD(Message.WParam) != WA_INACTIVE;
    // On deactivation the focus is remembered, but only if it lies inside this form.
    if (activation && !active) {
        const HWND focus = GetFocus();
        if (focus && IsChild(GetHandle(), focus))
            FocusedChild = focus;
    }
    inherited::WndProc(Message);
    // This runs after the inherited handler; the remembered window is checked again because it may
    // have been destroyed or moved out of the form meanwhile.
    if (active && FocusedChild && IsWindow(FocusedChild) && IsChild(GetHandle(), FocusedChild))
        ::SetFocus(FocusedChild);
}

void THostMainForm::SetStatusText(int Index, const std::string& Text)
{
    // Index counts from 1; at() throws std::out_of_range for anything outside 1 to 3.
    TPanel* panel = StatusPanels.at(static_cast<std::size_t>(Index - 1));
    if (panel->GetCaption() == Text)
        return;
    panel->SetCaption(Text);
}

void THostMainForm::FormResize(TObject*)
{
    const int top = MenuBar->GetHeight();
    // The height between menu bar and status bar, never negative.
    const int height = std::max(0, GetClientHeight() - StatusBarHeight - top);
    // Example: client width 400 gives a panel of min(240, 200) = 200 and an editor of 200; with no
    // panel holder the editor takes all 400.
    const int panelWidth = PanelView.Holder ? std::min(PanelWidth, GetClientWidth() / 2) : 0;
    Place(PanelView, 0, top, panelWidth, height);
    Place(EditorView, panelWidth, top, std::max(0, GetClientWidth() - panelWidth), height);
}

void THostMainForm::Place(const TPlacedView& Placed, int Left, int Top, int Width, int Height)
{
    if (!Placed.Holder)
        return;
    // The view is set to fill its holder, starting at the holder's own origin.
    MoveWindow(Placed.Holder, Left, Top, Width, Height);
    if (Placed.View)
        Placed.View->SetBounds(0, 0, Width, Height);
}
