/*
 * Edits one language's code-template collection in place in a modal dialog. A two-column grid
 * lists each template's name and description and keeps the template as the row's object. A memo
 * editor built in code shows the code of the selected row. Add, Edit and Remove change the
 * collection, and then UpdateControls refills the whole grid from it, so rows follow the
 * collection's order. ShowCodeTemplateEditor must hand over the collection, the colours and the
 * scheme file before InitControls, which also needs the controls that AfterConstruction finds.
 */
#include "server/code_template_editor.h"

#include "editor/attr_item.h"
#include "editor/dc_memo.h"
#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"
#include "host/client_message_form.h"
#include "host/version_compare.h"
#include "platform/classes/button.h"
#include "platform/classes/exception.h"
#include "platform/classes/header_control.h"
#include "platform/classes/string_grid.h"
#include "platform/classes/text_case.h"
#include "platform/system/files.h"
#include "platform/system/virtual_keys.h"
#include "server/editor_preferences.h"
#include "server/grid_row_select.h"
#include "server/input_forms.h"
#include "textsource/code_templates.h"
#include "textsource/memo_source.h"
#include "textsource/source_strings.h"
#include "textsource/search_controls.h"

#include <algorithm>
#include <memory>

namespace {

constexpr const char* OverwriteQuestion = "Code template %s already exists, do you wish to overwrite it?";

// The first template whose name sorts after Name, else the end.
Integer TemplateInsertPosition(const TMemoCodeTemplates& Templates, const std::string& Name)
{
    // A linear scan using CompareVersionStrings, whose result AddTemplate passes to SetIndex. An
    // empty collection, or a name that sorts last, answers the count.
    for (Integer i = 0; i < Templates.GetCount(); ++i)
        if (CompareVersionStrings(Templates.GetItem(i)->GetName(), Name) > 0)
            return i;
    return Templates.GetCount();
}

} // namespace

TCodeTemplateEditorForm::TCodeTemplateEditorForm(TComponent* AOwner) : TServerDialog(AOwner)
{
    TemplateSource = NewObject<TMemoSource>(this);
    TemplateSource->SetName("TemplateSource");
    TemplateParser = NewObject<TSyntaxParser>(this);
    TemplateParser->SetName("TemplateParser");
    TemplateView = NewObject<TDCMemo>(this);
    TemplateView->SetName("TemplateView");
}

void TCodeTemplateEditorForm::AfterConstruction()
{
    TServerDialog::AfterConstruction();
    CodeStringGrid = FindDialogControl<TStringGrid>(*this, "CodeStringGrid");
    CodeHeader = FindDialogControl<THeaderControl>(*this, "CodeHeader");
    EditButton = FindDialogControl<TButton>(*this, "EditButton");
    RemoveButton = FindDialogControl<TButton>(*this, "RemoveButton");
    // The grid and header events are bound in code, because the method table and the form text
    // carry only the three buttons' handlers.
    CodeStringGrid->OnDblClick = TNotifyEvent::Bind<&TCodeTemplateEditorForm::CodeStringGridDblClick>(this);
    CodeStringGrid->OnKeyDown = TKeyEvent::Bind<&TCodeTemplateEditorForm::CodeStringGridKeyDown>(this);
    CodeStringGrid->OnSelectCell = TSelectCellEvent::Bind<&TCodeTemplateEditorForm::CodeStringGridSelectCell>(this);
    CodeHeader->OnSizing = TSectionNotifyEvent::Bind<&TCodeTemplateEditorForm::CodeHeaderSizing>(this);
    for (const char* caption : {"Name", "Type"})
        CodeHeader->GetSections()->Add()->SetText(caption);

    auto scheme = std::make_unique<TSyntaxScheme>();
    // A bare scheme lets the preview work without a scheme file: one block named Default and an
    // empty font table. InitControls may load the language's scheme over it.
    scheme->GetSyntaxBlocks()->GetItem(0)->Name = "Default";
    scheme->GetFontTable()->Clear();
    scheme->SetSyntaxVersion(3);
    TemplateParser->SetSyntaxScheme(scheme.get());
    TemplateParser->GetDefaultAttr()->FontID = 0;

    TemplateSource->SetOptions(TStringsOptions{soBackUnindents, soGroupUndo, soBeyondFileEnd, soAutoIndent,
                                               soOverwriteBlocks, soLimitEOL});
    TemplateSource->SetUseGlobalOptions(false);
    TemplateSource->SetTabStops(std::string(DefaultTabStops));
    TemplateSource->SetSpacesInTab(8);
    TemplateSource->SetUndoLimit(1000);
    TemplateSource->SetHighlightUrls(false);
    TemplateSource->SetSyntaxParser(TemplateParser);

    TemplateView->SetParent(this);
    // The view sits below the group box, which ends at 8 + 220 = 228, and is as wide as it. Its
    // bottom at 236 + 152 = 388 stays above OK and Cancel at 398.
    TemplateView->SetBounds(8, 236, 515, 152);
    TemplateView->SetMemoSource(TemplateSource);
    TemplateView->SetOptions(TMemoOptions{moThumbTracking, moColorSyntax});
    TemplateView->SetSelColor(clWhite);
    TemplateView->SetSelBackColor(clNavy);
    TemplateView->SetBlockIndent(1);
    TemplateView->OnExit = TNotifyEvent::Bind<&TCodeTemplateEditorForm::TemplateViewExit>(this);
}

