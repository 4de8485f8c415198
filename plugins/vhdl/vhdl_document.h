// A VHDL source in the Corvel plug-in: a text document whose views are
// named for the host's VHDL editor.
#pragma once

#include "server/text_document.h"

class TVHDLDocument : public TTextDocument {
    DECLARE_CLASS(TVHDLDocument, TTextDocument)
public:
    using TTextDocument::TTextDocument;

    std::string GetEditorViewKind() const override { return "VHDLEditor"; }
    std::string GetPanelViewKind() const override { return "VHDLSearchPanel"; }
};
