// Plug-in forms that the host embeds in its own windows. TExternalFormOf
// implements IExternalForm for any interface that extends it, so that the
// view classes answer one interface chain on one object; TExternalForm is
// the plain wrapper.
#pragma once

#include "host/client_interfaces.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/interfaced_object.h"

#include <memory>
#include <string>

class TCustomForm;

// What every wrapper does with its form and holder, apart from the
// interface it answers.
class TFormHolding {
public:
    // Takes Form over (nil allowed): its caption is kept as it is now, its
    // border goes and its activation handler is dropped.
    explicit TFormHolding(TCustomForm* Form);
    TFormHolding(const TFormHolding&) = delete;
    TFormHolding& operator=(const TFormHolding&) = delete;
    // Frees the form, then releases the holder.
    ~TFormHolding();

    TCustomForm* GetForm() const { return Form.get(); }
    IExternalFormHolder* GetHolder() const { return Holder.Get(); }
    const std::string& GetCaption() const { return Caption; }

    void SetHolder(IExternalFormHolder* Value);
    // Into the holder's window and shown; without a holder, hidden. The
    // form keeps its bounds either way.
    void AttachToHolder();
    void DetachFromHolder();
    void GetBounds(Integer& Left, Integer& Top, Integer& Width, Integer& Height) const;
    // 0 while the form has no window; asking makes none.
    HWND GetWindowHandle() const;
    void Hide();
    void Show();
    void SetBounds(Integer Left, Integer Top, Integer Width, Integer Height);
    // Only when the form can take the focus.
    void SetFocus();

private:
    std::string Caption;
    TInterfacePtr<IExternalFormHolder> Holder;
    std::unique_ptr<TCustomForm> Form;
};

// Every method the host calls answers its failure value rather than let an
// exception out (the bodies live in external_form.cpp, instantiated for the
// interfaces of this library).
template <class Tip>
class TExternalFormOf : public TInterfaced<Tip> {
public:
    explicit TExternalFormOf(TCustomForm* Form) : Holding(Form) {}

    TCustomForm* GetForm() const { return Holding.GetForm(); }

    void SetHolder(IExternalFormHolder* Holder) override;
    void AttachToHolder() override;
    void DetachFromHolder() override;
    void GetBounds(Integer& Left, Integer& Top, Integer& Width, Integer& Height) override;
    const char* GetCaption() override { return Holding.GetCaption().c_str(); }
    HWND GetWindowHandle() override;
    void Hide() override;
    void SetBounds(Integer Left, Integer Top, Integer Width, Integer Height) override;
    void SetFocus() override;
    void Show() override;

protected:
    TFormHolding Holding;
};

extern template class TExternalFormOf<IExternalForm>;
extern template class TExternalFormOf<IServerView>;
extern template class TExternalFormOf<IServerDocumentView>;

class TExternalForm : public TExternalFormOf<IExternalForm> {
    DECLARE_CLASS(TExternalForm, TExternalFormOf<IExternalForm>)
public:
    using TExternalFormOf::TExternalFormOf;
};
