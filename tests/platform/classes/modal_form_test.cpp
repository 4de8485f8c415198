/*
 * Tests modal forms and message dialogs driven by UiDriver answers. A TModalAnswer callback runs
 * once while the dialog is showing and ends it with a button, a key or Close. A TMessageAnswer
 * picks a button of the next message dialog and records its text, caption and buttons. The tests
 * check what ShowModal and MessageDlg return, that the owner form is disabled during the modal
 * loop and re-enabled with focus restored afterwards, and that a modal form left unanswered is
 * recorded, fails the test and returns mrCancel.
 */
#include "tests/platform/classes/form_fixture.h"

#include "platform/classes/message_dialog.h"
#include "platform/system/focus.h"
#include "platform/system/modal.h"
#include "platform/system/mouse.h"
#include "platform/system/virtual_keys.h"
#include "platform/system/window.h"

#include <gtest/gtest-spi.h>

namespace {

// A dialog owned by the fixture's form: an edit and OK / Cancel buttons.
struct ModalForm : FormFixture {
    // A top-level form with no owner; the fixture's Form is the other window, which must be
    // disabled while this one runs modally.
    std::unique_ptr<TForm> Dialog = std::make_unique<TForm>(nullptr);
    // Owned and parented by Dialog, so it is freed with Dialog; set in SetUp.
    TEdit* Name = nullptr;

