// The search panel's layout, in the text form of a form resource. The
// labels are transparent: the panel paints a gradient behind its controls.
#include "server/text_panel_layout.h"

// This text is read through the form resource that the panel's constructor registers. Every
// control that Loaded looks up by name appears here, and every On entry names a handler from the
// panel's method table. The widths are only starting values: Resize stretches the bevels, the edit
// and both lists to the client width less 8, and FormResize hides Image1 once its right edge at
// 201 reaches the client width. The labels are transparent so the gradient painted on background
// erase shows through them.
const char* const TextPanelLayout = R"(object TextPanel: TTextPanel
  Left = 0
  Top = 0
  BorderStyle = bsNone
  Caption = 'Search'
  ClientHeight = 564
  ClientWidth = 288
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clBlack
  Font.Height = -11
  Font.Name = 'Tahoma'
  Font.Style = []
  ActiveControl = ebSearchText
  OnCreate = FormCreate
  OnResize = FormResize
  OnShow = FormShow
  object Label1: TLabel
    Left = 8
    Top = 8
    Caption = 'Search for'
    Transparent = True
  end
  object SearchForBevel: TBevel
    Left = 8
    Top = 24
    Width = 153
    Height = 1
    Shape = bsTopLine
    Style = bsRaised
  end
  object Label2: TLabel
    Left = 16
    Top = 32
    Caption = 'Search text'
    Transparent = True
  end
  object ebSearchText: TdxEdit
    Left = 16
    Top = 48
    Width = 145
    Height = 21
    TabOrder = 4
    OnKeyUp = ebSearchTextKeyUp
  end
  object butSearch: TTeButton
    Left = 16
    Top = 72
    Width = 65
    Height = 24
    Caption = 'Search'
    OnClick = butSearchClick
    ThemeEngine = DataModule1.ThemeEngine
  end
  object butClear: TTeButton
    Left = 86
    Top = 72
    Width = 67
    Height = 24
    Caption = 'Clear'
    OnClick = butClearClick
    ThemeEngine = DataModule1.ThemeEngine
  end
  object Image1: TImage
    Left = 160
    Top = 72
    Width = 41
    Height = 41
  end
  object Label3: TLabel
    Left = 8
    Top = 110
    Caption = 'Search Results'
    Transparent = True
  end
  object SearchResultsBevel: TBevel
    Left = 8
    Top = 126
    Width = 153
    Height = 1
    Shape = bsTopLine
    Style = bsRaised
  end
  object lbSearchHistoryList: TTeListBox
    Left = 16
    Top = 134
    Width = 141
    Height = 99
    Color = clWhite
    ItemHeight = 16
    OnClick = lbSearchHistoryListClick
    OnKeyDown = lbSearchHistoryListKeyDown
    ThemeEngine = DataModule1.ThemeEngine
  end
  object lbFoundInstanceList: TTeListBox
    Left = 16
    Top = 240
    Width = 141
    Height = 97
    Color = clWhite
    ItemHeight = 16
    OnClick = lbFoundInstanceListClick
    OnKeyDown = lbFoundInstanceListKeyDown
    ThemeEngine = DataModule1.ThemeEngine
  end
  object butGoto: TTeButton
    Left = 16
    Top = 344
    Width = 75
    Height = 24
    Caption = 'Goto'
    OnClick = butGotoClick
    ThemeEngine = DataModule1.ThemeEngine
  end
  object Label4: TLabel
    Left = 8
    Top = 384
    Caption = 'Search Options'
    Transparent = True
  end
  object SearchOptionsBevel: TBevel
    Left = 8
    Top = 400
    Width = 153
    Height = 1
    Shape = bsTopLine
    Style = bsRaised
  end
  object chkCaseSensitive: TTeThemeCheckBox
    Left = 14
    Top = 416
    Width = 107
    Height = 20
    Caption = '&Case sensitive'
    ThemeEngine = DataModule1.ThemeEngine
  end
  object chkWholeWord: TTeThemeCheckBox
    Left = 14
    Top = 436
    Width = 107
    Height = 20
    Caption = '&Whole Word'
    ThemeEngine = DataModule1.ThemeEngine
  end
  object chkRegularExpression: TTeThemeCheckBox
    Left = 14
    Top = 456
    Width = 131
    Height = 20
    Caption = 'Regular Expression'
    ThemeEngine = DataModule1.ThemeEngine
  end
  object chkDoAllTextDocument: TTeThemeCheckBox
    Left = 14
    Top = 476
    Width = 107
    Height = 20
    Caption = 'All Text Docs'
    ThemeEngine = DataModule1.ThemeEngine
  end
end
)";
