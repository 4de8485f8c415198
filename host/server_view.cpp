/*
 * Gives a document view its owner's kind and a counted reference to that owner, read through a raw
 * pointer the document clears when it goes. The form's context help is set by the view type.
 */
#include "host/server_view.h"

#include "host/form_with_help.h"
#include "platform/classes/boundary.h"

TServerDocumentView::TServerDocumentView(Integer IsPanel, std::string ViewName, IServerDocument* Document,
                                         TCustomForm* Form)
    : TAbstractServerView(IsPanel, std::move(ViewName), Form), OwnerDocument(Document)
{
    if (auto* helpForm = dynamic_cast<TFormWithHelp*>(Form))
        helpForm->SetHelpEnabled(IsPanel != 0);
}

const char* TServerDocumentView::GetKind()
{
    return Guarded("", [&] { return OwnerDocument ? OwnerDocument->GetKind() : ""; });
}

IServerDocument* TServerDocumentView::GetOwnerDocument()
{
    return TInterfacePtr<IServerDocument>(OwnerDocument).Detach();
}
