// The layout of the language dialog, as form text, and the language
// dialogs' start-up step.
#include "platform/classes/form_resource.h"
#include "server/associations_dialog.h"
#include "server/code_template_editor.h"
#include "server/dialog_entry_points.h"
#include "server/language_dialog.h"

namespace {

// Each object names a control of the dialog, and each OnClick or OnDblClick names a TLanguageForm
// handler; every popup item names its own PopupClick handler, with N1 and N2 as '-' separators.
// The Exit button's ModalResult of 1 ends the modal run, and RunLanguageDialog reports that close
// as True.
const char* const LanguageFormText = R"(object LanguageForm: TLanguageForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = ' Language Setup'
  ClientWidth = 351
  ClientHeight = 429
  object LanguagesTab: TTabControl
    Left = 12
    Top = 8
    Width = 327
    Height = 374
    Tabs.Strings = (
      'Languages')
    TabIndex = 0
    TabOrder = 0
    object LanguagesListBox: TListBox
      Left = 8
      Top = 30
      Width = 311
      Height = 264
      TabOrder = 0
      OnClick = LanguagesListBoxClick
      OnDblClick = LanguagesListBoxDblClick
    end
    object AssociationsGroup: TGroupBox
      Left = 8
      Top = 302
      Width = 311
      Height = 60
      Caption = 'Associations'
      TabOrder = 1
      object AssociationsEdit: TEdit
        Left = 8
        Top = 22
        Width = 190
        Height = 21
        TabOrder = 0
      end
      object AssociationsButton: TButton
        Left = 204
        Top = 20
        Width = 25
        Height = 25
        Caption = '...'
        TabOrder = 1
        OnClick = AssociationsButtonClick
      end
      object MenuButton: TSpeedButton
        Left = 236
        Top = 20
        Width = 67
        Height = 25
        Caption = '&Menu'
        OnClick = MenuButtonClick
      end
    end
  end
  object OKButton: TButton
    Left = 264
    Top = 394
    Width = 75
    Height = 25
    Caption = 'Exit'
    ModalResult = 1
    TabOrder = 1
  end
  object PopupMenu: TPopupMenu
    object NewPopup: TMenuItem
      Caption = '&New...'
      OnClick = NewPopupClick
    end
    object RemovePopup: TMenuItem
      Caption = '&Remove'
      OnClick = RemovePopupClick
    end
    object DuplicatePopup: TMenuItem
      Caption = '&Duplicate...'
      OnClick = DuplicatePopupClick
    end
    object RenamePopup: TMenuItem
      Caption = 'Rename...'
      OnClick = RenamePopupClick
    end
    object N1: TMenuItem
      Caption = '-'
    end
    object SyntaxPopup: TMenuItem
      Caption = '&Syntax...'
      OnClick = SyntaxPopupClick
    end
    object TemplatePopup: TMenuItem
      Caption = 'Templates...'
      OnClick = TemplatePopupClick
    end
    object N2: TMenuItem
      Caption = '-'
    end
    object AssociationsPopup: TMenuItem
      Caption = 'Associations...'
      OnClick = AssociationsPopupClick
    end
  end
end
)";

} // namespace

// The three layouts are registered before the entry point is installed, so a call made through
// ShowLanguageDialog as soon as it exists finds every form it may open already described.
void InstallLanguageDialogs()
{
    RegisterFormResource(TLanguageForm::StaticClass(), LanguageFormText);
    RegisterAssociationsForm();
    RegisterCodeTemplateEditorForm();
    InstallLanguageDialog(&RunLanguageDialog);
}

// Undoes InstallLanguageDialogs in reverse order: the entry point goes first, so no new dialog can
// start while the layouts it needs are being unregistered.
void RemoveLanguageDialogs()
{
    InstallLanguageDialog(nullptr);
    UnregisterCodeTemplateEditorForm();
    UnregisterAssociationsForm();
    UnregisterFormResource(TLanguageForm::StaticClass());
}
