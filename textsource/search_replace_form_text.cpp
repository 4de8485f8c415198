// The layout of the modeless find-and-replace form, as form text.
#include "platform/classes/form_resource.h"
#include "textsource/search_replace_form.h"

namespace {

// Form text for the form resource loader. Each object block gives a component's name and class,
// and the names are the ones the form's code looks up, so a rename must be made in both places.
// FindBtn and GoToBtn share one position, and only one of them is visible on each page. ReplBtn
// and ReplAllBtn both call ReplBtnClick. OptionsPanel starts hidden at Top 160, just below the
// 160-pixel client area; growing the client by the panel's 80 pixels reveals it. GotoBox item 1 is
// the bookmark choice.
const char* const FrmSearReplText = R"(object FrmSearRepl: TFrmSearRepl
  Left = 300
  Top = 200
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = 'Find and Replace'
  ClientWidth = 420
  ClientHeight = 160
  FormStyle = fsStayOnTop
  OnClose = FormClose
  object PageControl: TPageControl
    Left = 8
    Top = 8
    Width = 314
    Height = 144
    ActivePage = FindPage
    TabOrder = 0
    OnChange = PageControlChange
    object FindPage: TTabSheet
      Caption = 'Find'
      object LFind: TLabel
        Left = 8
        Top = 10
        Caption = '&Text to find:'
        FocusControl = SearText
      end
      object SearText: TDCHistoryEditor
        Left = 8
        Top = 28
        Width = 290
        Height = 21
        TabOrder = 0
      end
      object FindInfo: TLabel
        Left = 8
        Top = 60
        AutoSize = False
        Width = 290
        Height = 15
        Caption = ''
      end
    end
    object ReplacePage: TTabSheet
      Caption = 'Replace'
      object LFind1: TLabel
        Left = 8
        Top = 4
        Caption = '&Text to find:'
        FocusControl = SearText1
      end
      object SearText1: TDCHistoryEditor
        Left = 8
        Top = 20
        Width = 290
        Height = 21
        TabOrder = 0
      end
      object LReplWith: TLabel
        Left = 8
        Top = 46
        Caption = '&Replace with:'
        FocusControl = ReplText
      end
      object ReplText: TDCHistoryEditor
        Left = 8
        Top = 62
        Width = 290
        Height = 21
        TabOrder = 1
      end
      object ReplInfo: TLabel
        Left = 8
        Top = 90
        AutoSize = False
        Width = 290
        Height = 15
        Caption = ''
      end
    end
    object GoToPage: TTabSheet
      Caption = 'Go To'
      object LLine: TLabel
        Left = 8
        Top = 10
        Caption = '&Number:'
        FocusControl = LineEd
      end
      object LineEd: TEdit
        Left = 8
        Top = 28
        Width = 150
        Height = 21
        TabOrder = 0
      end
      object GotoBox: TComboBox
        Left = 166
        Top = 28
        Width = 132
        Height = 21
        Style = csDropDownList
        ItemIndex = 0
        Items.Strings = (
        'Line'
        'BookMark')
        TabOrder = 1
      end
      object GotoInfo: TLabel
        Left = 8
        Top = 60
        AutoSize = False
        Width = 290
        Height = 15
        Caption = ''
      end
    end
  end
  object FindBtn: TButton
    Left = 332
    Top = 8
    Width = 80
    Height = 25
    Caption = 'Find'
    Default = True
    OnClick = FindBtnClick
    TabOrder = 1
  end
  object GoToBtn: TButton
    Left = 332
    Top = 8
    Width = 80
    Height = 25
    Caption = 'Go To'
    Visible = False
    OnClick = GoToBtnClick
    TabOrder = 2
  end
  object ReplBtn: TButton
    Left = 332
    Top = 38
    Width = 80
    Height = 25
    Caption = 'Replace'
    OnClick = ReplBtnClick
    TabOrder = 3
  end
  object ReplAllBtn: TButton
    Left = 332
    Top = 68
    Width = 80
    Height = 25
    Caption = 'Replace &All'
    OnClick = ReplBtnClick
    TabOrder = 4
  end
  object CloseBtn: TButton
    Left = 332
    Top = 98
    Width = 80
    Height = 25
    Caption = 'Close'
    Cancel = True
    OnClick = CloseBtnClick
    TabOrder = 5
  end
  object ExBtn: TButton
    Left = 332
    Top = 128
    Width = 80
    Height = 25
    Caption = '&More'
    OnClick = ExBtnClick
    TabOrder = 6
  end
  object OptionsPanel: TPanel
    Left = 8
    Top = 160
    Width = 404
    Height = 80
    BevelOuter = bvLowered
    Visible = False
    TabOrder = 7
    object CaseSens: TCheckBox
      Left = 8
      Top = 8
      Width = 128
      Height = 17
      Caption = '&Case sensitive'
      TabOrder = 0
    end
    object WholeWord: TCheckBox
      Left = 8
      Top = 30
      Width = 128
      Height = 17
      Caption = '&Whole words only'
      TabOrder = 1
    end
    object RegExpr: TCheckBox
      Left = 8
      Top = 52
      Width = 128
      Height = 17
      Caption = 'Regular e&xpressions'
      TabOrder = 2
    end
    object DirectionGroup: TGroupBox
      Left = 142
      Top = 4
      Width = 126
      Height = 70
      Caption = 'Direction'
      TabOrder = 3
      object dirForward: TRadioButton
        Left = 8
        Top = 20
        Width = 110
        Height = 17
        Caption = 'Forwar&d'
        Checked = True
        TabOrder = 0
      end
      object dirBackward: TRadioButton
        Left = 8
        Top = 42
        Width = 110
        Height = 17
        Caption = '&Backward'
        TabOrder = 1
      end
    end
    object ScopeGroup: TGroupBox
      Left = 272
      Top = 4
      Width = 126
      Height = 70
      Caption = 'Scope'
      TabOrder = 4
      object ScopeGlobal: TRadioButton
        Left = 8
        Top = 20
        Width = 110
        Height = 17
        Caption = '&Global'
        Checked = True
        TabOrder = 0
      end
      object ScopeSelected: TRadioButton
        Left = 8
        Top = 42
        Width = 110
        Height = 17
        Caption = '&Selected text'
        TabOrder = 1
      end
    end
  end
end
)";

} // namespace

// Passes the layout text to RegisterFormResource for the TFrmSearRepl class, which the top object
// of the text names as its class. The text is a string literal, so it lives for the whole run
// after registration.
void RegisterSearchReplaceForm()
{
    RegisterFormResource(TFrmSearRepl::StaticClass(), FrmSearReplText);
}
