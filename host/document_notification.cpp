/*
 * Wraps a document event in a counted notification object and hands it to the library's client for
 * broadcast. Renames go through the same path, unless one of the names is the host's temporary
 * save name.
 */
#include "host/document_notification.h"

#include "host/client_interfaces.h"
#include "host/library_globals.h"
#include "platform/classes/path_text.h"

TDocumentNotification::TDocumentNotification(Integer Code, IServerDocument* Document, std::string Text)
    : Code(Code), Document(Document), Text(std::move(Text))
{
}

IServerDocument* TDocumentNotification::GetDocument()
{
    // Copying into a temporary pointer adds a reference, and Detach passes that reference to the
    // caller unreleased, so the stored Document keeps its own.
    return TInterfacePtr<IServerDocument>(Document).Detach();
}

void BroadcastDocumentNotification(Integer Code, IServerDocument* Document, const std::string& Text)
{
    const TInterfacePtr<IClient> client = GetClient();
    if (!client)
        return;
    // Held while the host has it; the host's own references decide its end.
    const TInterfacePtr<IDocumentNotification> notification(NewObject<TDocumentNotification>(Code, Document, Text));
    client->BroadcastNotification(notification.Get());
}

bool IsAnnouncedRename(const std::string& OldName, const std::string& NewName)
{
    const std::string temporary = ".$$$";
    // The extensions are compared as exact text. For example, renaming "board.$$$" to "board.pcb"
    // answers false and is not broadcast.
    return ExtractFileExt(OldName) != temporary && ExtractFileExt(NewName) != temporary;
}

void BroadcastRename(IServerDocument* Document, const std::string& OldName, const std::string& NewName)
{
    if (IsAnnouncedRename(OldName, NewName))
        BroadcastDocumentNotification(ncFileNameChanged, Document, OldName);
}
