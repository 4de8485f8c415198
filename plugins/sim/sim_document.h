// A simulator text file (a netlist) in the Brisand plug-in: a text document
// whose views are named for the host's simulation editor.
#pragma once

#include "server/text_document.h"

class TSimDocument : public TTextDocument {
    DECLARE_CLASS(TSimDocument, TTextDocument)
public:
    using TTextDocument::TTextDocument;

    std::string GetEditorViewKind() const override { return "SimEditor"; }
    std::string GetPanelViewKind() const override { return "SimSearchPanel"; }
};
