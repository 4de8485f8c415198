// The published properties of forms, read from their form resources.
#include "platform/classes/control_typinfo.h"
#include "platform/classes/form.h"

// These give the form enumerations names, so a form resource writes each value as its identifier.
// In the published block below, BorderStyle, FormStyle and Position carry bsSizeable, fsNormal and
// poDesigned as their Default. ClientWidth and ClientHeight are marked Stored(false). Each event
// property names the same member as its reader and its writer.
PUBLISH_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
PUBLISH_ENUM(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp)
PUBLISH_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
             poMainFormCenter, poOwnerFormCenter)
PUBLISH_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop)

BEGIN_PUBLISHED(TForm)
    PROPERTY(ActiveControl, GetActiveControl, SetActiveControl),
    PROPERTY(BorderIcons, GetBorderIcons, SetBorderIcons),
    PROPERTY(BorderStyle, GetBorderStyle, SetBorderStyle).Default(bsSizeable),
    PROPERTY(ClientWidth, GetClientWidthValue, SetClientWidth).Stored(false),
    PROPERTY(ClientHeight, GetClientHeightValue, SetClientHeight).Stored(false),
    PROPERTY(FormStyle, GetFormStyle, SetFormStyle).Default(fsNormal),
    PROPERTY(HelpFile, GetHelpFile, SetHelpFile),
    PROPERTY(Position, GetPosition, SetPosition).Default(poDesigned),
    PROPERTY(OnActivate, OnActivate, OnActivate),
    PROPERTY(OnClose, OnClose, OnClose),
    PROPERTY(OnCloseQuery, OnCloseQuery, OnCloseQuery),
    PROPERTY(OnCreate, OnCreate, OnCreate),
    PROPERTY(OnDeactivate, OnDeactivate, OnDeactivate),
    PROPERTY(OnDestroy, OnDestroy, OnDestroy),
    PROPERTY(OnHide, OnHide, OnHide),
    PROPERTY(OnShow, OnShow, OnShow),
END_PUBLISHED
