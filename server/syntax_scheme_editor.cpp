/*
 * Edits a copy of a syntax scheme in a modal form. RunSyntaxSchemeEditor sets the colours;
 * LoadScheme then copies the scheme into Working, makes sure there is a first block and a
 * font-table entry for each FontID it uses, and normalises that block. InitControls fills the
 * pages from Block, handlers change Block directly as the user works, and OK tidies Working before
 * it is assigned back to the caller. SetColors must come before LoadScheme, because AddStyle reads
 * the colours, and LoadScheme before InitControls, because the pages read Block.
 */
#include "server/syntax_scheme_editor.h"

#include "editor/attr_item.h"
#include "editor/syntax_block.h"
#include "editor/syntax_scheme.h"
#include "foundation/dialog_helpers.h"
#include "host/client_message_form.h"
#include "platform/classes/button.h"
#include "platform/classes/check_box.h"
#include "platform/classes/edit.h"
#include "platform/classes/label.h"
#include "server/input_forms.h"
#include "server/scheme_routines.h"

#include <algorithm>

namespace {

// One text serves both the single box after a load and the immediate box when the user asks for a
// style.
constexpr const char* NoFreeStyleMessage = "No free style is left in this scheme.";

} // namespace

TSyntaxSchemeEditForm::TSyntaxSchemeEditForm(TComponent* AOwner)
    : TServerDialog(AOwner), Working(NewSyntaxScheme())
{
    // EnsureBlock sets Block again after every AssignScheme.
    Block = Working->GetSyntaxBlocks()->GetItem(0);
}

TSyntaxSchemeEditForm::~TSyntaxSchemeEditForm() = default;

void TSyntaxSchemeEditForm::SetColors(TColor AFontColor, TColor ABackColor)
{
    FontColor = AFontColor;
    BackColor = ABackColor;
}

int TSyntaxSchemeEditForm::NewFontID()
{
    TAttrItem* attribute = NewFontAttribute();
    // -1 when no style is free; AssignScheme stores it as is, so such a slot stays -1.
    return attribute ? attribute->FontID : -1;
}

TAttrItem* TSyntaxSchemeEditForm::NewFontAttribute()
{
    TFontList* table = Working->GetFontTable();
    const Integer id = table->NewFontID();
    // During a load the failure is only noted, so LoadScheme shows one box after all attempts;
    // outside a load each failure shows the box at once.
    if (id < 0) {
        if (Loading)
            StylesMissing = true;
        else
            ShowErrorMessage(NoFreeStyleMessage);
        return nullptr;
    }
    return AddStyle(id);
}

TAttrItem* TSyntaxSchemeEditForm::AddStyle(int FontID)
{
    // New styles use the default font and background flags, with the colours from SetColors
    // (clWindowText and clWindow if it was never called).
    TAttrItem* attribute = Working->GetFontTable()->Add();
    attribute->FontID = FontID;
    attribute->SetUseDefFont(true);
    attribute->SetUseDefBack(true);
    attribute->SetBackColor(BackColor);
    attribute->GetFont()->SetColor(FontColor);
    return attribute;
}

TAttrItem* TSyntaxSchemeEditForm::AttributeOf(int FontID)
{
    return Working->GetFontTable()->FindByFontID(FontID);
}

// The first token's FontID of the first list that holds one, else a new
// style's.
int TSyntaxSchemeEditForm::ChooseFontID(std::initializer_list<const TCollection*> Lists)
{
    // Lists are tried in order: e.g. with no single-line comment delimiters but one multi-line
    // pair, that pair's first token gives the Comments page FontID. Items are taken as TToken.
    for (const TCollection* list : Lists)
        if (list->GetCount() > 0)
            return static_cast<const TToken*>(list->GetItem(0))->FontID;
    return NewFontID();
}

