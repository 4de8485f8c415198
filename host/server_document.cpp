/*
 * Implements the document's host-facing methods over a list of views. The views come from the
 * derived CreateViews during AfterConstruction and are added through AddView. The destructor
 * clears each view's back pointer before releasing the list. Interface answers are detached so the
 * caller gets one reference.
 */
#include "host/server_document.h"

#include "host/buffer_text.h"
#include "host/document_notification.h"
#include "host/server_view.h"
#include "platform/classes/boundary.h"
#include "platform/classes/text_case.h"

TServerDocument::TServerDocument(IServerModule* Module, std::string Kind, std::string FileName)
    : FileName(std::move(FileName)), Kind(std::move(Kind)), Module(Module)
{
}

TServerDocument::~TServerDocument()
{
    // The back pointers are cleared first, so a view the host still holds never reaches the freed
    // document.
    for (Integer i = 0; i < Views.GetCount(); ++i)
        if (auto* view = dynamic_cast<TServerDocumentView*>(ViewAt(i)))
            view->ForgetOwnerDocument();
    Views.Clear();
}

void TServerDocument::AfterConstruction()
{
    // CreateViews runs here rather than in the constructor, so the pure virtual call reaches the
    // finished derived document's override.
    CreateViews();
    inherited::AfterConstruction();
}

void TServerDocument::AddView(IServerDocumentView* View)
{
    Guarded([&] {
        if (View)
            Views.Add(View);
    });
}

void TServerDocument::SetModified(LongBool Value)
{
    // The values are compared as truths, so 1 and -1 count alike and only a flip of truth is
    // stored.
    if ((Value != 0) != (Modified != 0))
        Modified = Value;
}

LongBool TServerDocument::GetModified()
{
    return Modified ? LongTrue : LongFalse;
}

const char* TServerDocument::SetFileName(const char* NewName)
{
    return Guarded("", [&] {
        // The old name is kept in a member so the returned pointer stays valid after this call;
        // renaming a.txt to b.txt answers "a.txt".
        PreviousFileName = FileName;
        FileName = TextOf(NewName);
        BroadcastRename(this, PreviousFileName, FileName);
        return PreviousFileName.c_str();
    });
}

IServerModule* TServerDocument::GetServerModule()
{
    return TInterfacePtr<IServerModule>(Module).Detach();
}

IServerDocumentView* TServerDocument::ViewAt(Integer Index) const
{
    return static_cast<IServerDocumentView*>(Views.GetItem(Index));
}

IServerDocumentView* TServerDocument::GetView(Integer Index)
{
    return Guarded(nullptr, [&] { return TInterfacePtr(ViewAt(Index)).Detach(); });
}

IServerDocumentView* TServerDocument::GetViewByName(const char* ViewName)
{
    return Guarded(nullptr, [&]() -> IServerDocumentView* {
        const std::string name = TextOf(ViewName);
        for (Integer i = 0; i < Views.GetCount(); ++i)
            if (SameText(TextOf(ViewAt(i)->GetViewName()), name))
                return TInterfacePtr(ViewAt(i)).Detach();
        return nullptr;
    });
}

void TServerDocument::NotifyViews(INotification* Notification)
{
    Guarded([&] {
        for (Integer i = 0; i < Views.GetCount(); ++i)
            ViewAt(i)->ReceiveNotification(Notification);
    });
}
