/*
 * Builds a fresh modal form on each Execute, fills a face list, a size field and style boxes from
 * the dialog's own TFont, and on OK writes the choices back into it. While the form runs, Running
 * points at it so FormCloseQuery can check the size field before OK may close. The Forget guard
 * clears Running on every exit, a throw included. SetFont copies values into the owned font rather
 * than keeping the caller's object.
 */
#include "platform/classes/font_dialog.h"

#include "platform/classes/check_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/font.h"
#include "platform/classes/int_scan.h"
#include "platform/classes/list_box.h"
#include "platform/classes/text_utils.h"
#include "platform/system/fonts.h"

namespace {

constexpr int kMaxSize = 1638;

// Drives both the creation of the check boxes and the reading of them after OK, matched through
// Name, so a new style needs only a new row.
constexpr struct {
    TFontStyle Style;
    const char* Name;
    const char* Caption;
} kStyleBoxes[] = {
    {fsBold, "BoldCheck", "&Bold"},
    {fsItalic, "ItalicCheck", "&Italic"},
    {fsUnderline, "UnderlineCheck", "&Underline"},
    {fsStrikeOut, "StrikeOutCheck", "Stri&keout"},
};

// Whitespace is trimmed first: " 12 " gives 12, while "0", "1639" or "12pt" fail and leave Size
// untouched.
bool ReadSize(const std::string& Text, int& Size)
{
    Integer value = 0;
    if (!TryStrToInt(Trim(Text), value) || value < 1 || value > kMaxSize)
        return false;
    Size = value;
    return true;
}

// Unchecked cast: the name must belong to a component created as T, as Execute does.
template <class T>
T* Named(const TForm* Form, const char* Name)
{
    return static_cast<T*>(Form->FindComponent(Name));
}

} // namespace

TFontDialog::TFontDialog(TComponent* AOwner) : TCommonDialog(AOwner), Font(std::make_unique<TFont>()) {}

TFontDialog::~TFontDialog() = default;

void TFontDialog::SetFont(TFont* Value)
{
    Font->Assign(Value);
}

// Only OK is checked; any other modal result closes the dialog whatever the size field holds.
void TFontDialog::FormCloseQuery(TObject*, bool& CanClose)
{
    auto* edit = Named<TEdit>(Running, "FontSizeEdit");
    int size = 0;
    if (Running->GetModalResult() != mrOk || ReadSize(edit->GetText(), size))
        return;
    CanClose = false;
    edit->SetFocus();
    edit->SelectAll();
}

bool TFontDialog::Execute()
{
    // Every control below is created with the form as owner and is freed with it when form goes
    // out of scope.
    std::unique_ptr<TForm> form = MakeForm("FontDialog", "Font", 360, 300);
    Running = form.get();
    struct Forget {
        TForm*& Form;
        ~Forget() { Form = nullptr; }
    } forget{Running};
    auto* list = new TListBox(form.get());
    list->SetName("FontNameList");
    list->SetBounds(8, 8, 200, 200);
    list->SetSorted(true);
    for (const std::string& name : GetFontFaceNames())
        list->GetItems()->Add(name);
    // A face not in the list gives index -1 and no selection, and the name then stays unchanged
    // after OK.
    list->SetItemIndex(list->FindStringExact(Font->GetName(), -1));
    list->SetParent(form.get());
    auto* size = new TEdit(form.get());
    size->SetName("FontSizeEdit");
    size->SetBounds(216, 8, 60, 21);
    size->SetText(IntToStr(Font->GetSize()));
    size->SetParent(form.get());
    // The boxes are stacked 22 pixels apart from y 40: 40, 62, 84 and 106.
    int top = 40;
    for (const auto& box : kStyleBoxes) {
        auto* check = new TCheckBox(form.get());
        check->SetName(box.Name);
        check->SetCaption(box.Caption);
        check->SetBounds(216, top, 120, 17);
        check->SetChecked(Font->GetStyle().Contains(box.Style));
        check->SetParent(form.get());
        top += 22;
    }
    form->SetActiveControl(list);
    form->OnCloseQuery = TCloseQueryEvent::Bind<&TFontDialog::FormCloseQuery>(this);
    if (form->ShowModal() != mrOk)
        return false;
    const int chosen = list->GetItemIndex();
    if (chosen >= 0)
        Font->SetName(list->GetItems()->Get(chosen));
    // Starting from the current size means a failed read keeps it, although the close query has
    // already refused an invalid size.
    int points = Font->GetSize();
    ReadSize(size->GetText(), points);
    Font->SetSize(points);
    // The style is rebuilt from the boxes alone and replaces the old set.
    TFontStyles styles;
    for (const auto& box : kStyleBoxes)
        if (Named<TCheckBox>(form.get(), box.Name)->GetChecked())
            styles.Include(box.Style);
    Font->SetStyle(styles);
    return true;
}
