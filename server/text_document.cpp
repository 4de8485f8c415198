/*
 * Answers the host's file, modification and line requests for a text document by forwarding them
 * to the editor window or its text source. Each host entry runs inside Reported, and a
 * value-returning one passes LongFalse or 0 as the answer for a body that does not complete. Panel
 * and Window are set only in CreateViews, and every other method dereferences Window, so
 * CreateViews must run first. A settings change is not applied here directly: it goes out as a
 * document notification, and the module applies it on receipt.
 */
#include "server/text_document.h"

#include "host/buffer_text.h"
#include "host/client_message_form.h"
#include "host/document_notification.h"
#include "host/istream_adapter.h"
#include "host/library_globals.h"
#include "host/reported.h"
#include "host/server_view.h"
#include "host/vfs_api.h"
#include "platform/classes/os_error.h"
#include "platform/classes/path_text.h"
#include "platform/system/files.h"
#include "platform/system/last_error.h"
#include "server/parameter_commands.h"
#include "server/text_panel.h"
#include "server/text_source.h"
#include "server/text_view.h"
#include "server/text_window.h"

#include <cstring>
#include <memory>

TTextDocument::TTextDocument(IServerModule* Module, std::string Kind, std::string FileName)
    : TInterfaced(Module, std::move(Kind), std::move(FileName))
{
}

TTextDocument::~TTextDocument() = default;

TTextSource& TTextDocument::Source() const
{
    // Relies on Window, which CreateViews sets; before that this dereferences a null pointer.
    return *Window->GetTextSource();
}

TTextView& TTextDocument::View() const
{
    return *Window->GetView();
}

// The panel first (view 0), then the editor (view 1). Each form belongs to
// its view once that is made; until then a failure frees it here.
void TTextDocument::CreateViews()
{
    std::unique_ptr<TTextPanel> panel(NewObject<TTextPanel>(nullptr));
    Panel = panel.get();
    std::unique_ptr<TTextWindow> window(CreateWindow());
    Window = window.get();
    Window->SetDocumentFile(TServerDocument::GetFileName());
    TParameterCommands& commands = Window->GetParameterCommands();
    // A word-wrap change made in this editor is broadcast, so other open documents pick it up as
    // well.
    commands.OnWordWrapChanged = TNotifyEvent::Bind<&TTextDocument::SettingsChangedInMemory>(this);
    commands.OnGotoLineDialog = TNotifyEvent::Bind<&TTextDocument::GotoLineDialogRequested>(this);
    // The editor view is built before the panel's view because Panel->SetDocumentView needs it.
    // AddView then adds the panel view first and the editor view second.
    const TInterfacePtr<IServerDocumentView> editor(
        NewObject<TServerDocumentView>(0, GetEditorViewKind(), this, window.release()));
    Panel->SetDocumentView(editor.Get());
    const TInterfacePtr<IServerDocumentView> panelView(
        NewObject<TServerDocumentView>(-1, GetPanelViewKind(), this, panel.release()));
    AddView(panelView.Get());
    AddView(editor.Get());
}

TTextWindow* TTextDocument::CreateWindow()
{
    return NewObject<TTextWindow>(nullptr, Panel);
}

LongBool TTextDocument::DoFileLoad()
{
    return Reported(LongFalse, [&] {
        return Window->LoadFromFile(TServerDocument::GetFileName()) ? LongTrue : LongFalse;
    });
}

LongBool TTextDocument::DoFileSave(const char* Text)
{
    return Reported(LongFalse, [&] {
        return Window->SaveToFile(TextOf(Text), TServerDocument::GetFileName()) ? LongTrue : LongFalse;
    });
}

LongBool TTextDocument::GetModified()
{
    return Reported(LongFalse, [&] { return Source().GetModified() ? LongTrue : LongFalse; });
}

LongBool TTextDocument::GetIsSaved()
{
    // This is the inverse of GetModified. If the body fails, though, both GetModified and
    // GetIsSaved answer LongFalse.
    return Reported(LongFalse, [&] { return Source().GetModified() ? LongFalse : LongTrue; });
}

void TTextDocument::SetModified(LongBool Value)
{
    // Any non-zero LongBool counts as true, so both 1 and -1 mark the text as modified.
    Reported([&] { Source().SetModified(Value != LongFalse); });
}

Integer TTextDocument::GetLineCount()
{
    return Reported(0, [&] { return Window->GetLineCount(); });
}

// The host's buffer comes without a size: only a line that fits the
// documented minimum with its terminator is copied.
void TTextDocument::GetLine(Integer Index, char* Buffer)
{
    Reported([&] {
        if (!Buffer || Index < 0 || Index >= Window->GetLineCount())
            return;
        const std::string line = Window->GetLine(Index);
        // With HostParameterBufferSize = N, a line of N-1 characters plus its terminator exactly
        // fits and is copied. A line of N characters is skipped, which leaves Buffer unchanged.
        if (line.size() + 1 > static_cast<std::size_t>(HostParameterBufferSize))
            return;
        std::memcpy(Buffer, line.c_str(), line.size() + 1);
    });
}

void TTextDocument::SetLine(Integer Index, const char* Text)
{
    Reported([&] {
        // An index outside 0 to count-1 is ignored without raising an error.
        if (Index >= 0 && Index < Window->GetLineCount())
            Window->SetLine(Index, TextOf(Text));
    });
}

// Another file than the document's: written whole or not at all.
void TTextDocument::SaveToFile(const char* FileName)
{
    Reported([&] {
        const std::string name = TextOf(FileName);
        // An empty name is refused too, with the system's reason.
        if (!WriteFileAtomically(name, Source().SaveToString()))
            throw Exception("Cannot save \"" + FileNameText(name) + "\". " + SysErrorMessage(GetLastError()));
    });
}

void TTextDocument::SaveToStream(IStream* Stream)
{
    Reported([&] {
        // The adapter is freed at the end of each call, so the source must finish with Stream
        // before this returns.
        const std::unique_ptr<TIStreamAdapter> adapter(CreateIStreamAdapter(Stream));
        Source().SaveToStream(adapter.get());
    });
}

void TTextDocument::LoadFromStream(IStream* Stream)
{
    Reported([&] {
        const std::unique_ptr<TIStreamAdapter> adapter(CreateIStreamAdapter(Stream));
        Source().LoadFromStream(adapter.get());
    });
}

void TTextDocument::ApplyPreferences()
{
    Reported([&] { Window->ApplyPreferences(); });
}

void TTextDocument::NotifyPreferencesChanged()
{
    Reported([&] { BroadcastDocumentNotification(ncEditorSettingsChanged, this); });
}

// The settings reach this document's editor, as every other, only through
// the host's delivery of the notice.
void TTextDocument::BroadcastSettings()
{
    // The cast calls through ITextDocumentLines, so the call is virtual and a derived class's
    // override runs if it has one.
    static_cast<ITextDocumentLines*>(this)->NotifyPreferencesChanged();
}

void TTextDocument::SettingsChangedInMemory(TObject*)
{
    BroadcastSettings();
}

void TTextDocument::GotoLineDialogRequested(TObject*)
{
    Window->GotoLineDialog();
}
