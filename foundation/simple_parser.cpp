#include "foundation/simple_parser.h"

TSimpleParser::TSimpleParser(TComponent* AOwner)
    : TComponent(AOwner), Listeners(std::make_unique<TNotifierList>())
{
}

TSimpleParser::~TSimpleParser()
{
    SendRemoveNotifications(this, Listeners.get());
    Listeners.reset();
    // Components that learn of the end only from the free notice hear it
    // now, while the parser is whole: a removal they send finds no list.
    Destroying();
    RemoveFreeNotifications();
}

void TSimpleParser::PrepareColorString(Integer LineIndex, std::string_view Text, std::string& ColorS)
{
    ColorS.assign(Text.size(), '\0');
}

void TSimpleParser::AddListener(const TNotifierProc& Proc)
{
    Listeners->Add(Proc);
    if (auto* component = dynamic_cast<TComponent*>(Proc.Object()))
        FreeNotification(component);
}

void TSimpleParser::RemoveListener(const TNotifierProc& Proc)
{
    if (Listeners)
        Listeners->Remove(Proc);
}

void TSimpleParser::Notification(TComponent* AComponent, TOperation Operation)
{
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && Listeners)
        Listeners->RemoveObject(AComponent);
}
