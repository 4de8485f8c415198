/*
 * Lets the host embed a plug-in form in one of its own windows. TFormHolding owns the form and a
 * counted reference to the holder that gives it a parent window. TExternalFormOf forwards the
 * host's calls to that holding, and most of them run through Guarded so that no exception reaches
 * the host. The host sets a holder, then attaches the form to it; clearing the holder later also
 * detaches the form. The template bodies are instantiated here for the three interfaces the header
 * names.
 */
#include "host/external_form.h"

#include "platform/classes/boundary.h"
#include "platform/classes/form.h"

TFormHolding::TFormHolding(TCustomForm* Form) : Form(Form)
{
    if (!Form)
        return;
    // The caption is read once here, so GetCaption does not see later changes to the form's text.
    Caption = Form->GetText();
    Form->SetBorderStyle(bsNone);
    // The host decides what activation means for an embedded form.
    Form->OnActivate = {};
}

// The form's window goes while the holder's window, its parent, still
// stands; only then is the holder let go (the host may drop its window then).
TFormHolding::~TFormHolding()
{
    Form.reset();
    Holder.Reset();
}

void TFormHolding::SetHolder(IExternalFormHolder* Value)
{
    Holder = TInterfacePtr<IExternalFormHolder>(Value);
    // Only clearing the holder acts on the form at once. A new holder takes effect at the next
    // AttachToHolder.
    if (Form && !Value)
        DetachFromHolder();
}

void TFormHolding::AttachToHolder()
{
    if (!Form)
        return;
    // The position is read before the parent or visibility changes and written back afterwards.
    // This keeps the form where it was under its new parent.
    const int left = Form->GetLeft();
    const int top = Form->GetTop();
    if (Holder) {
        Form->SetParentWindow(Holder->GetWindowHandle());
        Form->SetVisible(true);
    } else {
        Form->Hide();
    }
    Form->SetBounds(left, top, Form->GetWidth(), Form->GetHeight());
}

void TFormHolding::DetachFromHolder()
{
    if (!Form)
        return;
    // The window is destroyed while still under the holder's window. Hiding the form and clearing
    // its parent then act on a form without a window, and a later AttachToHolder gives it a new
    // parent.
    Form->DestroyHandle();
    Form->Hide();
    Form->SetParentWindow(0);
}

void TFormHolding::GetBounds(Integer& Left, Integer& Top, Integer& Width, Integer& Height) const
{
    // All four values are zeroed first, so a holding without a form answers an empty rectangle
    // rather than leaving the caller's values unchanged.
    Left = Top = Width = Height = 0;
    if (!Form)
        return;
    Left = Form->GetLeft();
    Top = Form->GetTop();
    Width = Form->GetWidth();
    Height = Form->GetHeight();
}

HWND TFormHolding::GetWindowHandle() const
{
    return Form && Form->HandleAllocated() ? Form->GetHandle() : 0;
}

void TFormHolding::Hide()
{
    if (Form)
        Form->Hide();
}

void TFormHolding::Show()
{
    if (Form)
        Form->Show();
}

void TFormHolding::SetBounds(Integer Left, Integer Top, Integer Width, Integer Height)
{
    if (Form)
        Form->SetBounds(Left, Top, Width, Height);
}

void TFormHolding::SetFocus()
{
    if (Form && Form->GetVisible() && Form->GetEnabled() && Form->CanFocus())
        Form->SetFocus();
}

template <class Tip>
void TExternalFormOf<Tip>::SetHolder(IExternalFormHolder* Holder)
{
    // The void form of Guarded swallows any exception, so the host learns nothing of a failure
    // here.
    Guarded([&] { Holding.SetHolder(Holder); });
}

template <class Tip>
void TExternalFormOf<Tip>::AttachToHolder()
{
    Guarded([&] { Holding.AttachToHolder(); });
}

template <class Tip>
void TExternalFormOf<Tip>::DetachFromHolder()
{
    Guarded([&] { Holding.DetachFromHolder(); });
}

template <class Tip>
void TExternalFormOf<Tip>::GetBounds(Integer& Left, Integer& Top, Integer& Width, Integer& Height)
{
    Holding.GetBounds(Left, Top, Width, Height);
}

template <class Tip>
HWND TExternalFormOf<Tip>::GetWindowHandle()
{
    return Holding.GetWindowHandle();
}

template <class Tip>
void TExternalFormOf<Tip>::Hide()
{
    Guarded([&] { Holding.Hide(); });
}

template <class Tip>
void TExternalFormOf<Tip>::SetBounds(Integer Left, Integer Top, Integer Width, Integer Height)
{
    Guarded([&] { Holding.SetBounds(Left, Top, Width, Height); });
}

template <class Tip>
void TExternalFormOf<Tip>::SetFocus()
{
    Guarded([&] { Holding.SetFocus(); });
}

template <class Tip>
void TExternalFormOf<Tip>::Show()
{
    Guarded([&] { Holding.Show(); });
}

// These lines match the extern template declarations in the header. A further interface that needs
// this wrapper needs its own line here.
template class TExternalFormOf<IExternalForm>;
template class TExternalFormOf<IServerView>;
template class TExternalFormOf<IServerDocumentView>;
