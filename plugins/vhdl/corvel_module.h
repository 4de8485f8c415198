// The Corvel module: VHDL documents, and the process "ViewError" through
// which another server opens a file and runs a process of its own on it.
#pragma once

#include "server/text_module.h"

class TCorvelModule : public TAbstractTextModule {
    DECLARE_CLASS(TCorvelModule, TAbstractTextModule)
public:
    explicit TCorvelModule(IClient* Client);

protected:
    TServerDocument* NewDocument(const std::string& Kind, const std::string& FileName) override;
    void AfterCreate() override;
};

// "FullDocumentPath" opens and shows that file (of kind "EditorKind") when
// the host's file system knows it; "DoCommand" then names a process run
// with the remaining items, with view 0 of the document (or the host's
// current view) as its context.
Integer ViewErrorCommand(IServerView* View, char* Parameters, Integer BufferSize);
