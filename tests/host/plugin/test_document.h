// The test plug-in's document: two views over forms of the host bases, a
// search-panel-like panel first and an editor view second, as the text
// editor's documents have. Live documents and forms are counted so that a
// test across the library boundary can see them freed.
#pragma once

#include "host/server_document.h"

class TTestDocument : public TServerDocument {
    DECLARE_CLASS(TTestDocument, TServerDocument)
public:
    TTestDocument(IServerModule* Module, std::string Kind, std::string FileName);
    ~TTestDocument() override;

    // Kind "Unreadable" stands for a file the document could not read.
    LongBool DoFileLoad() override;

    static Integer LiveDocuments();
    static Integer LiveForms();

protected:
    void CreateViews() override;
};
