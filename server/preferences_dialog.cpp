/*
 * Edits one TTextEditorPreferences record through a modal dialog. ExecutePreferencesDialog calls
 * PreferencesToControls before ShowModal, and calls ControlsToPreferences only when the result is
 * mrOk. The switches are handled by the SwitchControls table of member pointers, so a new switch
 * needs a table entry and a control of that name in the form text. The font is edited on
 * WorkingFont and the colour is kept in the paint box, so neither reaches the record before OK.
 * OKClick ends the dialog only after CheckEditingFields accepts the three edits.
 */
#include "server/preferences_dialog.h"

#include "host/client_message_form.h"
#include "host/text_conversions.h"
#include "platform/classes/canvas.h"
#include "platform/classes/check_box.h"
#include "platform/classes/combo_box.h"
#include "platform/classes/font.h"
#include "platform/classes/font_dialog.h"
#include "platform/classes/format.h"
#include "platform/classes/label.h"
#include "platform/classes/page_control.h"
#include "platform/classes/paint_box.h"
#include "platform/classes/radio_button.h"
#include "platform/classes/text_utils.h"
#include "platform/classes/window_guards.h"
#include "server/color_dialog.h"
#include "server/editor_preferences.h"
#include "server/preference_checks.h"
#include "server/setting_rules.h"
#include "server/text_view.h"
#include "textsource/search_controls.h"

// These names are the ones the form text's OnClick and OnPaint values refer to; a handler missing
// here cannot be bound.
BEGIN_METHODS(TPreferencesDialog)
    METHOD(TNotifyEvent, DefaultClick),
    METHOD(TNotifyEvent, OKClick),
    METHOD(TNotifyEvent, ChangeFontClick),
    METHOD(TNotifyEvent, ChangeBackButtonClick),
    METHOD(TNotifyEvent, BackgroundPaintBoxPaint),
    METHOD(TNotifyEvent, WrapCheckClick),
END_METHODS

namespace {

using V = TEditorSettingValues;

// Pairs a control name with a bool member of the record, so one loop in each direction serves
// every switch.
struct TSwitchControl {
    const char* Control;
    bool V::*Field;
};

// The check boxes, and the radio that stores WrapAtMargin; the window wrap
// radio shows its negation.
constexpr TSwitchControl SwitchControls[] = {
    {"AutoIndentCheck", &V::AutoIndentMode},
    {"InsertModeCheck", &V::InsertMode},
    {"SmartTabCheck", &V::SmartTab},
    {"BackspaceUnindentsCheck", &V::BackspaceUnindents},
    {"UseTabCheck", &V::UseTabCharacter},
    {"OptimalFillCheck", &V::OptimalFill},
    {"PersistentBlocksCheck", &V::PersistentBlocks},
    {"OverwriteBlocksCheck", &V::OverwriteBlocks},
    {"CursorOnTabsCheck", &V::CursorOnTabs},
    {"UseSyntaxHighlightCheck", &V::SyntaxHighlight},
    {"VisibleMarginCheck", &V::VisibleMargin},
    {"UseSpecialSymbolsCheck", &V::UseSpecialSymbols},
    {"CursorBeyondEOLCheck", &V::CursorBeyondEOL},
    {"CursorBeyondEOFCheck", &V::CursorBeyondEOF},
    {"GroupUndoCheck", &V::GroupUndo},
    {"OverwriteCursorCheck", &V::OverwriteCursorAsBlock},
    {"DoubleClickLineCheck", &V::DoubleClickLine},
    {"FindTextAtCursorCheck", &V::FindTextAtCursor},
    {"ShowLineNumbersCheck", &V::ShowLineNumbers},
    {"DisableDraggingCheck", &V::DisableDragging},
    {"WrapCheck", &V::WordWrap},
    {"MarginWrapRadio", &V::WrapAtMargin},
};

// Check boxes and radio buttons both keep a tick.
bool Ticked(TComponent& Form, const char* Name)
{
    // A check box is tried first; any other name must be a radio button, as MarginWrapRadio is.
    if (auto* check = dynamic_cast<TCheckBox*>(Form.FindComponent(Name)))
        return check->GetChecked();
    return FindDialogControl<TRadioButton>(Form, Name)->GetChecked();
}

void Tick(TComponent& Form, const char* Name, bool Value)
{
    if (auto* check = dynamic_cast<TCheckBox*>(Form.FindComponent(Name)))
        check->SetChecked(Value);
    else
        FindDialogControl<TRadioButton>(Form, Name)->SetChecked(Value);
}

// Only a text with something in it replaces the field.
void StoreInteger(const TEdit& Edit, Integer& Field)
{
    Integer value = 0;
    // Text that is blank or does not convert leaves Field unchanged: "abc" in MarginEdit keeps the
    // old MarginWidth. On OK, FieldsAccepted has already refused such text before this runs.
    if (!Trim(Edit.GetText()).empty() && TryTextToInt(Trim(Edit.GetText()), value))
        Field = value;
}

} // namespace

