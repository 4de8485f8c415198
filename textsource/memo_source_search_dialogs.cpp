// The search commands' dialogs: seeding the options from the cursor, the
// modal find and replace dialogs and the go-to-line query.
#include "platform/classes/form.h"
#include "platform/classes/library_object.h"
#include "textsource/search_dialogs.h"
#include "textsource/search_options.h"
#include "textsource/search_replace_form.h"
#include "textsource/text_consts.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

TCustomMemoSource* DialogSource = nullptr;
// The sources a modal dialog's source stands in front of, innermost last;
// a freed one is cleared here too, so no scope puts it back.
constinit TLibraryObject<std::vector<TCustomMemoSource*>> CoveredSources;

// Makes Source the dialog source while its modal dialog is open and puts
// the previous one back afterwards. The source's destruction clears it
// meanwhile, so that the dialog's end runs no command on it.
class TDialogSourceScope {
public:
    explicit TDialogSourceScope(TCustomMemoSource* Source)
    {
        CoveredSources->push_back(DialogSource);
        DialogSource = Source;
    }
    TDialogSourceScope(const TDialogSourceScope&) = delete;
    TDialogSourceScope& operator=(const TDialogSourceScope&) = delete;
    ~TDialogSourceScope()
    {
        DialogSource = CoveredSources->back();
        CoveredSources->pop_back();
    }
};

TCustomForm* Offered(TCustomMemoSource& Source, const TSearchFormMaker& Maker)
{
    if (!Maker)
        return nullptr;
    TCustomForm* dialog = Maker();
    if (dialog)
        Source.OnCreateDialog(&Source, dialog);
    return dialog;
}

} // namespace

TSearchDialogMakers& SearchDialogMakers()
{
    static constinit TLibraryObject<TSearchDialogMakers> makers;
    return *makers;
}

TCustomMemoSource* TCustomMemoSource::GetDialogSource()
{
    return DialogSource;
}

void TCustomMemoSource::SetDialogSource(TCustomMemoSource* Source)
{
    DialogSource = Source;
}

void TCustomMemoSource::ForgetDialogSource() noexcept
{
    std::replace(CoveredSources->begin(), CoveredSources->end(), this, static_cast<TCustomMemoSource*>(nullptr));
    if (DialogSource != this)
        return;
    DialogSource = nullptr;
    CloseSearchReplaceForm();
}

void TCustomMemoSource::SeedSearchOptions()
{
    TSearchOptions& options = *GetSearchOptions();
    if (Options.Contains(soFindTextAtCursor))
        options.SetTextToFind(GetWordAtCursor());
    const bool inSelection = HasSelection() && (IsInSelection(Cursor) || IsAtSelectionCorner(Cursor));
    options.SetScope(inSelection ? ssSelectedText : ssGlobal);
}

TCustomForm* TCustomMemoSource::CreateFindDialog()
{
    return Offered(*this, SearchDialogMakers().FindDialog);
}

TCustomForm* TCustomMemoSource::CreateReplaceDialog()
{
    return GetReadOnly() ? nullptr : Offered(*this, SearchDialogMakers().ReplaceDialog);
}

TCustomForm* TCustomMemoSource::CreateSearchReplaceForm()
{
    return Offered(*this, SearchDialogMakers().SearchReplaceForm);
}

void TCustomMemoSource::ShowFindDialog()
{
    SeedSearchOptions();
    const std::unique_ptr<TCustomForm> dialog(CreateFindDialog());
    if (!dialog)
        return;
    {
        TDialogSourceScope scope(this);
        const TModalResult result = dialog->ShowModal();
        if (result != mrOk || DialogSource != this)
            return;
    }
    FindNext();
}

void TCustomMemoSource::ShowReplaceDialog()
{
    SeedSearchOptions();
    const std::unique_ptr<TCustomForm> dialog(CreateReplaceDialog());
    if (!dialog)
        return;
    {
        TDialogSourceScope scope(this);
        const TModalResult result = dialog->ShowModal();
        if ((result != mrOk && result != mrAll) || DialogSource != this)
            return;
    }
    ReplaceText();
}

void TCustomMemoSource::GotoLineDialog()
{
    const TInputIntQueryProc& query = SearchDialogMakers().InputIntQuery;
    if (!query)
        return;
    Integer value = Cursor.Line + 1;
    bool ok = false;
    {
        TDialogSourceScope scope(this);
        ok = query(TextConsts::SGotoLineCaption, TextConsts::SGotoLinePrompt, 0, value, OnCreateDialog);
        if (!ok || DialogSource != this)
            return;
    }
    SetCursorPos({TDisplayColumn(0), value - 1});
}
