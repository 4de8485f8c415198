// The base of the plug-in's dialogs: owned by the host's main window,
// centred on the monitor the user is working on, with the title-bar help
// button, and themed by the skinning engine.
#pragma once

#include "host/form_with_help.h"
#include "platform/classes/theme_engine.h"

class TServerDialog : public TFormWithHelp {
    DECLARE_CLASS(TServerDialog, TFormWithHelp)
public:
    explicit TServerDialog(TComponent* AOwner);
    // After the layout is read: themed (also when there was no layout to
    // read) and centred on the monitor of the active window.
    void AfterConstruction() override;

    TTeThemeEngine* GetThemeEngine() const { return ThemeEngine; }
    TTeThemeForm* GetThemeForm() const { return ThemeForm; }
    virtual TTeBorderIcons GetThemedBorderIcons() const { return TTeBorderIcons{kbiClose, kbiHelp}; }
    // Links Component (and its children and owned components) to the
    // engine and gives grey labels and themed check boxes their look.
    virtual void ThemeControl(TComponent* Component);

    void Dispatch(TMessage& Message) override;

protected:
    void CreateParams(TCreateParams& Params) override;
    void Loaded() override;
    // Shows without the platform's placement: the dialog stays where it was
    // centred.
    void ShowingChanged() override;

private:
    void SetupTheme();
    void ThemeOnce();
    void CMControlChange(TMessage& Message);

    TTeThemeEngine* ThemeEngine = nullptr;
    TTeThemeForm* ThemeForm = nullptr;
};
