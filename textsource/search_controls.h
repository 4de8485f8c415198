// The controls the find and replace dialogs share, found by name once a
// dialog's layout is read, and the search options they show.
#pragma once

#include "platform/classes/component.h"
#include "platform/classes/exception.h"

class TCheckBox;
class TCustomForm;
class TEdit;
class TRadioButton;
class TRadioGroup;
class TSearchOptions;

// The named component of Form as a T; raises when it is missing or of
// another class.
template <class T>
T* FindDialogControl(TComponent& Form, const char* Name)
{
    if (auto* found = dynamic_cast<T*>(Form.FindComponent(Name)))
        return found;
    throw EComponentError(Format("The form %s has no control %s", {Form.GetName(), std::string(Name)}));
}

struct TSearchControls {
    // Raises when the layout lacks one of them.
    void Bind(TComponent& Form);
    // The text, the three switches, the direction, scope and origin.
    void Show(const TSearchOptions& Options) const;
    void Store(TSearchOptions& Options) const;
    // OK's test: without a search text the focus goes to it and the answer
    // is false; nothing is reported.
    bool HasSearchText(TCustomForm& Form) const;

    TEdit* SearText = nullptr;
    TCheckBox* CaseSens = nullptr;
    TCheckBox* WholeWord = nullptr;
    TCheckBox* RegExpr = nullptr;
    TRadioButton* dirForward = nullptr;
    TRadioButton* dirBackward = nullptr;
    TRadioGroup* ScopeGroup = nullptr;
    TRadioGroup* OriginGroup = nullptr;
};

