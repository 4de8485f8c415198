/*
 * Applies the theming rules recursively. The engine is stored through type information, but only
 * where the component publishes a writable class-typed ThemeEngine property whose class the engine
 * inherits from. A windowed control then passes the engine down to each child control and each
 * owned component. Label and themed check box fonts are adjusted last.
 */
#include "platform/classes/theme_control.h"

#include "platform/classes/label.h"
#include "platform/classes/themed_controls.h"
#include "platform/classes/typinfo.h"

namespace {

void DarkenGreyText(TFont* Font)
{
    // Only a font still in the grey-text colour changes. Any other colour keeps its font name as
    // well.
    if (Font->GetColor() != clGrayText)
        return;
    Font->SetColor(cl3DDkShadow);
    Font->SetName("Arial");
}

} // namespace

void ThemeControl(TComponent* Component, TTeThemeEngine* Engine)
{
    if (const TPropInfo* prop = GetPropInfo(Component, "ThemeEngine"); prop && prop->Writable &&
        prop->PropType->Kind == tkClass && Engine && Engine->InheritsFrom(prop->PropType->ClassType))
        SetObjectProp(Component, prop, Engine);
    if (auto* w = dynamic_cast<TWinControl*>(Component)) {
        for (int i = 0; i < w->GetControlCount(); ++i)
            ThemeControl(w->GetControl(i), Engine);
        // A control that is both a child and an owned component of this control is themed twice.
        for (int i = 0; i < Component->GetComponentCount(); ++i)
            ThemeControl(Component->GetComponent(i), Engine);
    }
    if (auto* label = dynamic_cast<TLabel*>(Component))
        DarkenGreyText(label->GetFont());
    if (auto* check = dynamic_cast<TTeThemeCheckBox*>(Component)) {
        check->SetHeight(19);
        DarkenGreyText(check->GetFont());
    }
}
