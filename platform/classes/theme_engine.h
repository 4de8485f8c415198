// Stand-ins for the skinning pack's engine and theme form. They keep the
// properties the dialogs set and draw nothing: dialogs keep the classic
// look, and the theme form takes no client area.
#pragma once

#include "platform/classes/color.h"
#include "platform/classes/component.h"
#include "platform/classes/typinfo.h"

#include <memory>
#include <string>

class TTeTheme : public TComponent {
    DECLARE_CLASS(TTeTheme, TComponent)
public:
    // The colour index of a frame's face.
    static constexpr int FrameColorIndex = 11;

    using TComponent::TComponent;
    // A colour of the theme's palette: the stand-in knows the frame face
    // and answers the button face for every other index.
    TColor GetColor(int Index) const;
};
class TTeThemeXP : public TTeTheme {
    DECLARE_CLASS(TTeThemeXP, TTeTheme)
public:
    using TTeTheme::TTeTheme;
};
class TTeThemeLuna : public TTeTheme {
    DECLARE_CLASS(TTeThemeLuna, TTeTheme)
public:
    using TTeTheme::TTeTheme;
};

class TTeThemeEngine : public TComponent {
    DECLARE_CLASS(TTeThemeEngine, TComponent)
    DECLARE_PUBLISHED(TTeThemeEngine)
public:
    explicit TTeThemeEngine(TComponent* AOwner);
    ~TTeThemeEngine() override;

    int GetDeltaBrightness() const { return DeltaBrightness; }
    void SetDeltaBrightness(int Value) { DeltaBrightness = Value; }
    int GetDeltaHue() const { return DeltaHue; }
    void SetDeltaHue(int Value) { DeltaHue = Value; }
    bool GetUseNativeXPTheme() const { return UseNativeXPTheme; }
    void SetUseNativeXPTheme(bool Value) { UseNativeXPTheme = Value; }
    std::string GetVersion() const { return "2.7.9"; }
    void SetVersion(const std::string&) {}
    std::string GetThemeClass() const { return "XP ThemeAPI"; }
    void SetThemeClass(const std::string&) {}
    // Takes the theme over, freeing the previous one.
    TTeTheme* GetTheme() const { return Theme.get(); }
    void SetTheme(TTeTheme* Value);
    // The "loading finished" notice; counts for tests.
    void LoadingFinished() { ++LoadingNotices; }
    int GetLoadingNotices() const { return LoadingNotices; }

private:
    int DeltaBrightness = 0;
    int DeltaHue = 0;
    bool UseNativeXPTheme = false;
    std::unique_ptr<TTeTheme> Theme;
    int LoadingNotices = 0;
};

enum TTeBorderIcon { kbiClose, kbiHelp, kbiMinimize, kbiMaximize, kbiRollup, kbiTray };
using TTeBorderIcons = TSet<TTeBorderIcon>;
enum TTeFormBorderStyle { kbsNone, kbsStandard, kbsSizeable, kbsDialog, kbsToolWindow, kbsSizeToolWin };
enum TTeAnimation { kaNone, kaFade, kaSlide };
enum TTeWindowState { kwsNormal, kwsMinimized, kwsMaximized, kwsRollup, kwsTray };

class TTeThemeForm : public TComponent {
    DECLARE_CLASS(TTeThemeForm, TComponent)
    DECLARE_PUBLISHED(TTeThemeForm)
public:
    explicit TTeThemeForm(TComponent* AOwner) : TComponent(AOwner) {}

    TTeThemeEngine* GetThemeEngine() const { return ThemeEngine; }
    void SetThemeEngine(TTeThemeEngine* Value);
    void LoadingFinished() { ++LoadingNotices; }
    int GetLoadingNotices() const { return LoadingNotices; }
    // The pixels the themed frame takes from the client area: none.
    static constexpr int ClientGrowth = 0;

    bool Active = false;
    bool Blend = false;
    int BlendValue = 150;
    TTeBorderIcons BorderIcons{kbiClose};
    TTeFormBorderStyle BorderStyle = kbsStandard;
    bool CanMove = true;
    bool CanResize = true;
    bool DropShadow = false;
    bool Magnetic = true;
    int MagneticValue = 20;
    int ShadowWidth = 4;
    TTeAnimation ShowAnimation = kaNone;
    int ShowAnimationTime = 400;
    bool SimpleDrag = false;
    bool StayOnTop = false;
    bool SysMenuBlend = false;
    int SysMenuBlendValue = 150;
    bool SysMenuDropShadow = false;
    int SysMenuShadowWidth = 4;
    TTeAnimation SysMenuShowAnimation = kaNone;
    int SysMenuShowAnimationTime = 300;
    TTeWindowState WindowState = kwsNormal;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TTeThemeEngine* ThemeEngine = nullptr;
    int LoadingNotices = 0;
};

PUBLISH_ENUM(TTeBorderIcon, kbiClose, kbiHelp, kbiMinimize, kbiMaximize, kbiRollup, kbiTray)
PUBLISH_ENUM(TTeFormBorderStyle, kbsNone, kbsStandard, kbsSizeable, kbsDialog, kbsToolWindow, kbsSizeToolWin)
PUBLISH_ENUM(TTeAnimation, kaNone, kaFade, kaSlide)
PUBLISH_ENUM(TTeWindowState, kwsNormal, kwsMinimized, kwsMaximized, kwsRollup, kwsTray)

// True: the stand-in system is at least the version the themes ask for.
inline bool IsWindowsXPOrLater()
{
    return true;
}
