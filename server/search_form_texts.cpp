// The layouts of the find, replace and go-to-line dialogs, as form text.
#include "platform/classes/form_resource.h"
#include "server/search_forms.h"

namespace {

// The object names are the ones the dialog code uses: SearText through Controls, and the event
// entries name handlers registered with BEGIN_METHODS in the find form. OK has Default set and no
// ModalResult, so both Enter and a click go through OkButtonClick, which closes only when there is
// search text. Cancel carries ModalResult 2 and Cancel set, so it closes with no handler.
// ActiveControl already names SearText, and FormShow focuses it again after clearing it.
const char* const SearchDialogText = R"(object SearchDialog: TSearchDialog
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = ' Find Text'
  ClientWidth = 318
  ClientHeight = 265
  ActiveControl = SearText
  OnShow = FormShow
  object TabControl1: TTabControl
    Left = 4
    Top = 4
    Width = 310
    Height = 220
    TabOrder = 0
    object LTexttFind: TLabel
      Left = 10
      Top = 12
      Caption = '&Text to find :'
      FocusControl = SearText
    end
    object SearText: TTeEdit
      Left = 92
      Top = 8
      Width = 206
      Height = 21
      TabOrder = 0
    end
    object OptionsGroup: TTeGroupBox
      Left = 10
      Top = 38
      Width = 150
      Height = 84
      Caption = 'Options'
      TabOrder = 1
      object CaseSens: TTeThemeCheckBox
        Left = 8
        Top = 18
        Width = 136
        Height = 17
        Caption = '&Case sensitive'
        TabOrder = 0
      end
      object WholeWord: TTeThemeCheckBox
        Left = 8
        Top = 38
        Width = 136
        Height = 17
        Caption = '&Whole words only'
        TabOrder = 1
      end
      object RegExpr: TTeThemeCheckBox
        Left = 8
        Top = 58
        Width = 136
        Height = 17
        Caption = '&Regular expressions'
        TabOrder = 2
      end
    end
    object DirectionGroup: TTeGroupBox
      Left = 166
      Top = 38
      Width = 132
      Height = 84
      Caption = 'Direction'
      TabOrder = 2
      object dirForward: TTeRadioButton
        Left = 8
        Top = 24
        Width = 116
        Height = 17
        Caption = 'Forward'
        TabOrder = 0
      end
      object dirBackward: TTeRadioButton
        Left = 8
        Top = 48
        Width = 116
        Height = 17
        Caption = 'Backward'
        TabOrder = 1
      end
    end
    object ScopeGroup: TTeRadioGroup
      Left = 10
      Top = 128
      Width = 150
      Height = 80
      Caption = 'Scope'
      Items.Strings = (
        'Global'
        'Selected text')
      TabOrder = 3
    end
    object OriginGroup: TTeRadioGroup
      Left = 166
      Top = 128
      Width = 132
      Height = 80
      Caption = 'Origin'
      Items.Strings = (
        'From cursor'
        'Entire scope')
      TabOrder = 4
    end
  end
  object OkButton: TTeButton
    Left = 154
    Top = 234
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    TabOrder = 1
    OnClick = OkButtonClick
  end
  object CancelButton: TTeButton
    Left = 237
    Top = 234
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 2
  end
end
)";

