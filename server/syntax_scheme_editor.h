// The "Syntax Editor": edits the switches, delimiters, number affixes,
// keyword sets and styles of a scheme's first block on a private copy, which
// goes back to the caller only on OK, tidied. Other blocks ride along.
#pragma once

#include "host/server_dialog.h"
#include "platform/classes/method_table.h"
#include "platform/classes/string_grid.h"

#include <memory>
#include <string>
#include <vector>

class TAttrItem;
class TButton;
class TCheckBox;
class TCollection;
class TEdit;
class THeaderControl;
class THeaderSection;
class TKeywordSet;
class TLabel;
class TLineToken;
class TListBox;
class TSyntaxBlock;
class TSyntaxScheme;

class TSyntaxSchemeEditForm : public TServerDialog {
    DECLARE_CLASS(TSyntaxSchemeEditForm, TServerDialog)
    DECLARE_METHODS(TSyntaxSchemeEditForm)
public:
    explicit TSyntaxSchemeEditForm(TComponent* AOwner);
    ~TSyntaxSchemeEditForm() override;
    void AfterConstruction() override;

    // The view's colours, which new styles and default backgrounds take.
    void SetColors(TColor AFontColor, TColor ABackColor);

    // A copy of Scheme becomes the working scheme and the page FontIDs are
    // chosen; every FontID in use ends up with a font-table entry.
    void LoadScheme(const TSyntaxScheme& Scheme);
    void InitControls();

    // A style with the lowest free FontID (never the URL attribute's 12,
    // nothing above 255), or nil after the error box when none is free.
    TAttrItem* NewFontAttribute();

    TSyntaxScheme& GetWorkingScheme() { return *Working; }
    TSyntaxBlock& GetBlock() const { return *Block; }
    // The FontIDs of the Comments, Strings and Numbers pages.
    int GetPageFontID(int Page) const { return PageFontIDs[Page]; }

    // The list pages' commands; Page 0 Comments, 1 Strings, 2 Numbers.
    void AddListEntry(int Page);
    void EditListEntry(int Page);
    void RemoveListEntry(int Page);
    void EditListStyle(int Page);
    void RefillGrid(int Page);
    void SelectGridRow(int Page, int Row);

    // The keyword page's commands.
    void AddKeywordSet();
    void EditKeywordSet();
    void RemoveKeywordSet();
    void AddKeyword();
    void EditKeyword();
    void RemoveKeyword();
    void LoadKeywords();
    void SaveKeywords();
    void EditKeywordStyle();
    // Makes the set at Index current and shows its keywords.
    void SelectKeywordSet(int Index);

private:
    struct TListPage {
        TCheckBox* Check = nullptr;
        TStringGrid* Grid = nullptr;
        THeaderControl* Header = nullptr;
        TButton* Add = nullptr;
        TButton* Edit = nullptr;
        TButton* Remove = nullptr;
        TButton* Style = nullptr;
    };

    // Load steps.
    void AssignScheme(const TSyntaxScheme& Scheme);
    void EnsureBlock();
    void EnsureFontEntries();
    int ChooseFontID(std::initializer_list<const TCollection*> Lists);
    int ChooseNumberFontID();
    int NewFontID();
    // A style of that FontID in the view's default font and colours.
    TAttrItem* AddStyle(int FontID);
    TAttrItem* AttributeOf(int FontID);

    void BindListPages();
    void BindKeywordsPage();

    // Options page.
    void InitOptionsPage();
    void UpdateOptionControls();
    void OptionCheckClick(TObject* Sender);
    void OptionEditChange(TObject* Sender);
    void StyleButtonClick(TObject* Sender);

    // List pages.
    void InitListPage(int Page);
    void UpdateListControls(int Page);
    int PageOf(TObject* Sender) const;
    bool& PageSwitch(int Page) const;
    // The token list of a kind on Page, nil for a kind the page lacks.
    TCollection* KindList(int Page, int Kind) const;
    static bool KindIsPair(int Page, int Kind);
    int KindOfRow(int Page, int Row) const;
    void AddToken(int Page, int Kind, const std::string& Left, const std::string& Right);
    bool AskEntry(int Page, std::string& Left, int& Kind, std::string& Right);
    void ListCheckClick(TObject* Sender);
    void ListAddClick(TObject* Sender);
    void ListEditClick(TObject* Sender);
    void ListRemoveClick(TObject* Sender);
    void ListStyleClick(TObject* Sender);
    void GridDblClick(TObject* Sender);
    void GridKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void HeaderSizing(THeaderControl* Header, THeaderSection* Section);
    void GridDrawCell(TObject* Sender, int ACol, int ARow, TRect Rect, TGridDrawState State);
    void CompositionCheckClick(TObject* Sender);
    void MultipleSuffixCheckClick(TObject* Sender);
    TColor ColorOfStyle(int FontID);

    // Keywords page.
    void InitKeywordsPage();
    void FillKeywordSetList();
    void UpdateKeywordSetControls();
    void UpdateKeywordControls();
    void ShowKeywords(std::vector<std::string> Words);
    std::vector<std::string> ListedKeywords() const;
    void StoreKeywords(const std::vector<std::string>& Words, const std::string& Selected);
    void KeywordCheckClick(TObject* Sender);
    void KeywordSetListBoxClick(TObject* Sender);
    void KeywordButtonClick(TObject* Sender);
    void KeywordListDblClick(TObject* Sender);
    void KeywordListKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

    void OkButtonClick(TObject* Sender);

    std::unique_ptr<TSyntaxScheme> Working;
    TSyntaxBlock* Block = nullptr;
    int PageFontIDs[3] = {-1, -1, -1};
    TKeywordSet* CurrentSet = nullptr;
    // CurrentSet's Keywords are known to be the shown list's comma text, so
    // that an added word can be spliced in rather than the whole text
    // rebuilt.
    bool KeywordsInStep = false;
    bool Loading = false;
    bool StylesMissing = false;
    TColor FontColor = clWindowText;
    TColor BackColor = clWindow;

    TListPage Pages[3];
    TCheckBox* MetaSymbolCheck = nullptr;
    TEdit* MetaSymbolEdit = nullptr;
    TCheckBox* MetaSymbolWrapCheck = nullptr;
    TCheckBox* DirectiveCheck = nullptr;
    TLabel* DirectivePrefixLabel = nullptr;
    TEdit* DirectivePrefixEdit = nullptr;
    TButton* DirectiveStyleButton = nullptr;
    TCheckBox* SymbolCheck = nullptr;
    TButton* SymbolStyleButton = nullptr;
    TCheckBox* IdentifierCheck = nullptr;
    TButton* IdentifierStyleButton = nullptr;
    TCheckBox* MultipleSuffixCheck = nullptr;
    TCheckBox* PrefixSuffixCompositionCheck = nullptr;
    TCheckBox* KeywordCheck = nullptr;
    TListBox* KeywordSetListBox = nullptr;
    TListBox* KeyWordListBox = nullptr;
};

// Keyword list order and sameness: ignoring letter case.
void SortKeywords(std::vector<std::string>& Words);

// What the ShowSyntaxSchemeEditor entry point runs once installed.
bool RunSyntaxSchemeEditor(TComponent* Owner, TColor FontColor, TColor BackColor, TSyntaxScheme& Scheme);

// The layout as a form resource and the editor behind its entry point: part
// of the language dialogs' start-up step.
void InstallSyntaxSchemeEditorForm();
void RemoveSyntaxSchemeEditorForm();
