#include "hostapp/window_session.h"

#include "hostapp/editor_kinds.h"
#include "hostapp/editor_window.h"
#include "hostapp/standin_client.h"
#include "platform/classes/application.h"
#include "platform/classes/button.h"
#include "platform/classes/file_dialog.h"
#include "platform/classes/menu_bar.h"
#include "platform/classes/message_dialog.h"
#include "platform/classes/path_text.h"
#include "platform/system/files.h"
#include "platform/system/focus.h"
#include "platform/system/keyboard.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window_title.h"

#include <vector>

namespace {

constexpr const char* FileFilter = "All files (*)|*";

// The stand-in host ships no help files: asked for a word's help, it says
// which word was asked for and that it has none to show.
void ShowHelpTopic(const std::string& Topic)
{
    const std::unique_ptr<TCustomForm> box(CreateMessageDialog(
        "Help on \"" + Topic + "\": the stand-in host has no help files to show it in.", mtInformation,
        TMsgDlgButtons{mbOK}));
    box->SetCaption("Word help");
    box->ShowModal();
}

} // namespace

TWindowSession::TWindowSession(TStandInClient& Client, std::string File)
    : Client(Client), File(std::move(File)), Form(std::make_unique<THostMainForm>(nullptr)),
      Menu(Form.get(), TNotifyEvent::Bind<&TWindowSession::MenuClick>(this),
           TNotifyEvent::Bind<&TWindowSession::MenuDrop>(this)),
      HiddenMainWindow(Client.GetMainWindowHandle())
{
    ShowTitle();
    Form->GetMenuBar().SetMenu(Menu.GetMenu());
    Form->OnCloseQuery = TCloseQueryEvent::Bind<&TWindowSession::FormCloseQuery>(this);
    Form->OnClose = TCloseEvent::Bind<&TWindowSession::FormClose>(this);
    Client.SetWindowHandles(Client.GetApplicationHandle(), Form->GetHandle());
    Client.GUI().SetStatusObserver([this] { ShowStatus(); });
    Form->OnShortCut = TShortCutEvent::Bind<&TWindowSession::FormShortCut>(this);
    Client.SetHelpViewer([](const std::string& Topic) { ShowHelpTopic(Topic); });
}

TWindowSession::~TWindowSession()
{
    Client.GUI().SetStatusObserver({});
    Client.SetHelpViewer({});
    ReleaseDocument();
    Client.SetWindowHandles(Client.GetApplicationHandle(), HiddenMainWindow);
    Form.reset();
}

bool TWindowSession::Open(std::string& Error)
{
    if (!Show(File, Error))
        return false;
    Form->Show();
    if (const HWND control = EditorControlOf(*Document.Get()))
        SetFocus(control);
    return true;
}

bool TWindowSession::Show(const std::string& Path, std::string& Error)
{
    const std::string kind = EditorKindForFile(Path);
    const auto opened = TInterfacePtr<IServerDocument>::Adopt(Client.OpenDocument(kind.c_str(), Path.c_str()));
    TInterfacePtr<ITextEditorCommands> commands;
    if (!opened || !Supports(opened.Get(), commands)) {
        Error = "the host could not open " + Path;
        if (opened && opened.Get() != Document.Get())
            Client.CloseDocument(opened.Get());
        return false;
    }
    if (opened.Get() != Document.Get())
        ReleaseDocument();
    Document = opened;
    Commands = std::move(commands);
    File = Path;
    ShowTitle();
    Client.ShowDocument(Document.Get());
    const auto panel = TInterfacePtr<IServerDocumentView>::Adopt(Document->GetView(0));
    const auto editor = TInterfacePtr<IServerDocumentView>::Adopt(Document->GetView(1));
    Form->SetViews({Client.GetHolderWindow(panel.Get()), panel.Get()},
                   {Client.GetHolderWindow(editor.Get()), editor.Get()});
    Client.SetCurrentView(editor.Get());
    const HWND control = EditorControlOf(*Document.Get());
    Form->SetFocusedChild(control);
    ShowStatus();
    return true;
}

