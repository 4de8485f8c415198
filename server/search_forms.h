// The editor window's find, replace and go-to-line dialogs. Each is laid out
// by its form resource (RegisterSearchForms), shown modally once and freed
// by its caller.
#pragma once

#include "host/server_dialog.h"
#include "platform/classes/method_table.h"
#include "textsource/search_controls.h"

#include <memory>

class TCustomMemoSource;

// " Find Text": opens with an empty search text; OK with a text stores the
// dialog's options as the global search options.
class TSearchDialog : public TServerDialog {
    DECLARE_CLASS(TSearchDialog, TServerDialog)
    DECLARE_METHODS(TSearchDialog)
public:
    // Its own copy of the global search options.
    explicit TSearchDialog(TComponent* AOwner);
    ~TSearchDialog() override;
    // Once the layout is read, the options go into the controls.
    void AfterConstruction() override;

    void OptionsToControls();
    void ControlsToOptions();
    TSearchOptions* GetSearchOptions() const { return Options.get(); }

private:
    void FormShow(TObject* Sender);
    void OkButtonClick(TObject* Sender);

    TSearchControls Controls;
    std::unique_ptr<TSearchOptions> Options;
};

// " Replace Text": the find dialog's controls with the replacement and the
// prompt switch. "OK" and "Replace All" both close with OK; the choice
// travels only in the global options' ReplaceAll.
class TReplaceDialog : public TServerDialog {
    DECLARE_CLASS(TReplaceDialog, TServerDialog)
    DECLARE_METHODS(TReplaceDialog)
public:
    explicit TReplaceDialog(TComponent* AOwner);
    ~TReplaceDialog() override;
    void AfterConstruction() override;

    void OptionsToControls();
    void ControlsToOptions();
    // The controls into the dialog's options, then those into the global
    // search options.
    void ApplyOptions();
    TSearchOptions* GetSearchOptions() const { return Options.get(); }

private:
    void FormShow(TObject* Sender);
    void OkButtonClick(TObject* Sender);
    void ReplaceAllButtonClick(TObject* Sender);
    void Confirm(bool ReplaceAll);

    TSearchControls Controls;
    TEdit* ReplText = nullptr;
    TCheckBox* PromptRepl = nullptr;
    std::unique_ptr<TSearchOptions> Options;
    bool ReplaceAllChoice = false;
};

// "Go to Line Number": a line number edit with OK and Cancel.
class TSearchgotoLineNumber : public TServerDialog {
    DECLARE_CLASS(TSearchgotoLineNumber, TServerDialog)
public:
    using TServerDialog::TServerDialog;
};

// Shows Line + 1 (Line counts from 0) and answers whether the user
// confirmed. On OK a number n makes Line n - 1, at least 0, in 64-bit
// arithmetic; a text that is no number keeps Line. The source's
// OnCreateDialog sees the dialog before it is shown.
bool ShowGotoLineDialog(TCustomMemoSource* Source, Integer& Line);

// The dialogs' form resources: the library's start-up step and its undoing.
void RegisterSearchForms();
void UnregisterSearchForms();
