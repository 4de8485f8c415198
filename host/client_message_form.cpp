/*
 * Builds and shows the plug-in's message boxes. CreateClientMessageForm creates a form with the
 * system message font and lays it out through LayOutMessageDialog, with the wanted buttons and a
 * help handler bound to the form. It then centres the form on the screen. ClientMessageDlgPos sets
 * the help data, position and caption, shows the form modally and frees it. ClientMessageDlg first
 * doubles every ampersand so that the text shows literally, and the three fixed boxes call it with
 * their own captions and buttons.
 */
#include "host/client_message_form.h"

#include "host/monitor_center.h"
#include "host/process_calls.h"
#include "platform/classes/application.h"
#include "platform/classes/label.h"
#include "platform/classes/screen.h"
#include "platform/system/fonts.h"
#include "platform/system/help.h"

#include <algorithm>
#include <memory>

namespace {

// The platform dialog's captions, but the three "all" kinds show their
// names.
std::string CaptionOf(const TMsgDlgButtonKind& Kind)
{
    const bool named = Kind.Button == mbAll || Kind.Button == mbNoToAll || Kind.Button == mbYesToAll;
    return named ? Kind.Name : Kind.Caption;
}

void AssignLogFont(TFont* Font, const LOGFONT& Log)
{
    Font->SetName(Log.lfFaceName);
    Font->SetHeight(Log.lfHeight);
    Font->SetCharset(Log.lfCharSet);
    TFontStyles style;
    // Any weight at or above FW_BOLD counts as bold, so lighter weights such as semibold give a
    // plain face.
    if (Log.lfWeight >= FW_BOLD)
        style.Include(fsBold);
    if (Log.lfItalic)
        style.Include(fsItalic);
    if (Log.lfUnderline)
        style.Include(fsUnderline);
    if (Log.lfStrikeOut)
        style.Include(fsStrikeOut);
    Font->SetStyle(style);
}

std::string DoubledAmpersands(const std::string& Text)
{
    std::string result;
    result.reserve(Text.size());
    for (const char c : Text) {
        result += c;
        // Each & becomes &&, so "A&B" becomes "A&&B", which the box shows as "A&B".
        if (c == '&')
            result += '&';
    }
    return result;
}

} // namespace

TEDAClientMessageForm::TEDAClientMessageForm(TComponent* AOwner)
    : TForm(AOwner)
{
    NONCLIENTMETRICS metrics;
    GetNonClientMetrics(metrics);
    AssignLogFont(GetFont(), metrics.lfMessageFont);
}

std::string TEDAClientMessageForm::GetModalText() const
{
    const auto* label = dynamic_cast<const TLabel*>(FindComponent("Message"));
    return label ? label->GetLabelText() : std::string();
}

void TEDAClientMessageForm::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    Params.WndParent = GetClientMainWindow();
}

void TEDAClientMessageForm::HelpClick(TObject*)
{
    if (GetHelpFile().empty())
        Application->HelpContext(GetHelpContext());
    else
        WinHelp(Application->GetHandle(), GetHelpFile(), HELP_CONTEXT, static_cast<std::uintptr_t>(GetHelpContext()));
}

TEDAClientMessageForm* CreateClientMessageForm(const std::string& Message, TMsgDlgType DlgType,
                                               TMsgDlgButtons Buttons)
{
    // The unique_ptr frees the form if the layout throws, and release hands ownership to the
    // caller only at the end.
    auto form = std::make_unique<TEDAClientMessageForm>(Application);
    form->SetBorderStyle(bsDialog);
    // "&&" shows as one "&".
    TMessageDialogContent content;
    content.Message = Message;
    content.DlgType = DlgType;
    content.Buttons = Buttons;
    // Text wraps at half the screen width, for example 960 pixels on a screen 1920 wide.
    content.WrapWidth = Screen->GetWidth() / 2;
    content.ShowAccel = true;
    content.ButtonCaption = &CaptionOf;
    // The handler is bound to this form, so it reads the help file and context that
    // ClientMessageDlgPos sets only later.
    content.HelpClick = TNotifyEvent::Bind<&TEDAClientMessageForm::HelpClick>(form.get());
    LayOutMessageDialog(form.get(), content);
    // Centres the form on the screen: a screen 1920 wide and a form 400 wide give Left 760.
    form->SetLeft(Screen->GetWidth() / 2 - form->GetWidth() / 2);
    form->SetTop(Screen->GetHeight() / 2 - form->GetHeight() / 2);
    // The application title is only a default, which ClientMessageDlgPos replaces with its
    // Caption.
    form->SetCaption(Application->GetTitle());
    return form.release();
}

TModalResult ClientMessageDlgPos(const std::string& Message, const std::string& Caption, TMsgDlgType DlgType,
                                 TMsgDlgButtons Buttons, const std::string& HelpFile, int X, int Y,
                                 Integer HelpContext)
{
    const std::unique_ptr<TEDAClientMessageForm> form(CreateClientMessageForm(Message, DlgType, Buttons));
    form->SetHelpContext(HelpContext);
    form->SetHelpFile(HelpFile);
    // Each non-negative coordinate replaces the centred one on its own. Only when both are
    // negative is the form moved to the active monitor, so one given coordinate keeps the other
    // screen-centred.
    if (X >= 0)
        form->SetLeft(X);
    if (Y >= 0)
        form->SetTop(Y);
    if (X < 0 && Y < 0)
        CenterOnActiveMonitor(form.get());
    form->SetCaption(Caption);
    return form->ShowModal();
}

TModalResult ClientMessageDlg(const std::string& Message, const std::string& Caption, TMsgDlgType DlgType,
                              TMsgDlgButtons Buttons)
{
    // There is no help file and the context is -1; the two -1 coordinates ask for centring on the
    // active monitor.
    return ClientMessageDlgPos(DoubledAmpersands(Message), Caption, DlgType, Buttons, std::string(), -1, -1, -1);
}

void ShowErrorMessage(const std::string& Message)
{
    ClientMessageDlg(Message, "Pelorwin Error", mtError, {mbOK});
}

void ShowInformationMessage(const std::string& Message)
{
    ClientMessageDlg(Message, "Pelorwin Information", mtInformation, {mbOK});
}

bool ConfirmMessage(const std::string& Message)
{
    // Any result other than mrYes, including closing the box, counts as No.
    return ClientMessageDlg(Message, "Confirm", mtConfirmation, {mbYes, mbNo}) == mrYes;
}