void TCodeTemplateEditorForm::SetColors(TColor AFontColor, TColor ABackColor)
{
    FontColor = AFontColor;
    BackColor = ABackColor;
}

void TCodeTemplateEditorForm::InitControls()
{
    TemplateView->GetFont()->SetColor(FontColor);
    // Both the view and the parser's default attribute take the colours, so text drawn with the
    // default attribute matches the view.
    TemplateView->SetColor(BackColor);
    TDefAttrItem* attribute = TemplateParser->GetDefaultAttr();
    attribute->GetFont()->SetColor(FontColor);
    attribute->SetBackColor(BackColor);
    if (!SchemeFile.empty() && FileExists(SchemeFile)) {
        try {
            // A missing or empty SchemeFile skips this load. A file that fails to load leaves the
            // bare scheme in place.
            TemplateParser->GetSyntaxScheme()->LoadFromFile(SchemeFile);
        } catch (const Exception&) {
            // The loader has reported it; the preview stays uncoloured.
        }
    }
    const int width = CodeStringGrid->GetWidth();
    // With the form text's 410-pixel grid, column 0 becomes 410*3/10-1 = 122 and column 1 becomes
    // 409. The header sections become 124 and 410-122-2 = 286, which together span the grid.
    CodeStringGrid->SetColWidth(0, width * 3 / 10 - 1);
    CodeStringGrid->SetColWidth(1, width - 1);
    CodeHeader->GetSections()->GetItem(0)->SetWidth(CodeStringGrid->GetColWidth(0) + 2);
    CodeHeader->GetSections()->GetItem(1)->SetWidth(width - CodeStringGrid->GetColWidth(0) - 2);
    UpdateControls();
    if (HasTemplates())
        ShowCode(0);
}

void TCodeTemplateEditorForm::FillGrid()
{
    // The grid keeps one row even for an empty collection, and that row is blanked here.
    // UpdateControls and HasTemplates read the blank first cell as "no templates". Row i shows
    // item i and keeps it as column 0's object.
    CodeStringGrid->SetRowCount(1);
    CodeStringGrid->SetCell(0, 0, std::string());
    CodeStringGrid->SetCell(1, 0, std::string());
    CodeStringGrid->SetObject(0, 0, nullptr);
    const Integer count = Templates ? Templates->GetCount() : 0;
    if (count == 0)
        return;
    CodeStringGrid->SetRowCount(count);
    for (Integer i = 0; i < count; ++i) {
        TMemoCodeTemplate* item = Templates->GetItem(i);
        CodeStringGrid->SetCell(0, i, item->GetName());
        CodeStringGrid->SetCell(1, i, item->GetDescription());
        CodeStringGrid->SetObject(0, i, item);
    }
}

void TCodeTemplateEditorForm::UpdateControls()
{
    FillGrid();
    const bool filled = !CodeStringGrid->GetCell(0, 0).empty();
    CodeStringGrid->SetEnabled(filled);
    RemoveButton->SetEnabled(filled);
    EditButton->SetEnabled(filled);
    TemplateView->SetEnabled(filled);
}

void TCodeTemplateEditorForm::SelectGridRow(int Row)
{
    SelectGridRowInView(*CodeStringGrid, Row);
}

bool TCodeTemplateEditorForm::HasTemplates() const
{
    return Templates && Templates->GetCount() > 0 && !CodeStringGrid->GetCell(0, 0).empty();
}

TMemoCodeTemplate* TCodeTemplateEditorForm::Selected() const
{
    if (!HasTemplates())
        return nullptr;
    const int row = CodeStringGrid->GetRow();
    // The grid row is the collection index, because FillGrid writes row i from item i.
    return row >= 0 && row < Templates->GetCount() ? Templates->GetItem(row) : nullptr;
}

void TCodeTemplateEditorForm::ShowCode(int Row)
{
    // Any row outside the collection, such as -1, clears the preview.
    if (Templates && Row >= 0 && Row < Templates->GetCount())
        TemplateSource->GetLines()->Assign(Templates->GetItem(Row)->GetCode());
    else
        TemplateSource->GetLines()->Clear();
}

bool TCodeTemplateEditorForm::MayOverwrite(const std::string& Name, const TMemoCodeTemplate* Except)
{
    // Names match without regard to case, and only the first match is asked about. On Yes that
    // template is deleted before the caller adds or renames. With no match the answer is True.
    // Templates must be set.
    for (Integer i = 0; i < Templates->GetCount(); ++i) {
        TMemoCodeTemplate* other = Templates->GetItem(i);
        if (other == Except || !AnsiSameText(other->GetName(), Name))
            continue;
        if (!ConfirmMessage(Format(OverwriteQuestion, {Name})))
            return false;
        delete other;
        return true;
    }
    return true;
}

