#include "platform/classes/edit.h"

#include "platform/system/text.h"

#include "platform/classes/control_paint.h"

#include "platform/classes/typinfo.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window_styles.h"

#include <algorithm>
#include <string_view>

TEdit::TEdit(TComponent* AOwner) : TCustomControl(AOwner)
{
    ControlStyle = TControlStyle{csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, 121, 21);
}

void TEdit::CreateParams(TCreateParams& Params)
{
    inherited::CreateParams(Params);
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TEdit::SetSelStart(int Value)
{
    SelStart = std::clamp(Value, 0, static_cast<int>(GetText().size()));
    SelLength = 0;
}

void TEdit::SetSelLength(int Value)
{
    SelLength = std::clamp(Value, 0, static_cast<int>(GetText().size()) - SelStart);
}

void TEdit::SelectAll()
{
    SelStart = 0;
    SelLength = static_cast<int>(GetText().size());
}

void TEdit::ReplaceSelection(const std::string& With)
{
    std::string text = GetText();
    std::string_view insert = With;
    if (MaxLength > 0) {
        const int kept = static_cast<int>(text.size()) - SelLength;
        insert = insert.substr(0, static_cast<std::size_t>(std::max(MaxLength - kept, 0)));
        if (insert.empty() && !With.empty())
            return; // full: the system's edit refuses the input and changes nothing
    }
    text.replace(static_cast<std::size_t>(SelStart), static_cast<std::size_t>(SelLength), insert);
    const int caret = SelStart + static_cast<int>(insert.size());
    SetText(text);
    SetSelStart(caret);
}

void TEdit::KeyPress(char& Key)
{
    inherited::KeyPress(Key);
    const auto ch = static_cast<unsigned char>(Key);
    if (ch == '\b') {
        if (SelLength == 0 && SelStart > 0) {
            --SelStart;
            SelLength = 1;
        }
        ReplaceSelection(std::string());
    } else if (ch >= 0x20 && ch != 0x7F) {
        ReplaceSelection(std::string(1, Key));
    }
}

void TEdit::KeyDown(Word& Key, TShiftState Shift)
{
    inherited::KeyDown(Key, Shift);
    const int length = static_cast<int>(GetText().size());
    switch (Key) {
    case VK_LEFT: SetSelStart(SelStart - 1); break;
    case VK_RIGHT: SetSelStart(SelStart + SelLength + 1); break;
    case VK_HOME: SetSelStart(0); break;
    case VK_END: SetSelStart(length); break;
    case VK_DELETE:
        if (SelLength == 0 && SelStart < length)
            SelLength = 1;
        ReplaceSelection(std::string());
        break;
    default: break;
    }
}

void TEdit::Change()
{
    OnChange(this);
}

void TEdit::Dispatch(TMessage& Message)
{
    static constexpr TMessageHandler<TEdit> table[] = {
        {CM_TEXTCHANGED, &TEdit::CMTextChanged},
        {WM_GETDLGCODE, &TEdit::WMGetDlgCode},
    };
    if (!DispatchToHandler(*this, table, Message))
        inherited::Dispatch(Message);
}

void TEdit::CMTextChanged(TMessage& Message)
{
    SetSelStart(std::min(SelStart, static_cast<int>(GetText().size())));
    Invalidate(); // the text shows as it changes, on a display too
    Change();
    inherited::Dispatch(Message);
}

void TEdit::WMGetDlgCode(TMessage& Message)
{
    Message.Result = DLGC_WANTCHARS | DLGC_WANTARROWS;
}

void TEdit::Paint()
{
    TCanvas* canvas = GetCanvas();
    canvas->SetFont(GetFont());
    TRect r = GetClientRect();
    DrawSunkenEdge(canvas, r);
    FillWith(canvas, r, GetEnabled() ? GetColor() : clBtnFace);
    DrawCaption(canvas, GetText(), TRect{r.Left + 2, r.Top, r.Right - 2, r.Bottom},
                DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER, GetEnabled());
}

BEGIN_PUBLISHED(TEdit)
    PROPERTY(Text, GetText, SetText),
    PROPERTY(MaxLength, GetMaxLength, SetMaxLength).Default(0),
    PROPERTY(OnChange, OnChange, OnChange),
END_PUBLISHED
