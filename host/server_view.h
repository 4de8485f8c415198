// Views: embedded forms with a kind name, which the host finds by name and
// asks for their kind. TServerDocumentView is every view of a document.
#pragma once

#include "host/external_form.h"

#include <string>

template <class Tip>
class TAbstractServerView : public TExternalFormOf<Tip> {
public:
    // IsPanel is -1 for a panel view, 0 for a document editor view.
    TAbstractServerView(Integer IsPanel, std::string ViewName, TCustomForm* Form)
        : TExternalFormOf<Tip>(Form), IsPanel(IsPanel), ViewName(std::move(ViewName))
    {
    }

    Integer GetIsPanel() override { return IsPanel; }
    const char* GetViewName() override { return ViewName.c_str(); }
    void ReceiveNotification(INotification* Notification) override {}

private:
    Integer IsPanel;
    std::string ViewName;
};

// A view of one document. It holds the document without a count (the
// document holds its views, and each would keep the other alive); the
// document tells its views when it goes.
class TServerDocumentView : public TAbstractServerView<IServerDocumentView> {
    DECLARE_CLASS(TServerDocumentView, TAbstractServerView<IServerDocumentView>)
public:
    // A form with context help keeps it for a panel and loses it for a
    // document editor view, whose keys belong to the host.
    TServerDocumentView(Integer IsPanel, std::string ViewName, IServerDocument* Document, TCustomForm* Form);

    // The owner document's kind; empty once it is gone.
    const char* GetKind() override;
    // A counted reference, nil once the document is gone.
    IServerDocument* GetOwnerDocument() override;
    void HostSignal() override {}

    // The document is going away.
    void ForgetOwnerDocument() { OwnerDocument = nullptr; }

private:
    IServerDocument* OwnerDocument;
};
