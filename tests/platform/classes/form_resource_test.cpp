/*
 * Tests building a form from a registered text resource. The fixture registers LineDialogText for
 * TLineDialog's class and unregisters it afterwards. NewObject then creates the form from that
 * text and binds handler names through the BEGIN_METHODS table. The tests check names, properties,
 * parenting, forward and cross-module references, numbered names for repeated forms and the error
 * for an unknown handler. ModalDialog adds Enter, Esc and mnemonic checks on the dialog shown
 * modally.
 */
#include "tests/support/ui/ui_driver.h"

#include "platform/classes/check_box.h"
#include "platform/classes/data_module.h"
#include "platform/classes/edit.h"
#include "platform/classes/button.h"
#include "platform/classes/exception.h"
#include "platform/classes/form_resource.h"
#include "platform/classes/label.h"
#include "platform/classes/method_table.h"
#include "platform/classes/panel.h"
#include "platform/classes/int_scan.h"
#include "platform/classes/themed_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A dialog laid out by its resource: OK validates the line number and keeps
// the dialog open on a bad one.
class TLineDialog : public TForm {
    DECLARE_CLASS(TLineDialog, TForm)
    DECLARE_METHODS(TLineDialog)
public:
    using TForm::TForm;
    // Creates counts OnCreate runs; Value keeps the last number OK accepted and stays 0 otherwise.
    int Creates = 0;
    int Value = 0;

private:
    void FormCreate(TObject*) { ++Creates; }
    // On a failed parse it sets mrNone, focuses PropEdit and selects all of its text, so the
    // dialog stays open with the bad entry highlighted; "12x" fails and leaves a selection of 3.
    // On success it stores the number and sets mrOk.
    void OkButClick(TObject*)
    {
        Integer n = 0;
        if (!TryStrToInt(UiDriver::Find<TEdit>(this, "PropEdit")->GetText(), n)) {
            SetModalResult(mrNone);
            SetActiveControl(UiDriver::Find<TEdit>(this, "PropEdit"));
            UiDriver::Find<TEdit>(this, "PropEdit")->SelectAll();
            return;
        }
        Value = n;
        SetModalResult(mrOk);
    }
};

// Maps the handler names written in the text (OnCreate = FormCreate, OnClick = OkButClick) to
// members; a name missing here makes loading throw EReadError, as AnUnknownHandlerNameIsAReadError
// shows.
BEGIN_METHODS(TLineDialog)
    METHOD(TNotifyEvent, FormCreate),
    METHOD(TNotifyEvent, OkButClick),
END_METHODS

const char* const LineDialogText = R"(object LineDialog: TLineDialog
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  BorderIcons = [biSystemMenu]
  Caption = 'Go to Line Number'
  ClientWidth = 393
  ClientHeight = 129
  ActiveControl = PropEdit
  OnCreate = FormCreate
  object Panel1: TPanel
    Left = 8
    Top = 8
    Width = 377
    Height = 73
    BevelOuter = bvLowered
    TabOrder = 0
    object InputLabel: TLabel
      Left = 12
      Top = 12
      Caption = '&Enter new line number:'
      FocusControl = PropEdit
    end
    object PropEdit: TEdit
      Left = 12
      Top = 32
      Width = 350
      Height = 21
      TabOrder = 0
    end
  end
  object Themed: TTeThemeCheckBox
    Left = 8
    Top = 84
    Caption = '&Keep'
    ThemeEngine = DataModule1.ThemeEngine
    TabOrder = 1
  end
  object OkBut: TButton
    Left = 226
    Top = 96
    Caption = 'OK'
    Default = True
    TabOrder = 2
    OnClick = OkButClick
  end
  object CancelBut: TButton
    Left = 310
    Top = 96
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
    TabOrder = 3
  end
end
)";

struct FormResource : testing::Test {
    // Registered per test and unregistered on teardown, so a test that registers a changed text
    // affects only itself.
    FormResource() { RegisterFormResource(TLineDialog::StaticClass(), LineDialogText); }
    ~FormResource() override { UnregisterFormResource(TLineDialog::StaticClass()); }
};

TEST_F(FormResource, AResourceLaysOutTheFormWithItsNamesAndHandlers)
{
    std::unique_ptr<TLineDialog> form(NewObject<TLineDialog>(nullptr));
    EXPECT_EQ(form->GetName(), "LineDialog");
    EXPECT_EQ(form->Creates, 1) << "OnCreate bound by name ran once";
    EXPECT_EQ(form->GetCaption(), "Go to Line Number");
    EXPECT_EQ(form->GetClientWidth(), 393);
    // The lower-case "propedit" still finds PropEdit, so this lookup ignores case.
    auto* edit = UiDriver::Find<TEdit>(form.get(), "propedit");
    auto* label = UiDriver::Find<TLabel>(form.get(), "InputLabel");
    auto* panel = UiDriver::Find<TPanel>(form.get(), "Panel1");
    ASSERT_TRUE(edit && label && panel);
    EXPECT_EQ(edit->GetParent(), panel);
    EXPECT_EQ(label->GetFocusControl(), edit) << "a forward reference resolves";
    EXPECT_EQ(form->GetActiveControl(), edit);
    // Left 12 and Top 32 with Width 350 and Height 21 give right 362 and bottom 53.
    EXPECT_EQ(edit->GetBoundsRect(), (TRect{12, 32, 362, 53}));
    EXPECT_EQ(panel->GetBevelOuter(), bvLowered);
    auto* ok = UiDriver::Find<TButton>(form.get(), "OkBut");
    EXPECT_TRUE(ok->OnClick.Assigned());
    EXPECT_EQ(ok->GetTabOrder(), 2);
    EXPECT_EQ(UiDriver::Find<TTeThemeCheckBox>(form.get(), "Themed")->GetThemeEngine(), nullptr)
        << "a reference to a data module not yet loaded stays nil";
    EXPECT_GT(label->GetWidth(), 0) << "the label sized itself once loaded";
}