    void SetUp() override
    {
        FormFixture::SetUp();
        Dialog->SetCaption("Options");
        Dialog->SetBorderStyle(bsDialog);
        Name = new TEdit(Dialog.get());
        Name->SetName("NameEdit");
        Name->SetParent(Dialog.get());
        // OK at x 10 ends with mrOk; Cancel at x 100 ends with mrCancel and is marked as the
        // cancel button, so Esc picks it.
        for (auto [name, result, x] : {std::tuple{"OkButton", mrOk, 10}, std::tuple{"CancelButton", mrCancel, 100}}) {
            auto* b = new TButton(Dialog.get());
            b->SetName(name);
            b->SetModalResult(result);
            b->SetCancel(result == mrCancel);
            b->SetBounds(x, 60, 75, 25);
            b->SetParent(Dialog.get());
        }
        // Focus starts on the fixture's Edit2, so the tests can check that it returns there after
        // the dialog.
        Edit2->SetFocus();
    }
};

TEST_F(ModalForm, EndedByAButtonFilledByControlName)
{
    bool ownerDisabled = false;
    // The answer runs inside the modal loop, so it samples the owner's enabled state at that
    // moment; the lower-case name still finds NameEdit.
    UiDriver::TModalAnswer answer([&](TCustomForm& f) {
        ownerDisabled = !IsWindowEnabled(Form->GetHandle());
        UiDriver::Find<TEdit>(&f, "nameedit")->SetText("vhdl");
        UiDriver::ClickNamed(f, "OkButton");
    });
    EXPECT_EQ(Dialog->ShowModal(), mrOk);
    EXPECT_EQ(answer.Calls(), 1);
    EXPECT_TRUE(ownerDisabled) << "the other windows are disabled while the dialog runs";
    EXPECT_TRUE(IsWindowEnabled(Form->GetHandle()));
    EXPECT_EQ(Name->GetText(), "vhdl");
    EXPECT_FALSE(Dialog->GetVisible());
    EXPECT_EQ(GetActiveWindow(), Form->GetHandle());
    EXPECT_TRUE(Edit2->Focused()) << "the focus came back to where it was";
}

TEST_F(ModalForm, EndedByEscape)
{
    // Esc presses the cancel button, whose modal result is mrCancel.
    UiDriver::TModalAnswer answer([](TCustomForm&) { UiDriver::Press("Esc"); });
    EXPECT_EQ(Dialog->ShowModal(), mrCancel);
    EXPECT_EQ(answer.Calls(), 1);
}

TEST_F(ModalForm, CloseGivesCancel)
{
    // Closing without a button result gives mrCancel.
    UiDriver::TModalAnswer answer([](TCustomForm& f) { f.Close(); });
    EXPECT_EQ(Dialog->ShowModal(), mrCancel);
}

// A refused close keeps the dialog running until the next answer.
TEST_F(ModalForm, OnCloseQueryCanKeepTheDialogOpen)
{
    struct Query {
        TControl* Ok;
        int Asked = 0;
        void CloseQuery(TObject*, bool& CanClose)
        {
            // Refuses the first query and allows every later one; on refusal it clicks OK with
            // injected mouse input, and that click becomes the next answer, so the dialog ends
            // with mrOk after two queries.
            CanClose = ++Asked > 1;
            if (!CanClose) {
                const TPoint p = UiDriver::ScreenPoint(Ok);
                InjectMouseButton(VK_LBUTTON, true, p);
                InjectMouseButton(VK_LBUTTON, false, p);
            }
        }
    } query{UiDriver::Find<TControl>(Dialog.get(), "OkButton")};
    Dialog->OnCloseQuery = TCloseQueryEvent::Bind<&Query::CloseQuery>(&query);
    UiDriver::TModalAnswer answer([](TCustomForm& f) { UiDriver::ClickNamed(f, "CancelButton"); });
    EXPECT_EQ(Dialog->ShowModal(), mrOk);
    EXPECT_EQ(query.Asked, 2);
}

TForm* Unanswered = nullptr;
TModalResult UnansweredResult = mrNone;

TEST_F(ModalForm, AnUnansweredFormIsRecordedClosedAndFailsTheTest)
{
    // Clears earlier records, so the size check below counts only this form.
    ClearUnansweredModals();
    Unanswered = Dialog.get();
    // No answer is set up, so the form fails the test with its class and caption in the message
    // and ends with mrCancel.
    EXPECT_NONFATAL_FAILURE(UnansweredResult = Unanswered->ShowModal(), "unanswered modal form TForm \"Options\"");
    EXPECT_EQ(UnansweredResult, mrCancel);
    ASSERT_EQ(GetUnansweredModals().size(), 1u);
    EXPECT_EQ(GetUnansweredModals()[0].ClassName, "TForm");
    EXPECT_TRUE(IsWindowEnabled(Form->GetHandle()));
}

TEST_F(ModalForm, ShowingAVisibleFormModallyIsRefused)
{
    Dialog->Show();
    // ShowModal on a form that is already visible throws EInvalidOperation.
    EXPECT_THROW(Dialog->ShowModal(), EInvalidOperation);
}

TEST(MessageDialog, AnswersAndWhatTheDialogShowed)
{
    struct Row {
        TModalResult Answer;
        int Expected;
    };
    // Each answer paired with the integer the test expects MessageDlg to return for it.
    const Row rows[] = {{mrYes, 6}, {mrNo, 7}, {mrCancel, 2}, {mrAll, 8}};
    for (const Row& r : rows) {
        // A new answer on each pass, so Texts, Captions and Buttons hold only this dialog, with
        // the buttons in the order given.
        UiDriver::TMessageAnswer answer(r.Answer);
        EXPECT_EQ(MessageDlg("Replace this occurrence?", mtConfirmation, {mbYes, mbNo, mbCancel, mbAll}, 0), r.Expected);
        ASSERT_EQ(answer.Texts.size(), 1u);
        EXPECT_EQ(answer.Texts[0], "Replace this occurrence?");
        EXPECT_EQ(answer.Captions[0], "Confirm");
        EXPECT_EQ(answer.Buttons[0], (std::vector<std::string>{"Yes", "No", "Cancel", "All"}));
    }
}

TEST(MessageDialog, CaptionsPerKindAndDefaultAndCancelButtons)
{
    struct Row {
        TMsgDlgType Type;
        TMsgDlgButtons Buttons;
        const char* Caption;
        const char* Default;
        const char* Cancel;
    };
    // In these rows the default is the first button; the cancel button is Cancel when present,
    // otherwise No, or OK when it is the only button.
    const Row rows[] = {
        {mtError, {mbOK}, "Error", "OK", "OK"},
        {mtInformation, {mbOK}, "Information", "OK", "OK"},
        {mtWarning, {mbYes, mbNo}, "Warning", "Yes", "No"},
        {mtConfirmation, {mbYes, mbNo, mbCancel}, "Confirm", "Yes", "Cancel"},
    };
    for (const Row& r : rows) {
        // The dialog is built without being shown and is freed at the end of each pass.
        const std::unique_ptr<TCustomForm> box(CreateMessageDialog("text", r.Type, r.Buttons));
        EXPECT_EQ(box->GetCaption(), r.Caption);
        EXPECT_TRUE(UiDriver::Find<TButton>(box.get(), r.Default)->GetDefault()) << r.Caption;
        EXPECT_TRUE(UiDriver::Find<TButton>(box.get(), r.Cancel)->GetCancel()) << r.Caption;
    }
    // Enter answers with the default button, Esc with the cancel button.
    UiDriver::TModalAnswer enter([](TCustomForm&) { UiDriver::Press("Enter"); });
    EXPECT_EQ(MessageDlg("Save?", mtConfirmation, {mbYes, mbNo, mbCancel}, 0), mrYes);
}

TEST(MessageDialog, AnUnansweredMessageFailsWithItsText)
{
    // With no TMessageAnswer, the failure message carries the dialog's text.
    EXPECT_NONFATAL_FAILURE(MessageDlg("Cannot read the scheme", mtError, {mbOK}, 0), "Cannot read the scheme");
}

TEST(MessageDialog, AnExceptionInAHandlerReachesTheApplicationHandler)
{
    struct Thrower {
        void Click(TObject*) { throw EConvertError("'x' is not a valid integer value"); }
    } thrower;
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    button->OnClick = TNotifyEvent::Bind<&Thrower::Click>(&thrower);
    form.Show();
    // The application title becomes the caption of the message that reports the exception.
    Application->SetTitle("Corvel");
    UiDriver::TMessageAnswer answer(mrOk);
    // The exception raised in OnClick does not leave Click; it is shown as a message with the
    // exception's text.
    UiDriver::Click(button);
    ASSERT_EQ(answer.Texts.size(), 1u);
    EXPECT_EQ(answer.Texts[0], "'x' is not a valid integer value");
    EXPECT_EQ(answer.Captions[0], "Corvel");
}

} // namespace
