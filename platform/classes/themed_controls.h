// The skinning pack's controls: the standard controls with a published
// ThemeEngine. They draw as the standard ones do; those that have the
// choice draw on their parent's background, so that a parent that paints
// its own background shows around their text and box.
#pragma once

#include "platform/classes/button.h"
#include "platform/classes/check_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/group_box.h"
#include "platform/classes/list_box.h"
#include "platform/classes/page_control.h"
#include "platform/classes/radio_button.h"
#include "platform/classes/radio_group.h"
#include "platform/classes/theme_engine.h"

// Themed controls that can draw on their parent's background do.
inline void DrawOnParentBackground(TCheckBox* Control)
{
    Control->SetParentBackground(true);
}
inline void DrawOnParentBackground(TRadioButton* Control)
{
    Control->SetParentBackground(true);
}
inline void DrawOnParentBackground(TControl*) {}

// The engine link every themed control keeps; cleared when the engine goes.
#define DECLARE_THEMED_CONTROL(Name, Base)                                   \
    class Name : public Base {                                               \
        DECLARE_CLASS(Name, Base)                                            \
        DECLARE_PUBLISHED(Name)                                              \
    public:                                                                  \
        explicit Name(TComponent* AOwner) : Base(AOwner)                     \
        {                                                                    \
            DrawOnParentBackground(this);                                    \
        }                                                                    \
        TTeThemeEngine* GetThemeEngine() const { return ThemeEngine; }       \
        void SetThemeEngine(TTeThemeEngine* Value)                           \
        {                                                                    \
            ThemeEngine = Value;                                             \
            if (Value)                                                       \
                Value->FreeNotification(this);                               \
        }                                                                    \
                                                                             \
    protected:                                                               \
        void Notification(TComponent* AComponent, TOperation Operation) override \
        {                                                                    \
            Base::Notification(AComponent, Operation);                       \
            if (Operation == opRemove && AComponent == ThemeEngine)          \
                ThemeEngine = nullptr;                                       \
        }                                                                    \
                                                                             \
    private:                                                                 \
        TTeThemeEngine* ThemeEngine = nullptr;                               \
    };

DECLARE_THEMED_CONTROL(TTeButton, TButton)
DECLARE_THEMED_CONTROL(TTeThemeCheckBox, TCheckBox)
DECLARE_THEMED_CONTROL(TTeRadioButton, TRadioButton)
DECLARE_THEMED_CONTROL(TTeGroupBox, TGroupBox)
DECLARE_THEMED_CONTROL(TTeRadioGroup, TRadioGroup)
DECLARE_THEMED_CONTROL(TTeEdit, TEdit)
DECLARE_THEMED_CONTROL(TTeListBox, TListBox)
// A page control of the pack: a help container with an active page.
DECLARE_THEMED_CONTROL(TKsCustomTabControl, TPageControl)
DECLARE_THEMED_CONTROL(TKsCustomTabSheet, TTabSheet)

#undef DECLARE_THEMED_CONTROL
