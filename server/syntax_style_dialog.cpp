/*
 * Edits one highlighting attribute's font style and its two colours in a modal form.
 * ShowSyntaxStyleDialog creates the form, copies the attribute into it, and copies the form back
 * into the attribute only when the dialog ends with OK. The colours live in the form's
 * ForegroundColor and BackgroundColor fields rather than in a control: each paint box fills itself
 * from its field, and each colour button changes the field through the colour dialog and then
 * repaints that box. AfterConstruction must have looked up the controls before either copy runs.
 */
#include "editor/attr_item.h"
#include "platform/classes/canvas.h"
#include "platform/classes/check_box.h"
#include "platform/classes/paint_box.h"
#include "server/color_dialog.h"
#include "server/input_forms.h"
#include "textsource/search_controls.h"

#include <memory>

BEGIN_METHODS(TSyntaxStyleForm)
    METHOD(TNotifyEvent, ForegroundPaintBoxPaint),
    METHOD(TNotifyEvent, BackgroundPaintBoxPaint),
    METHOD(TNotifyEvent, ForegroundColorButtonClick),
    METHOD(TNotifyEvent, BackgroundColorButtonClick),
END_METHODS

namespace {

void FillWith(TPaintBox* Box, TColor Color)
{
    TCanvas* canvas = Box->GetCanvas();
    canvas->GetBrush()->SetColor(Color);
    canvas->FillRect(canvas->GetClipRect());
}

// The box is invalidated only when RunColorDialog returns true, and its paint handler then draws
// whatever Color holds.
void ChooseInto(TColor& Color, TPaintBox* Box)
{
    if (RunColorDialog(Color))
        Box->Invalidate();
}

} // namespace

void TSyntaxStyleForm::AfterConstruction()
{
    TServerDialog::AfterConstruction();
    StyleBoldCheck = FindDialogControl<TCheckBox>(*this, "StyleBoldCheck");
    StyleItalicCheck = FindDialogControl<TCheckBox>(*this, "StyleItalicCheck");
    StyleUnderlineCheck = FindDialogControl<TCheckBox>(*this, "StyleUnderlineCheck");
    StyleStrikeoutCheck = FindDialogControl<TCheckBox>(*this, "StyleStrikeoutCheck");
    DefaultBackgroundCheck = FindDialogControl<TCheckBox>(*this, "DefaultBackgroundCheck");
    ForegroundPaintBox = FindDialogControl<TPaintBox>(*this, "ForegroundPaintBox");
    BackgroundPaintBox = FindDialogControl<TPaintBox>(*this, "BackgroundPaintBox");
}

void TSyntaxStyleForm::AttributeToControls(const TAttrItem& Attribute)
{
    const TFontStyles style = Attribute.GetFont()->GetStyle();
    StyleBoldCheck->SetChecked(style.Contains(fsBold));
    StyleItalicCheck->SetChecked(style.Contains(fsItalic));
    StyleUnderlineCheck->SetChecked(style.Contains(fsUnderline));
    StyleStrikeoutCheck->SetChecked(style.Contains(fsStrikeOut));
    DefaultBackgroundCheck->SetChecked(Attribute.GetUseDefBack());
    ForegroundColor = Attribute.GetFont()->GetColor();
    BackgroundColor = Attribute.GetBackColor();
}

// The style set starts empty and gains one flag for each ticked box, so an unticked box clears
// that style on the attribute.
void TSyntaxStyleForm::ControlsToAttribute(TAttrItem& Attribute) const
{
    TFontStyles style;
    if (StyleBoldCheck->GetChecked())
        style.Include(fsBold);
    if (StyleItalicCheck->GetChecked())
        style.Include(fsItalic);
    if (StyleUnderlineCheck->GetChecked())
        style.Include(fsUnderline);
    if (StyleStrikeoutCheck->GetChecked())
        style.Include(fsStrikeOut);
    Attribute.GetFont()->SetColor(ForegroundColor);
    Attribute.SetBackColor(BackgroundColor);
    Attribute.SetUseDefBack(DefaultBackgroundCheck->GetChecked());
    Attribute.GetFont()->SetStyle(style);
}

void TSyntaxStyleForm::ForegroundPaintBoxPaint(TObject* Sender)
{
    FillWith(ForegroundPaintBox, ForegroundColor);
}

void TSyntaxStyleForm::BackgroundPaintBoxPaint(TObject* Sender)
{
    FillWith(BackgroundPaintBox, BackgroundColor);
}

void TSyntaxStyleForm::ForegroundColorButtonClick(TObject* Sender)
{
    ChooseInto(ForegroundColor, ForegroundPaintBox);
}

void TSyntaxStyleForm::BackgroundColorButtonClick(TObject* Sender)
{
    ChooseInto(BackgroundColor, BackgroundPaintBox);
}

bool ShowSyntaxStyleDialog(TComponent* Owner, TAttrItem& Attribute)
{
    // The unique_ptr frees the form when the function returns, whether the dialog was confirmed or
    // cancelled.
    const std::unique_ptr<TSyntaxStyleForm> form(NewObject<TSyntaxStyleForm>(Owner));
    form->AttributeToControls(Attribute);
    // Any result other than mrOk, including Cancel, returns before the copy back, so Attribute
    // keeps its old font, colours and default-background flag.
    if (form->ShowModal() != mrOk)
        return false;
    form->ControlsToAttribute(Attribute);
    return true;
}
