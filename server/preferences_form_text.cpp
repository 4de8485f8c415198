// The layout of the preferences dialog, as form text.
#include "platform/classes/form_resource.h"
#include "server/preferences_dialog.h"

namespace {

// The dialog looks up each object name here: SwitchControls and the FindDialogControl calls use
// names such as AutoIndentCheck, MarginEdit and BackgroundPaintBox, so renaming one breaks its
// lookup. Each OnClick and OnPaint value names an entry of the dialog's method table. OK has no
// ModalResult, so it closes only through OKClick once the fields pass; Cancel carries ModalResult
// = 2 and Cancel = True. The three edits sit in EditingGroup on GeneralPage, the grandparent that
// FieldsAccepted activates. txtCurrentFont starts empty and the paint box has no Color here; code
// fills both.
const char* const PreferencesText = R"(object Preferences: TPreferencesDialog
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Preferences'
  ClientWidth = 468
  ClientHeight = 421
  ActiveControl = Default
  object PageControl: TKsCustomTabControl
    Left = 5
    Top = 5
    Width = 458
    Height = 376
    TabOrder = 0
    object OptionsPage: TKsCustomTabSheet
      Caption = 'Options'
      object OptionsGroup: TTeGroupBox
        Left = 8
        Top = 8
        Width = 436
        Height = 330
        TabOrder = 0
        object AutoIndentCheck: TTeThemeCheckBox
          Left = 16
          Top = 20
          Width = 190
          Height = 17
          Caption = '&Auto indent mode'
          TabOrder = 0
        end
        object InsertModeCheck: TTeThemeCheckBox
          Left = 16
          Top = 46
          Width = 190
          Height = 17
          Caption = '&Insert mode'
          TabOrder = 1
        end
        object SmartTabCheck: TTeThemeCheckBox
          Left = 16
          Top = 72
          Width = 190
          Height = 17
          Caption = 'S&mart tab'
          TabOrder = 2
        end
        object BackspaceUnindentsCheck: TTeThemeCheckBox
          Left = 16
          Top = 98
          Width = 190
          Height = 17
          Caption = 'Backspace &unindents'
          TabOrder = 3
        end
        object UseTabCheck: TTeThemeCheckBox
          Left = 16
          Top = 124
          Width = 190
          Height = 17
          Caption = 'Use ta&b character'
          TabOrder = 4
        end
        object OptimalFillCheck: TTeThemeCheckBox
          Left = 16
          Top = 150
          Width = 190
          Height = 17
          Caption = 'Optimal fill'
          TabOrder = 5
        end
        object PersistentBlocksCheck: TTeThemeCheckBox
          Left = 16
          Top = 176
          Width = 190
          Height = 17
          Caption = '&Persistent blocks'
          TabOrder = 6
        end
        object OverwriteBlocksCheck: TTeThemeCheckBox
          Left = 16
          Top = 202
          Width = 190
          Height = 17
          Caption = 'Over&write blocks'
          TabOrder = 7
        end
        object CursorOnTabsCheck: TTeThemeCheckBox
          Left = 16
          Top = 228
          Width = 190
          Height = 17
          Caption = 'Cursor through tabs'
          TabOrder = 8
        end
        object UseSyntaxHighlightCheck: TTeThemeCheckBox
          Left = 16
          Top = 254
          Width = 190
          Height = 17
          Caption = 'Use &syntax highlighting'
          TabOrder = 9
        end
        object VisibleMarginCheck: TTeThemeCheckBox
          Left = 16
          Top = 280
          Width = 190
          Height = 17
          Caption = '&Visible right margin'
          TabOrder = 10
        end
        object UseSpecialSymbolsCheck: TTeThemeCheckBox
          Left = 16
          Top = 306
          Width = 190
          Height = 17
          Caption = 'Use special s&ymbols'
          TabOrder = 11
        end
        object CursorBeyondEOLCheck: TTeThemeCheckBox
          Left = 230
          Top = 20
          Width = 190
          Height = 17
          Caption = 'Cursor beyond EOL'
          TabOrder = 12
        end
        object CursorBeyondEOFCheck: TTeThemeCheckBox
          Left = 230
          Top = 46
          Width = 190
          Height = 17
          Caption = 'Cursor beyond &EOF'
          TabOrder = 13
        end
        object GroupUndoCheck: TTeThemeCheckBox
          Left = 230
          Top = 72
          Width = 190
          Height = 17
          Caption = '&Group undo'
          TabOrder = 14
        end
        object OverwriteCursorCheck: TTeThemeCheckBox
          Left = 230
          Top = 98
          Width = 190
          Height = 17
          Caption = 'Overwrite cursor as block'
          TabOrder = 15
        end
        object DoubleClickLineCheck: TTeThemeCheckBox
          Left = 230
          Top = 124
          Width = 190
          Height = 17
          Caption = '&Double click line'
          TabOrder = 16
        end
        object FindTextAtCursorCheck: TTeThemeCheckBox
          Left = 230
          Top = 150
          Width = 190
          Height = 17
          Caption = 'Find te&xt at cursor'
          TabOrder = 17
        end
        object ShowLineNumbersCheck: TTeThemeCheckBox
          Left = 230
          Top = 176
          Width = 190
          Height = 17
          Caption = 'Show &line numbers'
          TabOrder = 18
        end
        object DisableDraggingCheck: TTeThemeCheckBox
          Left = 230
          Top = 202
          Width = 190
          Height = 17
          Caption = 'Disable dragging'
          TabOrder = 19
        end
        object WrapCheck: TTeThemeCheckBox
          Left = 230
          Top = 228
          Width = 190
          Height = 17
          Caption = 'Wo&rd wrap'
          OnClick = WrapCheckClick
          TabOrder = 20
        end
        object MarginWrapRadio: TTeRadioButton
          Left = 250
          Top = 254
          Width = 170
          Height = 17
          Caption = 'Wrap at margin'
          TabOrder = 21
        end
        object WindowWrapRadio: TTeRadioButton
          Left = 250
          Top = 280
          Width = 170
          Height = 17
          Caption = 'Wrap at window'
          TabOrder = 22
        end
      end
    end
    object GeneralPage: TKsCustomTabSheet
      Caption = 'General'
      object EditingGroup: TTeGroupBox
        Left = 8
        Top = 8
        Width = 436
        Height = 150
        TabOrder = 0
        object KeyMappingLabel: TLabel
          Left = 16
          Top = 24
          Caption = 'Key Mapping:'
        end
        object cbKeyMapping: TComboBox
          Left = 140
          Top = 20
          Width = 160
          Height = 21
          MaxLength = 255
          DropDownCount = 4
          TabOrder = 0
        end
        object BlockIndentLabel: TLabel
          Left = 16
          Top = 56
          Caption = 'Block Indent:'
        end
        object BlockIndentEdit: TTeEdit
          Left = 140
          Top = 52
          Width = 60
          Height = 21
          MaxLength = 255
          TabOrder = 1
        end
        object MarginLabel: TLabel
          Left = 16
          Top = 88
          Caption = 'Margin width:'
        end
        object MarginEdit: TTeEdit
          Left = 140
          Top = 84
          Width = 60
          Height = 21
          MaxLength = 255
          TabOrder = 2
        end
        object TabStopLabel: TLabel
          Left = 16
          Top = 120
          Caption = 'Tab Stops:'
        end
        object TabStopEdit: TTeEdit
          Left = 140
          Top = 116
          Width = 280
          Height = 21
          MaxLength = 255
          TabOrder = 3
        end
      end
      object AppearanceGroup: TTeGroupBox
        Left = 8
        Top = 170
        Width = 436
        Height = 100
        TabOrder = 1
        object BackgroundLabel: TLabel
          Left = 16
          Top = 28
          Caption = 'Default Background:'
        end
        object BackgroundPanel: TPanel
          Left = 140
          Top = 22
          Width = 60
          Height = 25
          BevelOuter = bvLowered
          object BackgroundPaintBox: TPaintBox
            Left = 1
            Top = 1
            Width = 58
            Height = 23
            OnPaint = BackgroundPaintBoxPaint
          end
        end
        object ChangeBackButton: TTeButton
          Left = 340
          Top = 22
          Width = 80
          Height = 25
          Caption = 'Change...'
          OnClick = ChangeBackButtonClick
          TabOrder = 0
        end
        object CurrentFontLabel: TLabel
          Left = 16
          Top = 64
          Caption = 'Current Font:'
        end
        object txtCurrentFont: TLabel
          Left = 140
          Top = 64
          Caption = ''
        end
        object ChangeFont: TTeButton
          Left = 340
          Top = 58
          Width = 80
          Height = 25
          Caption = 'Change...'
          OnClick = ChangeFontClick
          TabOrder = 1
        end
      end
    end
  end
  object Default: TTeButton
    Left = 5
    Top = 390
    Width = 75
    Height = 25
    Caption = 'Default'
    OnClick = DefaultClick
    TabOrder = 1
  end
  object OK: TTeButton
    Left = 306
    Top = 390
    Width = 75
    Height = 25
    Caption = 'OK'
    OnClick = OKClick
    TabOrder = 2
  end
  object Cancel: TTeButton
    Left = 388
    Top = 390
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

// Ties PreferencesText to TPreferencesDialog's class, so the controls that the dialog's
// AfterConstruction looks up come from this text.
void RegisterPreferencesForm()
{
    // The class is the key, the same one UnregisterPreferencesForm passes.
    RegisterFormResource(TPreferencesDialog::StaticClass(), PreferencesText);
}

// Undoes RegisterPreferencesForm for the same class, as part of undoing the library start-up.
void UnregisterPreferencesForm()
{
    UnregisterFormResource(TPreferencesDialog::StaticClass());
}
