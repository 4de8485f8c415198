/*
 * Implements the test plug-in's document. Two file-level counters track live documents and forms.
 * The document fails to load for the kind "Unreadable". CreateViews builds a panel view and then
 * an editor view, and for the kind "ThrowingViews" it throws between the two.
 */
#include "tests/host/plugin/test_document.h"

#include "host/server_view.h"
#include "host/server_view_form.h"
#include "platform/classes/exception.h"

namespace {

// Constructors raise these counts and destructors lower them; LiveDocuments and LiveForms only
// read them.
Integer Documents = 0;
Integer Forms = 0;

// Counts itself, so the host can tell when the views freed their forms.
template <class Base>
class TCountedForm : public Base {
public:
    // Base gets a null owner, so the count drops only when the form itself is destroyed.
    TCountedForm(const std::string& Name, const std::string& Caption) : Base(nullptr)
    {
        ++Forms;
        this->SetName(Name);
        this->SetText(Caption);
        this->SetBounds(10, 20, 300, 200);
    }
    ~TCountedForm() override { --Forms; }
};

} // namespace

TTestDocument::TTestDocument(IServerModule* Module, std::string Kind, std::string FileName)
    : TServerDocument(Module, std::move(Kind), std::move(FileName))
{
    ++Documents;
}

TTestDocument::~TTestDocument()
{
    --Documents;
}

LongBool TTestDocument::DoFileLoad()
{
    // Every other kind loads.
    return std::string(GetKind()) == "Unreadable" ? LongFalse : LongTrue;
}

Integer TTestDocument::LiveDocuments()
{
    return Documents;
}

Integer TTestDocument::LiveForms()
{
    return Forms;
}

// "ThrowingViews" fails half-way, after one view was added: the document
// and that view must go again.
void TTestDocument::CreateViews()
{
    // The panel view takes index -1 and the editor index 0. Each TInterfacePtr holds its view only
    // until this function leaves, including when it leaves through the throw below.
    const TInterfacePtr<IServerDocumentView> panel(NewObject<TServerDocumentView>(
        -1, "TestPanel", this, NewObject<TCountedForm<TFormWithHelp>>("TestPanelForm", "Panel")));
    AddView(panel.Get());
    if (std::string(GetKind()) == "ThrowingViews")
        throw Exception("no editor for this kind");
    const TInterfacePtr<IServerDocumentView> editor(NewObject<TServerDocumentView>(
        0, "TestEditor", this, NewObject<TCountedForm<TServerViewForm>>("TestEditorForm", "Editor")));
    AddView(editor.Get());
}
