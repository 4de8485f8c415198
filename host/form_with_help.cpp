/*
 * Gives a form F1 and what's-this help. Dispatch sends the window-help message and the child-key
 * message to their handlers, and every other message to the base form. F1 comes first as a child
 * key: it shows the topic of the nearest help container and sets F1Pressed. The help message the
 * system then sends for that key only clears the flag. A what's-this click comes as a help message
 * alone and shows a popup for the control clicked. Contexts come from the two help maps through
 * LookupHelpContext, which fills each map from its file on first use.
 */
#include "host/form_with_help.h"

#include "host/client_gui.h"
#include "host/help_files.h"
#include "host/library_globals.h"
#include "platform/classes/control_messages.h"
#include "platform/classes/frame.h"
#include "platform/classes/page_control.h"
#include "platform/classes/text_case.h"
#include "platform/classes/themed_controls.h"
#include "platform/system/help.h"
#include "platform/system/mouse.h"
#include "platform/system/virtual_keys.h"

namespace {

bool IsFormOrFrame(const TControl* Control)
{
    return Control->Is<TCustomForm>() || Control->Is<TCustomFrame>();
}

bool IsHelpContainer(const TControl* Control)
{
    // Tab controls count as containers so that ChooseHelpContainer can replace one with its active
    // page.
    return IsFormOrFrame(Control) || Control->Is<TTabSheet>() || Control->Is<TKsCustomTabControl>();
}

// A position as the help service takes it: x and y as 16-bit halves.
std::uintptr_t PopupPosition(TPoint P)
{
    // Each coordinate is cut to 16 bits. For example, (10, 20) gives 20·65536 + 10 = 1310730, and
    // an x of -1 becomes 0xFFFF.
    return static_cast<std::uint16_t>(P.X) | (static_cast<std::uintptr_t>(static_cast<std::uint16_t>(P.Y)) << 16);
}

} // namespace

TFormWithHelp::TFormWithHelp(TComponent* AOwner) : TForm(AOwner)
{
}

void TFormWithHelp::Dispatch(TMessage& Message)
{
    static constexpr TMessageHandler<TFormWithHelp> table[] = {
        {WM_HELP, &TFormWithHelp::WMHelp},
        {CM_CHILDKEY, &TFormWithHelp::CMChildKey},
    };
    // A message not in the table goes to the base form unchanged.
    if (!DispatchToHandler(*this, table, Message))
        inherited::Dispatch(Message);
}

void TFormWithHelp::WMHelp(TMessage& Message)
{
    const auto* info = reinterpret_cast<const HELPINFO*>(Message.LParam);
    // Help for menus or other context types, and all help while HelpEnabled is off, is left to the
    // base form.
    if (!HelpEnabled || !info || info->iContextType != HELPINFO_WINDOW) {
        inherited::Dispatch(Message);
        return;
    }
    // When F1 has already shown topic help, no popup follows for the same key.
    if (!F1Pressed)
        ShowWhatsThisHelp(info->hItemHandle, info->MousePos);
    F1Pressed = false;
    Message.Result = 1;
}

void TFormWithHelp::CMChildKey(TMessage& Message)
{
    if (!HelpEnabled || Message.WParam != VK_F1) {
        inherited::Dispatch(Message);
        return;
    }
    F1Pressed = true;
    // The code takes LParam to be the control that had the key, and starts the search for a help
    // container there.
    ShowContextHelp(reinterpret_cast<TControl*>(Message.LParam));
    Message.Result = 1;
}

Integer TFormWithHelp::HelpContextOf(TControl* Control, std::string& HelpFile)
{
    if (!Control)
        return 0;
    const bool main = IsFormOrFrame(Control);
    // HelpFile is set even when no context is found, so a caller reads it only together with a
    // non-zero answer.
    HelpFile = main ? MainHelpFileName() : WhatsThisHelpFileName();
    // With an empty prefix the key stays as given. For example, a frame named "Options" is looked
    // up as "Dlg_Options" in the main map.
    return LookupHelpContext("Dlg_" + Control->GetName(), "", HelpFile, main ? MainHelpMap : WhatsThisHelpMap);
}

