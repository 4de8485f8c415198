// The layout of the code-template editor, as form text; the preview editor
// is made by the form itself.
#include "platform/classes/form_resource.h"
#include "server/code_template_editor.h"

namespace {

// Form text for TCodeTemplateEditorForm. CodeHeader, CodeStringGrid, EditButton and RemoveButton
// are the names AfterConstruction looks up. Only the three buttons name handlers here; the grid
// and header get theirs in code. The grid starts with two columns, no fixed cells and one row,
// which FillGrid resizes, and goRowSelect highlights whole rows. The space from 228 to 398 is left
// for the preview the form builds itself.
const char* const CodeTemplateEditorText = R"(object CodeTemplateEditorForm: TCodeTemplateEditorForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Code Templates Editor'
  ClientWidth = 531
  ClientHeight = 431
  ActiveControl = OkButton
  object CodeGroup: TGroupBox
    Left = 8
    Top = 8
    Width = 515
    Height = 220
    Caption = 'Code Templates'
    TabOrder = 0
    object CodeHeader: THeaderControl
      Left = 8
      Top = 18
      Width = 410
      Height = 20
    end
    object CodeStringGrid: TStringGrid
      Left = 8
      Top = 38
      Width = 410
      Height = 172
      ColCount = 2
      RowCount = 1
      FixedCols = 0
      FixedRows = 0
      DefaultRowHeight = 18
      Options = [goRowSelect]
      TabOrder = 0
    end
    object AddButton: TButton
      Left = 428
      Top = 38
      Width = 79
      Height = 25
      Caption = '&Add...'
      TabOrder = 1
      OnClick = AddButtonClick
    end
    object EditButton: TButton
      Left = 428
      Top = 68
      Width = 79
      Height = 25
      Caption = '&Edit...'
      TabOrder = 2
      OnClick = EditButtonClick
    end
    object RemoveButton: TButton
      Left = 428
      Top = 98
      Width = 79
      Height = 25
      Caption = '&Remove'
      TabOrder = 3
      OnClick = RemoveButtonClick
    end
  end
  object OkButton: TButton
    Left = 368
    Top = 398
    Width = 75
    Height = 25
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 2
  end
  object CancelButton: TButton
    Left = 448
    Top = 398
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 3
  end
end
)";

} // namespace

// Ties this text to the form's class, which ShowCodeTemplateEditor then builds.
void RegisterCodeTemplateEditorForm()
{
    RegisterFormResource(TCodeTemplateEditorForm::StaticClass(), CodeTemplateEditorText);
}

// Removes that tie again.
void UnregisterCodeTemplateEditorForm()
{
    UnregisterFormResource(TCodeTemplateEditorForm::StaticClass());
}
