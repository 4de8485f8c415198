/*
 * Runs the open and save dialogs as a modal form built anew in every Execute, and works out the
 * filter masks, the listed folder and the final file name. Execute builds the name edit, the file
 * list and the read-only box. It fills the list through FillList, which uses Folder, FilterMasks
 * and MatchesAnyMask, then binds ListClick and FormCloseQuery. Those two handlers find the edit by
 * name through Running, which points at the live form only while Execute runs. After OK,
 * ChosenName turns the typed text into FileName, and the check box sets or clears ofReadOnly in
 * Options.
 */
#include "platform/classes/file_dialog.h"

#include "platform/classes/check_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/list_box.h"
#include "platform/classes/path_text.h"
#include "platform/classes/placement_hooks.h"
#include "platform/classes/text_utils.h"
#include "platform/system/find_files.h"

namespace {

// The "|"-separated fields of a filter: description, masks, description ...
std::vector<std::string> FilterFields(const std::string& Filter)
{
    // Empty fields are kept, so "A|*.a|B|*.b" gives four fields and an empty filter gives one
    // empty field.
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = Filter.find('|', start);
        fields.push_back(Filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return fields;
        start = bar + 1;
    }
}

} // namespace

std::vector<std::string> FilterMasks(const std::string& Filter, int Index)
{
    const std::vector<std::string> fields = FilterFields(Filter);
    // Entries are 1-based and their masks sit at odd positions, so Index 2 reads field 3. The
    // unsigned product would wrap for Index 0, so at is only used after Index < 1 is rejected.
    const std::size_t at = static_cast<std::size_t>(Index) * 2 - 1;
    std::vector<std::string> masks;
    if (Index < 1 || at >= fields.size())
        return masks;
    std::size_t start = 0;
    const std::string& list = fields[at];
    for (;;) {
        const std::size_t semi = list.find(';', start);
        // Each mask is trimmed and blank ones are dropped, so "*.a; ;*.b" yields two masks.
        std::string mask = Trim(list.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (!mask.empty())
            masks.push_back(std::move(mask));
        if (semi == std::string::npos)
            return masks;
        start = semi + 1;
    }
}

bool MatchesAnyMask(const std::string& Name, const std::vector<std::string>& Masks)
{
    for (const std::string& mask : Masks)
        if (MatchesMask(Name, mask))
            return true;
    return false;
}

void TOpenDialog::SetDefaultExt(const std::string& Value)
{
    // Drops one leading dot, so ".rgb" and "rgb" store the same value.
    DefaultExt = !Value.empty() && Value.front() == '.' ? Value.substr(1) : Value;
}

std::string TOpenDialog::Folder() const
{
    // A non-empty InitialDir wins and gets a trailing delimiter, so file names can be appended
    // directly.
    return InitialDir.empty() ? ExtractFilePath(FileName) : IncludeTrailingPathDelimiter(InitialDir);
}

void TOpenDialog::FillList(TListBox* List) const
{
    const std::vector<std::string> masks = FilterMasks(Filter, FilterIndex);
    // With no folder the list stays empty. With no masks, because the filter or index has no such
    // entry, every file found is listed.
    if (Folder().empty())
        return;
    TSearchRec f;
    // The search asks for every name and filters by the masks here. FindClose runs once the search
    // stops returning 0.
    for (int rc = FindFirst(Folder() + "*", 0, f); rc == 0; rc = FindNext(f))
        if (masks.empty() || MatchesAnyMask(f.Name, masks))
            List->GetItems()->Add(f.Name);
    FindClose(f);
}

std::string TOpenDialog::ChosenName(const std::string& Typed) const
{
    std::string name = Typed;
    // The extension is added only when the name has none, so "scheme" becomes "scheme.rgb" while
    // "a.txt" stays as typed.
    if (!DefaultExt.empty() && ExtractFileExt(name).empty())
        name += "." + DefaultExt;
    // A name starting with a path delimiter is used as it stands; any other name is taken relative
    // to Folder().
    const bool absolute = !name.empty() && IsPathDelimiter(name.front());
    return absolute ? name : Folder() + name;
}

void TOpenDialog::ListClick(TObject* Sender)
{
    auto* list = static_cast<TListBox*>(Sender);
    // Running is set here because clicks only arrive while Execute's ShowModal runs.
    if (list->GetItemIndex() >= 0)
        static_cast<TEdit*>(Running->FindComponent("FileNameEdit"))->SetText(list->GetItems()->Get(list->GetItemIndex()));
}

void TOpenDialog::FormCloseQuery(TObject*, bool& CanClose)
{
    auto* edit = static_cast<TEdit*>(Running->FindComponent("FileNameEdit"));
    // Only OK with a blank name is stopped; every other modal result closes the form.
    if (Running->GetModalResult() != mrOk || !Trim(edit->GetText()).empty())
        return;
    CanClose = false;
    edit->SetFocus();
}

bool TOpenDialog::Execute()
{
    const TPlacementHooks& hooks = PlacementHooks();
    if (hooks.FileDialogOpening)
        hooks.FileDialogOpening();
    // The form is named after the class name minus its first character, e.g. "TOpenDialog" becomes
    // "OpenDialog".
    std::unique_ptr<TForm> form = MakeForm(ClassName().substr(1), DefaultTitle(), 420, 320);
    Running = form.get();
    // Resets Running when Execute leaves, by return or by exception. It is declared after form, so
    // it is destroyed first and Running never outlives the form.
    struct Forget {
        TForm*& Form;
        ~Forget() { Form = nullptr; }
    } forget{Running};
    // Each control is owned by the form, so it is freed when the unique_ptr releases the form.
    auto* edit = new TEdit(form.get());
    edit->SetName("FileNameEdit");
    edit->SetBounds(8, 8, 300, 21);
    edit->SetText(ExtractFileName(FileName));
    edit->SetParent(form.get());
    auto* list = new TListBox(form.get());
    list->SetName("FileList");
    list->SetBounds(8, 36, 300, 200);
    list->SetParent(form.get());
    FillList(list);
    list->OnClick = TNotifyEvent::Bind<&TOpenDialog::ListClick>(this);
    auto* readOnly = new TCheckBox(form.get());
    readOnly->SetName("ReadOnlyCheck");
    readOnly->SetCaption("Open as &read-only");
    readOnly->SetBounds(8, 244, 200, 17);
    readOnly->SetChecked(Options.Contains(ofReadOnly));
    readOnly->SetVisible(!Options.Contains(ofHideReadOnly));
    readOnly->SetParent(form.get());
    form->OnCloseQuery = TCloseQueryEvent::Bind<&TOpenDialog::FormCloseQuery>(this);
    if (hooks.PlaceFileDialog) {
        // poDesigned keeps the form where the hook puts it.
        form->SetPosition(poDesigned);
        hooks.PlaceFileDialog(form.get());
    }
    if (form->ShowModal() != mrOk)
        return false;
    FileName = ChosenName(Trim(edit->GetText()));
    // The read-only flag is read back from the check box even when ofHideReadOnly hid it.
    Options = readOnly->GetChecked() ? Options + TOpenOptions{ofReadOnly} : Options - TOpenOptions{ofReadOnly};
    return true;
}
