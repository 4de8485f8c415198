#include "platform/classes/message_dialog.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/consts.h"
#include "platform/classes/placement_hooks.h"

#include <algorithm>
#include <memory>

namespace {

struct ButtonKind {
    TMsgDlgBtn Button;
    const char* Name;
    const char* Caption;
    TModalResult Result;
};

constexpr ButtonKind kButtons[] = {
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

TMsgDlgBtn DefaultOf(TMsgDlgButtons Buttons)
{
    return Buttons.Contains(mbOK) ? mbOK : Buttons.Contains(mbYes) ? mbYes : mbRetry;
}

TMsgDlgBtn CancelOf(TMsgDlgButtons Buttons)
{
    return Buttons.Contains(mbCancel) ? mbCancel : Buttons.Contains(mbNo) ? mbNo : mbOK;
}

constexpr int kMargin = 8;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonGap = 6;
constexpr int kMessageHeight = 40;

} // namespace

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
    int count = 0;
    for (const ButtonKind& k : kButtons)
        count += Buttons.Contains(k.Button) ? 1 : 0;
    const int rowWidth = count * kButtonWidth + std::max(0, count - 1) * kButtonGap;
    const int textWidth = std::min(static_cast<int>(Msg.size()) * 6, 600);
    const int clientWidth = std::max(rowWidth, textWidth) + 2 * kMargin;
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(kMargin + kMessageHeight + kMargin + kButtonHeight + kMargin);
    int x = (clientWidth - rowWidth) / 2;
    for (const ButtonKind& k : kButtons) {
        if (!Buttons.Contains(k.Button))
            continue;
        auto* button = new TButton(form.get());
        button->SetName(k.Name);
        button->SetCaption(k.Caption);
        button->SetModalResult(k.Result);
        button->SetDefault(k.Button == DefaultOf(Buttons));
        button->SetCancel(k.Button == CancelOf(Buttons));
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
