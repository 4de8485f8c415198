// The layouts of the small input forms, as form text. The labels of the
// single and dual line forms are placeholders: their callers set them.
#include "platform/classes/form_resource.h"
#include "server/input_forms.h"

namespace {

// Single-text layout: ActiveControl puts the caret in the edit, which sits inside a group box and
// takes at most 255 characters. OK has no ModalResult, so only its OnClick handler, OkButtonClick
// from the form's method table, can close the form as OK. Cancel, with Cancel = True, answers the
// Escape key and closes with a non-OK result. The label's caption here is replaced by the caller,
// and the buttons' tab orders of 8 and 9 keep them after the edit.
const char* const SingleLineText = R"(object SingleLineDialog: TSingleLineForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Edit'
  ClientWidth = 285
  ClientHeight = 100
  ActiveControl = DelimiterEdit
  object DelimiterGroup: TTeGroupBox
    Left = 8
    Top = 8
    Width = 269
    Height = 50
    TabOrder = 0
    object DelimiterLabel: TLabel
      Left = 10
      Top = 20
      Caption = 'To be Edited'
    end
    object DelimiterEdit: TTeEdit
      Left = 110
      Top = 16
      Width = 150
      Height = 21
      MaxLength = 255
      TabOrder = 0
    end
  end
  object OkButton: TTeButton
    Left = 120
    Top = 68
    Width = 75
    Height = 25
    Caption = 'OK'
    OnClick = OkButtonClick
    TabOrder = 8
  end
  object CancelButton: TTeButton
    Left = 202
    Top = 68
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 9
  end
end
)";

// Dual-text layout: these four control names are the ones TDualLineForm::AfterConstruction looks
// up, so renaming one here breaks that lookup. OnClick = OkButtonClick must match the METHOD entry
// in the form's method table. Both label captions are overwritten by ShowDualLineDialog before the
// form shows. The caret starts in the left edit, and the tab order runs left edit, right edit, OK,
// Cancel.
const char* const DualLineText = R"(object DualLineDialog: TDualLineForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Edit'
  ClientWidth = 285
  ClientHeight = 110
  ActiveControl = LeftDelimiterEdit
  object LeftDelimiterLabel: TLabel
    Left = 10
    Top = 16
    Caption = 'TO BE EDITED'
  end
  object LeftDelimiterEdit: TTeEdit
    Left = 120
    Top = 12
    Width = 150
    Height = 21
    MaxLength = 255
    TabOrder = 0
  end
  object RightDelimiterLabel: TLabel
    Left = 10
    Top = 46
    Caption = 'TO BE EDITED'
  end
  object RightDelimiterEdit: TTeEdit
    Left = 120
    Top = 42
    Width = 150
    Height = 21
    MaxLength = 255
    TabOrder = 1
  end
  object OkButton: TTeButton
    Left = 120
    Top = 78
    Width = 75
    Height = 25
    Caption = 'OK'
    OnClick = OkButtonClick
    TabOrder = 8
  end
  object CancelButton: TTeButton
    Left = 202
    Top = 78
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 9
  end
end
)";

// Comment layout: the radio group's three items, in order, are the kinds 0, 1 and 2 that the
// form's header describes, so reordering them changes what each stored kind means. OnShow =
// FormShow and OnClick = CommentTypeRGClick name TCommentForm's private handlers of those names,
// and OK goes through OkButtonClick as in the other forms. The group is 82 high to hold three
// items, which puts the buttons at 168.
const char* const CommentText = R"(object CommentDialog: TCommentForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = ' Edit Comment'
  ClientWidth = 285
  ClientHeight = 200
  ActiveControl = LeftEdit
  OnShow = FormShow
  object LeftLabel: TLabel
    Left = 10
    Top = 16
    Caption = 'Left Delimeter '
  end
  object LeftEdit: TTeEdit
    Left = 120
    Top = 12
    Width = 150
    Height = 21
    MaxLength = 255
    TabOrder = 0
  end
  object RightLabel: TLabel
    Left = 10
    Top = 46
    Caption = 'Right Delimeter '
  end
  object RightEdit: TTeEdit
    Left = 120
    Top = 42
    Width = 150
    Height = 21
    MaxLength = 255
    TabOrder = 1
  end
  object CommentTypeRG: TTeRadioGroup
    Left = 8
    Top = 72
    Width = 269
    Height = 82
    Caption = 'Comment type '
    Items.Strings = (
        'Single line comment'
        'Multi line comment'
        'Full line comment')
    OnClick = CommentTypeRGClick
    TabOrder = 2
  end
  object OkButton: TTeButton
    Left = 120
    Top = 168
    Width = 75
    Height = 25
    Caption = 'OK'
    OnClick = OkButtonClick
    TabOrder = 8
  end
  object CancelButton: TTeButton
    Left = 202
    Top = 168
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 9
  end
