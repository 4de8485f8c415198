// The layout of the syntax editor, as form text, and its start-up step.
#include "platform/classes/form_resource.h"
#include "server/dialog_entry_points.h"
#include "server/syntax_scheme_editor.h"

namespace {

const char* const SyntaxSchemeEditText = R"(object SyntaxSchemeEditForm: TSyntaxSchemeEditForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Syntax Editor'
  ClientWidth = 532
  ClientHeight = 369
  object SyntaxPageControl: TPageControl
    Left = 0
    Top = 0
    Width = 532
    Height = 330
    TabOrder = 0
    object OptionsPage: TTabSheet
      Caption = 'Options'
      object SyntaxOptionsGroup: TGroupBox
        Left = 8
        Top = 8
        Width = 250
        Height = 110
        Caption = ' Syntax Options '
        object CaseSensitiveCheck: TCheckBox
          Left = 8
          Top = 20
          Width = 200
          Height = 17
          Caption = 'C&ase sensitive'
        end
        object MetaSymbolCheck: TCheckBox
          Left = 8
          Top = 44
          Width = 180
          Height = 17
          Caption = 'Use &meta symbol for escapes'
        end
        object MetaSymbolEdit: TEdit
          Left = 196
          Top = 42
          Width = 30
          Height = 21
        end
        object MetaSymbolWrapCheck: TCheckBox
          Left = 24
          Top = 68
          Width = 200
          Height = 17
          Caption = 'And to &wrap long lines'
        end
      end
      object LanguageNameGroup: TGroupBox
        Left = 266
        Top = 8
        Width = 240
        Height = 50
        Caption = ' Language Name '
        object SyntaxNameEdit: TEdit
          Left = 8
          Top = 20
          Width = 224
          Height = 21
        end
      end
      object DirectiveGroup: TGroupBox
        Left = 266
        Top = 66
        Width = 240
        Height = 110
        Caption = ' Directive Options '
        object DirectivePrefixLabel: TLabel
          Left = 8
          Top = 24
          Width = 40
          Height = 13
          Caption = 'Prefix '
        end
        object DirectivePrefixEdit: TEdit
          Left = 52
          Top = 20
          Width = 80
          Height = 21
        end
        object DirectiveCheck: TCheckBox
          Left = 8
          Top = 52
          Width = 140
          Height = 17
          Caption = 'Highlight &Directives'
        end
        object DirectiveStyleButton: TButton
          Left = 150
          Top = 48
          Width = 79
          Height = 25
          Caption = 'S&tyle...'
        end
      end
      object MiscStylesGroup: TGroupBox
        Left = 8
        Top = 126
        Width = 250
        Height = 90
        Caption = ' Miscellaneous Styles '
        object SymbolCheck: TCheckBox
          Left = 8
          Top = 24
          Width = 140
          Height = 17
          Caption = 'Use Sym&bols'
        end
        object SymbolStyleButton: TButton
          Left = 160
          Top = 20
          Width = 79
          Height = 25
          Caption = '&Style...'
        end
        object IdentifierCheck: TCheckBox
          Left = 8
          Top = 56
          Width = 140
          Height = 17
          Caption = 'Use &Identifiers'
        end
        object IdentifierStyleButton: TButton
          Left = 160
          Top = 52
          Width = 79
          Height = 25
          Caption = 'St&yle...'
        end
      end
    end
    object CommentsPage: TTabSheet
      Caption = 'Comments'
      object CommentCheck: TCheckBox
        Left = 8
        Top = 8
        Width = 200
        Height = 17
        Caption = 'Highlight &Comments'
      end
      object CommentHeader: THeaderControl
        Left = 8
        Top = 34
        Width = 400
        Height = 20
      end
      object CommentStringGrid: TStringGrid
        Left = 8
        Top = 54
        Width = 400
        Height = 240
        ColCount = 2
        RowCount = 1
        FixedCols = 0
        FixedRows = 0
        DefaultRowHeight = 18
        Options = [goRowSelect]
      end
      object CommentAddButton: TButton
        Left = 418
        Top = 54
        Width = 79
        Height = 25
        Caption = '&Add...'
      end
      object CommentEditButton: TButton
        Left = 418
        Top = 84
        Width = 79
        Height = 25
        Caption = '&Edit...'
      end
      object CommentRemoveButton: TButton
        Left = 418
        Top = 114
        Width = 79
        Height = 25
        Caption = '&Remove'
      end
      object CommentStyleButton: TButton
        Left = 418
        Top = 144
        Width = 79
        Height = 25
        Caption = '&Style...'
      end
    end
    object StringsPage: TTabSheet
      Caption = 'Strings'
      object StringCheck: TCheckBox
        Left = 8
        Top = 8
        Width = 200
        Height = 17
        Caption = 'Highlight S&trings'
      end
      object StringHeader: THeaderControl
        Left = 8
        Top = 34
        Width = 400
        Height = 20
      end
      object StringsStringGrid: TStringGrid
        Left = 8
        Top = 54
        Width = 400
        Height = 240
        ColCount = 2
        RowCount = 1
        FixedCols = 0
        FixedRows = 0
        DefaultRowHeight = 18
        Options = [goRowSelect]
      end
      object StringAddButton: TButton
        Left = 418
        Top = 54
        Width = 79
        Height = 25
        Caption = '&Add...'
      end
      object StringEditButton: TButton
        Left = 418
        Top = 84
        Width = 79
        Height = 25
        Caption = '&Edit...'
      end
      object StringRemoveButton: TButton
        Left = 418
        Top = 114
        Width = 79
        Height = 25
        Caption = '&Remove'
      end
      object StringStyleButton: TButton
        Left = 418
        Top = 144
        Width = 79
        Height = 25
        Caption = '&Style...'
      end
    end
    object NumbersPage: TTabSheet
      Caption = 'Numbers'
      object NumberCheck: TCheckBox
        Left = 8
        Top = 8
        Width = 200
        Height = 17
        Caption = 'Highlight &Numbers'
      end
      object SpecialNumbersGroup: TGroupBox
        Left = 8
        Top = 30
        Width = 505
        Height = 200
        Caption = ' Special numbers '
        object NumberHeader: THeaderControl
          Left = 8
          Top = 18
          Width = 400
          Height = 20
        end
        object NumberStringGrid: TStringGrid
          Left = 8
          Top = 38
          Width = 400
          Height = 150
          ColCount = 2
          RowCount = 1
          FixedCols = 0
          FixedRows = 0
          DefaultRowHeight = 18
          Options = [goRowSelect]
        end
        object NumberAddButton: TButton
          Left = 416
          Top = 38
          Width = 79
          Height = 25
          Caption = '&Add...'
        end
        object NumberEditButton: TButton
          Left = 416
          Top = 68
          Width = 79
          Height = 25
          Caption = '&Edit...'
        end
        object NumberRemoveButton: TButton
          Left = 416
          Top = 98
          Width = 79
          Height = 25
          Caption = '&Remove'
        end
        object NumberStyleButton: TButton
          Left = 416
          Top = 128
          Width = 79
          Height = 25
          Caption = '&Style...'
        end
      end
      object NumberOptionsGroup: TGroupBox
        Left = 8
        Top = 236
        Width = 505
        Height = 50
        Caption = ' Number Options '
        object MultipleSuffixCheck: TCheckBox
          Left = 8
          Top = 22
          Width = 200
          Height = 17
          Caption = 'Use m&ultiple suffixes'
        end
        object PrefixSuffixCompositionCheck: TCheckBox
          Left = 240
          Top = 22
          Width = 250
          Height = 17
          Caption = 'Use &prefix and suffix composition'
        end
      end
    end
    object KeywordsPage: TTabSheet
      Caption = 'Keywords'
      object KeywordCheck: TCheckBox
        Left = 8
        Top = 8
        Width = 200
        Height = 17
        Caption = 'Highlight &Keywords'
      end
      object KeywordSetsGroup: TGroupBox
        Left = 8
        Top = 30
        Width = 250
        Height = 260
        Caption = ' Keyword Sets '
        object KeywordSetListBox: TListBox
          Left = 8
          Top = 20
          Width = 234
          Height = 196
        end
        object KeyWordSetAddButton: TButton
          Left = 8
          Top = 224
          Width = 74
          Height = 25
          Caption = 'Ad&d...'
        end
        object KeyWordSetRemoveButton: TButton
          Left = 88
          Top = 224
          Width = 74
          Height = 25
          Caption = 'Remo&ve'
        end
        object KeyWordSetEditButton: TButton
          Left = 168
          Top = 224
          Width = 74
          Height = 25
          Caption = 'E&dit...'
        end
      end
      object KeywordsGroup: TGroupBox
        Left = 264
        Top = 30
        Width = 252
        Height = 260
        Caption = ' Keywords '
        object KeyWordListBox: TListBox
          Left = 8
          Top = 20
          Width = 160
          Height = 232
        end
        object KeywordAddButton: TButton
          Left = 174
          Top = 20
          Width = 70
          Height = 25
          Caption = '&Add...'
        end
        object KeyWordRemoveButton: TButton
          Left = 174
          Top = 52
          Width = 70
          Height = 25
          Caption = '&Remove'
        end
        object KeyWordEditButton: TButton
          Left = 174
          Top = 84
          Width = 70
          Height = 25
          Caption = '&Edit...'
        end
        object KeywordLoadButton: TButton
          Left = 174
          Top = 116
          Width = 70
          Height = 25
          Caption = '&Load...'
        end
        object KeywordSaveButton: TButton
          Left = 174
          Top = 148
          Width = 70
          Height = 25
          Caption = '&Save...'
        end
        object KeywordSyntaxButton: TButton
          Left = 174
          Top = 180
          Width = 70
          Height = 25
          Caption = 'St&yle...'
        end
      end
    end
  end
  object OkButton: TButton
    Left = 368
    Top = 338
    Width = 75
    Height = 25
    Caption = 'OK'
    ModalResult = 1
    TabOrder = 1
    OnClick = OkButtonClick
  end
  object CancelButton: TButton
    Left = 449
    Top = 338
    Width = 75
    Height = 25
    Caption = 'Cancel'
    ModalResult = 2
    TabOrder = 2
  end
end
)";

} // namespace

void InstallSyntaxSchemeEditorForm()
{
    RegisterFormResource(TSyntaxSchemeEditForm::StaticClass(), SyntaxSchemeEditText);
    InstallSyntaxSchemeEditor(&RunSyntaxSchemeEditor);
}

void RemoveSyntaxSchemeEditorForm()
{
    InstallSyntaxSchemeEditor(nullptr);
    UnregisterFormResource(TSyntaxSchemeEditForm::StaticClass());
}
