// The published properties of the control base, by which form resources
// lay controls out and bind their handlers.
#include "platform/classes/control_typinfo.h"

#include "platform/classes/graphics_typinfo.h"
#include "platform/classes/menus.h"
#include "platform/classes/win_control.h"

// Each entry gives the name a resource uses, then the reader and the writer. An event names its
// own field for both, since the handler is read and assigned as it stands. Color is typed through
// ColorTypeInfo rather than as a plain integer. Default records the value a flag or number has by
// default; ParentFont defaults to true, while ParentColor defaults to false. The TWinControl list
// adds the tab order, the tab stop and the focus and key events.
BEGIN_PUBLISHED(TControl)
    PROPERTY(Left, GetLeft, SetLeft),
    PROPERTY(Top, GetTop, SetTop),
    PROPERTY(Width, GetWidth, SetWidth),
    PROPERTY(Height, GetHeight, SetHeight),
    PROPERTY(Align, GetAlign, SetAlign).Default(alNone),
    PROPERTY(Caption, GetCaption, SetCaption),
    PROPERTY(Color, GetColor, SetColor).As(ColorTypeInfo()),
    PROPERTY(Enabled, GetEnabled, SetEnabled).Default(true),
    PROPERTY(Font, GetFont, SetFont),
    PROPERTY(HelpContext, GetHelpContext, SetHelpContext).Default(0),
    PROPERTY(Hint, GetHint, SetHint),
    PROPERTY(ParentColor, GetParentColor, SetParentColor).Default(false),
    PROPERTY(ParentFont, GetParentFont, SetParentFont).Default(true),
    PROPERTY(PopupMenu, GetPopupMenu, SetPopupMenu),
    PROPERTY(ShowHint, GetShowHint, SetShowHint).Default(false),
    PROPERTY(Tag, GetTag, SetTag).Default(0),
    PROPERTY(Visible, GetVisible, SetVisible).Default(true),
    PROPERTY(OnClick, OnClick, OnClick),
    PROPERTY(OnDblClick, OnDblClick, OnDblClick),
    PROPERTY(OnMouseDown, OnMouseDown, OnMouseDown),
    PROPERTY(OnMouseMove, OnMouseMove, OnMouseMove),
    PROPERTY(OnMouseUp, OnMouseUp, OnMouseUp),
    PROPERTY(OnResize, OnResize, OnResize),
END_PUBLISHED

BEGIN_PUBLISHED(TWinControl)
    PROPERTY(TabOrder, GetTabOrder, SetTabOrder),
    PROPERTY(TabStop, GetTabStop, SetTabStop),
    PROPERTY(OnEnter, OnEnter, OnEnter),
    PROPERTY(OnExit, OnExit, OnExit),
    PROPERTY(OnKeyDown, OnKeyDown, OnKeyDown),
    PROPERTY(OnKeyPress, OnKeyPress, OnKeyPress),
    PROPERTY(OnKeyUp, OnKeyUp, OnKeyUp),
END_PUBLISHED
