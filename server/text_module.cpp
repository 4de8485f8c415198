/*
 * Loads the text editor preferences when the module is built and keeps open documents in step with
 * later settings changes. The constructor sets the settings file name before loading, and the load
 * depends on that order. When an editor-settings notice arrives, the preferences are reloaded
 * unless the notice came from one of this module's own documents. The preferences are then
 * reapplied to every document that supports ITextDocumentLines.
 */
#include "server/text_module.h"

#include "host/document_notification.h"
#include "host/reported.h"
#include "host/server_interfaces.h"
#include "host/text_conversions.h"
#include "host/text_editor_commands.h"
#include "platform/classes/interface_ptr.h"
#include "server/editor_preferences.h"
#include "server/file_stamp.h"

TAbstractTextModule::TAbstractTextModule(IClient* Client, std::string ModuleName)
    : TServerModule(Client, std::move(ModuleName))
{
    SetTextSettingsFileName(GetTextSettingsFileName());
    LoadTextPreferences();
}

void TAbstractTextModule::ReceiveNotification(INotification* Notification)
{
    Reported([&] {
        TServerModule::ReceiveNotification(Notification);
        TInterfacePtr<IDocumentNotification> notice;
        if (!Supports(Notification, notice) || notice->GetCode() != ncEditorSettingsChanged)
            return;
        const auto sender = TInterfacePtr<IServerDocument>::Adopt(notice->GetDocument());
        const auto senderModule =
            sender ? TInterfacePtr<IServerModule>::Adopt(sender->GetServerModule()) : TInterfacePtr<IServerModule>();
        // A notice with no document or no module counts as foreign and reloads the settings. The
        // module names are compared ignoring case.
        if (!senderModule || !TextEqualsIgnoreCase(senderModule->GetModuleName(), GetModuleName()))
            LoadTextPreferences();
        // Every document asks about the same language files: once each.
        const TFileStampPass pass;
        // The count is read again on each pass, and any document without ITextDocumentLines is
        // skipped.
        for (Integer i = 0; i < GetDocumentCount(); ++i) {
            const auto document = TInterfacePtr<IServerDocument>::Adopt(GetDocument(i));
            TInterfacePtr<ITextDocumentLines> lines;
            if (Supports(document.Get(), lines))
                lines->ApplyPreferences();
        }
    });
}
