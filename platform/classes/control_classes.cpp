#include "platform/classes/control_classes.h"

#include "platform/classes/button.h"
#include "platform/classes/class_registry.h"
#include "platform/classes/edit.h"
#include "platform/classes/label.h"
#include "platform/classes/menus.h"

void RegisterControlClasses()
{
    RegisterClasses({
        TButton::StaticClass(), TEdit::StaticClass(), TLabel::StaticClass(),
        TMenuItem::StaticClass(), TPopupMenu::StaticClass(),
    });
}