// FontID 0 is a style like any other: numbers styled by it keep it.
int TSyntaxSchemeEditForm::ChooseNumberFontID()
{
    // Checked integer, float, hex: the first id that is not negative wins, so FIIntNum -1 and
    // FIFloatNum 0 give 0.
    for (Integer id : {Block->FIIntNum, Block->FIFloatNum, Block->FIHexNum})
        if (id >= 0)
            return id;
    // With no number FontID set, the affix lists decide, then a new style.
    return ChooseFontID({Block->GetNumPrefixes(), Block->GetNumSuffixes(), Block->GetNumPrefixesSuffixes()});
}

// A scheme without blocks is edited through a "Default" block of ID 0.
void TSyntaxSchemeEditForm::EnsureBlock()
{
    TSyntaxBlockList* blocks = Working->GetSyntaxBlocks();
    if (blocks->GetCount() == 0) {
        TSyntaxBlock* added = blocks->Add();
        added->Name = "Default";
        added->ID = 0;
    }
    // Only the first block is edited; any others stay in Working as loaded.
    Block = blocks->GetItem(0);
}

// Every FontID the edited block uses gets a style, so no page, token or set
// looks up an entry that is not there.
void TSyntaxSchemeEditForm::EnsureFontEntries()
{
    std::vector<Integer> missing;
    // Collects each id in 0..255 that has no style, each once; negative ids and ids above 255 get
    // none.
    Block->ForEachFontID([&](Integer id) {
        if (id >= 0 && id <= 255 && !AttributeOf(id) &&
            std::find(missing.begin(), missing.end(), id) == missing.end())
            missing.push_back(id);
    });
    for (Integer id : missing)
        AddStyle(id);
}

// A full font table is told once, however many styles the load wanted.
void TSyntaxSchemeEditForm::LoadScheme(const TSyntaxScheme& Scheme)
{
    // Loading makes NewFontAttribute note a full table rather than show a box per failure.
    Loading = true;
    // Cleared each load so an earlier load's shortage is not reported again.
    StylesMissing = false;
    AssignScheme(Scheme);
    Loading = false;
    if (StylesMissing)
        ShowErrorMessage(NoFreeStyleMessage);
}

void TSyntaxSchemeEditForm::AssignScheme(const TSyntaxScheme& Scheme)
{
    // Assign takes a non-const pointer, hence the cast.
    Working->Assign(const_cast<TSyntaxScheme*>(&Scheme));
    EnsureBlock();
    EnsureFontEntries();
    Block->FIText = -1;
    // Symbols, directives and identifiers each get a style when unset; with no free style they
    // stay -1.
    for (Integer* id : {&Block->FISymbol, &Block->FIDirective, &Block->FIIdentifier})
        if (*id == -1)
            *id = NewFontID();
    // Each list page has one style for all its kinds: the first existing token's, else a new one.
    PageFontIDs[0] = ChooseFontID({Block->GetSingleLineCommentDelimiters(), Block->GetMultiLineCommentDelimiters(),
                                   Block->GetFullLineCommentDelimiters()});
    PageFontIDs[1] = ChooseFontID({Block->GetSingleLineStringDelimiters(), Block->GetMultiLineStringDelimiters()});
    PageFontIDs[2] = ChooseNumberFontID();
    // All three number kinds take the page's one FontID, so FIIntNum 3 with FIHexNum 5 leaves all
    // three at 3.
    Block->FIIntNum = Block->FIFloatNum = Block->FIHexNum = PageFontIDs[2];
    // Every comment, string and number switch is turned on whatever the loaded scheme held.
    for (bool* flag : {&Block->UseSingleLineComments, &Block->UseMultiLineComments, &Block->UseFullLineComments,
                       &Block->UseSingleLineStrings, &Block->UseMultiLineStrings, &Block->UsePrefixedNumbers,
                       &Block->UseSuffixedNumbers, &Block->UsePrefixedSuffixedNumbers})
        *flag = true;
    TKeywordSetList* sets = Block->GetKeywordSets();
    // Keyword sets without a style get one, or keep -1 when none is free.
    for (Integer i = 0; i < sets->GetCount(); ++i)
        if (sets->GetItem(i)->FontID == -1)
            sets->GetItem(i)->FontID = NewFontID();
}

