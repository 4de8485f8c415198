// The "Preferences" dialog: the editing switches, block indent, margin, tab
// stops, key mapping, window colour and font of one preferences record.
// The record changes only when OK is accepted; Cancel, and "Default"
// followed by Cancel, leave it as it was.
#pragma once

#include "host/server_dialog.h"
#include "platform/classes/method_table.h"

#include <memory>

class TComboBox;
class TEdit;
class TFont;
class TLabel;
class TPaintBox;
class TTextEditorPreferences;
class TTextView;

class TPreferencesDialog : public TServerDialog {
    DECLARE_CLASS(TPreferencesDialog, TServerDialog)
    DECLARE_METHODS(TPreferencesDialog)
public:
    // Keeps Preferences (not owned) and a working font of the platform's
    // default name and size.
    TPreferencesDialog(TComponent* AOwner, TTextEditorPreferences& Preferences);
    ~TPreferencesDialog() override;
    void AfterConstruction() override;

    void PreferencesToControls();
    void ControlsToPreferences();
    // The wrap radios are enabled only while "Word wrap" is ticked; their
    // ticks stay.
    void UpdateWrapRadios();

    TFont* GetWorkingFont() const { return WorkingFont.get(); }

private:
    void DefaultClick(TObject* Sender);
    void OKClick(TObject* Sender);
    void ChangeFontClick(TObject* Sender);
    void ChangeBackButtonClick(TObject* Sender);
    void BackgroundPaintBoxPaint(TObject* Sender);
    void WrapCheckClick(TObject* Sender);

    // The first refused field, its message shown and the focus given to it.
    bool FieldsAccepted();
    void ShowWorkingFont();

    TTextEditorPreferences& Preferences;
    std::unique_ptr<TFont> WorkingFont;
    TComboBox* cbKeyMapping = nullptr;
    TEdit* BlockIndentEdit = nullptr;
    TEdit* MarginEdit = nullptr;
    TEdit* TabStopEdit = nullptr;
    TPaintBox* BackgroundPaintBox = nullptr;
    TLabel* txtCurrentFont = nullptr;
};

// Shows the dialog on Preferences; on OK the record takes what the dialog
// shows and the answer is true. The dialog is freed in every case.
bool ExecutePreferencesDialog(TTextView* View, TTextEditorPreferences& Preferences);

// The dialog's layout: part of the libraries' start-up and its undoing.
void RegisterPreferencesForm();
void UnregisterPreferencesForm();
