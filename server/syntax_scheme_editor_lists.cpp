// The "Comments", "Strings" and "Numbers" pages of the syntax editor: one
// family of a switch, a grid of delimiters with their kinds, and four
// buttons, told apart by page number.
#include "server/syntax_scheme_editor.h"

#include "editor/attr_item.h"
#include "editor/syntax_block.h"
#include "editor/syntax_scheme.h"
#include "foundation/dialog_helpers.h"
#include "platform/classes/button.h"
#include "platform/classes/canvas.h"
#include "platform/classes/check_box.h"
#include "platform/classes/header_control.h"
#include "platform/classes/string_grid.h"
#include "platform/classes/text_case.h"
#include "platform/system/virtual_keys.h"
#include "server/grid_row_select.h"
#include "server/input_forms.h"

#include <algorithm>
#include <span>

namespace {

// Per-page control names; Prefix builds the rest, as in "Comment" + "AddButton".
struct TPageNames {
    const char* Prefix;
    const char* Grid;
    const char* Check;
    // The "Type" texts of the page's kinds, in kind order.
    std::span<const char* const> Kinds;
};

constexpr const char* CommentKinds[] = {"Single line", "Multi line", "Full line"};
constexpr const char* StringKinds[] = {"Single line", "Multi line"};
constexpr const char* NumberKinds[] = {"Prefix", "Suffix", "Prefix and Suffix"};

// Indexed by page number: 0 comments, 1 strings, 2 numbers; every page-taking method uses this
// order.
constexpr TPageNames PageNames[3] = {
    {"Comment", "CommentStringGrid", "CommentCheck", CommentKinds},
    {"String", "StringsStringGrid", "StringCheck", StringKinds},
    {"Number", "NumberStringGrid", "NumberCheck", NumberKinds},
};

// The kind a row's "Type" text names, letter case ignored; else 0.
int KindFromText(int Page, const std::string& Text)
{
    // Unknown text, such as the blank cell of an empty grid, maps to kind 0.
    const auto& kinds = PageNames[Page].Kinds;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        if (AnsiSameText(Text, kinds[i]))
            return static_cast<int>(i);
    return 0;
}

// A block token shows both delimiters, as "L and R"; any other token shows only its left one.
std::string RowName(const TLineToken& Token)
{
    if (const auto* pair = dynamic_cast<const TBlockToken*>(&Token))
        return pair->LeftDelimiter + " and " + pair->RightDelimiter;
    return Token.LeftDelimiter;
}

} // namespace

void TSyntaxSchemeEditForm::BindListPages()
{
    // All three pages share the same handlers, and PageOf recovers the page from the sender.
    for (int page = 0; page < 3; ++page) {
        const std::string prefix = PageNames[page].Prefix;
        TListPage& p = Pages[page];
        p.Check = FindDialogControl<TCheckBox>(this, PageNames[page].Check);
        p.Grid = FindDialogControl<TStringGrid>(this, PageNames[page].Grid);
        p.Header = FindDialogControl<THeaderControl>(this, (prefix + "Header").c_str());
        p.Add = FindDialogControl<TButton>(this, (prefix + "AddButton").c_str());
        p.Edit = FindDialogControl<TButton>(this, (prefix + "EditButton").c_str());
        p.Remove = FindDialogControl<TButton>(this, (prefix + "RemoveButton").c_str());
        p.Style = FindDialogControl<TButton>(this, (prefix + "StyleButton").c_str());
        p.Check->OnClick = TNotifyEvent::Bind<&TSyntaxSchemeEditForm::ListCheckClick>(this);
        p.Add->OnClick = TNotifyEvent::Bind<&TSyntaxSchemeEditForm::ListAddClick>(this);
        p.Edit->OnClick = TNotifyEvent::Bind<&TSyntaxSchemeEditForm::ListEditClick>(this);
        p.Remove->OnClick = TNotifyEvent::Bind<&TSyntaxSchemeEditForm::ListRemoveClick>(this);
        p.Style->OnClick = TNotifyEvent::Bind<&TSyntaxSchemeEditForm::ListStyleClick>(this);
        p.Grid->OnDblClick = TNotifyEvent::Bind<&TSyntaxSchemeEditForm::GridDblClick>(this);
        p.Grid->OnKeyDown = TKeyEvent::Bind<&TSyntaxSchemeEditForm::GridKeyDown>(this);
        // With default drawing off, GridDrawCell paints every cell.
        p.Grid->SetDefaultDrawing(false);
        p.Grid->OnDrawCell = TDrawCellEvent::Bind<&TSyntaxSchemeEditForm::GridDrawCell>(this);
        p.Header->OnSizing = TSectionNotifyEvent::Bind<&TSyntaxSchemeEditForm::HeaderSizing>(this);
        // The sections are added as Name, then Type, so section index equals grid column, which
        // HeaderSizing relies on.
        for (const char* caption : {"Name", "Type"})
            p.Header->GetSections()->Add()->SetText(caption);
    }
    MultipleSuffixCheck = FindDialogControl<TCheckBox>(this, "MultipleSuffixCheck");
    MultipleSuffixCheck->OnClick = TNotifyEvent::Bind<&TSyntaxSchemeEditForm::MultipleSuffixCheckClick>(this);
    PrefixSuffixCompositionCheck = FindDialogControl<TCheckBox>(this, "PrefixSuffixCompositionCheck");
    PrefixSuffixCompositionCheck->OnClick =
        TNotifyEvent::Bind<&TSyntaxSchemeEditForm::CompositionCheckClick>(this);
}

