#include "hostapp/window_session.h"

#include "hostapp/editor_kinds.h"
#include "hostapp/editor_window.h"
#include "hostapp/standin_client.h"
#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/message_dialog.h"
#include "platform/classes/path_text.h"
#include "platform/system/focus.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/virtual_keys.h"

#include <vector>

TWindowSession::TWindowSession(TStandInClient& Client, std::string File)
    : Client(Client), File(std::move(File)), Form(std::make_unique<THostMainForm>(nullptr)),
      HiddenMainWindow(Client.GetMainWindowHandle())
{
    Form->SetCaption("Stand-in host - " + ExtractFileName(this->File));
    Form->OnCloseQuery = TCloseQueryEvent::Bind<&TWindowSession::FormCloseQuery>(this);
    Form->OnClose = TCloseEvent::Bind<&TWindowSession::FormClose>(this);
    Client.SetWindowHandles(Client.GetApplicationHandle(), Form->GetHandle());
    Client.GUI().SetStatusObserver([this] { ShowStatus(); });
    BindHotkeys();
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

void TWindowSession::BindHotkeys()
{
    TStandInGUI& gui = Client.GUI();
    gui.SetHotkey({'S', false, false, true}, "FileSave", [this] { Save(); });
    gui.SetHotkey({'F', false, false, true}, "Find", [this] { Find(); });
    gui.SetHotkey({static_cast<Integer>(VK_F3), false, false, false}, "SearchAgain", [this] { SearchAgain(); });
    // The keystroke arrives inside the editor's own key handling, which must
    // not see its window go: the window closes once that is over.
    gui.SetHotkey({'W', false, false, true}, "FileClose",
                  [this] { PostMessage(Form->GetHandle(), WM_CLOSE, 0, 0); });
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
    const std::unique_ptr<TCustomForm> dialog(CreateMessageDialog(
        "Save the changes to " + ExtractFileName(File) + "?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo, mbCancel}));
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
