#include "platform/classes/message_dialog.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/consts.h"
#include "platform/classes/placement_hooks.h"

#include <algorithm>
#include <memory>

namespace {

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
    switch (DlgType) {
    case mtWarning: return Consts::SMsgDlgWarning;
    case mtError: return Consts::SMsgDlgError;
    case mtInformation: return Consts::SMsgDlgInformation;
    case mtConfirmation: return Consts::SMsgDlgConfirm;
    default: return Application->GetTitle();
    }
}

constexpr int kMargin = 8;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;
constexpr int kMessageHeight = 40;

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
        SetPosition(poDesigned);
        place(this);
    }
    inherited::ShowingChanged();
}

void TMessageForm::HelpClick(TObject*)
{
    Application->HelpContext(GetHelpContext());
}

TCustomForm* CreateMessageDialog(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons)
{
    auto form = std::make_unique<TMessageForm>(Application);
    form->SetBorderStyle(bsDialog);
    form->SetPosition(poScreenCenter);
    form->SetCaption(CaptionOf(DlgType));
    form->SetMessage(Msg);
    const int count = MessageDialogButtonCount(Buttons);
    const int rowWidth = count * kButtonWidth + std::max(0, count - 1) * kButtonGap;
    const int textWidth = std::min(static_cast<int>(Msg.size()) * 6, 600);
    const int clientWidth = std::max(rowWidth, textWidth) + 2 * kMargin;
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(kMargin + kMessageHeight + kMargin + kButtonHeight + kMargin);
    int x = (clientWidth - rowWidth) / 2;
    for (const TMsgDlgButtonKind& k : kButtons) {
        if (!Buttons.Contains(k.Button))
            continue;
        TButton* button = MakeMessageDialogButton(form.get(), k, k.Caption, Buttons);
        if (k.Button == mbHelp)
            button->OnClick = TNotifyEvent::Bind<&TMessageForm::HelpClick>(form.get());
        button->SetBounds(x, 2 * kMargin + kMessageHeight, kButtonWidth, kButtonHeight);
        button->SetParent(form.get());
        x += kButtonWidth + kButtonGap;
    }
    return form.release();
}

int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, Integer HelpCtx)
{
    const std::unique_ptr<TCustomForm> form(CreateMessageDialog(Msg, DlgType, Buttons));
    form->SetHelpContext(HelpCtx);
    return form->ShowModal();
}
