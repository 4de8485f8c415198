// A form with context help from the host's help files: F1 shows the topic of
// the area that holds the focus, and the title-bar help button (what's-this)
// shows a popup for the control clicked. Keys are looked up in the help
// maps: "Dlg_" + a form's or container's name for F1, "Dlg_" + owner name +
// "_" + control name for what's-this.
#pragma once

#include "host/help_map.h"
#include "platform/classes/form.h"

#include <string>

class TFormWithHelp : public TForm {
    DECLARE_CLASS(TFormWithHelp, TForm)
public:
    explicit TFormWithHelp(TComponent* AOwner);

    // Off for a document editor view, whose keys belong to the host.
    bool GetHelpEnabled() const { return HelpEnabled; }
    void SetHelpEnabled(bool Value) { HelpEnabled = Value; }
    // Set by F1 and cleared by the next window help request, which is the
    // one the system sends for that same F1.
    bool GetF1Pressed() const { return F1Pressed; }

    // Shows the F1 help of the nearest help container around Control (a
    // form, frame or tab sheet with a context), or the fallback popup.
    virtual void ShowContextHelp(TControl* Control);

    void Dispatch(TMessage& Message) override;

protected:
    THelpMap MainHelpMap;
    THelpMap WhatsThisHelpMap;

private:
    void WMHelp(TMessage& Message);
    void CMChildKey(TMessage& Message);
    // The context of a form or frame in the main file, of any other
    // control in the what's-this file; HelpFile is the file that holds it.
    Integer HelpContextOf(TControl* Control, std::string& HelpFile);
    TWinControl* FindHelpContainerBelow(TWinControl* Parent);
    TWinControl* ChooseHelpContainer(TControl* Control);
    void ShowFallbackPopup();
    void ShowWhatsThisHelp(HWND ControlWindow, TPoint Position);
    Integer LookupWhatsThis(const std::string& Name, TWinControl* Owner, std::string& HelpFile);
    void RequestPopup(const std::string& HelpFile, TPoint Position, Integer Context);

    bool F1Pressed = false;
    bool HelpEnabled = true;
};
