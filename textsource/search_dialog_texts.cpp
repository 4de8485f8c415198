// The layouts of the component's find and replace dialogs, as form text.
// The captions here are the form's own; the dialogs put the string
// resources' texts in their place when they are created.
#include "platform/classes/form_resource.h"
#include "textsource/search_dialog_forms.h"

namespace {

// The find layout puts one page control on the form; its second page, Find in Files, has
// TabVisible False, so only the find page shows. The buttons sit at 188, 269 and 350, each 75 wide
// with 6 between them. OK closes with ModalResult 1 after OKButClick, and Cancel with 2. The
// component names here are the ones Bind, SetSearchCaptions and FormCreate look up: renaming one
// makes Bind or FindDialogControl raise, or leaves the layout caption in place. The scope and
// origin groups list their two items in the order Show and Store map to index 0 and 1.
const char* const SrchDialogText = R"(object SrchDialog: TSrchDialog
  Left = 200
  Top = 120
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Find Text'
  ClientWidth = 433
  ClientHeight = 278
  ActiveControl = SearText
  OnCreate = FormCreate
  object PageControl1: TPageControl
    Left = 8
    Top = 8
    Width = 417
    Height = 231
    ActivePage = EditorFindPage
    TabOrder = 0
    object EditorFindPage: TTabSheet
      Caption = 'Find'
      object LTexttFind: TLabel
        Left = 8
        Top = 12
        Caption = '&Text to find:'
        FocusControl = SearText
      end
      object SearText: TDCHistoryEditor
        Left = 96
        Top = 8
        Width = 305
        Height = 21
        TabOrder = 0
      end
      object OptionsGroup: TGroupBox
        Left = 8
        Top = 38
        Width = 200
        Height = 80
        Caption = 'Options'
        TabOrder = 2
        object CaseSens: TCheckBox
          Left = 8
          Top = 18
          Width = 184
          Height = 17
          Caption = 'Case sensitive'
          TabOrder = 0
        end
        object WholeWord: TCheckBox
          Left = 8
          Top = 36
          Width = 184
          Height = 17
          Caption = 'Whole words only'
          TabOrder = 1
        end
        object RegExpr: TCheckBox
          Left = 8
          Top = 54
          Width = 184
          Height = 17
          Caption = '&Regular expressions'
          TabOrder = 2
        end
      end
      object DirectionGroup: TGroupBox
        Left = 216
        Top = 38
        Width = 180
        Height = 80
        Caption = 'Direction'
        TabOrder = 3
        object dirForward: TRadioButton
          Left = 8
          Top = 22
          Width = 164
          Height = 17
          Caption = 'Forward'
          Checked = True
          TabOrder = 0
        end
        object dirBackward: TRadioButton
          Left = 8
          Top = 44
          Width = 164
          Height = 17
          Caption = 'Backward'
          TabOrder = 1
        end
      end
      object ScopeGroup: TRadioGroup
        Left = 8
        Top = 124
        Width = 200
        Height = 64
        Caption = 'Scope'
        ItemIndex = 0
        Items.Strings = (
          'Global'
          'Selected text')
        TabOrder = 4
      end
      object OriginGroup: TRadioGroup
        Left = 216
        Top = 124
        Width = 180
        Height = 64
        Caption = 'Origin'
        ItemIndex = 0
        Items.Strings = (
          'From cursor'
          'Entire scope')
        TabOrder = 5
      end
    end
    object FindInFilesPage: TTabSheet
      Caption = 'Find in Files'
      TabVisible = False
    end
  end
  object OKBut: TButton
    Left = 188
    Top = 246
    Width = 75
    Height = 25
    Caption = '&OK'
    Default = True
    ModalResult = 1
    OnClick = OKButClick
    TabOrder = 1
  end
  object CancelBut: TButton
    Left = 269
    Top = 246
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 2
  end
  object HelpBut: TButton
    Left = 350
    Top = 246
    Width = 75
    Height = 25
    Caption = '&Help'
    TabOrder = 3
  end
end
)";

