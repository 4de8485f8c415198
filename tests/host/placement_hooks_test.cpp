// The plug-in's placement hooks: controls inserted deep inside a shown
// server dialog are themed (frames take the theme's face), other forms are
// left alone, and message and file dialogs open on the monitor the user
// works on.
#include "hostapp/standin_client.h"

#include "tests/support/ui/ui_driver.h"

#include "host/library_globals.h"
#include "host/placement_hooks.h"
#include "host/server_dialog.h"
#include "platform/classes/application.h"
#include "platform/classes/file_dialog.h"
#include "platform/classes/frame.h"
#include "platform/classes/label.h"
#include "platform/classes/message_dialog.h"
#include "platform/classes/panel.h"
#include "platform/classes/themed_controls.h"
#include "platform/system/focus.h"
#include "platform/system/metrics.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds nothing to TServerDialog; it gives the tests a server dialog on which to place frames.
class THookedDialog : public TServerDialog {
    DECLARE_CLASS(THookedDialog, TServerDialog)
public:
    using TServerDialog::TServerDialog;
};

// A frame holding a grey label and a themed check box, as a dialog places
// it at run time.
struct TProbeFrame {
    TFrame* Frame;
    TLabel* Label;
    TTeThemeCheckBox* Check;

    // The label and the check box start with clGrayText and no theme engine, so the checks can
    // tell whether the hooks changed them. The frame gets no parent here; each caller sets one.
    explicit TProbeFrame(TComponent* Owner)
    {
        Frame = new TFrame(Owner);
        Frame->SetBounds(4, 4, 200, 80);
        Label = new TLabel(Frame);
        Label->SetCaption("Grey");
        Label->GetFont()->SetColor(clGrayText);
        Label->GetFont()->SetName("Tahoma");
        Label->SetParent(Frame);
        Check = new TTeThemeCheckBox(Frame);
        Check->SetTop(30);
        Check->GetFont()->SetColor(clGrayText);
        Check->SetParent(Frame);
    }
};

struct PlacementHooks : testing::Test {
    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    TForm Active{nullptr};

    // The client is set and Active is shown before the hooks are installed, and TearDown undoes
    // these steps in reverse.
    void SetUp() override
    {
        SetClient(Client.Get());
        SetMonitorLayout({{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}},
                          {TRect{1920, 0, 3200, 1024}, TRect{1920, 0, 3200, 984}}});
        // Spanning 2000..2300, Active lies on the second monitor, 1920..3200, which makes that
        // monitor the active one.
        Active.SetBounds(2000, 100, 300, 200);
        Active.Show();
        UiDriver::Pump();
        InstallPlacementHooks();
    }
    void TearDown() override
    {
        RemovePlacementHooks();
        SetMonitorLayout({});
        SetClient(nullptr);
    }

    // A shown dialog with an empty panel to place frames on.
    std::unique_ptr<THookedDialog> ShownDialog(TPanel*& Panel)
    {
        // The unique_ptr frees the dialog at the end of each test, and the dialog owns and parents
        // the panel.
        std::unique_ptr<THookedDialog> dialog(NewObject<THookedDialog>(nullptr));
        dialog->SetBounds(2100, 200, 400, 300);
        Panel = new TPanel(dialog.get());
        Panel->SetBounds(8, 8, 300, 200);
        Panel->SetParent(dialog.get());
        // The dialog is shown and pumped before any frame is placed, so frames arrive in a dialog
        // already on screen.
        dialog->Show();
        UiDriver::Pump();
        return dialog;
    }
};

} // namespace