// Uses the find layout's names for the controls both dialogs share, plus ReplText and PromptRepl,
// which TReplaceDialog looks up itself. Neither OK nor Replace All carries a ModalResult. Their
// click handlers call Confirm, which sets mrOk only when there is search text; OK passes
// ReplaceAll false and Replace All passes true. Cancel alone closes through its ModalResult of 2.
const char* const ReplaceDialogText = R"(object ReplaceDialog: TReplaceDialog
  Left = 0
  Top = 0
  BorderStyle = bsDialog
  Caption = ' Replace Text'
  ClientWidth = 315
  ClientHeight = 360
  ActiveControl = SearText
  OnShow = FormShow
  object TabControl1: TTabControl
    Left = 4
    Top = 4
    Width = 307
    Height = 318
    TabOrder = 0
    object LTexttFind: TLabel
      Left = 10
      Top = 12
      Caption = '&Text to find :'
      FocusControl = SearText
    end
    object SearText: TTeEdit
      Left = 96
      Top = 8
      Width = 200
      Height = 21
      TabOrder = 0
    end
    object LReplWith: TLabel
      Left = 10
      Top = 40
      Caption = '&Replace with :'
      FocusControl = ReplText
    end
    object ReplText: TTeEdit
      Left = 96
      Top = 36
      Width = 200
      Height = 21
      TabOrder = 1
    end
    object OptionsGroup: TTeGroupBox
      Left = 10
      Top = 66
      Width = 150
      Height = 104
      Caption = 'Options'
      TabOrder = 2
      object CaseSens: TTeThemeCheckBox
        Left = 8
        Top = 18
        Width = 136
        Height = 17
        Caption = '&Case sensitive'
        TabOrder = 0
      end
      object WholeWord: TTeThemeCheckBox
        Left = 8
        Top = 38
        Width = 136
        Height = 17
        Caption = '&Whole words only'
        TabOrder = 1
      end
      object RegExpr: TTeThemeCheckBox
        Left = 8
        Top = 58
        Width = 136
        Height = 17
        Caption = 'Regular e&xpressions'
        TabOrder = 2
      end
      object PromptRepl: TTeThemeCheckBox
        Left = 8
        Top = 78
        Width = 136
        Height = 17
        Caption = '&Prompt on replace'
        TabOrder = 3
      end
    end
    object DirectionGroup: TTeGroupBox
      Left = 166
      Top = 66
      Width = 130
      Height = 104
      Caption = 'Direction'
      TabOrder = 3
      object dirForward: TTeRadioButton
        Left = 8
        Top = 30
        Width = 114
        Height = 17
        Caption = 'Forward'
        TabOrder = 0
      end
      object dirBackward: TTeRadioButton
        Left = 8
        Top = 58
        Width = 114
        Height = 17
        Caption = 'Backward'
        TabOrder = 1
      end
    end
    object ScopeGroup: TTeRadioGroup
      Left = 10
      Top = 178
      Width = 150
      Height = 80
      Caption = 'Scope'
      Items.Strings = (
        'Global'
        'Selected text')
      TabOrder = 4
    end
    object OriginGroup: TTeRadioGroup
      Left = 166
      Top = 178
      Width = 130
      Height = 80
      Caption = 'Origin'
      Items.Strings = (
        'From cursor'
        'Entire scope')
      TabOrder = 5
    end
  end
  object OkButton: TTeButton
    Left = 71
    Top = 329
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    TabOrder = 1
    OnClick = OkButtonClick
  end
  object ReplaceAllButton: TTeButton
    Left = 152
    Top = 329
    Width = 75
    Height = 25
    Caption = 'Replace All'
    TabOrder = 2
    OnClick = ReplaceAllButtonClick
  end
  object CancelButton: TTeButton
    Left = 233
    Top = 329
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 3
  end
end
)";

// The go-to-line layout has no event entries: OK and Cancel close the dialog through their
// ModalResult values, 1 and 2, with no handler. LineNumberEdit is the active control when the
// dialog opens.
const char* const GotoLineText = R"(object SearchgotoLineNumber: TSearchgotoLineNumber
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Go to Line Number'
  ClientWidth = 277
  ClientHeight = 117
  ActiveControl = LineNumberEdit
  object GroupBox1: TTeGroupBox
    Left = 8
    Top = 8
    Width = 261
    Height = 65
    TabOrder = 0
    object LineNumberLabel: TLabel
      Left = 12
      Top = 26
      Caption = 'New Line Number '
    end
    object LineNumberEdit: TTeEdit
      Left = 120
      Top = 22
      Width = 129
      Height = 21
      TabOrder = 0
    end
  end
  object OK: TTeButton
    Left = 112
    Top = 84
    Width = 75
    Height = 25
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 1
  end
  object Cancel: TTeButton
    Left = 194
    Top = 84
    Width = 75
    Height = 25
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 2
  end
end
)";

} // namespace

void RegisterSearchForms()
{
    // Each dialog class gets its own layout, so any of these dialogs made afterwards is built from
    // the matching text.
    RegisterFormResource(TSearchDialog::StaticClass(), SearchDialogText);
    RegisterFormResource(TReplaceDialog::StaticClass(), ReplaceDialogText);
    RegisterFormResource(TSearchgotoLineNumber::StaticClass(), GotoLineText);
}

void UnregisterSearchForms()
{
    // The three entries are removed in the reverse of the order they were added.
    UnregisterFormResource(TSearchgotoLineNumber::StaticClass());
    UnregisterFormResource(TReplaceDialog::StaticClass());
    UnregisterFormResource(TSearchDialog::StaticClass());
}