// The replace layout has no page control. It adds the ReplText history field and the PromptRepl
// switch, which FormCreate finds by name. The buttons start at 102, 182, 262 and 342, 80 apart.
// ReplBut's ModalResult differs from OK's 1 and Cancel's 2, so the caller can tell Replace All
// from OK. The options and direction boxes are 98 high to make room for PromptRepl at Top 72.
const char* const ReplDialogText = R"(object ReplDialog: TReplDialog
  Left = 200
  Top = 120
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Replace Text'
  ClientWidth = 425
  ClientHeight = 281
  ActiveControl = SearText
  OnCreate = FormCreate
  object LTexttFind: TLabel
    Left = 8
    Top = 14
    Caption = '&Text to find:'
    FocusControl = SearText
  end
  object SearText: TDCHistoryEditor
    Left = 100
    Top = 10
    Width = 313
    Height = 21
    TabOrder = 0
  end
  object LReplWith: TLabel
    Left = 8
    Top = 42
    Caption = '&Replace with:'
    FocusControl = ReplText
  end
  object ReplText: TDCHistoryEditor
    Left = 100
    Top = 38
    Width = 313
    Height = 21
    TabOrder = 1
  end
  object OptionsGroup: TGroupBox
    Left = 8
    Top = 68
    Width = 200
    Height = 98
    Caption = 'Options'
    TabOrder = 2
    object CaseSens: TCheckBox
      Left = 8
      Top = 18
      Width = 184
      Height = 17
      Caption = 'Case sensitive'
      TabOrder = 0
    end
    object WholeWord: TCheckBox
      Left = 8
      Top = 36
      Width = 184
      Height = 17
      Caption = 'Whole words only'
      TabOrder = 1
    end
    object RegExpr: TCheckBox
      Left = 8
      Top = 54
      Width = 184
      Height = 17
      Caption = '&Regular expressions'
      TabOrder = 2
    end
    object PromptRepl: TCheckBox
      Left = 8
      Top = 72
      Width = 184
      Height = 17
      Caption = 'Prompt on replace'
      TabOrder = 3
    end
  end
  object DirectionGroup: TGroupBox
    Left = 216
    Top = 68
    Width = 180
    Height = 98
    Caption = 'Direction'
    TabOrder = 3
    object dirForward: TRadioButton
      Left = 8
      Top = 22
      Width = 164
      Height = 17
      Caption = 'Forward'
      Checked = True
      TabOrder = 0
    end
    object dirBackward: TRadioButton
      Left = 8
      Top = 44
      Width = 164
      Height = 17
      Caption = 'Backward'
      TabOrder = 1
    end
  end
  object ScopeGroup: TRadioGroup
    Left = 8
    Top = 172
    Width = 200
    Height = 64
    Caption = 'Scope'
    ItemIndex = 0
    Items.Strings = (
      'Global'
      'Selected text')
    TabOrder = 4
  end
  object OriginGroup: TRadioGroup
    Left = 216
    Top = 172
    Width = 180
    Height = 64
    Caption = 'Origin'
    ItemIndex = 0
    Items.Strings = (
      'From cursor'
      'Entire scope')
    TabOrder = 5
  end
  object OKBut: TButton
    Left = 102
    Top = 248
    Width = 75
    Height = 25
    Caption = '&OK'
    Default = True
    ModalResult = 1
    OnClick = OKButClick
    TabOrder = 6
  end
  object ReplBut: TButton
    Left = 182
    Top = 248
    Width = 75
    Height = 25
    Caption = 'Replace &All'
    ModalResult = 8
    OnClick = ReplButClick
    TabOrder = 7
  end
  object CancelBut: TButton
    Left = 262
    Top = 248
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 8
  end
  object HelpBut: TButton
    Left = 342
    Top = 248
    Width = 75
    Height = 25
    Caption = '&Help'
    TabOrder = 9
  end
end
)";

} // namespace

// Each layout is registered under its dialog's class. The class must already be known, and the
// history editor class that both layouts name is registered first by InstallSearchDialogs.
void RegisterSearchDialogForms()
{
    RegisterFormResource(TSrchDialog::StaticClass(), SrchDialogText);
    // UninstallSearchDialogs unregisters both of these again, together with the modeless form's
    // layout.
    RegisterFormResource(TReplDialog::StaticClass(), ReplDialogText);
}
