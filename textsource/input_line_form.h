// The editor component's one-line input form and the modal integer query
// built on it, which the go-to-line commands ask their line number with.
#pragma once

#include "platform/classes/form.h"
#include "platform/classes/method_table.h"
#include "textsource/text_source.h"

#include <string>

class TButton;
class TEdit;
class TLabel;

class TInputLineForm : public TForm {
    DECLARE_CLASS(TInputLineForm, TForm)
    DECLARE_METHODS(TInputLineForm)
public:
    using TForm::TForm;

    TLabel* GetInputLabel() const;
    TEdit* GetPropEdit() const;

private:
    // Texts from the string resources; the help button is hidden and the
    // other two take its place.
    void FormCreate(TObject* Sender);
};

// A new form owned by the application with the caption, prompt and help
// context given; the caller frees it.
TInputLineForm* CreateInputLineForm(const std::string& Caption, const std::string& Prompt, Integer HelpContext);

// Shows the form with Value in its edit; Hook sees it before it shows. On
// OK Value becomes the edit's number and the answer is True; otherwise
// Value stays. A text that is not a number raises the conversion error
// after the form is freed.
bool InputIntQuery(const std::string& Caption, const std::string& Prompt, Integer HelpContext, Integer& Value,
                   const TCreateDialogEvent& Hook, TObject* Sender);

// Registers the form's layout and fills the search engine's integer query
// with InputIntQuery; the library's start-up list runs it.
void InstallInputLineQuery();