void TWindowSession::ShowTitle()
{
    // The desktop shows the file's name as the file manager does.
    pfsys::SetWindowTitleUtf8(Form->GetHandle(), "Stand-in host - " + ExtractFileName(File));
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

// The window's shortcuts are its menu's, so they act whichever control
// has the focus: the editor, or a field of the search panel, whose form
// offers its keys to the window holding it. F10 alone opens the menu: no
// key map binds it (Ctrl+F10 is another key).
void TWindowSession::FormShortCut(TMessage& Message, bool& Handled)
{
    const TChord chord{static_cast<Integer>(Message.WParam), GetKeyState(VK_MENU) < 0, GetKeyState(VK_SHIFT) < 0,
                       GetKeyState(VK_CONTROL) < 0};
    if (chord == TChord{static_cast<Integer>(VK_F10), false, false, false}) {
        Handled = true;
        Form->GetMenuBar().Activate();
        return;
    }
    Handled = Menu.GetMenu()->IsShortCut(Message);
}

void TWindowSession::MenuClick(TObject* Sender)
{
    const THostMenuEntry* entry = Menu.EntryOf(Sender);
    if (!entry)
        return;
    switch (entry->Action) {
    case THostAction::EditorCommand: SendCommand(entry->Command); break;
    case THostAction::Open: OpenAnother(); break;
    case THostAction::Save: Save(); break;
    case THostAction::SaveAs: SaveAs(); break;
    case THostAction::Close: Close(); break;
    }
}

// The editor's commands that may have nothing to act on are greyed as
// their menu opens, as the editor's own state queries answer.
void TWindowSession::MenuDrop(TObject* Sender)
{
    for (const THostMenu::TPlaced& placed : Menu.GetPlaced()) {
        if (placed.Item->GetParent() != Sender || !placed.Entry->StateQuery)
            continue;
        const TTextEditorStateQueryEntry* query = FindTextEditorStateQuery(placed.Entry->StateQuery);
        LongBool enabled = LongTrue;
        if (Commands && query)
            (Commands.Get()->*query->Query)("", &enabled, nullptr, nullptr, nullptr, nullptr);
        placed.Item->SetEnabled(Commands && enabled != LongFalse);
    }
}

void TWindowSession::SendCommand(const char* Name)
{
    const TTextEditorCommandEntry* command = FindTextEditorCommand(Name);
    if (!Commands || !command)
        return;
    std::vector<char> buffer(HostParameterBufferSize, '\0');
    (Commands.Get()->*command->Command)(buffer.data());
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

// The document open now goes only once the other has opened: a file that
// does not open (the plug-in says why) leaves the window as it was.
void TWindowSession::OpenAnother()
{
    TOpenDialog dialog(nullptr);
    dialog.SetFilter(FileFilter);
    dialog.SetFileName(File);
    if (!dialog.Execute() || !AskAboutChanges())
        return;
    std::string error;
    if (!Show(dialog.GetFileName(), error) && Document)
        return;
    if (const HWND control = Document ? EditorControlOf(*Document.Get()) : 0)
        SetFocus(control);
}

void TWindowSession::Save()
{
    if (Document)
        Document->DoFileSave(nullptr);
}

// Another file of that name is replaced only when the user says so. The
// document takes the new name for its save; a save that fails (the plug-in
// says why) gives it back its old name.
void TWindowSession::SaveAs()
{
    if (!Document)
        return;
    TSaveDialog dialog(nullptr);
    dialog.SetFilter(FileFilter);
    dialog.SetFileName(File);
    if (!dialog.Execute())
        return;
    const std::string name = dialog.GetFileName();
    if (name != File && FileExists(name) &&
        MessageDlg(FileNameText(ExtractFileName(name)) + " already exists. Replace it?", mtConfirmation,
                   TMsgDlgButtons{mbYes, mbNo}, 0) != mrYes)
        return;
    const std::string previous = File;
    Document->SetFileName(name.c_str());
    if (!Document->DoFileSave(nullptr)) {
        Document->SetFileName(previous.c_str());
        return;
    }
    File = name;
    ShowTitle();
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