// WorkingFont starts as a new font; PreferencesToControls replaces it with the record's font.
TPreferencesDialog::TPreferencesDialog(TComponent* AOwner, TTextEditorPreferences& APreferences)
    : TServerDialog(AOwner), Preferences(APreferences), WorkingFont(std::make_unique<TFont>())
{
}

TPreferencesDialog::~TPreferencesDialog() = default;

void TPreferencesDialog::AfterConstruction()
{
    // The lookups run only after the base AfterConstruction, and every control pointer stays null
    // until then.
    TServerDialog::AfterConstruction();
    cbKeyMapping = FindDialogControl<TComboBox>(*this, "cbKeyMapping");
    BlockIndentEdit = FindDialogControl<TEdit>(*this, "BlockIndentEdit");
    MarginEdit = FindDialogControl<TEdit>(*this, "MarginEdit");
    TabStopEdit = FindDialogControl<TEdit>(*this, "TabStopEdit");
    BackgroundPaintBox = FindDialogControl<TPaintBox>(*this, "BackgroundPaintBox");
    txtCurrentFont = FindDialogControl<TLabel>(*this, "txtCurrentFont");
    // Until PreferencesToControls runs, the label shows the default working font.
    ShowWorkingFont();
}

void TPreferencesDialog::ShowWorkingFont()
{
    txtCurrentFont->SetCaption(Format("%s, %d pt", {WorkingFont->GetName(), WorkingFont->GetSize()}));
}

void TPreferencesDialog::PreferencesToControls()
{
    for (const TSwitchControl& s : SwitchControls)
        Tick(*this, s.Control, Preferences.*s.Field);
    // WindowWrapRadio has no field of its own; ControlsToPreferences reads only MarginWrapRadio
    // back.
    Tick(*this, "WindowWrapRadio", !Preferences.WrapAtMargin);
    MarginEdit->SetText(IntToText(Preferences.MarginWidth));
    BlockIndentEdit->SetText(IntToText(Preferences.BlockIndent));
    TabStopEdit->SetText(Preferences.TabStops);
    WorkingFont->Assign(Preferences.GetFont());
    ShowWorkingFont();
    BackgroundPaintBox->SetColor(Preferences.WindowColor);
    // The mapping is chosen by typing its name: the field shows the one in
    // use, or OK would drop it.
    cbKeyMapping->SetItemIndex(cbKeyMapping->GetItems()->IndexOf(Preferences.KeyMapping));
    cbKeyMapping->SetText(Preferences.KeyMapping);
    // This runs after the ticks are set, so the radios' enabled state follows the record's
    // WordWrap.
    UpdateWrapRadios();
}

void TPreferencesDialog::ControlsToPreferences()
{
    for (const TSwitchControl& s : SwitchControls)
        Preferences.*s.Field = Ticked(*this, s.Control);
    StoreInteger(*MarginEdit, Preferences.MarginWidth);
    StoreInteger(*BlockIndentEdit, Preferences.BlockIndent);
    // An empty tab stop text keeps the old TabStops; a longer one is cut to MaxSettingTextLength.
    if (const std::string tabs = Trim(TabStopEdit->GetText()); !tabs.empty())
        Preferences.TabStops = tabs.substr(0, MaxSettingTextLength);
    // This is the only place the working font reaches the record.
    Preferences.GetFont()->Assign(WorkingFont.get());
    Preferences.WindowColor = BackgroundPaintBox->GetColor();
    // Unlike the edits, an empty combo text is stored, which leaves an empty mapping name.
    Preferences.KeyMapping = cbKeyMapping->GetText().substr(0, MaxSettingTextLength);
}

