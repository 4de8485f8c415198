// The dialog base: owned by the host's main window, centred on the active
// monitor, themed once its layout is read and per control inserted later,
// shown without the platform's own placement.
#include "hostapp/standin_client.h"

#include "tests/support/ui/ui_driver.h"

#include "host/library_globals.h"
#include "host/server_dialog.h"
#include "platform/classes/application.h"
#include "platform/classes/exception.h"
#include "platform/classes/form_resource.h"
#include "platform/classes/label.h"
#include "platform/classes/themed_controls.h"
#include "platform/system/focus.h"
#include "platform/system/metrics.h"
#include "platform/system/window.h"
#include "platform/system/window_styles.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A plain subclass so the test can register its own layout under this class; DECLARE_CLASS
// supplies the StaticClass used to register it.
class TProbeDialog : public TServerDialog {
    DECLARE_CLASS(TProbeDialog, TServerDialog)
public:
    using TServerDialog::TServerDialog;
};

// The layout read when a probe dialog is made: a 400 by 300 dialog border, a grey and a plain
// Tahoma label, and a grey themed check box 17 high; the theme test reads these back, changed or
// unchanged.
const char* const ProbeDialogText = R"(object ProbeDialog: TProbeDialog
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  BorderStyle = bsDialog
  Caption = 'Probe'
  Position = poScreenCenter
  object GreyLabel: TLabel
    Left = 8
    Top = 8
    Caption = 'Grey'
    Font.Color = clGrayText
    Font.Name = 'Tahoma'
  end
  object PlainLabel: TLabel
    Left = 8
    Top = 28
    Caption = 'Plain'
    Font.Color = clBtnText
    Font.Name = 'Tahoma'
  end
  object WordCheck: TTeThemeCheckBox
    Left = 8
    Top = 48
    Width = 120
    Height = 17
    Caption = 'Whole words'
    Font.Color = clGrayText
  end
end
)";

struct ServerDialog : testing::Test {
    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    TForm Active{nullptr};

    void SetUp() override
    {
        // The dialog looks up the host's main window through this client, as the owner test
        // checks.
        SetClient(Client.Get());
        RegisterFormResource(TProbeDialog::StaticClass(), ProbeDialogText);
        // Two 1920 by 1080 monitors side by side, each losing 40 pixels at the bottom of its work
        // area; the active form at x 2000 sits on the second.
        SetMonitorLayout({{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}},
                          {TRect{1920, 0, 3840, 1080}, TRect{1920, 0, 3840, 1040}}});
        Active.SetBounds(2000, 100, 300, 200);
        Active.Show();
        UiDriver::Pump();
    }
    void TearDown() override
    {
        SetMonitorLayout({});
        UnregisterFormResource(TProbeDialog::StaticClass());
        SetClient(nullptr);
    }
    // Made with no owner, so the unique_ptr alone frees the dialog.
    std::unique_ptr<TProbeDialog> Make() { return std::unique_ptr<TProbeDialog>(NewObject<TProbeDialog>(nullptr)); }

    int Caught = 0;
    void OnCaught(TObject*, const Exception&) { ++Caught; }
    void ThrowOnShow(TObject*) { throw Exception("show failed"); }
};

} // namespace

TEST_F(ServerDialog, BelongsToTheHostsMainWindowAndHasTheHelpButton)
{
    auto dialog = Make();
    const HWND h = dialog->GetHandle();
    EXPECT_EQ(GetWindowOwner(h), Client->GetMainWindowHandle());
    EXPECT_NE(GetWindowLong(h, GWL_EXSTYLE) & WS_EX_CONTEXTHELP, 0);
}