TEST_F(FormResource, FormsOfOneClassUnderOneOwnerTakeTheNextFreeName)
{
    // The owner holds every form created in the loop; the first form keeps the resource name and
    // later ones get _1 and _2, and deleting the first makes its bare name free again.
    const std::unique_ptr<TComponent> owner(NewObject<TComponent>(nullptr));
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i)
        names.push_back(NewObject<TLineDialog>(owner.get())->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"LineDialog", "LineDialog_1", "LineDialog_2"}));
    delete owner->FindComponent("LineDialog");
    EXPECT_EQ(NewObject<TLineDialog>(owner.get())->GetName(), "LineDialog") << "a freed name is free again";
}

TEST_F(FormResource, AReferenceThroughADataModuleResolvesByGlobalName)
{
    // The module and engine are named before the form loads, so DataModule1.ThemeEngine in the
    // text finds them by global name.
    auto module = std::make_unique<TDataModule>(nullptr);
    module->SetName("DataModule1");
    auto* engine = new TTeThemeEngine(module.get());
    engine->SetName("ThemeEngine");
    std::unique_ptr<TLineDialog> form(NewObject<TLineDialog>(nullptr));
    EXPECT_EQ(UiDriver::Find<TTeThemeCheckBox>(form.get(), "Themed")->GetThemeEngine(), engine);
    module.reset();
    EXPECT_EQ(UiDriver::Find<TTeThemeCheckBox>(form.get(), "Themed")->GetThemeEngine(), nullptr)
        << "the link is cleared when the engine goes";
}

TEST_F(FormResource, AnUnknownHandlerNameIsAReadError)
{
    std::string text = LineDialogText;
    // 10 is the length of "OkButClick", whose only place in the text is the OnClick line;
    // re-registering replaces the fixture's text for this test.
    text.replace(text.find("OkButClick"), 10, "NoSuchClick");
    RegisterFormResource(TLineDialog::StaticClass(), text);
    try {
        std::unique_ptr<TLineDialog> form(NewObject<TLineDialog>(nullptr));
        // Reached only if loading threw nothing.
        FAIL() << "read";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.GetMessage(), "Error reading OkBut.OnClick: Method NoSuchClick not found");
    }
}

struct ModalDialog : FormResource {
    // Base classes are built first, so the resource is already registered when this member creates
    // the form.
    std::unique_ptr<TLineDialog> Form{NewObject<TLineDialog>(nullptr)};
    TEdit* Edit = UiDriver::Find<TEdit>(Form.get(), "PropEdit");
};

TEST_F(ModalDialog, EnterPressesTheDefaultButtonAndValidationKeepsTheFormOpen)
{
    int shown = 0;
    UiDriver::TModalAnswer answer([&](TCustomForm& f) {
        ++shown;
        EXPECT_TRUE(Edit->Focused()) << "the active control has the focus";
        UiDriver::Type("12x");
        // Enter presses the default OkBut, whose handler rejects "12x".
        UiDriver::Press("Enter");
        EXPECT_EQ(f.GetModalResult(), mrNone) << "a bad number keeps the dialog open";
        EXPECT_TRUE(Edit->Focused());
        // 3 is the length of the selected "12x".
        EXPECT_EQ(Edit->GetSelLength(), 3);
        // Typing over the selection replaces it, leaving "42".
        UiDriver::Type("42");
        UiDriver::Press("Enter");
    });
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_EQ(Form->Value, 42);
    // The callback ran once: the refused OK did not end the modal run.
    EXPECT_EQ(shown, 1);
}

TEST_F(ModalDialog, EscapePressesCancelAndAMnemonicItsControl)
{
    UiDriver::TModalAnswer answer([&](TCustomForm&) {
        auto* keep = UiDriver::Find<TCheckBox>(Form.get(), "Themed");
        // Alt+K is the mnemonic of '&Keep' and toggles the themed check box; Alt+E is the label's
        // mnemonic, and FocusControl sends it on to PropEdit.
        UiDriver::Press("Alt+K");
        EXPECT_TRUE(keep->GetChecked());
        UiDriver::Press("Alt+E");
        EXPECT_TRUE(Edit->Focused()) << "a label's mnemonic focuses its control";
        UiDriver::Press("Esc");
    });
    // Esc presses CancelBut, whose ModalResult 2 must equal mrCancel; Value stays 0 because
    // OkButClick never ran.
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_EQ(Form->Value, 0);
}

} // namespace