void TCodeTemplateEditorForm::AddTemplate()
{
    std::string name, description;
    if (!ShowDualLineDialog(this, "New Code Template", "Name :", "Description :", name, description))
        return;
    if (!MayOverwrite(name, nullptr))
        return;
    // Found before Add, so the scan sees only the existing templates; SetIndex then moves the new
    // item to that place.
    const Integer at = TemplateInsertPosition(*Templates, name);
    TMemoCodeTemplate* added = Templates->Add();
    added->SetIndex(at);
    added->SetName(name);
    added->SetDescription(description);
    UpdateControls();
    SelectGridRow(added->GetIndex());
    ShowCode(added->GetIndex());
    // Focus goes to the preview so the new template's code can be typed at once.
    if (TemplateView->CanFocus())
        TemplateView->SetFocus();
}

// The template is followed as an object: when the overwrite removes a
// template before it, its row moves up and it is still the one renamed.
void TCodeTemplateEditorForm::EditTemplate()
{
    TMemoCodeTemplate* edited = Selected();
    if (!edited)
        return;
    std::string name = edited->GetName();
    std::string description = edited->GetDescription();
    if (!ShowDualLineDialog(this, "Edit Code Template", "Name :", "Description :", name, description))
        return;
    // The question comes only when the name changes other than by case. Renaming Foo to FOO asks
    // nothing, since AnsiSameText finds the two equal.
    if (!AnsiSameText(name, edited->GetName()) && !MayOverwrite(name, edited))
        return;
    // The renamed template keeps its place in the collection; only its row's text changes.
    edited->SetName(name);
    edited->SetDescription(description);
    UpdateControls();
    SelectGridRow(edited->GetIndex());
    ShowCode(edited->GetIndex());
}

void TCodeTemplateEditorForm::RemoveTemplate()
{
    TMemoCodeTemplate* removed = Selected();
    if (!removed)
        return;
    // The row is taken before the delete. The same row then selects the next template, or the new
    // last one: removing row 2 of 3 leaves 2 and selects row 1.
    const int row = removed->GetIndex();
    delete removed;
    UpdateControls();
    const int count = Templates->GetCount();
    if (count == 0) {
        ShowCode(-1);
        return;
    }
    const int next = std::min(row, count - 1);
    SelectGridRow(next);
    ShowCode(next);
}

void TCodeTemplateEditorForm::AddButtonClick(TObject*)
{
    AddTemplate();
}

void TCodeTemplateEditorForm::EditButtonClick(TObject*)
{
    EditTemplate();
}

void TCodeTemplateEditorForm::RemoveButtonClick(TObject*)
{
    RemoveTemplate();
}

void TCodeTemplateEditorForm::CodeStringGridDblClick(TObject*)
{
    if (EditButton->GetEnabled())
        EditTemplate();
}

void TCodeTemplateEditorForm::CodeStringGridKeyDown(TObject*, Word& Key, TShiftState)
{
    // Insert adds even on an empty list, while Enter and Delete need their buttons enabled.
    if (Key == VK_RETURN && EditButton->GetEnabled())
        EditTemplate();
    else if (Key == VK_INSERT)
        AddTemplate();
    else if (Key == VK_DELETE && RemoveButton->GetEnabled())
        RemoveTemplate();
}

void TCodeTemplateEditorForm::CodeStringGridSelectCell(TObject*, int, int ARow, bool& CanSelect)
{
    // The preview follows the selection, and the selection itself is never refused.
    if (HasTemplates())
        ShowCode(ARow);
    CanSelect = true;
}

void TCodeTemplateEditorForm::CodeHeaderSizing(THeaderControl*, THeaderSection* Section)
{
    // Dragging a header section resizes its column to one pixel narrower than the section.
    CodeStringGrid->SetColWidth(Section->GetIndex(), Section->GetWidth() - 1);
}

// Code typed into the preview is stored only here: every way on, to the
// list, a button or OK, takes the focus away first.
void TCodeTemplateEditorForm::TemplateViewExit(TObject*)
{
    if (TMemoCodeTemplate* shown = Selected())
        shown->GetCode()->Assign(TemplateSource->GetLines());
}

BEGIN_METHODS(TCodeTemplateEditorForm)
    METHOD(TNotifyEvent, AddButtonClick),
    METHOD(TNotifyEvent, EditButtonClick),
    METHOD(TNotifyEvent, RemoveButtonClick),
END_METHODS

bool ShowCodeTemplateEditor(TComponent* Owner, TColor FontColor, TColor BackColor, TMemoCodeTemplates& Templates,
                            const std::string& Language, const std::string& SchemeFile)
{
    // The form is deleted on return. Cancel answers False, but every change already made stays in
    // Templates.
    const std::unique_ptr<TCodeTemplateEditorForm> form(NewObject<TCodeTemplateEditorForm>(Owner));
    form->SetCaption(Language + " Code Templates Editor");
    form->SetTemplates(&Templates);
    form->SetColors(FontColor, BackColor);
    form->SetSchemeFile(SchemeFile);
    // InitControls runs after the setters because it reads the collection, colours and scheme file
    // they set.
    form->InitControls();
    return form->ShowModal() == mrOk;
}
