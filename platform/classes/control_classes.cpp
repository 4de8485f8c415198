/*
 * RegisterControlClasses hands RegisterClasses the static class record of each control, menu,
 * dialog and themed component class listed, all in a single call. Each class in the list needs its
 * header included above. A new component class is registered here only once its StaticClass() is
 * added to the list.
 */
#include "platform/classes/control_classes.h"

#include "platform/classes/bevel.h"
#include "platform/classes/class_registry.h"
#include "platform/classes/combo_box.h"
#include "platform/classes/data_module.h"
#include "platform/classes/dx_edit.h"
#include "platform/classes/frame.h"
#include "platform/classes/header_control.h"
#include "platform/classes/image.h"
#include "platform/classes/label.h"
#include "platform/classes/menus.h"
#include "platform/classes/paint_box.h"
#include "platform/classes/panel.h"
#include "platform/classes/printer_setup_dialog.h"
#include "platform/classes/progress_bar.h"
#include "platform/classes/speed_button.h"
#include "platform/classes/string_grid.h"
#include "platform/classes/themed_controls.h"

void RegisterControlClasses()
{
    // The braces form one initializer list, passed in the order written. The trailing comma after
    // the last entry is allowed.
    RegisterClasses({
        TButton::StaticClass(), TEdit::StaticClass(), TLabel::StaticClass(), TCheckBox::StaticClass(),
        TRadioButton::StaticClass(), TRadioGroup::StaticClass(), TGroupBox::StaticClass(),
        TPanel::StaticClass(), TBevel::StaticClass(), TImage::StaticClass(), TProgressBar::StaticClass(), TListBox::StaticClass(),
        TTabControl::StaticClass(), TPageControl::StaticClass(), TTabSheet::StaticClass(),
        TFrame::StaticClass(), TMenuItem::StaticClass(), TPopupMenu::StaticClass(),
        TTeThemeEngine::StaticClass(), TTeThemeForm::StaticClass(), TTeButton::StaticClass(),
        TTeThemeCheckBox::StaticClass(), TTeRadioButton::StaticClass(), TTeGroupBox::StaticClass(),
        TTeRadioGroup::StaticClass(), TTeEdit::StaticClass(), TTeListBox::StaticClass(),
        TKsCustomTabControl::StaticClass(), TKsCustomTabSheet::StaticClass(), TdxEdit::StaticClass(),
        TPrinterSetupDialog::StaticClass(), TPaintBox::StaticClass(), TComboBox::StaticClass(), TSpeedButton::StaticClass(),
        THeaderControl::StaticClass(), TStringGrid::StaticClass(),
    });
}