void TPreferencesDialog::UpdateWrapRadios()
{
    const bool wrap = FindDialogControl<TCheckBox>(*this, "WrapCheck")->GetChecked();
    FindDialogControl<TRadioButton>(*this, "MarginWrapRadio")->SetEnabled(wrap);
    FindDialogControl<TRadioButton>(*this, "WindowWrapRadio")->SetEnabled(wrap);
}

bool TPreferencesDialog::FieldsAccepted()
{
    const TPreferenceRefusal refusal =
        CheckEditingFields(BlockIndentEdit->GetText(), MarginEdit->GetText(), TabStopEdit->GetText());
    if (refusal.Field == TPreferenceField::None)
        return true;
    // The array is indexed by the TPreferenceField value, so its order must match the enum. Slot 0
    // (None) is never read, because None returns above.
    TEdit* const edits[] = {nullptr, BlockIndentEdit, MarginEdit, TabStopEdit};
    TEdit* const edit = edits[static_cast<int>(refusal.Field)];
    ShowErrorMessage(refusal.Message);
    // The edit may lie on the page not shown.
    if (auto* page = dynamic_cast<TTabSheet*>(edit->GetParent()->GetParent()))
        page->GetPageControl()->SetActivePage(page);
    edit->SetFocus();
    return false;
}

void TPreferencesDialog::OKClick(TObject* Sender)
{
    // When the fields are refused, no modal result is set and the dialog stays open with focus on
    // the refused edit.
    if (FieldsAccepted())
        SetModalResult(mrOk);
}

// The controls show the defaults; the record itself waits for OK.
void TPreferencesDialog::DefaultClick(TObject* Sender)
{
    // kept copies the record. When the function leaves, even by an exception, TPutBack's
    // destructor assigns the copy back, after the controls have already read the defaults. The
    // record therefore changes only if OK later runs ControlsToPreferences.
    const std::unique_ptr<TTextEditorPreferences> kept(NewObject<TTextEditorPreferences>());
    kept->Assign(Preferences);
    struct TPutBack {
        TTextEditorPreferences& Record;
        const TTextEditorPreferences& Kept;
        ~TPutBack() { Record.Assign(Kept); }
    } putBack{Preferences, *kept};
    // The defaults are written into the record only so that PreferencesToControls can read them.
    Preferences.SetDefaults();
    PreferencesToControls();
}

void TPreferencesDialog::ChangeFontClick(TObject* Sender)
{
    const TApplicationHandleSwap owner(GetHandle());
    const std::unique_ptr<TFontDialog> dialog(NewObject<TFontDialog>(this));
    // The font dialog edits its own copy; WorkingFont changes only when Execute returns true.
    dialog->SetFont(WorkingFont.get());
    if (dialog->Execute()) {
        WorkingFont->Assign(dialog->GetFont());
        ShowWorkingFont();
    }
}

void TPreferencesDialog::ChangeBackButtonClick(TObject* Sender)
{
    // The dialog starts from the paint box's colour, so a second change builds on the last choice
    // rather than on the record.
    TColor color = BackgroundPaintBox->GetColor();
    {
        // The inner block ends this guard before SetFocus runs.
        const TWindowDisabled disabled(GetHandle());
        if (RunColorDialog(color)) {
            BackgroundPaintBox->SetColor(color);
            // Invalidate makes BackgroundPaintBoxPaint redraw the box with the new colour.
            BackgroundPaintBox->Invalidate();
        }
    }
    SetFocus();
}

void TPreferencesDialog::BackgroundPaintBoxPaint(TObject* Sender)
{
    TCanvas* canvas = BackgroundPaintBox->GetCanvas();
    // The box's colour shows only through this fill of the clip rectangle.
    canvas->GetBrush()->SetColor(BackgroundPaintBox->GetColor());
    canvas->FillRect(canvas->GetClipRect());
}

void TPreferencesDialog::WrapCheckClick(TObject* Sender)
{
    // Keeps the radios' enabled state in step each time WrapCheck is clicked.
    UpdateWrapRadios();
}

bool ExecutePreferencesDialog(TTextView* View, TTextEditorPreferences& Preferences)
{
    // The unique_ptr frees the dialog on every return path.
    const std::unique_ptr<TPreferencesDialog> dialog(NewObject<TPreferencesDialog>(View, Preferences));
    dialog->PreferencesToControls();
    if (dialog->ShowModal() != mrOk)
        return false;
    // Cancel closes through its own modal result and never reaches this line.
    dialog->ControlsToPreferences();
    return true;
}
