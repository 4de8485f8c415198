/*
 * Small helpers for the editor's forms and dialogs: a border-style adjustment at window creation,
 * a notice to each direct child, font inheritance from the main form, and the layout of a dialog's
 * OK, Cancel and Help buttons.
 */
#include "foundation/dialog_helpers.h"

#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/system/window_styles.h"

void AdjustBorderParams(TCreateParams& Params, TFormBorderStyle BorderStyle, bool Ctl3D)
{
    // Other border styles leave Params untouched.
    if (BorderStyle != bsSingle)
        return;
    if (Ctl3D) {
        Params.Style &= ~WS_BORDER;
        Params.ExStyle |= WS_EX_CLIENTEDGE;
    } else {
        Params.Style |= WS_BORDER;
    }
}

void PerformOnChildControls(TWinControl* Control)
{
    for (int i = 0; i < Control->GetControlCount(); ++i)
        Control->GetControl(i)->Perform(CM_CHILDCONTROLSNOTICE, 0, 0);
}

void ApplyMainFormFont(TCustomForm* Form)
{
    TCustomForm* mainForm = Application->GetMainForm();
    if (Form->GetParentFont() && mainForm)
        Form->SetFont(mainForm->GetFont());
}

void SetDialogButtons(TButton* OK, TButton* Cancel, TButton* Help)
{
    Help->SetVisible(false);
    // Cancel's place is read before Cancel moves, so OK takes Cancel's old position.
    const int cancelLeft = Cancel->GetLeft();
    OK->SetLeft(cancelLeft);
    Cancel->SetLeft(Help->GetLeft());
    OK->SetCaption("OK");
    Cancel->SetCaption("Cancel");
    Help->SetCaption("&Help");
}
