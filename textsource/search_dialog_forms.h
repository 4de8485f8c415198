// The editor component's own modal find and replace dialogs, which text
// sources keeping the component's dialog makers open (the code-template
// preview, for one). Each works on a copy of the global search options and
// stores it back only when confirmed.
#pragma once

#include "platform/classes/form.h"
#include "platform/classes/method_table.h"
#include "textsource/search_controls.h"

#include <memory>

class TButton;
class TCheckBox;
class TDCHistoryEditor;
class TSearchOptions;

// "Find Text": OK stores the options and the search text's history; the
// source then searches.
class TSrchDialog : public TForm {
    DECLARE_CLASS(TSrchDialog, TForm)
    DECLARE_METHODS(TSrchDialog)
public:
    explicit TSrchDialog(TComponent* AOwner);
    ~TSrchDialog() override;

    TSearchOptions* GetSearchOptions() const { return Options.get(); }

private:
    // The own options (freed with the form) from the global ones, the resource captions, the
    // help button hidden, the options into the controls.
    void FormCreate(TObject* Sender);
    void OKButClick(TObject* Sender);

    TSearchControls Controls;
    std::unique_ptr<TSearchOptions> Options;
};

// "Replace Text": OK and "Replace &All" both store the options, the latter
// with ReplaceAll set; the source then replaces.
class TReplDialog : public TForm {
    DECLARE_CLASS(TReplDialog, TForm)
    DECLARE_METHODS(TReplDialog)
public:
    explicit TReplDialog(TComponent* AOwner);
    ~TReplDialog() override;

    TSearchOptions* GetSearchOptions() const { return Options.get(); }
    // The controls into the own options, then those into the global ones.
    void ApplyOptions(bool ReplaceAll);

private:
    void FormCreate(TObject* Sender);
    void OKButClick(TObject* Sender);
    void ReplButClick(TObject* Sender);

    TSearchControls Controls;
    TDCHistoryEditor* ReplText = nullptr;
    TCheckBox* PromptRepl = nullptr;
    std::unique_ptr<TSearchOptions> Options;
};

// The two layouts as form resources.
void RegisterSearchDialogForms();
