// Notifications that a plug-in broadcasts through the host and receives back
// from it: a document's file name changed (code 4, carrying the previous
// name), or the text-editor settings changed (code 5).
#pragma once

#include "host/server_interfaces.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/interfaced_object.h"

#include <string>

class TDocumentNotification : public TInterfaced<IDocumentNotification> {
    DECLARE_CLASS(TDocumentNotification, TInterfaced<IDocumentNotification>)
public:
    // Make with NewObject; Document gets a counted reference.
    TDocumentNotification(Integer Code, IServerDocument* Document, std::string Text = {});

    Integer GetCode() override { return Code; }
    // With one reference for the caller.
    IServerDocument* GetDocument() override;
    const char* GetText() override { return Text.c_str(); }

private:
    Integer Code;
    TInterfacePtr<IServerDocument> Document;
    std::string Text;
};

// Hands a new notification to the library's client, which delivers it to
// every module; the plug-in keeps no reference of its own. Nothing happens
// without a client.
void BroadcastDocumentNotification(Integer Code, IServerDocument* Document, const std::string& Text = {});

// A rename is announced (code 4, the old name as text) unless the old or
// the new name has the extension ".$$$", exactly: that is the host's
// temporary name while it saves, not a name the user chose.
bool IsAnnouncedRename(const std::string& OldName, const std::string& NewName);
void BroadcastRename(IServerDocument* Document, const std::string& OldName, const std::string& NewName);
