// The application object of this library: its hidden window, the message
// loop with the key pipeline's first stage, idle processing, the exception
// handler and the help entry. One per library copy, made on first use.
#pragma once

#include "platform/classes/color.h"
#include "platform/classes/component.h"
#include "platform/classes/event.h"
#include "platform/classes/exception.h"
#include "platform/system/window_types.h"

#include <memory>
#include <string>

class TControl;
class TCustomForm;

using TMessageEvent = TEvent<void(MSG& Msg, bool& Handled)>;
using TIdleEvent = TEvent<void(TObject* Sender, bool& Done)>;
using TExceptionEvent = TEvent<void(TObject* Sender, const Exception& E)>;

class TApplication : public TComponent {
    DECLARE_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // The window that owns the library's forms and the clipboard: the hidden
    // one, unless another window stands in for it for a while.
    HWND GetHandle();
    // A dialog stands in while a common dialog of its own runs, so that the
    // common dialog belongs to it; the hidden window is kept for later.
    void SetHandle(HWND Value) { Handle = Value; }
    // Nil in a plug-in.
    TCustomForm* GetMainForm() const { return nullptr; }
    const std::string& GetTitle() const { return Title; }
    void SetTitle(const std::string& Value) { Title = Value; }
    const std::string& GetHelpFile() const { return HelpFile; }
    void SetHelpFile(const std::string& Value) { HelpFile = Value; }
    TColor GetHintColor() const { return HintColor; }
    void SetHintColor(TColor Value) { HintColor = Value; }
    int GetHintPause() const { return HintPause; }
    void SetHintPause(int Value) { HintPause = Value; }
    int GetHintShortPause() const { return HintShortPause; }
    void SetHintShortPause(int Value) { HintShortPause = Value; }
    int GetHintHidePause() const { return HintHidePause; }
    void SetHintHidePause(int Value) { HintHidePause = Value; }
    // The process's executable.
    std::string GetExeName() const;

    // Takes one message: key messages are first offered to their window as
    // CN_ messages (a non-zero answer consumes them: no translation, no
    // dispatch); the others are translated and dispatched. False when the
    // queue is empty.
    bool ProcessMessage(MSG& Msg);
    void ProcessMessages();
    // Handles what is queued for Root and the windows inside it, and leaves
    // every other message queued: a job that must not be re-entered (a
    // print job) keeps only its progress form alive this way.
    void ProcessMessagesWithin(HWND Root);
    // One message, or idle processing when there is none.
    void HandleMessage();
    // OnIdle, and the mouse-enter and mouse-leave notices.
    void Idle();
    bool GetTerminated() const { return Terminated; }
    void Terminate() { Terminated = true; }

    // Call inside a catch block: OnException, else ShowException.
    void HandleException(TObject* Sender) noexcept;
    // An error message dialog captioned with the title.
    void ShowException(const Exception& E);
    // Asks the help service for a topic of HelpFile.
    bool HelpContext(Integer Context);

    TMessageEvent OnMessage;
    TIdleEvent OnIdle;
    TExceptionEvent OnException;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    bool Take(MSG& Msg, HWND Within);
    void TrackMouseControl();

    HWND Handle = 0;
    HWND OwnHandle = 0;
    std::string Title;
    std::string HelpFile;
    TColor HintColor = clInfoBk;
    int HintPause = 500;
    int HintShortPause = 50;
    int HintHidePause = 2500;
    bool Terminated = false;
    TControl* MouseControl = nullptr;
};

// The library's application object, made on first use: Application->Title.
struct TApplicationAccess {
    TApplication* operator->() const { return Get(); }
    operator TApplication*() const { return Get(); }
    static TApplication* Get();
};
inline constexpr TApplicationAccess Application{};