void TSyntaxSchemeEditForm::InitControls()
{
    InitOptionsPage();
    // Pages 0, 1 and 2 are Comments, Strings and Numbers.
    for (int page = 0; page < 3; ++page)
        InitListPage(page);
    InitKeywordsPage();
}

void TSyntaxSchemeEditForm::InitOptionsPage()
{
    // CaseSensitiveCheck has no field of its own, so it is found by name each time.
    FindDialogControl<TCheckBox>(this, "CaseSensitiveCheck")->SetChecked(Block->CaseSensitive);
    MetaSymbolCheck->SetChecked(Block->UseMetaSymbol);
    // A zero MetaSymbol shows as an empty edit, the reverse of OptionEditChange.
    MetaSymbolEdit->SetText(Block->MetaSymbol ? std::string(1, Block->MetaSymbol) : std::string());
    MetaSymbolWrapCheck->SetChecked(Block->UseMetaToWrapLines);
    FindDialogControl<TEdit>(this, "SyntaxNameEdit")->SetText(Working->GetName());
    DirectivePrefixEdit->SetText(Block->LineDirectivePrefix);
    DirectiveCheck->SetChecked(Block->UseLineDirectives);
    SymbolCheck->SetChecked(Block->UseSymbols);
    IdentifierCheck->SetChecked(Block->UseIdentifiers);
    // Enabling follows the checks just set.
    UpdateOptionControls();
}

void TSyntaxSchemeEditForm::UpdateOptionControls()
{
    const auto enable = [](TControl* Control, bool Enabled) { Control->SetEnabled(Enabled); };
    enable(MetaSymbolEdit, MetaSymbolCheck->GetChecked());
    enable(MetaSymbolWrapCheck, MetaSymbolCheck->GetChecked());
    enable(DirectivePrefixLabel, DirectiveCheck->GetChecked());
    enable(DirectivePrefixEdit, DirectiveCheck->GetChecked());
    enable(DirectiveStyleButton, DirectiveCheck->GetChecked());
    enable(SymbolStyleButton, SymbolCheck->GetChecked());
    enable(IdentifierStyleButton, IdentifierCheck->GetChecked());
    // Disabled edits are painted clBtnFace, enabled ones clWindow.
    for (TEdit* edit : {MetaSymbolEdit, DirectivePrefixEdit})
        edit->SetColor(edit->GetEnabled() ? clWindow : clBtnFace);
}

void TSyntaxSchemeEditForm::OptionCheckClick(TObject* Sender)
{
    auto* check = static_cast<TCheckBox*>(Sender);
    // The sender is matched by component name; all six checks bound in AfterConstruction appear
    // here.
    const std::pair<const char*, bool*> switches[] = {
        {"CaseSensitiveCheck", &Block->CaseSensitive},  {"MetaSymbolCheck", &Block->UseMetaSymbol},
        {"MetaSymbolWrapCheck", &Block->UseMetaToWrapLines}, {"DirectiveCheck", &Block->UseLineDirectives},
        {"SymbolCheck", &Block->UseSymbols},            {"IdentifierCheck", &Block->UseIdentifiers},
    };
    for (const auto& [name, flag] : switches)
        if (check->GetName() == name)
            *flag = check->GetChecked();
    // Dependent controls are re-enabled after every click, whichever flag changed.
    UpdateOptionControls();
}

void TSyntaxSchemeEditForm::OptionEditChange(TObject* Sender)
{
    // Only MetaSymbolEdit and DirectivePrefixEdit are bound here, so any other sender is the
    // prefix edit.
    if (Sender == MetaSymbolEdit) {
        const std::string text = MetaSymbolEdit->GetText();
        // Only the first character is kept: "ab" stores 'a', empty stores 0.
        Block->MetaSymbol = text.empty() ? '\0' : text[0];
    } else {
        Block->LineDirectivePrefix = DirectivePrefixEdit->GetText();
    }
}

