/*
 * Gives TInputLineForm its layout and builds a modal integer query on it. InstallInputLineQuery
 * registers the layout text and puts a wrapper of InputIntQuery into SearchDialogMakers.
 * InputIntQuery makes the form through CreateInputLineForm, fills the edit with Value, lets the
 * hook see the form, shows it modally and converts the edit's text on OK. Controls are found by
 * the names given in the layout, so the names used by GetInputLabel, GetPropEdit and FormCreate
 * must match that text.
 */
#include "textsource/input_line_form.h"

#include "foundation/dialog_helpers.h"
#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/edit.h"
#include "platform/classes/form_resource.h"
#include "platform/classes/int_scan.h"
#include "platform/classes/label.h"
#include "platform/classes/method_table.h"
#include "platform/classes/panel.h"
#include "platform/classes/text_utils.h"
#include "textsource/search_dialogs.h"
#include "textsource/text_consts.h"

#include <memory>

namespace {

// PropEdit is the active control, so typing goes straight into the edit. OnCreate names
// FormCreate, which the method table below makes findable.
const char* const InputLineFormText = R"(object InputLineForm: TInputLineForm
  Left = 245
  Top = 108
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Go to Line Number'
  ClientWidth = 393
  ClientHeight = 129
  ActiveControl = PropEdit
  OnCreate = FormCreate
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 377
    Height = 81
    BevelOuter = bvLowered
    TabOrder = 0
    object InputLabel: TLabel
      Left = 12
      Top = 14
      Caption = '&Enter new line number:'
      FocusControl = PropEdit
    end
    object PropEdit: TEdit
      Left = 12
      Top = 36
      Width = 353
      Height = 21
      TabOrder = 0
    end
  end
  object OkBut: TButton
    Left = 146
    Top = 96
    Width = 75
    Height = 25
    Caption = 'Ok'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object CancelBut: TButton
    Left = 228
    Top = 96
    Width = 75
    Height = 25
    Cancel = True
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 2
  end
  object HelpBut: TButton
    Left = 310
    Top = 96
    Width = 75
    Height = 25
    Caption = '&Help'
    TabOrder = 3
  end
end
)";

} // namespace

TLabel* TInputLineForm::GetInputLabel() const
{
    return FindDialogControl<TLabel>(this, "InputLabel");
}

TEdit* TInputLineForm::GetPropEdit() const
{
    return FindDialogControl<TEdit>(this, "PropEdit");
}

void TInputLineForm::FormCreate(TObject*)
{
    ApplyMainFormFont(this);
    // These are the go-to-line texts; CreateInputLineForm then sets its own caption and prompt on
    // the form it makes.
    SetCaption(TextConsts::SGotoLineCaption);
    GetInputLabel()->SetCaption(TextConsts::SGotoLinePrompt);
    SetDialogButtons(FindDialogControl<TButton>(this, "OkBut"), FindDialogControl<TButton>(this, "CancelBut"),
                     FindDialogControl<TButton>(this, "HelpBut"));
}

// Lists FormCreate under its name, which is how the layout's OnCreate reaches it.
BEGIN_METHODS(TInputLineForm)
    METHOD(TNotifyEvent, FormCreate),
END_METHODS

TInputLineForm* CreateInputLineForm(const std::string& Caption, const std::string& Prompt, Integer HelpContext)
{
    // The form is freed if setting the caption, prompt or help context raises; release hands it to
    // the caller only after all three are set.
    std::unique_ptr<TInputLineForm> form(NewObject<TInputLineForm>(Application));
    form->SetCaption(Caption);
    form->GetInputLabel()->SetCaption(Prompt);
    form->SetHelpContext(HelpContext);
    return form.release();
}

bool InputIntQuery(const std::string& Caption, const std::string& Prompt, Integer HelpContext, Integer& Value,
                   const TCreateDialogEvent& Hook, TObject* Sender)
{
    // The form is freed on every way out, including the conversion error below.
    const std::unique_ptr<TInputLineForm> form(CreateInputLineForm(Caption, Prompt, HelpContext));
    form->GetPropEdit()->SetText(IntToStr(Value));
    Hook(Sender, form.get());
    if (form->ShowModal() != mrOk)
        return false;
    // StrToInt raises on a text that is not a number, and Value is assigned only after the
    // conversion has succeeded.
    Value = StrToInt(form->GetPropEdit()->GetText());
    return true;
}

void InstallInputLineQuery()
{
    // Registered here, before any form of this class is made.
    RegisterFormResource(TInputLineForm::StaticClass(), InputLineFormText);
    // The engine's seam carries no sender; the hook sees the form alone.
    SearchDialogMakers().InputIntQuery = [](const std::string& Caption, const std::string& Prompt, Integer HelpCtx,
                                            Integer& Value, const TCreateDialogEvent& OnShow) {
        return InputIntQuery(Caption, Prompt, HelpCtx, Value, OnShow, nullptr);
    };
}
