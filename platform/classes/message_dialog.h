// The platform's message dialog: a message, a fixed caption per kind and a
// row of buttons whose modal results are the answer.
#pragma once

#include "platform/classes/form.h"

#include <span>
#include <string>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

class TButton;

// One kind of message-dialog button: its control name, the platform
// dialog's caption and its answer.
struct TMsgDlgButtonKind {
    TMsgDlgBtn Button;
    const char* Name;
    const char* Caption;
    TModalResult Result;
};

// Every kind, in layout order. Every message box lays its buttons out from
// this table, whatever captions it shows.
std::span<const TMsgDlgButtonKind> MessageDialogButtonKinds();
// How many of the kinds Buttons holds.
int MessageDialogButtonCount(TMsgDlgButtons Buttons);
// A button of Kind on Form, named, captioned and answering as its kind; it
// is the default button when Buttons holds OK (else Yes, else Retry) and the
// cancel button when Buttons holds Cancel (else No, else OK).
TButton* MakeMessageDialogButton(TCustomForm* Form, const TMsgDlgButtonKind& Kind, const std::string& Caption,
                                 TMsgDlgButtons Buttons);

// What a message box shows: the message (wrapped at WrapWidth, "&" marking
// an accelerator when ShowAccel), the type's icon and the buttons, captioned
// by ButtonCaption; HelpClick answers the Help button.
struct TMessageDialogContent {
    std::string Message;
    TMsgDlgType DlgType = mtCustom;
    TMsgDlgButtons Buttons;
    int WrapWidth = 0;
    bool ShowAccel = false;
    std::string (*ButtonCaption)(const TMsgDlgButtonKind& Kind) = nullptr;
    TNotifyEvent HelpClick;
};
// The system icon of a dialog type (IDI_*); 0 for custom boxes.
UINT MessageDialogIcon(TMsgDlgType DlgType);
// The widest the message may be for the client of a box of DlgType on Form
// to be ClientWidth wide.
int MessageDialogTextRoom(TCustomForm* Form, TMsgDlgType DlgType, int ClientWidth);
// Lays Form out in its font: the icon ("Image") at the top left, the message
// ("Message") left-aligned beside it with its lines broken at line ends and
// wrapped, the buttons in a centred row below them, and the client sized to
// hold them all. It does not place the form.
void LayOutMessageDialog(TCustomForm* Form, const TMessageDialogContent& Content);

class TMessageForm : public TForm {
    DECLARE_CLASS(TMessageForm, TForm)
public:
    explicit TMessageForm(TComponent* AOwner) : TForm(AOwner) {}
    const std::string& GetMessage() const { return Message; }
    void SetMessage(const std::string& Value) { Message = Value; }
    std::string GetModalText() const override { return Message; }

protected:
    // A placement hook, when set, places the dialog instead of the screen
    // centring.
    void ShowingChanged() override;

private:
    void HelpClick(TObject* Sender);

    friend TCustomForm* CreateMessageDialog(const std::string&, TMsgDlgType, TMsgDlgButtons);
    std::string Message;
};

// Owned by the application; the caller frees it. Buttons are named "Yes",
// "No", "OK", "Cancel", "Abort", "Retry", "Ignore", "All", "NoToAll",
// "YesToAll" and "Help". The default button is OK, else Yes; the cancel
// button is Cancel, else No, else OK. mtCustom takes the application's title.
TCustomForm* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons);
// The answer: mrYes, mrNo, mrOk, mrCancel, mrAll ... (mrCancel when closed).
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, Integer HelpCtx);
