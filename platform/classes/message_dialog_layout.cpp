// The layout every message box shares: the type's icon at the top left, the
// message left-aligned beside it, and a centred row of buttons below, the
// client sized to hold them.
#include "platform/classes/message_dialog.h"

#include "platform/classes/arithmetic.h"
#include "platform/classes/button.h"
#include "platform/classes/image.h"
#include "platform/classes/label.h"
#include "platform/classes/text_measure.h"
#include "platform/system/icons.h"

#include <algorithm>

namespace {

// The icon is drawn at this fixed pixel size whatever the font, so it enters the widths and
// heights unscaled.
constexpr int kMessageIconSize = 32;

// By dialog type; custom boxes have none.
constexpr UINT kMessageIcons[] = {IDI_EXCLAMATION, IDI_HAND, IDI_ASTERISK, IDI_QUESTION, 0};

// Spacings in dialog units of the form's font, turned into pixels.
struct TMessageMetrics {
    int HorzMargin, VertMargin, HorzSpacing, VertSpacing, ButtonWidth, ButtonHeight, ButtonSpacing;

    // A horizontal dialog unit is a quarter of the average character width and a vertical one an
    // eighth of its height. With an 8 by 16 average, both margins are 16, both spacings 20, a
    // button 100 by 28 and the gap between buttons 8.
    explicit TMessageMetrics(TSize AverageChar)
        : HorzMargin(MulDiv(8, AverageChar.cx, 4)), VertMargin(MulDiv(8, AverageChar.cy, 8)),
          HorzSpacing(MulDiv(10, AverageChar.cx, 4)), VertSpacing(MulDiv(10, AverageChar.cy, 8)),
          ButtonWidth(MulDiv(50, AverageChar.cx, 4)), ButtonHeight(MulDiv(14, AverageChar.cy, 8)),
          ButtonSpacing(MulDiv(4, AverageChar.cx, 4))
    {
    }
};

// The mean width of the 52 letters and the line height.
TSize AverageLetterSize(const TFont* Font)
{
    const TSize letters = MeasureText(Font, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", 0, false);
    // Integer division truncates the mean width.
    return TSize{letters.cx / 52, letters.cy};
}

void AddMessageIcon(TCustomForm* Form, UINT Icon, TPoint At)
{
    auto* image = new TImage(Form);
    image->SetName("Image");
    image->GetPicture()->GetIcon()->SetHandle(LoadIcon(Icon));
    image->SetBounds(At.X, At.Y, kMessageIconSize, kMessageIconSize);
    image->SetParent(Form);
}

void AddMessageText(TCustomForm* Form, const std::string& Message, bool ShowAccel, TPoint At, TSize Size)
{
    auto* label = new TLabel(Form);
    label->SetName("Message");
    label->SetParent(Form);
    label->SetShowAccelChar(ShowAccel);
    label->SetWordWrap(true);
    label->SetCaption(Message);
    label->SetBounds(At.X, At.Y, Size.cx, Size.cy);
}

} // namespace

UINT MessageDialogIcon(TMsgDlgType DlgType)
{
    // The table is indexed by the enum value, so its order must follow TMsgDlgType.
    return kMessageIcons[DlgType];
}

int MessageDialogTextRoom(TCustomForm* Form, TMsgDlgType DlgType, int ClientWidth)
{
    const TMessageMetrics m(AverageLetterSize(Form->GetFont()));
    const int icon = MessageDialogIcon(DlgType) != 0 ? kMessageIconSize + m.HorzSpacing : 0;
    // Kept at least 1, so a client too narrow for the margins and icon still yields a positive
    // wrap width.
    return std::max(ClientWidth - 2 * m.HorzMargin - icon, 1);
}

void LayOutMessageDialog(TCustomForm* Form, const TMessageDialogContent& Content)
{
    const TMessageMetrics m(AverageLetterSize(Form->GetFont()));
    const TSize text = MeasureText(Form->GetFont(), Content.Message, Content.WrapWidth, Content.ShowAccel);
    const UINT icon = MessageDialogIcon(Content.DlgType);
    // The icon column adds its size and the spacing to the text's width, and its height counts
    // only when it is taller than the text.
    const int iconTextWidth = icon != 0 ? text.cx + m.HorzSpacing + kMessageIconSize : text.cx;
    const int iconTextHeight = icon != 0 ? std::max(text.cy, kMessageIconSize) : text.cy;
    const int count = MessageDialogButtonCount(Content.Buttons);
    const int groupWidth = count == 0 ? 0 : count * m.ButtonWidth + (count - 1) * m.ButtonSpacing;
    // Three buttons 100 wide with gaps of 8 make 316. Beside a 200-wide text with an icon (252),
    // the client is max(252, 316) + 2 * 16 = 348.
    const int clientWidth = std::max(iconTextWidth, groupWidth) + 2 * m.HorzMargin;
    Form->SetClientWidth(clientWidth);
    Form->SetClientHeight(iconTextHeight + m.VertSpacing + m.ButtonHeight + 2 * m.VertMargin);
    if (icon != 0)
        AddMessageIcon(Form, icon, TPoint{m.HorzMargin, m.VertMargin});
    // The text sits at the right end of the icon-and-text block: 252 - 200 + 16 = 68, just past
    // the icon and its spacing, or at the margin when there is no icon.
    const TPoint textAt{iconTextWidth - text.cx + m.HorzMargin, m.VertMargin};
    AddMessageText(Form, Content.Message, Content.ShowAccel, textAt, text);
    // The row is centred: (348 - 316) / 2 = 16 in the example.
    TPoint at{(clientWidth - groupWidth) / 2, iconTextHeight + m.VertMargin + m.VertSpacing};
    for (const TMsgDlgButtonKind& k : MessageDialogButtonKinds()) {
        if (!Content.Buttons.Contains(k.Button))
            continue;
        // ButtonCaption is called for each shown kind, so it must be set whenever Buttons is not
        // empty; only the Help kind gets the content's HelpClick.
        TButton* button = MakeMessageDialogButton(Form, k, Content.ButtonCaption(k), Content.Buttons);
        if (k.Button == mbHelp)
            button->OnClick = Content.HelpClick;
        button->SetBounds(at.X, at.Y, m.ButtonWidth, m.ButtonHeight);
        button->SetParent(Form);
        at.X += m.ButtonWidth + m.ButtonSpacing;
    }
}
