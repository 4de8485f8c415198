// Window-style and dialog helpers shared by the editor component's
// controls and dialogs.
#pragma once

#include "platform/classes/form.h"
#include "platform/classes/win_control.h"

class TButton;

// Message sent by PerformOnChildControls.
inline constexpr Cardinal CM_CHILDCONTROLSNOTICE = 2035;

// For bsSingle only: with Ctl3D the plain border gives way to the sunken
// client edge (every system here has new-style controls); without it the
// plain border is added.
void AdjustBorderParams(TCreateParams& Params, TFormBorderStyle BorderStyle, bool Ctl3D);
// Sends CM_CHILDCONTROLSNOTICE without parameters to every direct child.
void PerformOnChildControls(TWinControl* Control);
// A form that takes its font from its parent takes the application's main
// form's font, when there is a main form.
void ApplyMainFormFont(TCustomForm* Form);
// The form's owned component of that name and class, or nil: how a form
// built from its resource reaches its controls.
template <class T>
T* FindDialogControl(const TComponent* Form, const char* Name)
{
    return dynamic_cast<T*>(Form->FindComponent(Name));
}
// Gives the buttons their common captions. Help buttons are switched off:
// Help is hidden, OK moves to Cancel's place and Cancel to Help's.
void SetDialogButtons(TButton* OK, TButton* Cancel, TButton* Help);
