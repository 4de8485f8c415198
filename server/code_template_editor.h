// The code-template editor: lists one language's templates by name and
// description and shows the selected one's code in a small editor coloured
// with the language's scheme. It edits the caller's collection in place;
// the caller keeps the changes by saving the collection on OK.
#pragma once

#include "host/server_dialog.h"
#include "platform/classes/method_table.h"

#include <string>

class TButton;
class TDCMemo;
class THeaderControl;
class THeaderSection;
class TMemoCodeTemplate;
class TMemoCodeTemplates;
class TMemoSource;
class TStringGrid;
class TSyntaxParser;

class TCodeTemplateEditorForm : public TServerDialog {
    DECLARE_CLASS(TCodeTemplateEditorForm, TServerDialog)
    DECLARE_METHODS(TCodeTemplateEditorForm)
public:
    explicit TCodeTemplateEditorForm(TComponent* AOwner);
    void AfterConstruction() override;

    // What ShowCodeTemplateEditor hands over before InitControls.
    void SetTemplates(TMemoCodeTemplates* Value) { Templates = Value; }
    void SetColors(TColor FontColor, TColor BackColor);
    void SetSchemeFile(const std::string& Value) { SchemeFile = Value; }

    // The colours, the scheme when its file exists, the column widths and
    // the list; the preview shows the first template.
    void InitControls();
    void FillGrid();
    void UpdateControls();
    // Selects Row across both columns and scrolls it into view; a row
    // outside the grid selects nothing.
    void SelectGridRow(int Row);

    // The commands of the three buttons.
    void AddTemplate();
    void EditTemplate();
    void RemoveTemplate();

private:
    void AddButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void RemoveButtonClick(TObject* Sender);
    void CodeStringGridDblClick(TObject* Sender);
    void CodeStringGridKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void CodeStringGridSelectCell(TObject* Sender, int ACol, int ARow, bool& CanSelect);
    void CodeHeaderSizing(THeaderControl* Header, THeaderSection* Section);
    void TemplateViewExit(TObject* Sender);

    bool HasTemplates() const;
    // The selected row's template, or nil.
    TMemoCodeTemplate* Selected() const;
    void ShowCode(int Row);
    // Asks before the template of another row with Name goes; false when
    // the user keeps it. Except is the template being renamed.
    bool MayOverwrite(const std::string& Name, const TMemoCodeTemplate* Except);

    TMemoCodeTemplates* Templates = nullptr;
    TColor FontColor = clWindowText;
    TColor BackColor = clWindow;
    std::string SchemeFile;

    TStringGrid* CodeStringGrid = nullptr;
    THeaderControl* CodeHeader = nullptr;
    TButton* EditButton = nullptr;
    TButton* RemoveButton = nullptr;
    TDCMemo* TemplateView = nullptr;
    TMemoSource* TemplateSource = nullptr;
    TSyntaxParser* TemplateParser = nullptr;
};

// Edits Templates in place; True when closed with OK. The caption is the
// language name and " Code Templates Editor".
bool ShowCodeTemplateEditor(TComponent* Owner, TColor FontColor, TColor BackColor, TMemoCodeTemplates& Templates,
                            const std::string& Language, const std::string& SchemeFile);

// The layout as a form resource: part of the dialogs' start-up step.
void RegisterCodeTemplateEditorForm();
void UnregisterCodeTemplateEditorForm();
