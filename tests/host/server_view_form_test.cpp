// The editor window's base hands its keys to the host's hotkey engine; the
// status-bar shortcuts reach the host's panels. Neither does anything
// without a client or a GUI.
#include "hostapp/host_log.h"
#include "hostapp/standin_client.h"

#include "tests/support/ui/ui_driver.h"

#include "host/client_gui.h"
#include "host/library_globals.h"
#include "host/server_view_form.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ViewForm : testing::Test {
    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    // Made with no owner; TearDown frees it before the client is cleared.
    std::unique_ptr<TServerViewForm> Form{NewObject<TServerViewForm>(nullptr)};
    int Saves = 0;

    void SetUp() override
    {
        SetClient(Client.Get());
        // Binds Ctrl+S on the host to FileSave; launching it runs the lambda, counted in Saves.
        Host().GUI().SetHotkey({0x53, false, false, true}, "FileSave", [this] { ++Saves; });
        // As for a document's editor view: F1 goes to the host too.
        Form->SetHelpEnabled(false);
        Form->SetBounds(0, 0, 300, 200);
        Form->Show();
        Form->SetFocus();
        UiDriver::Pump();
        // Calls made while showing and focusing the form are cleared so each test sees only its
        // own.
        ClearHostCalls();
    }
    void TearDown() override
    {
        Form.reset();
        SetClient(nullptr);
    }
    TStandInClient& Host() { return *static_cast<TStandInClient*>(Client.Get()); }
};

} // namespace

TEST_F(ViewForm, WantsEveryKey)
{
    // 7 is DLGC_WANTARROWS, DLGC_WANTTAB and DLGC_WANTALLKEYS together, so dialog navigation never
    // takes a key from the editor.
    EXPECT_EQ(Form->Perform(WM_GETDLGCODE, 0, 0), 7);
}

TEST_F(ViewForm, OffersEachKeyToTheHostAndLaunchesACompletedHotkey)
{
    const struct {
        const char* Keys;
        std::vector<std::string> Calls;
        int Saves;
    } rows[] = {
        {"Ctrl+S", {"AddKeyStroke 17 0 0 -1", "AddKeyStroke 83 0 0 -1", "LaunchCurrentHotkey FileSave"}, 1},
        {"S", {"AddKeyStroke 83 0 0 0"}, 0},
        {"Alt+X", {"AddKeyStroke 18 -1 0 0", "AddKeyStroke 88 -1 0 0"}, 0},
        {"Shift+F1", {"AddKeyStroke 16 0 -1 0", "AddKeyStroke 112 0 -1 0"}, 0},
    };
    // Each recorded stroke is the key code followed by Alt, Shift and Ctrl as -1 or 0, the
    // modifier keys included; only a stroke that completes a bound hotkey adds a launch, so Ctrl+S
    // saves once and the other rows only report strokes.
    for (const auto& r : rows) {
        ClearHostCalls();
        Saves = 0;
        UiDriver::Press(r.Keys);
        EXPECT_EQ(HostCalls(), r.Calls) << r.Keys;
        EXPECT_EQ(Saves, r.Saves) << r.Keys;
    }
}

TEST_F(ViewForm, KeysWithoutAGUIOrAClientDoNothing)
{
    // Without a GUI, and then without a client, the same Ctrl+S reaches nothing.
    Host().SetOffersGUI(false);
    UiDriver::Press("Ctrl+S");
    SetClient(nullptr);
    UiDriver::Press("Ctrl+S");
    EXPECT_TRUE(HostCalls().empty());
    EXPECT_EQ(Saves, 0);
}

TEST_F(ViewForm, StatusBarPanelsAreSetAndCleared)
{
    SetStatusBarText(1, "Ln 3");
    SetStatusBarText(3, "INS");
    // Panel 7 is still passed to the host, which keeps no text for it; clearing is one call for
    // panel -1 with empty text.
    SetStatusBarText(7, "ignored");
    EXPECT_EQ(Host().GUI().GetStatusBarText(1), "Ln 3");
    EXPECT_EQ(Host().GUI().GetStatusBarText(2), "");
    EXPECT_EQ(Host().GUI().GetStatusBarText(3), "INS");
    ClearStatusBarText();
    EXPECT_EQ(Host().GUI().GetStatusBarText(1), "");
    EXPECT_EQ(Host().GUI().GetStatusBarText(3), "");
    const std::vector<std::string> calls = {"SetStatusBarText 1 Ln 3", "SetStatusBarText 3 INS",
                                            "SetStatusBarText 7 ignored", "SetStatusBarText -1 "};
    EXPECT_EQ(HostCalls(), calls);

    // Without a client the text is lost, not kept for later.
    SetClient(nullptr);
    SetStatusBarText(1, "lost");
    EXPECT_EQ(Host().GUI().GetStatusBarText(1), "");
}