// A sender that belongs to no page is treated as page 0.
int TSyntaxSchemeEditForm::PageOf(TObject* Sender) const
{
    for (int page = 0; page < 3; ++page) {
        const TListPage& p = Pages[page];
        for (TObject* control : std::initializer_list<TObject*>{p.Check, p.Grid, p.Header, p.Add, p.Edit,
                                                                p.Remove, p.Style})
            if (control == Sender)
                return page;
    }
    return 0;
}

// A reference is returned so ListCheckClick can write the block's switch through it.
bool& TSyntaxSchemeEditForm::PageSwitch(int Page) const
{
    return Page == 0 ? Block->UseComments : Page == 1 ? Block->UseStrings : Block->UseNumbers;
}

TCollection* TSyntaxSchemeEditForm::KindList(int Page, int Kind) const
{
    // Indexed [page][kind]; strings have only two kinds, so their third entry is null.
    TCollection* lists[3][3] = {
        {Block->GetSingleLineCommentDelimiters(), Block->GetMultiLineCommentDelimiters(),
         Block->GetFullLineCommentDelimiters()},
        {Block->GetSingleLineStringDelimiters(), Block->GetMultiLineStringDelimiters(), nullptr},
        {Block->GetNumPrefixes(), Block->GetNumSuffixes(), Block->GetNumPrefixesSuffixes()},
    };
    // A kind outside 0..2 gives null, as does string kind 2; callers check for null before use.
    return Kind >= 0 && Kind < 3 ? lists[Page][Kind] : nullptr;
}

// Strings of both kinds, multi-line comments and numbers with both prefix and suffix carry a right
// delimiter.
bool TSyntaxSchemeEditForm::KindIsPair(int Page, int Kind)
{
    return Page == 1 || (Page == 0 && Kind == 1) || (Page == 2 && Kind == 2);
}

TColor TSyntaxSchemeEditForm::ColorOfStyle(int FontID)
{
    const TAttrItem* attribute = AttributeOf(FontID);
    // With no attribute, or one that uses the default background, the editor's BackColor is used.
    return !attribute || attribute->GetUseDefBack() ? BackColor : attribute->GetBackColor();
}

void TSyntaxSchemeEditForm::InitListPage(int Page)
{
    TListPage& p = Pages[Page];
    p.Check->SetChecked(PageSwitch(Page));
    p.Grid->SetColor(ColorOfStyle(PageFontIDs[Page]));
    const int width = p.Grid->GetWidth();
    // Numbers give Type a fixed 90 pixels; the other pages give Name 70%. For example, width 300
    // gives column 0 209 on every page; Type is 90 on numbers and 299 elsewhere.
    p.Grid->SetColWidth(0, Page == 2 ? width - 91 : width * 7 / 10 - 1);
    p.Grid->SetColWidth(1, Page == 2 ? 90 : width - 1);
    p.Header->GetSections()->GetItem(0)->SetWidth(p.Grid->GetColWidth(0) + 2);
    // The header sections follow the grid: with width 300 the sections are 211 and 89.
    p.Header->GetSections()->GetItem(1)->SetWidth(width - p.Grid->GetColWidth(0) - 2);
    if (Page == 2) {
        MultipleSuffixCheck->SetChecked(Block->UseMultipleNumSuffixes);
        PrefixSuffixCompositionCheck->SetChecked(Block->UsePSNumComposition);
    }
    RefillGrid(Page);
    UpdateListControls(Page);
}

