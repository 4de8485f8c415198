/*
 * Bases the plug-in's dialogs on a themed form whose parent is the host's main window. Theming
 * happens once: from Loaded when a layout was read, or else from AfterConstruction. SetupTheme
 * reuses or creates the owned engine and theme form, and ThemeOnce then themes every control in
 * one pass. Controls inserted later arrive through CM_CONTROLCHANGE and are themed one by one.
 */
#include "host/server_dialog.h"

#include "host/monitor_center.h"
#include "host/process_calls.h"
#include "platform/classes/application.h"
#include "platform/classes/control_messages.h"
#include "platform/classes/theme_control.h"
#include "platform/system/window.h"
#include "platform/system/window_styles.h"

namespace {

// The component of class T that Owner owns with the lowest index, or nil.
template <class T>
T* FindOwned(TComponent* Owner)
{
    // Searching in index order means a designed engine or theme form is reused rather than
    // duplicated.
    for (int i = 0; i < Owner->GetComponentCount(); ++i)
        if (auto* found = dynamic_cast<T*>(Owner->GetComponent(i)))
            return found;
    return nullptr;
}

void SetupThemeForm(TTeThemeForm& Form, TTeBorderIcons Icons, TTeThemeEngine* Engine)
{
    Form.Active = true;
    Form.Blend = false;
    Form.BlendValue = 150;
    Form.BorderIcons = Icons;
    Form.BorderStyle = kbsStandard;
    Form.DropShadow = false;
    Form.ShadowWidth = 4;
    Form.Magnetic = true;
    Form.MagneticValue = 20;
    Form.SimpleDrag = false;
    Form.ShowAnimation = kaNone;
    Form.ShowAnimationTime = 400;
    Form.StayOnTop = false;
    Form.SysMenuBlend = false;
    Form.SysMenuBlendValue = 150;
    Form.SysMenuDropShadow = false;
    Form.SysMenuShadowWidth = 4;
    Form.SysMenuShowAnimation = kaNone;
    Form.SysMenuShowAnimationTime = 300;
    Form.WindowState = kwsNormal;
    Form.SetThemeEngine(Engine);
    Form.CanMove = true;
}

} // namespace

TServerDialog::TServerDialog(TComponent* AOwner) : TFormWithHelp(AOwner)
{
}

void TServerDialog::AfterConstruction()
{
    inherited::AfterConstruction();
    // After Loaded the engine already exists, so a dialog read from a layout is not themed twice.
    if (!ThemeEngine)
        ThemeOnce();
    // Centring follows theming because SetupTheme may resize the dialog.
    CenterOnActiveMonitor(this);
}

void TServerDialog::Dispatch(TMessage& Message)
{
    static constexpr TMessageHandler<TServerDialog> table[] = {
        {CM_CONTROLCHANGE, &TServerDialog::CMControlChange},
    };
    // Messages outside the one-entry table fall to the inherited dispatch.
    if (!DispatchToHandler(*this, table, Message))
        inherited::Dispatch(Message);
}

void TServerDialog::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    Params.ExStyle |= WS_EX_CONTEXTHELP;
    // Without a host main window, the parent from the inherited parameters stays.
    if (const HWND main = GetClientMainWindow())
        Params.WndParent = main;
}

void TServerDialog::Loaded()
{
    inherited::Loaded();
    ThemeOnce();
}

// Once the layout is complete, every control is themed in one pass; controls
// inserted later are themed one by one as they arrive.
void TServerDialog::ThemeOnce()
{
    SetupTheme();
    ThemeEngine->LoadingFinished();
    ThemeForm->LoadingFinished();
    ThemeControl(this);
}

void TServerDialog::CMControlChange(TMessage& Message)
{
    inherited::Dispatch(Message);
    // A non-zero LParam marks an insertion. Before the engine exists, or while loading, ThemeOnce
    // covers the control instead.
    if (Message.LParam != 0 && ThemeEngine && !GetComponentState().Contains(csLoading))
        ThemeControl(reinterpret_cast<TControl*>(Message.WParam));
}

void TServerDialog::ThemeControl(TComponent* Component)
{
    ::ThemeControl(Component, ThemeEngine);
}

void TServerDialog::SetupTheme()
{
    const TRect clientBefore = GetClientRect();
    ThemeEngine = FindOwned<TTeThemeEngine>(this);
    if (!ThemeEngine)
        ThemeEngine = new TTeThemeEngine(this);
    ThemeForm = FindOwned<TTeThemeForm>(this);
    // Only a theme form created here takes CanResize from the border style; a designed one keeps
    // its own setting.
    const bool madeHere = !ThemeForm;
    if (madeHere)
        ThemeForm = new TTeThemeForm(this);

    ThemeEngine->SetDeltaBrightness(0);
    ThemeEngine->SetDeltaHue(0);
    if (IsWindowsXPOrLater()) {
        ThemeEngine->SetTheme(new TTeThemeXP(nullptr));
        ThemeEngine->SetUseNativeXPTheme(true);
    } else {
        ThemeEngine->SetTheme(new TTeThemeLuna(nullptr));
    }
    SetupThemeForm(*ThemeForm, GetThemedBorderIcons(), ThemeEngine);
    if (madeHere)
        ThemeForm->CanResize = GetBorderStyle() == bsSizeable || GetBorderStyle() == bsSizeToolWin;

    // The themed frame may take from the client area; the dialog grows by
    // what it lost, so that its controls keep their room.
    const TRect clientAfter = GetClientRect();
    // For example, a client area of 400 by 300 that shrank to 392 by 280 makes the dialog 8 wider
    // and 20 taller.
    SetBounds(GetLeft(), GetTop(), GetWidth() + clientBefore.Width() - clientAfter.Width(),
              GetHeight() + clientBefore.Height() - clientAfter.Height());
}

void TServerDialog::ShowingChanged()
{
    // A hidden dialog or one with a designed position takes the inherited path. Otherwise a DoShow
    // failure goes to the application's handler, and the window is shown directly so nothing moves
    // it.
    if (!GetVisible() || GetPosition() == poDesigned) {
        inherited::ShowingChanged();
        return;
    }
    try {
        DoShow();
    } catch (...) {
        Application->HandleException(this);
    }
    ShowWindow(GetHandle(), SW_SHOW);
}