end
)";

// String layout: like the comment form, but the group holds two kinds, single line (0) and multi
// line (1). It has no OnShow and no OnClick on the radio group, since both delimiters are always
// asked for. With the group 62 high, the buttons sit at 148 and the form is 180 high.
const char* const StringText = R"(object StringDialog: TStringForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = ' Edit String'
  ClientWidth = 285
  ClientHeight = 180
  ActiveControl = LeftEdit
  object LeftLabel: TLabel
    Left = 10
    Top = 16
    Caption = 'Left Delimeter :'
  end
  object LeftEdit: TTeEdit
    Left = 120
    Top = 12
    Width = 150
    Height = 21
    MaxLength = 255
    TabOrder = 0
  end
  object RightLabel: TLabel
    Left = 10
    Top = 46
    Caption = 'Right Delimeter :'
  end
  object RightEdit: TTeEdit
    Left = 120
    Top = 42
    Width = 150
    Height = 21
    MaxLength = 255
    TabOrder = 1
  end
  object StringTypeRG: TTeRadioGroup
    Left = 8
    Top = 72
    Width = 269
    Height = 62
    Caption = 'String type :'
    Items.Strings = (
        'Single line string'
        'Multi line string')
    TabOrder = 2
  end
  object OkButton: TTeButton
    Left = 120
    Top = 148
    Width = 75
    Height = 25
    Caption = 'OK'
    OnClick = OkButtonClick
    TabOrder = 8
  end
  object CancelButton: TTeButton
    Left = 202
    Top = 148
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 9
  end
end
)";

// Number layout: unlike its siblings it sets Position = poOwnerFormCenter. The kinds are three
// separate radio buttons inside a group box rather than a radio group, in the order prefix,
// suffix, both (kinds 0, 1, 2), and all three share the NumberTypeRGClick handler. The right label
// starts empty; the labels and the right edit are set from the ticked kind.
const char* const NumbersText = R"(object NumbersDialog: TNumbersForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Edit Number'
  ClientWidth = 285
  ClientHeight = 200
  Position = poOwnerFormCenter
  ActiveControl = LeftEdit
  OnShow = FormShow
  object LeftLabel: TLabel
    Left = 10
    Top = 16
    Caption = 'Prefix :'
  end
  object LeftEdit: TTeEdit
    Left = 120
    Top = 12
    Width = 150
    Height = 21
    MaxLength = 255
    TabOrder = 0
  end
  object RightLabel: TLabel
    Left = 10
    Top = 46
    Caption = ''
  end
  object RightEdit: TTeEdit
    Left = 120
    Top = 42
    Width = 150
    Height = 21
    MaxLength = 255
    TabOrder = 1
  end
  object NumberTypeGroup: TTeGroupBox
    Left = 8
    Top = 72
    Width = 269
    Height = 86
    Caption = 'Special Number Type'
    TabOrder = 2
    object PrefixRadio: TTeRadioButton
      Left = 10
      Top = 18
      Width = 240
      Height = 17
      Caption = 'Prefix'
      TabOrder = 0
      OnClick = NumberTypeRGClick
    end
    object SuffixRadio: TTeRadioButton
      Left = 10
      Top = 40
      Width = 240
      Height = 17
      Caption = 'Suffix'
      TabOrder = 1
      OnClick = NumberTypeRGClick
    end
    object PrefixAndSuffixRadio: TTeRadioButton
      Left = 10
      Top = 62
      Width = 240
      Height = 17
      Caption = 'Prefix and Suffix'
      TabOrder = 2
      OnClick = NumberTypeRGClick
    end
  end
  object OkButton: TTeButton
    Left = 120
    Top = 168
    Width = 75
    Height = 25
    Caption = 'OK'
    OnClick = OkButtonClick
    TabOrder = 8
  end
  object CancelButton: TTeButton
    Left = 202
    Top = 168
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 9
  end
end
)";