// The rows are counted first: growing the grid a row at a time copies it
// each time.
void TSyntaxSchemeEditForm::RefillGrid(int Page)
{
    TStringGrid* grid = Pages[Page].Grid;
    const auto& kinds = PageNames[Page].Kinds;
    // While composition is on, prefix-and-suffix number rows are hidden.
    const auto shown = [&](int Kind) { return !(Page == 2 && Kind == 2 && Block->UsePSNumComposition); };
    Integer rows = 0;
    for (int kind = 0; kind < static_cast<int>(kinds.size()); ++kind)
        if (shown(kind))
            rows += KindList(Page, kind)->GetCount();
    // The grid is cut to one blank row with no object, so an empty result leaves a row whose empty
    // name marks the grid as empty.
    grid->SetRowCount(1);
    grid->SetCell(0, 0, std::string());
    grid->SetCell(1, 0, std::string());
    grid->SetObject(0, 0, nullptr);
    // A grid always keeps at least one row.
    grid->SetRowCount(static_cast<int>(std::max<Integer>(rows, 1)));
    int row = 0;
    for (int kind = 0; kind < static_cast<int>(kinds.size()); ++kind) {
        if (!shown(kind))
            continue;
        const TCollection* list = KindList(Page, kind);
        for (Integer i = 0; i < list->GetCount(); ++i, ++row) {
            auto* token = static_cast<TLineToken*>(list->GetItem(i));
            grid->SetCell(0, row, RowName(*token));
            grid->SetCell(1, row, kinds[static_cast<std::size_t>(kind)]);
            // Column 0's object ties each row to its token, for editing, removing and reselecting.
            grid->SetObject(0, row, token);
        }
    }
}

void TSyntaxSchemeEditForm::UpdateListControls(int Page)
{
    TListPage& p = Pages[Page];
    const bool on = p.Check->GetChecked();
    // The grid is enabled only with the switch on and a named first row; a blank first row means
    // no tokens.
    p.Grid->SetEnabled(on && !p.Grid->GetCell(0, 0).empty());
    p.Add->SetEnabled(on);
    p.Style->SetEnabled(on);
    // Edit and Remove follow the grid, so they are off when it is empty.
    p.Edit->SetEnabled(p.Grid->GetEnabled());
    p.Remove->SetEnabled(p.Grid->GetEnabled());
    if (Page == 2) {
        MultipleSuffixCheck->SetEnabled(on);
        PrefixSuffixCompositionCheck->SetEnabled(on);
    }
}

void TSyntaxSchemeEditForm::SelectGridRow(int Page, int Row)
{
    SelectGridRowInView(*Pages[Page].Grid, Row);
}

int TSyntaxSchemeEditForm::KindOfRow(int Page, int Row) const
{
    // A row's kind is read back from its Type text, the only place the grid records it.
    return KindFromText(Page, Pages[Page].Grid->GetCell(1, Row));
}

bool TSyntaxSchemeEditForm::AskEntry(int Page, std::string& Left, int& Kind, std::string& Right)
{
    switch (Page) {
    case 0:
        return ShowCommentDialog(this, Left, Right, Kind);
    case 1:
        return ShowStringDialog(this, Left, Right, Kind);
    default:
        // The numbers dialog also gets the negated composition switch.
        return ShowNumbersDialog(this, !Block->UsePSNumComposition, Left, Kind, Right);
    }
}

// The token goes to the end of its kind's list with the page's style, and
// its row is selected.
void TSyntaxSchemeEditForm::AddToken(int Page, int Kind, const std::string& Left, const std::string& Right)
{
    TCollection* list = KindList(Page, Kind);
    // A null list, such as string kind 2, adds nothing.
    if (!list)
        return;
    auto* token = static_cast<TLineToken*>(list->Add());
    token->LeftDelimiter = Left;
    token->FontID = PageFontIDs[Page];
    if (auto* pair = dynamic_cast<TBlockToken*>(token))
        pair->RightDelimiter = KindIsPair(Page, Kind) ? Right : std::string();
    RefillGrid(Page);
    UpdateListControls(Page);
    TStringGrid* grid = Pages[Page].Grid;
    // The new token's row is found by its object, since the refill changed row positions.
    for (int row = 0; row < grid->GetRowCount(); ++row)
        if (grid->GetObject(0, row) == token)
            SelectGridRow(Page, row);
}

void TSyntaxSchemeEditForm::AddListEntry(int Page)
{
    std::string left, right;
    int kind = 0;
    if (AskEntry(Page, left, kind, right))
        AddToken(Page, kind, left, right);
}

void TSyntaxSchemeEditForm::EditListEntry(int Page)
{
    TStringGrid* grid = Pages[Page].Grid;
    const int row = grid->GetRow();
    // The blank row of an empty grid has no object, so nothing happens there.
    auto* token = row >= 0 && row < grid->GetRowCount() ? static_cast<TLineToken*>(grid->GetObject(0, row)) : nullptr;
    if (!token)
        return;
    int kind = KindOfRow(Page, row);
    std::string left = token->LeftDelimiter;
    auto* pair = dynamic_cast<TBlockToken*>(token);
    std::string right = pair && KindIsPair(Page, kind) ? pair->RightDelimiter : std::string();
    // A cancelled dialog, or a kind with no list, leaves the token untouched.
    if (!AskEntry(Page, left, kind, right) || !KindList(Page, kind))
        return;
    // An edit deletes the old token and adds a new one, so the entry moves to the end of its
    // kind's list, even if the kind changed.
    delete token;
    AddToken(Page, kind, left, right);
}

