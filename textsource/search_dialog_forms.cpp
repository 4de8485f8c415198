/*
 * Builds the find and replace dialogs on their form layouts. FormCreate takes a private copy of
 * the global search options, puts the resource captions over the layout's, hides Help, moves the
 * buttons and shows the options in the controls. OK, and for the replace dialog also Replace All,
 * stores the controls into the copy and then assigns it to the global options. OK also saves the
 * history of the text fields.
 */
#include "textsource/search_dialog_forms.h"

#include "platform/classes/button.h"
#include "platform/classes/check_box.h"
#include "platform/classes/radio_group.h"
#include "textsource/history_editor.h"
#include "textsource/search_options.h"

#include <utility>

namespace {

struct TCaptionRow {
    const char* Control;
    const char* Caption;
};

// The string resources' texts, which replace the layout's.
constexpr TCaptionRow SearchCaptions[] = {
    {"EditorFindPage", "Find"},
    {"LTexttFind", "&Text to find:"},
    {"LReplWith", "&Replace with:"},
    {"OptionsGroup", "Options"},
    {"CaseSens", "&Case sensitive"},
    {"WholeWord", "&Whole words only"},
    {"RegExpr", "Regular e&xpressions"},
    {"PromptRepl", "&Prompt on replace"},
    {"DirectionGroup", "Direction"},
    {"dirForward", "Forwar&d"},
    {"dirBackward", "&Backward"},
    {"ScopeGroup", "Scope"},
    {"OriginGroup", "Origin"},
    {"OKBut", "OK"},
    {"ReplBut", "Replace &All"},
    {"CancelBut", "Cancel"},
    {"HelpBut", "&Help"},
};

// A row whose control the layout lacks is skipped: the find dialog has no
// replacement field.
void SetSearchCaptions(TCustomForm& Form, const char* Caption)
{
    // Rows are matched by component name, so a renamed control keeps its layout caption without
    // any error.
    Form.SetCaption(Caption);
    for (const TCaptionRow& row : SearchCaptions)
        if (auto* control = dynamic_cast<TControl*>(Form.FindComponent(row.Control)))
            control->SetCaption(row.Caption);
    // The radio groups are looked up strictly: a missing group raises. Item 0 and item 1 are
    // overwritten in place, so each group must already hold two items.
    const auto items = [&](const char* Group, const char* First, const char* Second) {
        TStrings* strings = FindDialogControl<TRadioGroup>(Form, Group)->GetItems();
        strings->Put(0, First);
        strings->Put(1, Second);
    };
    items("ScopeGroup", "&Global", "&Selected text");
    items("OriginGroup", "&From cursor", "&Entire scope");
}

std::unique_ptr<TSearchOptions> CopyOfGlobalOptions()
{
    // The copy belongs to the dialog, so cancelling leaves the global options untouched.
    std::unique_ptr<TSearchOptions> options(NewObject<TSearchOptions>());
    options->Assign(GlobalSearchOptions());
    return options;
}

TDCHistoryEditor* HistoryField(TComponent& Form, const char* Name)
{
    return FindDialogControl<TDCHistoryEditor>(Form, Name);
}

} // namespace

TSrchDialog::TSrchDialog(TComponent* AOwner) : TForm(AOwner) {}

TSrchDialog::~TSrchDialog() = default;

void TSrchDialog::FormCreate(TObject*)
{
    Options = CopyOfGlobalOptions();
    SetSearchCaptions(*this, "Find Text");
    // With the component's help switched off, OK and Cancel close up to
    // the right edge.
    auto* ok = FindDialogControl<TButton>(*this, "OKBut");
    auto* cancel = FindDialogControl<TButton>(*this, "CancelBut");
    auto* help = FindDialogControl<TButton>(*this, "HelpBut");
    // With the layout's 269 and 350, OK moves to 269 and Cancel to 350, the hidden Help button's
    // place.
    help->SetVisible(false);
    ok->SetLeft(cancel->GetLeft());
    cancel->SetLeft(help->GetLeft());
    Controls.Bind(*this);
    Controls.Show(*Options);
}

void TSrchDialog::OKButClick(TObject*)
{
    Controls.Store(*Options);
    // The global options change only once OK is clicked.
    GlobalSearchOptions()->Assign(Options.get());
    HistoryField(*this, "SearText")->SaveHistory();
}

BEGIN_METHODS(TSrchDialog)
    METHOD(TNotifyEvent, FormCreate),
    METHOD(TNotifyEvent, OKButClick),
END_METHODS

TReplDialog::TReplDialog(TComponent* AOwner) : TForm(AOwner) {}

TReplDialog::~TReplDialog() = default;

void TReplDialog::FormCreate(TObject*)
{
    Options = CopyOfGlobalOptions();
    SetSearchCaptions(*this, "Replace Text");
    FindDialogControl<TButton>(*this, "HelpBut")->SetVisible(false);
    // Each button shifts 80 to the right: 102, 182 and 262 become 182, 262 and 342, so Cancel
    // takes the hidden Help button's place at 342.
    for (const char* name : {"OKBut", "ReplBut", "CancelBut"}) {
        auto* button = FindDialogControl<TButton>(*this, name);
        button->SetLeft(button->GetLeft() + 80);
    }
    Controls.Bind(*this);
    ReplText = HistoryField(*this, "ReplText");
    PromptRepl = FindDialogControl<TCheckBox>(*this, "PromptRepl");
    Controls.Show(*Options);
    ReplText->SetText(Options->GetReplaceWith());
    PromptRepl->SetChecked(Options->GetPromptOnReplace());
}

void TReplDialog::ApplyOptions(bool ReplaceAll)
{
    Controls.Store(*Options);
    Options->SetReplaceWith(ReplText->GetText());
    Options->SetPromptOnReplace(PromptRepl->GetChecked());
    // Stored on every apply, so OK resets a Replace All chosen earlier.
    Options->SetReplaceAll(ReplaceAll);
    GlobalSearchOptions()->Assign(Options.get());
}

void TReplDialog::OKButClick(TObject*)
{
    ApplyOptions(false);
    HistoryField(*this, "SearText")->SaveHistory();
    ReplText->SaveHistory();
}

void TReplDialog::ReplButClick(TObject*)
{
    // Replace All saves no history.
    ApplyOptions(true);
}

BEGIN_METHODS(TReplDialog)
    METHOD(TNotifyEvent, FormCreate),
    METHOD(TNotifyEvent, OKButClick),
    METHOD(TNotifyEvent, ReplButClick),
END_METHODS