TWinControl* TFormWithHelp::FindHelpContainerBelow(TWinControl* Parent)
{
    if (!Parent)
        return nullptr;
    // Only the first container child is followed: it is answered if it has a context, otherwise
    // the search goes down into it. Its later siblings are not tried.
    for (int i = 0; i < Parent->GetControlCount(); ++i) {
        auto* child = dynamic_cast<TWinControl*>(Parent->GetControl(i));
        if (!child || !IsHelpContainer(child))
            continue;
        std::string unused;
        return HelpContextOf(child, unused) != 0 ? child : FindHelpContainerBelow(child);
    }
    return nullptr;
}

TWinControl* TFormWithHelp::ChooseHelpContainer(TControl* Control)
{
    TWinControl* container = nullptr;
    // The walk starts at Control itself and stops at the first container on the way up through its
    // parents.
    for (TControl* c = Control; c && !container; c = c->GetParent())
        if (IsHelpContainer(c))
            container = static_cast<TWinControl*>(c);
    // A search that finds nothing, or reaches only this form, looks downward from the form
    // instead.
    if (!container || container == this)
        container = FindHelpContainerBelow(this);
    if (auto* tabs = dynamic_cast<TKsCustomTabControl*>(container))
        container = tabs->GetActivePageIndex() >= 0 ? tabs->GetActivePage() : nullptr;
    std::string unused;
    if (HelpContextOf(container, unused) == 0)
        container = FindHelpContainerBelow(container);
    return container ? container : this;
}

void TFormWithHelp::ShowContextHelp(TControl* Control)
{
    const TInterfacePtr<IClient> client = GetClient();
    if (!client)
        return;
    TWinControl* container = ChooseHelpContainer(Control);
    std::string helpFile;
    Integer context = HelpContextOf(container, helpFile);
    // The second lookup overwrites helpFile, so the file passed to WinHelp always belongs to the
    // context found.
    if (context == 0 && container != this)
        context = HelpContextOf(this, helpFile);
    if (context != 0)
        WinHelp(client->GetApplicationHandle(), helpFile, HELP_CONTEXT, static_cast<std::uint32_t>(context));
    else
        ShowFallbackPopup();
}

void TFormWithHelp::ShowFallbackPopup()
{
    TPoint cursor;
    GetCursorPos(cursor);
    RequestPopup(FallbackHelpFileName(), cursor, 1);
}

void TFormWithHelp::RequestPopup(const std::string& HelpFile, TPoint Position, Integer Context)
{
    // The position is sent first, so that the popup requested next appears at it.
    WinHelp(GetHandle(), HelpFile, HELP_SETPOPUP_POS, PopupPosition(Position));
    WinHelp(GetHandle(), HelpFile, HELP_CONTEXTPOPUP, static_cast<std::uint32_t>(Context));
}

void TFormWithHelp::ShowWhatsThisHelp(HWND ControlWindow, TPoint Position)
{
    if (!GetClient())
        return;
    ClearStatusBarText();
    TWinControl* control = FindControl(ControlWindow);
    // A window that is not one of this library's controls gets no popup.
    if (!control)
        return;
    std::string helpFile = WhatsThisHelpFileName();
    // The owner is the nearest form or frame above the control, or this form when there is none.
    TWinControl* owner = this;
    for (TWinControl* p = control->GetParent(); p; p = p->GetParent())
        if (IsFormOrFrame(p)) {
            owner = p;
            break;
        }
    Integer context = LookupWhatsThis(control->GetName(), owner, helpFile);
    // A control without an entry falls back to its parent's name, unless that parent is the owner
    // itself.
    if (context == 0 && control->GetParent() && control->GetParent() != owner)
        context = LookupWhatsThis(control->GetParent()->GetName(), owner, helpFile);
    // The popup is requested even when context is 0.
    RequestPopup(helpFile, Position, context);
}

// Under the owner's name first, then under its class name without the "T"
// (a form made twice has a numbered name but keeps its class).
Integer TFormWithHelp::LookupWhatsThis(const std::string& Name, TWinControl* Owner, std::string& HelpFile)
{
    Integer context = LookupHelpContext(Name, Owner->GetName(), HelpFile, WhatsThisHelpMap);
    // The first character is dropped. For example, an owner "OptionsForm2" of class "TOptionsForm"
    // is tried as "Dlg_OptionsForm2_Edit1", then as "Dlg_OptionsForm_Edit1". The second try is
    // skipped when the two names are equal ignoring case.
    const std::string className = Owner->ClassName().substr(1);
    if (context <= 0 && !SameText(Owner->GetName(), className))
        context = LookupHelpContext(Name, className, HelpFile, WhatsThisHelpMap);
    return context;
}