void TSyntaxSchemeEditForm::RemoveListEntry(int Page)
{
    TStringGrid* grid = Pages[Page].Grid;
    const int row = grid->GetRow();
    TObject* token = row >= 0 && row < grid->GetRowCount() ? grid->GetObject(0, row) : nullptr;
    if (!token)
        return;
    delete token;
    RefillGrid(Page);
    UpdateListControls(Page);
    // The selection stays at the same row, or the new last row. For example, removing row 2 of 3
    // selects row 1; removing the only token keeps the blank row 0.
    SelectGridRow(Page, std::min(row, grid->GetRowCount() - 1));
}

void TSyntaxSchemeEditForm::EditListStyle(int Page)
{
    TAttrItem* attribute = AttributeOf(PageFontIDs[Page]);
    if (attribute && ShowSyntaxStyleDialog(this, *attribute)) {
        // Only a confirmed dialog recolours the grid.
        Pages[Page].Grid->SetColor(ColorOfStyle(PageFontIDs[Page]));
        Pages[Page].Grid->Invalidate();
    }
}

void TSyntaxSchemeEditForm::ListCheckClick(TObject* Sender)
{
    const int page = PageOf(Sender);
    // The switch is written through PageSwitch's reference; the refill and the control refresh
    // then follow it.
    PageSwitch(page) = Pages[page].Check->GetChecked();
    RefillGrid(page);
    UpdateListControls(page);
}

void TSyntaxSchemeEditForm::MultipleSuffixCheckClick(TObject*)
{
    // The grid needs no refill, since its rows don't depend on this switch.
    Block->UseMultipleNumSuffixes = MultipleSuffixCheck->GetChecked();
}

void TSyntaxSchemeEditForm::CompositionCheckClick(TObject*)
{
    Block->UsePSNumComposition = PrefixSuffixCompositionCheck->GetChecked();
    // The numbers grid is refilled, since composition hides or shows the prefix-and-suffix rows.
    RefillGrid(2);
    UpdateListControls(2);
}

void TSyntaxSchemeEditForm::ListAddClick(TObject* Sender)
{
    AddListEntry(PageOf(Sender));
}

void TSyntaxSchemeEditForm::ListEditClick(TObject* Sender)
{
    EditListEntry(PageOf(Sender));
}

void TSyntaxSchemeEditForm::ListRemoveClick(TObject* Sender)
{
    RemoveListEntry(PageOf(Sender));
}

void TSyntaxSchemeEditForm::ListStyleClick(TObject* Sender)
{
    EditListStyle(PageOf(Sender));
}

void TSyntaxSchemeEditForm::GridDblClick(TObject* Sender)
{
    const int page = PageOf(Sender);
    // A double click acts only while Edit is enabled.
    if (Pages[page].Edit->GetEnabled())
        EditListEntry(page);
}

void TSyntaxSchemeEditForm::GridKeyDown(TObject* Sender, Word& Key, TShiftState)
{
    const int page = PageOf(Sender);
    // Each key acts only while its button is enabled, the same rule the buttons follow.
    if (Key == VK_RETURN && Pages[page].Edit->GetEnabled())
        EditListEntry(page);
    else if (Key == VK_INSERT && Pages[page].Add->GetEnabled())
        AddListEntry(page);
    else if (Key == VK_DELETE && Pages[page].Remove->GetEnabled())
        RemoveListEntry(page);
}

// Rows look like the text they stand for: the page style's font style, and
// its colour where the selection does not colour the cell.
void TSyntaxSchemeEditForm::GridDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State)
{
    const int page = PageOf(Sender);
    TStringGrid* grid = Pages[page].Grid;
    TCanvas* canvas = grid->GetCanvas();
    if (const TAttrItem* attribute = AttributeOf(PageFontIDs[page])) {
        // The font style always comes from the page's style; its colour is used only on cells that
        // are neither selected nor focused.
        canvas->GetFont()->SetStyle(attribute->GetFont()->GetStyle());
        if (!State.Contains(gdSelected) && !State.Contains(gdFocused))
            canvas->GetFont()->SetColor(attribute->GetFont()->GetColor());
    }
    // Each cell is filled before its text is drawn, since default drawing is off.
    canvas->FillRect(Rect);
    canvas->TextRect(Rect, Rect.Left + 1, Rect.Top, grid->GetCell(ACol, ARow));
}

void TSyntaxSchemeEditForm::HeaderSizing(THeaderControl* Header, THeaderSection* Section)
{
    // The column at the section's index takes the section's width less one pixel.
    Pages[PageOf(Header)].Grid->SetColWidth(Section->GetIndex(), Section->GetWidth() - 1);
}
