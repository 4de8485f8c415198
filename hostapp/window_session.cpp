#include "hostapp/window_session.h"

#include "hostapp/editor_kinds.h"
#include "hostapp/editor_window.h"
#include "hostapp/standin_client.h"
#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/message_dialog.h"
#include "platform/classes/path_text.h"
#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window_title.h"

#include <vector>

TWindowSession::TWindowSession(TStandInClient& Client, std::string File)
    : Client(Client), File(std::move(File)), Form(std::make_unique<THostMainForm>(nullptr)),
      HiddenMainWindow(Client.GetMainWindowHandle())
{
    // The desktop shows the file's name as the file manager does.
    pfsys::SetWindowTitleUtf8(Form->GetHandle(), "Stand-in host - " + ExtractFileName(this->File));
    Form->OnCloseQuery = TCloseQueryEvent::Bind<&TWindowSession::FormCloseQuery>(this);
    Form->OnClose = TCloseEvent::Bind<&TWindowSession::FormClose>(this);
    Client.SetWindowHandles(Client.GetApplicationHandle(), Form->GetHandle());
    Client.GUI().SetStatusObserver([this] { ShowStatus(); });
    Form->OnShortCut = TShortCutEvent::Bind<&TWindowSession::FormShortCut>(this);
}

TWindowSession::~TWindowSession()
{
    Client.GUI().SetStatusObserver({});
    ReleaseDocument();
    Client.SetWindowHandles(Client.GetApplicationHandle(), HiddenMainWindow);
    Form.reset();
}

bool TWindowSession::Open(std::string& Error)
{
    const std::string kind = EditorKindForFile(File);
    Document = TInterfacePtr<IServerDocument>::Adopt(Client.OpenDocument(kind.c_str(), File.c_str()));
    if (!Document || !Supports(Document.Get(), Commands)) {
        Error = "the host could not open " + File;
        ReleaseDocument();
        return false;
    }
    Client.ShowDocument(Document.Get());
    const auto panel = TInterfacePtr<IServerDocumentView>::Adopt(Document->GetView(0));
    const auto editor = TInterfacePtr<IServerDocumentView>::Adopt(Document->GetView(1));
    Form->SetViews({Client.GetHolderWindow(panel.Get()), panel.Get()},
                   {Client.GetHolderWindow(editor.Get()), editor.Get()});
    Client.SetCurrentView(editor.Get());
    const HWND control = EditorControlOf(*Document.Get());
    Form->SetFocusedChild(control);
    Form->Show();
    ShowStatus();
    if (control)
        SetFocus(control);
    return true;
}

void TWindowSession::Run()
{
    while (!Closed) {
        MSG msg;
        if (Application->ProcessMessage(msg))
            continue;
        Application->Idle();
        if (!Closed && !HasPendingMessages() && !WaitMessage())
            return;
    }
}

// The window's shortcuts are its form's, so they act whichever control
// has the focus: the editor, or a field of the search panel, whose form
// offers its keys to the window holding it.
void TWindowSession::FormShortCut(TMessage& Message, bool& Handled)
{
    struct TShortcut {
        TChord Chord;
        void (TWindowSession::*Action)();
    };
    static constexpr TShortcut shortcuts[] = {
        {{'S', false, false, true}, &TWindowSession::Save},
        {{'F', false, false, true}, &TWindowSession::Find},
        {{static_cast<Integer>(VK_F3), false, false, false}, &TWindowSession::SearchAgain},
        {{'W', false, false, true}, &TWindowSession::Close},
    };
    const TChord chord{static_cast<Integer>(Message.WParam), GetKeyState(VK_MENU) < 0, GetKeyState(VK_SHIFT) < 0,
                       GetKeyState(VK_CONTROL) < 0};
    for (const TShortcut& shortcut : shortcuts)
        if (shortcut.Chord == chord) {
            (this->*shortcut.Action)();
            Handled = true;
            return;
        }
}

// The key arrives inside the focused control's own key handling, which
// must not see its window go: the window closes once that is over.
void TWindowSession::Close()
{
    PostMessage(Form->GetHandle(), WM_CLOSE, 0, 0);
}

void TWindowSession::ShowStatus()
{
    for (int i = 1; i <= 3; ++i)
        Form->SetStatusText(i, Client.GUI().GetStatusBarText(i));
}

void TWindowSession::Save()
{
    if (Document)
        Document->DoFileSave(nullptr);
}

void TWindowSession::Find()
{
    if (!Commands)
        return;
    std::vector<char> buffer(HostParameterBufferSize, '\0');
    Commands->Find(buffer.data());
}

void TWindowSession::SearchAgain()
{
    if (!Commands)
        return;
    std::vector<char> buffer(HostParameterBufferSize, '\0');
    Commands->SearchAgain(buffer.data());
}

void TWindowSession::FormCloseQuery(TObject*, bool& CanClose)
{
    CanClose = AskAboutChanges();
}

void TWindowSession::FormClose(TObject*, TCloseAction& Action)
{
    Action = caHide;
    Closed = true;
    ReleaseDocument();
}

bool TWindowSession::AskAboutChanges()
{
    if (!Document || !Document->GetModified())
        return true;
    const std::string question = "Save the changes to " + FileNameText(ExtractFileName(File)) + "?";
    const std::unique_ptr<TCustomForm> dialog(
        CreateMessageDialog(question, mtConfirmation, TMsgDlgButtons{mbYes, mbNo, mbCancel}));
    static_cast<TButton*>(dialog->FindComponent("Yes"))->SetCaption("&Save");
    static_cast<TButton*>(dialog->FindComponent("No"))->SetCaption("Do&n't save");
    switch (dialog->ShowModal()) {
    case mrYes:
        return Document->DoFileSave(nullptr) != 0;
    case mrNo:
        return true;
    default:
        return false;
    }
}

void TWindowSession::ReleaseDocument()
{
    if (!Document)
        return;
    const TInterfacePtr<IServerDocument> closing = std::move(Document);
    Commands.Reset();
    Form->SetViews({}, {});
    Client.SetCurrentView(nullptr);
    Client.CloseDocument(closing.Get());
}