TEST_F(PlacementHooks, AFrameInsertedDeepInAShownDialogIsColouredAndItsControlsThemed)
{
    TPanel* panel = nullptr;
    auto dialog = ShownDialog(panel);
    TProbeFrame probe(dialog.get());
    // The frame lands on the panel, one level below the dialog itself.
    probe.Frame->SetParent(panel);
    TTeThemeEngine* engine = dialog->GetThemeEngine();
    EXPECT_EQ(probe.Frame->GetColor(), engine->GetTheme()->GetColor(TTeTheme::FrameColorIndex));
    EXPECT_NE(probe.Frame->GetColor(), clBtnFace);
    // The hooks replace the grey with cl3DDkShadow and the font with Arial.
    EXPECT_EQ(probe.Label->GetFont()->GetColor(), cl3DDkShadow) << "as the dialog's own grey labels";
    EXPECT_EQ(probe.Label->GetFont()->GetName(), "Arial");
    EXPECT_EQ(probe.Check->GetThemeEngine(), engine);
    // The theme also sets the check box's height to 19.
    EXPECT_EQ(probe.Check->GetHeight(), 19);

    // A control inserted later still, into the placed frame, is themed too.
    auto* late = new TTeThemeCheckBox(dialog.get());
    late->SetTop(55);
    late->SetParent(probe.Frame);
    EXPECT_EQ(late->GetThemeEngine(), engine);
}

TEST_F(PlacementHooks, AFrameOnAnotherFormOrWithoutTheHooksStaysAsMade)
{
    // A plain form is not a server dialog, so a frame there keeps clBtnFace, the grey label and a
    // check box without an engine.
    TForm plain(nullptr);
    plain.Show();
    TProbeFrame onPlain(&plain);
    onPlain.Frame->SetParent(&plain);
    EXPECT_EQ(onPlain.Frame->GetColor(), clBtnFace);
    EXPECT_EQ(onPlain.Label->GetFont()->GetColor(), clGrayText);
    EXPECT_EQ(onPlain.Check->GetThemeEngine(), nullptr);

    // With the hooks removed here, this test runs the server-dialog case unhooked; TearDown calls
    // RemovePlacementHooks again.
    RemovePlacementHooks();
    TPanel* panel = nullptr;
    auto dialog = ShownDialog(panel);
    TProbeFrame unhooked(dialog.get());
    unhooked.Frame->SetParent(panel);
    EXPECT_EQ(unhooked.Frame->GetColor(), clBtnFace) << "the hook is what colours it";
    EXPECT_EQ(unhooked.Check->GetThemeEngine(), nullptr);
}

TEST_F(PlacementHooks, MessageDialogsOpenCentredOnTheActiveMonitor)
{
    TRect shown;
    // The answer runs once the modal dialog is up, records its bounds and closes it with mrOk.
    UiDriver::TModalAnswer answer([&](TCustomForm& Form) {
        shown = Form.GetBoundsRect();
        Form.SetModalResult(mrOk);
    });
    MessageDlg("Placed on the second monitor", mtInformation, TMsgDlgButtons{mbOK}, 0);
    ASSERT_EQ(answer.Calls(), 1);
    // Centring uses the whole second monitor: its 1024 height, not the 984 work area.
    EXPECT_EQ(shown.Left, (1920 + 3200 - shown.Width()) / 2);
    EXPECT_EQ(shown.Top, (0 + 1024 - shown.Height()) / 2);
}

TEST_F(PlacementHooks, FileDialogsOpenOnTheMonitorActiveWhenOpenedAThirdDown)
{
    TRect shown;
    UiDriver::TModalAnswer answer([&](TCustomForm& Form) {
        shown = Form.GetBoundsRect();
        Form.SetModalResult(mrCancel);
    });
    TOpenDialog dialog(nullptr);
    EXPECT_FALSE(dialog.Execute());
    ASSERT_EQ(answer.Calls(), 1);
    EXPECT_EQ(shown.Left, (1920 + 3200 - shown.Width()) / 2);
    // Unlike a message dialog, a file dialog's top sits a third of the free height down:
    // (1024-H)/3.
    EXPECT_EQ(shown.Top, (0 + 1024 - shown.Height()) / 3);

    RemovePlacementHooks();
    // Without the hooks the answer runs again and overwrites shown with the platform's own
    // placement.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_LT(shown.Left, 1920) << "the platform centres on the primary screen";
}
