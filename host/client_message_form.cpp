#include "host/client_message_form.h"

#include "host/monitor_center.h"
#include "host/process_calls.h"
#include "platform/classes/application.h"
#include "platform/classes/arithmetic.h"
#include "platform/classes/button.h"
#include "platform/classes/image.h"
#include "platform/classes/label.h"
#include "platform/classes/screen.h"
#include "platform/classes/text_measure.h"
#include "platform/system/fonts.h"
#include "platform/system/help.h"
#include "platform/system/icons.h"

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

constexpr int kIconSize = 32;

// By dialog type; custom boxes have none.
constexpr UINT kIcons[] = {IDI_EXCLAMATION, IDI_HAND, IDI_ASTERISK, IDI_QUESTION, 0};

UINT IconOf(TMsgDlgType DlgType)
{
    return kIcons[DlgType];
}

// Spacings in dialog units of the form's font, turned into pixels.
struct TLayoutMetrics {
    int HorzMargin, VertMargin, HorzSpacing, VertSpacing, ButtonWidth, ButtonHeight, ButtonSpacing;

    explicit TLayoutMetrics(TSize AverageChar)
        : HorzMargin(MulDiv(8, AverageChar.cx, 4)), VertMargin(MulDiv(8, AverageChar.cy, 8)),
          HorzSpacing(MulDiv(10, AverageChar.cx, 4)), VertSpacing(MulDiv(10, AverageChar.cy, 8)),
          ButtonWidth(MulDiv(50, AverageChar.cx, 4)), ButtonHeight(MulDiv(14, AverageChar.cy, 8)),
          ButtonSpacing(MulDiv(4, AverageChar.cx, 4))
    {
    }
};

constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The mean width of the 52 letters and the line height.
TSize AverageCharSize(const TFont* Font)
{
    const TSize letters = MeasureText(Font, kLetters, 0, false);
    return TSize{letters.cx / 52, letters.cy};
}

void AssignLogFont(TFont* Font, const LOGFONT& Log)
{
    Font->SetName(Log.lfFaceName);
    Font->SetHeight(Log.lfHeight);
    Font->SetCharset(Log.lfCharSet);
    TFontStyles style;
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
        if (c == '&')
            result += '&';
    }
    return result;
}

void AddIcon(TCustomForm* Form, UINT Icon, TPoint At)
{
    auto* image = new TImage(Form);
    image->SetName("Image");
    image->GetPicture()->GetIcon()->SetHandle(LoadIcon(Icon));
    image->SetBounds(At.X, At.Y, kIconSize, kIconSize);
    image->SetParent(Form);
}

void AddMessageLabel(TCustomForm* Form, const std::string& Message, TPoint At, TSize Size)
{
    auto* label = new TLabel(Form);
    label->SetName("Message");
    label->SetParent(Form);
    label->SetWordWrap(true);
    label->SetCaption(Message);
    label->SetBounds(At.X, At.Y, Size.cx, Size.cy);
}

// The requested buttons in table order from At, a button width and spacing
// apart.
void AddButtons(TCustomForm* Form, TMsgDlgButtons Buttons, const TLayoutMetrics& M, TPoint At, TNotifyEvent HelpClick)
{
    for (const TMsgDlgButtonKind& k : MessageDialogButtonKinds()) {
        if (!Buttons.Contains(k.Button))
            continue;
        TButton* button = MakeMessageDialogButton(Form, k, CaptionOf(k), Buttons);
        if (k.Button == mbHelp)
            button->OnClick = HelpClick;
        button->SetBounds(At.X, At.Y, M.ButtonWidth, M.ButtonHeight);
        button->SetParent(Form);
        At.X += M.ButtonWidth + M.ButtonSpacing;
    }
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
    auto form = std::make_unique<TEDAClientMessageForm>(Application);
    form->SetBorderStyle(bsDialog);
    const TLayoutMetrics m(AverageCharSize(form->GetFont()));
    // "&&" measures as the one "&" the label shows.
    const TSize text = MeasureText(form->GetFont(), Message, Screen->GetWidth() / 2, true);
    const UINT icon = IconOf(DlgType);
    const int iconTextWidth = icon != 0 ? text.cx + m.HorzSpacing + kIconSize : text.cx;
    const int iconTextHeight = icon != 0 ? std::max(text.cy, kIconSize) : text.cy;
    const int count = MessageDialogButtonCount(Buttons);
    const int groupWidth = count == 0 ? 0 : count * m.ButtonWidth + (count - 1) * m.ButtonSpacing;
    const int clientWidth = std::max(iconTextWidth, groupWidth) + 2 * m.HorzMargin;
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(iconTextHeight + m.VertSpacing + m.ButtonHeight + 2 * m.VertMargin);
    form->SetLeft(Screen->GetWidth() / 2 - form->GetWidth() / 2);
    form->SetTop(Screen->GetHeight() / 2 - form->GetHeight() / 2);
    form->SetCaption(Application->GetTitle());
    if (icon != 0)
        AddIcon(form.get(), icon, TPoint{m.HorzMargin, m.VertMargin});
    AddMessageLabel(form.get(), Message, TPoint{iconTextWidth - text.cx + m.HorzMargin, m.VertMargin}, text);
    const TPoint firstButton{(clientWidth - groupWidth) / 2, iconTextHeight + m.VertMargin + m.VertSpacing};
    AddButtons(form.get(), Buttons, m, firstButton,
               TNotifyEvent::Bind<&TEDAClientMessageForm::HelpClick>(form.get()));
    return form.release();
}

TModalResult ClientMessageDlgPos(const std::string& Message, const std::string& Caption, TMsgDlgType DlgType,
                                 TMsgDlgButtons Buttons, const std::string& HelpFile, int X, int Y,
                                 Integer HelpContext)
{
    const std::unique_ptr<TEDAClientMessageForm> form(CreateClientMessageForm(Message, DlgType, Buttons));
    form->SetHelpContext(HelpContext);
    form->SetHelpFile(HelpFile);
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
    return ClientMessageDlg(Message, "Confirm", mtConfirmation, {mbYes, mbNo}) == mrYes;
}
