/*
 * Binds the find and replace dialogs' shared controls by component name, then copies search
 * options between those controls and a TSearchOptions object. Bind must run before Show, Store or
 * HasSearchText, since those methods use the pointers it sets.
 */
#include "textsource/search_controls.h"

#include "platform/classes/check_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/form.h"
#include "platform/classes/radio_button.h"
#include "platform/classes/radio_group.h"
#include "textsource/search_options.h"

void TSearchControls::Bind(TComponent& Form)
{
    SearText = FindDialogControl<TEdit>(Form, "SearText");
    CaseSens = FindDialogControl<TCheckBox>(Form, "CaseSens");
    WholeWord = FindDialogControl<TCheckBox>(Form, "WholeWord");
    RegExpr = FindDialogControl<TCheckBox>(Form, "RegExpr");
    dirForward = FindDialogControl<TRadioButton>(Form, "dirForward");
    dirBackward = FindDialogControl<TRadioButton>(Form, "dirBackward");
    ScopeGroup = FindDialogControl<TRadioGroup>(Form, "ScopeGroup");
    OriginGroup = FindDialogControl<TRadioGroup>(Form, "OriginGroup");
}

void TSearchControls::Show(const TSearchOptions& Options) const
{
    SearText->SetText(Options.GetTextToFind());
    CaseSens->SetChecked(Options.GetCaseSensitive());
    WholeWord->SetChecked(Options.GetWholeWordsOnly());
    RegExpr->SetChecked(Options.GetRegularExpr());
    dirBackward->SetChecked(Options.GetDirection() == sdBackward);
    dirForward->SetChecked(Options.GetDirection() == sdForward);
    // Item 1 is the selected text; any other index means global. Store reads it back the same way.
    ScopeGroup->SetItemIndex(Options.GetScope() == ssSelectedText ? 1 : 0);
    OriginGroup->SetItemIndex(Options.GetOrigin() == soEntireScope ? 1 : 0);
}

void TSearchControls::Store(TSearchOptions& Options) const
{
    Options.SetTextToFind(SearText->GetText());
    Options.SetCaseSensitive(CaseSens->GetChecked());
    Options.SetWholeWordsOnly(WholeWord->GetChecked());
    Options.SetRegularExpr(RegExpr->GetChecked());
    // Only the backward button is read, so anything else is stored as forward.
    Options.SetDirection(dirBackward->GetChecked() ? sdBackward : sdForward);
    Options.SetScope(ScopeGroup->GetItemIndex() == 1 ? ssSelectedText : ssGlobal);
    Options.SetOrigin(OriginGroup->GetItemIndex() == 1 ? soEntireScope : soFromCursor);
}

bool TSearchControls::HasSearchText(TCustomForm& Form) const
{
    if (!SearText->GetText().empty())
        return true;
    // The focus moves to the empty field; the dialog reports no error.
    Form.SetActiveControl(SearText);
    return false;
}
