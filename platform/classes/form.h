// Forms: top-level windowed controls with a border, an active control, the
// focus bookkeeping that sends CM_EXIT and CM_ENTER, dialog keys, closing
// and the modal loop.
#pragma once

#include "platform/classes/win_control.h"

#include <string>

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
                 poMainFormCenter, poOwnerFormCenter };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TFormStateFlag { fsCreating, fsVisible, fsShowing, fsModal, fsCreatedMDIChild, fsActivated };
using TFormState = TSet<TFormStateFlag>;
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TModalResult = Integer;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

using TCloseEvent = TEvent<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TEvent<void(TObject* Sender, bool& CanClose)>;
// Msg is the reflected key-down (WParam the key, LParam its key data).
using TShortCutEvent = TEvent<void(TMessage& Msg, bool& Handled)>;

class TCustomForm : public TWinControl {
    DECLARE_CLASS(TCustomForm, TWinControl)
public:
    explicit TCustomForm(TComponent* AOwner);
    ~TCustomForm() override;
    // Reads the form resources of the class and its ancestors (form_resource.h),
    // then runs OnCreate.
    void AfterConstruction() override;

    TFormBorderStyle GetBorderStyle() const { return BorderStyle; }
    void SetBorderStyle(TFormBorderStyle Value);
    TBorderIcons GetBorderIcons() const { return BorderIcons; }
    void SetBorderIcons(TBorderIcons Value);
    TPosition GetPosition() const { return Position; }
    void SetPosition(TPosition Value) { Position = Value; }
    TFormStyle GetFormStyle() const { return FormStyle; }
    void SetFormStyle(TFormStyle Value);
    TWinControl* GetActiveControl() const { return ActiveControl; }
    // Raises EInvalidOperation for a control of another form or one that
    // cannot take the focus.
    void SetActiveControl(TWinControl* Control);
    TModalResult GetModalResult() const { return ModalResult; }
    void SetModalResult(TModalResult Value) { ModalResult = Value; }
    TFormState GetFormState() const { return FormState; }
    const std::string& GetHelpFile() const { return HelpFile; }
    void SetHelpFile(const std::string& Value) { HelpFile = Value; }
    bool GetActive() const { return Active; }
    // For the form resource's ClientWidth / ClientHeight.
    int GetClientWidthValue() const { return const_cast<TCustomForm*>(this)->GetClientWidth(); }
    int GetClientHeightValue() const { return const_cast<TCustomForm*>(this)->GetClientHeight(); }

    void Show();
    void Hide() { SetVisible(false); }
    // A modal form ends its loop with mrCancel; another asks OnCloseQuery,
    // then OnClose decides between hiding (the default) and freeing.
    void Close();
    bool CloseQuery();
    // Frees the form once the messages queued before are handled.
    void Release();
    // Shows the form and runs a loop until ModalResult is set, with every
    // other top-level window disabled; restores them, the active window and
    // its focus afterwards. A form nobody answers is closed with mrCancel.
    virtual TModalResult ShowModal();

    void SetFocus() override;
    void FocusControl(TWinControl* Control);
    // Moves the form's focus bookkeeping to Control: CM_EXIT up from the
    // old control, CM_ENTER down to the new one. False when a handler moved
    // the focus elsewhere on the way.
    bool SetFocusedControl(TWinControl* Control);
    // Control is going away (Removing) or can no longer take the focus.
    void DefocusControl(TWinControl* Control, bool Removing);
    bool IsShortCut(TMessage& Message);
    // What a record of an unanswered modal form shows besides the caption.
    virtual std::string GetModalText() const { return std::string(); }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TShortCutEvent OnShortCut;

    void Dispatch(TMessage& Message) override;

protected:
    // Owned components that are not controls (menus, theme objects) come
    // first, then the controls.
    void GetChildren(TGetChildProc Proc, TComponent* Root) override;
    void CreateParams(TCreateParams& Params) override;
    // Shows or hides the window: OnShow runs before the form is visible (an
    // exception there goes to the application's handler), then the form is
    // placed by Position and shown. Descendants may show themselves their
    // own way.
    void ShowingChanged() override;
    virtual void DoShow();
    virtual void DoHide();
    virtual void DoClose(TCloseAction& Action);
    virtual void Activate();
    virtual void Deactivate();
    // Places the form by Position (centred on the owner, the main form or
    // the screen; other positions leave it).
    void PlaceOnScreen();

private:
    void WMActivate(TMessage& Message);
    void WMClose(TMessage& Message);
    void CMDialogKey(TMessage& Message);
    void CMRelease(TMessage& Message);
    void SetWindowFocus();
    void CloseModal();
    void AwaitModalResult();

    TFormBorderStyle BorderStyle = bsSizeable;
    TBorderIcons BorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition Position = poDesigned;
    TFormStyle FormStyle = fsNormal;
    TWinControl* ActiveControl = nullptr;
    TWinControl* FocusedControl = nullptr;
    int FocusCount = 0;
    bool Active = false;
    TModalResult ModalResult = mrNone;
    TFormState FormState;
    std::string HelpFile;
};

class TForm : public TCustomForm {
    DECLARE_CLASS(TForm, TCustomForm)
    DECLARE_PUBLISHED(TForm)
public:
    using TCustomForm::TCustomForm;
};