void TSyntaxSchemeEditForm::StyleButtonClick(TObject* Sender)
{
    // Only the three style buttons are bound here, so the last branch is the identifier button.
    const Integer id = Sender == DirectiveStyleButton ? Block->FIDirective
                       : Sender == SymbolStyleButton  ? Block->FISymbol
                                                      : Block->FIIdentifier;
    // An id with no entry, such as -1 left by a full table, opens nothing.
    if (TAttrItem* attribute = AttributeOf(id))
        ShowSyntaxStyleDialog(this, *attribute);
}

void TSyntaxSchemeEditForm::OkButtonClick(TObject*)
{
    // Tidies Working in place; RunSyntaxSchemeEditor copies it back only after an OK result.
    TidySyntaxScheme(*Working);
}

bool RunSyntaxSchemeEditor(TComponent* Owner, TColor FontColor, TColor BackColor, TSyntaxScheme& Scheme)
{
    const std::unique_ptr<TSyntaxSchemeEditForm> form(NewObject<TSyntaxSchemeEditForm>(Owner));
    form->SetColors(FontColor, BackColor);
    // LoadScheme follows SetColors, as its new styles take these colours.
    form->LoadScheme(Scheme);
    form->InitControls();
    if (form->ShowModal() != mrOk)
        return false;
    // On OK the whole working scheme, every block included, replaces Scheme; Cancel leaves it
    // untouched.
    Scheme.Assign(&form->GetWorkingScheme());
    return true;
}

// Only OkButtonClick is in the method table; the other handlers are bound in code in
// AfterConstruction.
BEGIN_METHODS(TSyntaxSchemeEditForm)
    METHOD(TNotifyEvent, OkButtonClick),
END_METHODS

void TSyntaxSchemeEditForm::AfterConstruction()
{
    TServerDialog::AfterConstruction();
    const auto click = TNotifyEvent::Bind<&TSyntaxSchemeEditForm::OptionCheckClick>(this);
    // All option checks share one click handler, which tells them apart by name.
    for (const char* name : {"CaseSensitiveCheck", "MetaSymbolCheck", "MetaSymbolWrapCheck", "DirectiveCheck",
                             "SymbolCheck", "IdentifierCheck"})
        FindDialogControl<TCheckBox>(this, name)->OnClick = click;
    MetaSymbolCheck = FindDialogControl<TCheckBox>(this, "MetaSymbolCheck");
    MetaSymbolEdit = FindDialogControl<TEdit>(this, "MetaSymbolEdit");
    MetaSymbolWrapCheck = FindDialogControl<TCheckBox>(this, "MetaSymbolWrapCheck");
    DirectiveCheck = FindDialogControl<TCheckBox>(this, "DirectiveCheck");
    DirectivePrefixLabel = FindDialogControl<TLabel>(this, "DirectivePrefixLabel");
    DirectivePrefixEdit = FindDialogControl<TEdit>(this, "DirectivePrefixEdit");
    DirectiveStyleButton = FindDialogControl<TButton>(this, "DirectiveStyleButton");
    SymbolCheck = FindDialogControl<TCheckBox>(this, "SymbolCheck");
    SymbolStyleButton = FindDialogControl<TButton>(this, "SymbolStyleButton");
    IdentifierCheck = FindDialogControl<TCheckBox>(this, "IdentifierCheck");
    IdentifierStyleButton = FindDialogControl<TButton>(this, "IdentifierStyleButton");
    const auto edited = TNotifyEvent::Bind<&TSyntaxSchemeEditForm::OptionEditChange>(this);
    // Both change and exit store the edit's text, so Block follows every keystroke.
    for (TEdit* edit : {MetaSymbolEdit, DirectivePrefixEdit}) {
        edit->OnChange = edited;
        edit->OnExit = edited;
    }
    const auto style = TNotifyEvent::Bind<&TSyntaxSchemeEditForm::StyleButtonClick>(this);
    // One handler serves all three style buttons, telling them apart by sender.
    for (TButton* button : {DirectiveStyleButton, SymbolStyleButton, IdentifierStyleButton})
        button->OnClick = style;
    // The list and keyword pages bind their own controls last.
    BindListPages();
    BindKeywordsPage();
}
