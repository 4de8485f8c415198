// The common dialogs. Headless, each runs as a modal form of standard
// controls with the names tests and the dialog hook find them by; Execute
// answers whether the user confirmed.
#pragma once

#include "platform/classes/component.h"
#include "platform/classes/form.h"

#include <memory>
#include <string>

class TButton;

class TCommonDialog : public TComponent {
    DECLARE_CLASS(TCommonDialog, TComponent)
public:
    using TComponent::TComponent;

    const std::string& GetTitle() const { return Title; }
    void SetTitle(const std::string& Value) { Title = Value; }

    // Shows the dialog modally; true when it was confirmed.
    virtual bool Execute() = 0;

protected:
    // A dialog form captioned with Title (DefaultTitle when empty), with an
    // "OKButton" (default) and a "CancelButton" (cancel) at its bottom
    // right.
    std::unique_ptr<TForm> MakeForm(const std::string& Name, const std::string& DefaultTitle, int Width,
                                    int Height) const;

private:
    std::string Title;
};