TEST_F(ServerDialog, OpensCentredOnTheMonitorOfTheActiveWindow)
{
    ASSERT_EQ(GetActiveWindow(), Active.GetHandle());
    auto dialog = Make();
    // Centred on the second monitor's full area, not its work area: x = 1920 + (1920 - 400) / 2 =
    // 2680 and y = (1080 - 300) / 2 = 390, giving 2680, 390, 3080, 690.
    EXPECT_EQ(dialog->GetBoundsRect(), (TRect{2680, 390, 3080, 690}));

    // Shown where it was centred: no placement of the platform's own.
    dialog->Show();
    UiDriver::Pump();
    EXPECT_TRUE(IsWindowVisible(dialog->GetHandle()));
    EXPECT_EQ(dialog->GetBoundsRect(), (TRect{2680, 390, 3080, 690}));
}

TEST_F(ServerDialog, ThemesItsControlsOnceLoadedAndEachOneInsertedLater)
{
    auto dialog = Make();
    TTeThemeEngine* engine = dialog->GetThemeEngine();
    ASSERT_NE(engine, nullptr);
    ASSERT_NE(dialog->GetThemeForm(), nullptr);
    EXPECT_EQ(engine->GetOwner(), dialog.get());
    // Loading is announced once to the engine and once to the theme form.
    EXPECT_EQ(engine->GetLoadingNotices(), 1);
    EXPECT_EQ(dialog->GetThemeForm()->GetLoadingNotices(), 1);
    EXPECT_NE(dynamic_cast<TTeThemeXP*>(engine->GetTheme()), nullptr);
    EXPECT_TRUE(engine->GetUseNativeXPTheme());
    EXPECT_EQ(dialog->GetThemeForm()->GetThemeEngine(), engine);
    // The bsDialog border gives close and help icons and no sizing.
    EXPECT_EQ(dialog->GetThemeForm()->BorderIcons, (TTeBorderIcons{kbiClose, kbiHelp}));
    EXPECT_FALSE(dialog->GetThemeForm()->CanResize) << "a dialog border does not size";
    EXPECT_TRUE(dialog->GetThemeForm()->Active);

    const struct {
        const char* Name;
        TColor Colour;
        const char* Font;
    } labels[] = {{"GreyLabel", cl3DDkShadow, "Arial"}, {"PlainLabel", clBtnText, "Tahoma"}};
    for (const auto& l : labels) {
        auto* label = UiDriver::Find<TLabel>(dialog.get(), l.Name);
        ASSERT_NE(label, nullptr) << l.Name;
        EXPECT_EQ(label->GetFont()->GetColor(), l.Colour) << l.Name;
        EXPECT_EQ(label->GetFont()->GetName(), l.Font) << l.Name;
    }
    auto* check = UiDriver::Find<TTeThemeCheckBox>(dialog.get(), "WordCheck");
    ASSERT_NE(check, nullptr);
    // The themed check box grows from 17 to 19 high, and its grey text darkens like the label's.
    EXPECT_EQ(check->GetHeight(), 19);
    EXPECT_EQ(check->GetFont()->GetColor(), cl3DDkShadow);
    EXPECT_EQ(check->GetThemeEngine(), engine);

    // A check box added after loading is themed when it gets its parent, the same way: 19 high,
    // the dialog's engine, Arial.
    auto* later = new TTeThemeCheckBox(dialog.get());
    later->GetFont()->SetColor(clGrayText);
    later->SetParent(dialog.get());
    EXPECT_EQ(later->GetHeight(), 19);
    EXPECT_EQ(later->GetThemeEngine(), engine);
    EXPECT_EQ(later->GetFont()->GetName(), "Arial");
    EXPECT_EQ(engine->GetLoadingNotices(), 1) << "inserting is no second loading";
}

TEST_F(ServerDialog, AnExceptionInOnShowReachesTheApplicationsHandler)
{
    auto dialog = Make();
    // The exception thrown from OnShow must reach the application's handler exactly once, while
    // the dialog is still shown.
    Application->OnException = TExceptionEvent::Bind<&ServerDialog::OnCaught>(this);
    dialog->OnShow = TNotifyEvent::Bind<&ServerDialog::ThrowOnShow>(this);
    dialog->Show();
    UiDriver::Pump();
    Application->OnException = nullptr;
    EXPECT_EQ(Caught, 1);
    EXPECT_TRUE(IsWindowVisible(dialog->GetHandle()));
}