// Style layout: OK carries ModalResult = 1 and has no handler, so it closes the form as OK with no
// check, and the focus starts on OK. Each paint box names an OnPaint handler and each colour
// button an OnClick handler of TSyntaxStyleForm. The accelerator letters are all different: the
// second colour button marks its o so that it does not share C with the first.
const char* const SyntaxStyleText = R"(object SyntaxStyleDialog: TSyntaxStyleForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Edit Style'
  ClientWidth = 360
  ClientHeight = 170
  ActiveControl = OkButton
  object FontStyleGroup: TTeGroupBox
    Left = 8
    Top = 8
    Width = 110
    Height = 118
    Caption = 'Font Style'
    TabOrder = 0
    object StyleBoldCheck: TTeThemeCheckBox
      Left = 10
      Top = 20
      Width = 100
      Height = 17
      Caption = '&Bold'
      TabOrder = 0
    end
    object StyleItalicCheck: TTeThemeCheckBox
      Left = 10
      Top = 44
      Width = 100
      Height = 17
      Caption = '&Italic'
      TabOrder = 1
    end
    object StyleUnderlineCheck: TTeThemeCheckBox
      Left = 10
      Top = 68
      Width = 100
      Height = 17
      Caption = '&Underline'
      TabOrder = 2
    end
    object StyleStrikeoutCheck: TTeThemeCheckBox
      Left = 10
      Top = 92
      Width = 100
      Height = 17
      Caption = '&Strikeout'
      TabOrder = 3
    end
  end
  object ColorsGroup: TTeGroupBox
    Left = 126
    Top = 8
    Width = 226
    Height = 118
    Caption = 'Colors'
    TabOrder = 1
    object ForegroundPaintBoxLabel: TLabel
      Left = 10
      Top = 24
      Caption = 'Foreground :'
    end
    object ForegroundPaintBox: TPaintBox
      Left = 90
      Top = 20
      Width = 40
      Height = 21
      OnPaint = ForegroundPaintBoxPaint
    end
    object ForegroundColorButton: TTeButton
      Left = 140
      Top = 20
      Width = 75
      Height = 23
      Caption = '&Color...'
      OnClick = ForegroundColorButtonClick
      TabOrder = 0
    end
    object BackgroundPaintBoxLabel: TLabel
      Left = 10
      Top = 56
      Caption = 'Background :'
    end
    object BackgroundPaintBox: TPaintBox
      Left = 90
      Top = 52
      Width = 40
      Height = 21
      OnPaint = BackgroundPaintBoxPaint
    end
    object BackgroundColorButton: TTeButton
      Left = 140
      Top = 52
      Width = 75
      Height = 23
      Caption = 'Col&or...'
      OnClick = BackgroundColorButtonClick
      TabOrder = 1
    end
    object DefaultBackgroundCheck: TTeThemeCheckBox
      Left = 10
      Top = 88
      Width = 200
      Height = 17
      Caption = 'Use &default background'
      TabOrder = 2
    end
  end
  object OkButton: TTeButton
    Left = 196
    Top = 136
    Width = 75
    Height = 25
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 2
  end
  object CancelButton: TTeButton
    Left = 277
    Top = 136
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

// Pairs each input form class, keyed by its StaticClass, with its layout text. This is the
// library's start-up step, needed before any show function builds one of these forms.
void RegisterInputForms()
{
    RegisterFormResource(TSingleLineForm::StaticClass(), SingleLineText);
    RegisterFormResource(TDualLineForm::StaticClass(), DualLineText);
    RegisterFormResource(TCommentForm::StaticClass(), CommentText);
    RegisterFormResource(TStringForm::StaticClass(), StringText);
    RegisterFormResource(TNumbersForm::StaticClass(), NumbersText);
    RegisterFormResource(TSyntaxStyleForm::StaticClass(), SyntaxStyleText);
}

// Removes the same six pairings in the reverse order of their registration, as the library's
// unload step.
void UnregisterInputForms()
{
    UnregisterFormResource(TSyntaxStyleForm::StaticClass());
    UnregisterFormResource(TNumbersForm::StaticClass());
    UnregisterFormResource(TStringForm::StaticClass());
    UnregisterFormResource(TCommentForm::StaticClass());
    UnregisterFormResource(TDualLineForm::StaticClass());
    UnregisterFormResource(TSingleLineForm::StaticClass());
}
