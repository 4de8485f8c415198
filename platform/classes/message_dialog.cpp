/*
 * Builds and runs the platform's message box. The kind table fixes each button's name, caption and
 * modal result, and the order the buttons are laid out in. CreateMessageDialog makes a
 * TMessageForm, works out the wrap width from the screen and hands the content to the shared
 * layout, which calls back into MakeMessageDialogButton and PlatformButtonCaption. MessageDlg owns
 * the form only while it runs modally. A placement hook, when one is set, positions the form as it
 * shows.
 */
#include "platform/classes/message_dialog.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/consts.h"
#include "platform/classes/placement_hooks.h"
#include "platform/classes/screen.h"

#include <algorithm>
#include <memory>

namespace {

// Row order is the left-to-right order of the buttons. Help answers mrNone; the layout wires its
// click to the form's HelpClick.
constexpr TMsgDlgButtonKind kButtons[] = {
    {mbYes, "Yes", Consts::SMsgDlgYes, mrYes},
    {mbNo, "No", Consts::SMsgDlgNo, mrNo},
    {mbOK, "OK", Consts::SMsgDlgOK, mrOk},
    {mbCancel, "Cancel", Consts::SMsgDlgCancel, mrCancel},
    {mbAbort, "Abort", Consts::SMsgDlgAbort, mrAbort},
    {mbRetry, "Retry", Consts::SMsgDlgRetry, mrRetry},
    {mbIgnore, "Ignore", Consts::SMsgDlgIgnore, mrIgnore},
    {mbAll, "All", Consts::SMsgDlgAll, mrAll},
    {mbNoToAll, "NoToAll", Consts::SMsgDlgNoToAll, mrNoToAll},
    {mbYesToAll, "YesToAll", Consts::SMsgDlgYesToAll, mrYesToAll},
    {mbHelp, "Help", Consts::SMsgDlgHelp, mrNone},
};

std::string CaptionOf(TMsgDlgType DlgType)
{
    // mtCustom, and any value outside the four named types, takes the application's title.
    switch (DlgType) {
    case mtWarning: return Consts::SMsgDlgWarning;
    case mtError: return Consts::SMsgDlgError;
    case mtInformation: return Consts::SMsgDlgInformation;
    case mtConfirmation: return Consts::SMsgDlgConfirm;
    default: return Application->GetTitle();
    }
}

std::string PlatformButtonCaption(const TMsgDlgButtonKind& Kind)
{
    return Kind.Caption;
}

} // namespace

std::span<const TMsgDlgButtonKind> MessageDialogButtonKinds()
{
    return kButtons;
}

int MessageDialogButtonCount(TMsgDlgButtons Buttons)
{
    return static_cast<int>(std::count_if(std::begin(kButtons), std::end(kButtons),
                                           [&](const TMsgDlgButtonKind& k) { return Buttons.Contains(k.Button); }));
}

TButton* MakeMessageDialogButton(TCustomForm* Form, const TMsgDlgButtonKind& Kind, const std::string& Caption,
                                 TMsgDlgButtons Buttons)
{
    // With {Yes, No}, Yes is the default and No the cancel button. With {Abort, Retry, Ignore},
    // Retry is the default and there is no cancel button, because OK is absent.
    const TMsgDlgBtn defaultButton = Buttons.Contains(mbOK) ? mbOK : Buttons.Contains(mbYes) ? mbYes : mbRetry;
    const TMsgDlgBtn cancelButton = Buttons.Contains(mbCancel) ? mbCancel : Buttons.Contains(mbNo) ? mbNo : mbOK;
    auto* button = new TButton(Form);
    button->SetName(Kind.Name);
    button->SetCaption(Caption);
    button->SetModalResult(Kind.Result);
    button->SetDefault(Kind.Button == defaultButton);
    button->SetCancel(Kind.Button == cancelButton);
    return button;
}

void TMessageForm::ShowingChanged()
{
    const auto& place = PlacementHooks().PlaceMessageDialog;
    if (GetVisible() && place) {
        // Dropping the screen centring set at creation lets the hook's placement stand.
        SetPosition(poDesigned);
        place(this);
    }
    inherited::ShowingChanged();
}

void TMessageForm::HelpClick(TObject*)
{
    Application->HelpContext(GetHelpContext());
}

// The box grows with its message up to about two thirds of the screen's
// width, and then wraps the message and grows taller.
TCustomForm* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons)
{
    // The form stays in a unique_ptr until layout is done, so a throw frees it; only then is it
    // handed to the caller.
    auto form = std::make_unique<TMessageForm>(Application);
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetCaption(CaptionOf(DlgType));
    form->SetMessage(Msg);
    TMessageDialogContent content;
    content.Message = Msg;
    content.DlgType = DlgType;
    content.Buttons = Buttons;
    // On a 1920-pixel screen the client may be 1280 wide, and the text room is that width less the
    // margins and any icon column.
    content.WrapWidth = MessageDialogTextRoom(form.get(), DlgType, Screen->GetWidth() * 2 / 3);
    content.ButtonCaption = &PlatformButtonCaption;
    content.HelpClick = TNotifyEvent::Bind<&TMessageForm::HelpClick>(form.get());
    LayOutMessageDialog(form.get(), content);
    return form.release();
}

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, Integer HelpCtx)
{
    // The form is freed when MessageDlg returns, after ShowModal has given its answer.
    const std::unique_ptr<TCustomForm> form(CreateMessageDialog(Msg, DlgType, Buttons));
    form->SetHelpContext(HelpCtx);
    return form->ShowModal();
}
