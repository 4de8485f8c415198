// The stand-in host in a window: a file opened in the plug-in that serves
// its kind, its views in the main window under a menu bar, until the
// window closes. The menu (F10 or the mouse) opens and saves files and
// sends the editor commands, the dialogs among them; its shortcuts
// (Ctrl+S saves, Ctrl+F finds, F3 searches again, Ctrl+W closes) act
// whichever of the window's controls has the focus. Closing, or opening
// another file, asks about unsaved changes first.
#pragma once

#include "hostapp/host_main_form.h"
#include "hostapp/host_menu.h"

#include "host/server_interfaces.h"
#include "host/text_editor_commands.h"
#include "platform/classes/interface_ptr.h"

#include <memory>
#include <string>

class TStandInClient;

class TWindowSession {
public:
    TWindowSession(TStandInClient& Client, std::string File);
    ~TWindowSession();
    TWindowSession(const TWindowSession&) = delete;
    TWindowSession& operator=(const TWindowSession&) = delete;

    // Opens the file, shows the window and puts the focus in the editor;
    // false, with the reason, when the file did not open.
    bool Open(std::string& Error);
    // Serves the display until the window has closed (or the display
    // offers nothing more to wait for). Closing runs the close sequence: an
    // unmodified document closes; a modified one asks Save / Don't save /
    // Cancel, and a save that fails keeps it open.
    void Run();
    THostMainForm& GetForm() const { return *Form; }
    IServerDocument* GetDocument() const { return Document.Get(); }

private:
    // Shows Path in the window in place of the document open now, which
    // stays when Path does not open.
    bool Show(const std::string& Path, std::string& Error);
    void ShowTitle();
    void FormShortCut(TMessage& Message, bool& Handled);
    void MenuClick(TObject* Sender);
    void MenuDrop(TObject* Sender);
    void ShowStatus();
    void OpenAnother();
    void Save();
    void SaveAs();
    void SendCommand(const char* Name);
    void Close();
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    // Asks Save / Don't save / Cancel; true when the document may go.
    bool AskAboutChanges();
    void ReleaseDocument();

    TStandInClient& Client;
    std::string File;
    std::unique_ptr<THostMainForm> Form;
    THostMenu Menu;
    HWND HiddenMainWindow; // the client's main window before this one
    TInterfacePtr<IServerDocument> Document;
    TInterfacePtr<ITextEditorCommands> Commands;
    bool Closed = false;
};
