// The plug-in's own message boxes: one form kind, owned by the host's main
// window and centred on the monitor the user works on, and the three fixed
// boxes built on it.
#pragma once

#include "platform/classes/message_dialog.h"

#include <string>

// Holds the icon ("Image"), the text ("Message") and one button per
// requested kind, named "Yes", "No", "OK" ... "Help".
class TEDAClientMessageForm : public TForm {
    DECLARE_CLASS(TEDAClientMessageForm, TForm)
public:
    // Takes the system's message font.
    explicit TEDAClientMessageForm(TComponent* AOwner);
    // The message as the box shows it.
    std::string GetModalText() const override;

protected:
    // The host's main window owns the box (none without a client).
    void CreateParams(TCreateParams& Params) override;

private:
    // Opens the help topic of the form's context, in its help file when it
    // names one.
    void HelpClick(TObject* Sender);

    friend TEDAClientMessageForm* CreateClientMessageForm(const std::string&, TMsgDlgType, TMsgDlgButtons);
};

// Laid out for Message and the buttons, owned by the application, not shown;
// the caller frees it.
TEDAClientMessageForm* CreateClientMessageForm(const std::string& Message, TMsgDlgType DlgType,
                                               TMsgDlgButtons Buttons);
// Shows the box modally at (X, Y) (a negative coordinate keeps the layout's;
// both negative centre it on the active monitor) and answers its modal
// result. Every "&" of Message marks an accelerator here.
TModalResult ClientMessageDlgPos(const std::string& Message, const std::string& Caption, TMsgDlgType DlgType,
                                 TMsgDlgButtons Buttons, const std::string& HelpFile, int X, int Y,
                                 Integer HelpContext);
// The same, centred, with every "&" of Message shown as such.
TModalResult ClientMessageDlg(const std::string& Message, const std::string& Caption, TMsgDlgType DlgType,
                              TMsgDlgButtons Buttons);

// "Pelorwin Error" with OK.
void ShowErrorMessage(const std::string& Message);
// "Pelorwin Information" with OK.
void ShowInformationMessage(const std::string& Message);
// "Confirm" with Yes (the default) and No (the cancel button); true for Yes.
bool ConfirmMessage(const std::string& Message);
