#include "platform/classes/theme_engine.h"

TTeThemeEngine::TTeThemeEngine(TComponent* AOwner) : TComponent(AOwner) {}

TTeThemeEngine::~TTeThemeEngine()
{
    Destroying();
}

TColor TTeTheme::GetColor(int Index) const
{
    // FrameColorIndex gives the fixed colour 0x00D8E9EC. Every other index, negative ones
    // included, gives clBtnFace.
    return Index == FrameColorIndex ? TColor(0x00D8E9EC) : clBtnFace;
}

void TTeThemeEngine::SetTheme(TTeTheme* Value)
{
    // Setting the theme already held does nothing, because reset with the same pointer would
    // delete the theme and keep the dangling pointer. A null Value frees the current theme.
    if (Value != Theme.get())
        Theme.reset(Value);
}

// ThemeClass and Version are marked not stored because their getters return constants and their
// setters ignore the value.
BEGIN_PUBLISHED(TTeThemeEngine)
    PROPERTY(DeltaBrightness, GetDeltaBrightness, SetDeltaBrightness).Default(0),
    PROPERTY(DeltaHue, GetDeltaHue, SetDeltaHue).Default(0),
    PROPERTY(ThemeClass, GetThemeClass, SetThemeClass).Stored(false),
    PROPERTY(UseNativeXPTheme, GetUseNativeXPTheme, SetUseNativeXPTheme).Default(false),
    PROPERTY(Version, GetVersion, SetVersion).Stored(false),
END_PUBLISHED

void TTeThemeForm::SetThemeEngine(TTeThemeEngine* Value)
{
    // FreeNotification asks the engine to tell this form when it is removed, which is what lets
    // Notification clear the link. A null Value only clears the link.
    ThemeEngine = Value;
    if (Value)
        Value->FreeNotification(this);
}

void TTeThemeForm::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    // The base class handles the notice first. Only the removal of the linked engine clears the
    // pointer, so it is never read after that engine is gone.
    if (Operation == opRemove && AComponent == ThemeEngine)
        ThemeEngine = nullptr;
}

BEGIN_PUBLISHED(TTeThemeForm)
    PROPERTY(Active, Active, Active).Default(false),
    PROPERTY(Blend, Blend, Blend).Default(false),
    PROPERTY(BlendValue, BlendValue, BlendValue).Default(150),
    PROPERTY(BorderIcons, BorderIcons, BorderIcons),
    PROPERTY(BorderStyle, BorderStyle, BorderStyle).Default(kbsStandard),
    PROPERTY(CanMove, CanMove, CanMove).Default(true),
    PROPERTY(CanResize, CanResize, CanResize).Default(true),
    PROPERTY(DropShadow, DropShadow, DropShadow).Default(false),
    PROPERTY(Magnetic, Magnetic, Magnetic).Default(true),
    PROPERTY(MagneticValue, MagneticValue, MagneticValue).Default(20),
    PROPERTY(ShadowWidth, ShadowWidth, ShadowWidth).Default(4),
    PROPERTY(ShowAnimation, ShowAnimation, ShowAnimation).Default(kaNone),
    PROPERTY(ShowAnimationTime, ShowAnimationTime, ShowAnimationTime).Default(400),
    PROPERTY(SimpleDrag, SimpleDrag, SimpleDrag).Default(false),
    PROPERTY(StayOnTop, StayOnTop, StayOnTop).Default(false),
    PROPERTY(SysMenuBlend, SysMenuBlend, SysMenuBlend).Default(false),
    PROPERTY(SysMenuBlendValue, SysMenuBlendValue, SysMenuBlendValue).Default(150),
    PROPERTY(SysMenuDropShadow, SysMenuDropShadow, SysMenuDropShadow).Default(false),
    PROPERTY(SysMenuShadowWidth, SysMenuShadowWidth, SysMenuShadowWidth).Default(4),
    PROPERTY(SysMenuShowAnimation, SysMenuShowAnimation, SysMenuShowAnimation).Default(kaNone),
    PROPERTY(SysMenuShowAnimationTime, SysMenuShowAnimationTime, SysMenuShowAnimationTime).Default(300),
    PROPERTY(ThemeEngine, GetThemeEngine, SetThemeEngine),
    PROPERTY(WindowState, WindowState, WindowState).Default(kwsNormal),
END_PUBLISHED
