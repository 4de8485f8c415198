// The layout of the associations dialog, as form text.
#include "platform/classes/form_resource.h"
#include "server/associations_dialog.h"

namespace {

// Form text for TAssociationsForm. The list box and the Edit and Remove buttons carry the names
// AfterConstruction looks up. The OnClick and OnDblClick entries name handlers from the form's
// method table. OK and Cancel close the dialog through their ModalResult values, with no handler.
// OK is the Default button and the ActiveControl.
const char* const AssociationsFormText = R"(object AssociationsForm: TAssociationsForm
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu]
  BorderStyle = bsDialog
  Caption = ' Edit Associations'
  ClientWidth = 267
  ClientHeight = 269
  ActiveControl = OkButton
  object TabControl1: TTabControl
    Left = 4
    Top = 4
    Width = 259
    Height = 224
    TabOrder = 0
    object AssociationsListBox: TListBox
      Left = 8
      Top = 8
      Width = 150
      Height = 200
      TabOrder = 0
      OnDblClick = AssociationsListBoxDblClick
    end
    object AddButton: TButton
      Left = 168
      Top = 8
      Width = 75
      Height = 25
      Caption = '&Add...'
      TabOrder = 1
      OnClick = AddButtonClick
    end
    object EditButton: TButton
      Left = 168
      Top = 38
      Width = 75
      Height = 25
      Caption = '&Edit...'
      TabOrder = 2
      OnClick = EditButtonClick
    end
    object RemoveButton: TButton
      Left = 168
      Top = 68
      Width = 75
      Height = 25
      Caption = '&Remove'
      TabOrder = 3
      OnClick = RemoveButtonClick
    end
  end
  object OkButton: TButton
    Left = 106
    Top = 238
    Width = 75
    Height = 25
    Caption = 'OK'
    Default = True
    ModalResult = 1
    TabOrder = 1
  end
  object CancelButton: TButton
    Left = 188
    Top = 238
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 2
  end
end
)";

} // namespace

// Ties this text to TAssociationsForm's class, so that a form of that class is laid out from it.
void RegisterAssociationsForm()
{
    RegisterFormResource(TAssociationsForm::StaticClass(), AssociationsFormText);
}

// Removes the tie made by RegisterAssociationsForm.
void UnregisterAssociationsForm()
{
    UnregisterFormResource(TAssociationsForm::StaticClass());
}
