// The layout of the print options dialog, as form text.
#include "platform/classes/form_resource.h"
#include "server/print_options_dialog.h"

namespace {

// The code looks up these object names directly: TPrintForm uses ChoosePrinterCombo,
// PrintSelCheck, MarginEdit and lblFileName, and PrintSwitches uses the six option check boxes, so
// renaming one means changing both places. The event entries name handlers registered with
// BEGIN_METHODS. Print and OK both carry ModalResult 1, so both close through FormCloseQuery's
// margin check. Cancel carries 2 and is marked as the Cancel button, so it closes without that
// check. lblFileName starts empty and receives the title in OptionsToControls.
const char* const PrintOptionsText = R"(object PrintForm: TPrintForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Print Options'
  ClientWidth = 460
  ClientHeight = 345
  OnCloseQuery = FormCloseQuery
  object TabControl: TTabControl
    Left = 5
    Top = 5
    Width = 450
    Height = 300
    TabOrder = 0
    object ChoosePrinterGroup: TTeGroupBox
      Left = 8
      Top = 8
      Width = 434
      Height = 56
      Caption = 'Choose Prin&ter'
      TabOrder = 0
      object ChoosePrinterCombo: TComboBox
        Left = 12
        Top = 22
        Width = 300
        Height = 21
        Style = csDropDownList
        OnChange = ChoosePrinterComboChange
        TabOrder = 0
      end
      object SetupButton: TTeButton
        Left = 324
        Top = 20
        Width = 98
        Height = 25
        Caption = 'P&roperties...'
        OnClick = SetupButtonClick
        TabOrder = 1
      end
    end
    object FileToPrintGroup: TTeGroupBox
      Left = 8
      Top = 72
      Width = 434
      Height = 70
      Caption = '&File To Print'
      TabOrder = 1
      object lblFileName: TLabel
        Left = 12
        Top = 22
        Caption = ''
      end
      object PrintSelCheck: TTeThemeCheckBox
        Left = 12
        Top = 44
        Width = 200
        Height = 17
        Caption = 'Print &selected block'
        TabOrder = 0
      end
    end
    object OptionsGroup: TTeGroupBox
      Left = 8
      Top = 150
      Width = 434
      Height = 140
      Caption = 'Opt&ions'
      TabOrder = 2
      object HeaderCheck: TTeThemeCheckBox
        Left = 12
        Top = 22
        Width = 200
        Height = 17
        Caption = 'Header/page &number'
        TabOrder = 0
      end
      object LineNumbersCheck: TTeThemeCheckBox
        Left = 12
        Top = 46
        Width = 200
        Height = 17
        Caption = '&Line numbers'
        TabOrder = 1
      end
      object SyntaxPrintCheck: TTeThemeCheckBox
        Left = 12
        Top = 70
        Width = 200
        Height = 17
        Caption = 'Synta&x print'
        TabOrder = 2
      end
      object UseColorCheck: TTeThemeCheckBox
        Left = 224
        Top = 22
        Width = 200
        Height = 17
        Caption = 'Us&e color'
        TabOrder = 3
      end
      object ShowPrintProgress: TTeThemeCheckBox
        Left = 224
        Top = 46
        Width = 200
        Height = 17
        Caption = 'Show print pro&gress'
        TabOrder = 4
      end
      object WrapLinesCheck: TTeThemeCheckBox
        Left = 224
        Top = 70
        Width = 200
        Height = 17
        Caption = '&Wrap lines'
        TabOrder = 5
      end
      object MarginLabel: TLabel
        Left = 12
        Top = 104
        Caption = 'Left &margin (inches):'
      end
      object MarginEdit: TTeEdit
        Left = 160
        Top = 100
        Width = 80
        Height = 21
        MaxLength = 255
        OnExit = MarginEditExit
        TabOrder = 6
      end
    end
  end
  object PrintButton: TTeButton
    Left = 211
    Top = 314
    Width = 75
    Height = 25
    Caption = '&Print'
    ModalResult = 1
    OnClick = PrintButtonClick
    TabOrder = 1
  end
  object OkButton: TTeButton
    Left = 296
    Top = 314
    Width = 75
    Height = 25
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 2
  end
  object CancelButton: TTeButton
    Left = 380
    Top = 314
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

void RegisterPrintOptionsForm()
{
    // Ties this layout to TPrintForm's class, so a TPrintForm made afterwards gets the named
    // controls its code looks up from this text.
    RegisterFormResource(TPrintForm::StaticClass(), PrintOptionsText);
}

void UnregisterPrintOptionsForm()
{
    // Drops the layout registered for TPrintForm's class; together with the registration it
    // brackets the time during which the dialog can be built.
    UnregisterFormResource(TPrintForm::StaticClass());
}
