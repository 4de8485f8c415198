// Context help of the form base, checked on the help service's record: F1
// through the key pipeline and what's-this clicks through the title-bar
// button, with map files in the program folder's "Help/".
#include "hostapp/host_log.h"
#include "hostapp/standin_client.h"

#include "tests/support/ui/ui_driver.h"

#include "host/form_with_help.h"
#include "host/help_files.h"
#include "host/library_globals.h"
#include "platform/classes/button.h"
#include "platform/classes/edit.h"
#include "platform/classes/page_control.h"
#include "platform/classes/panel.h"
#include "platform/system/help.h"
#include "platform/system/mouse.h"
#include "platform/system/window_proc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

// A form class of its own. The what's-this test renames the form to LanguageForm2 and still
// expects the Dlg_LanguageForm entry, which the case names as a retry by class.
class TLanguageForm : public TFormWithHelp {
    DECLARE_CLASS(TLanguageForm, TFormWithHelp)
public:
    using TFormWithHelp::TFormWithHelp;
};

// Each line ends in CR LF and the file is opened in binary, so no newline translation occurs. An
// empty list leaves an empty file, as with the server help file.
void WriteLines(const std::string& File, const std::vector<std::string>& Lines)
{
    std::ofstream out(File, std::ios::binary);
    for (const auto& line : Lines)
        out << line << "\r\n";
}

// Where a lookup is expected to end.
enum class TWhere { Main, WhatsThis, Server, Fallback };

struct FormHelp : testing::Test {
    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    std::unique_ptr<TLanguageForm> Form;
    TButton* AddButton = nullptr;
    TButton* OkButton = nullptr;

    void SetUp() override
    {
        SetClient(Client.Get());
        // Registering this server lets the TextEdit:SetupLanguage references resolve. A name the
        // host does not know, such as Nobody, ends in the fallback.
        Host().SetServerFile("TextEdit", "C:\\Programs\\Pelorwin/System\\TextEdit.so");
        fs::create_directories(HelpFolder());
        WriteLines(ServerHelpFile(), {});
        MakeForm();
    }
    // A fresh form loads its maps afresh.
    void MakeForm()
    {
        // Every control is owned by the form. Place then sets the parents, so OkButton sits in
        // ButtonPanel and NameEdit in the General sheet, as the parent-entry and tab-sheet cases
        // need.
        Form.reset(NewObject<TLanguageForm>(nullptr));
        AddButton = new TButton(Form.get());
        auto* ButtonPanel = new TPanel(Form.get());
        OkButton = new TButton(Form.get());
        auto* Pages = new TPageControl(Form.get());
        auto* General = new TTabSheet(Form.get());
        auto* NameEdit = new TEdit(Form.get());
        Form->SetName("LanguageForm");
        // biHelp puts the what's-this button on the title bar. Without it WhatsThisClick fails, as
        // the last test shows.
        Form->SetBorderIcons({biSystemMenu, biHelp});
        Form->SetBounds(100, 100, 400, 300);
        Place(AddButton, "AddButton", Form.get(), {10, 10, 90, 35});
        Place(ButtonPanel, "ButtonPanel", Form.get(), {10, 240, 390, 290});
        Place(OkButton, "OkButton", ButtonPanel, {5, 5, 80, 30});
        Place(Pages, "Pages", Form.get(), {10, 50, 390, 230});
        General->SetName("GeneralSheet");
        General->SetPageControl(Pages);
        Place(NameEdit, "NameEdit", General, {5, 5, 150, 25});
        Form->Show();
        UiDriver::Pump();
        // Both logs are emptied after showing the form and pumping messages, so each test sees
        // only the requests and host calls it triggered.
        ClearHelpRequests();
        ClearHostCalls();
    }
    void TearDown() override
    {
        Form.reset();
        SetClient(nullptr);
        fs::remove_all(HelpFolder());
    }

    static void Place(TControl* Control, const std::string& Name, TWinControl* Parent, TRect Bounds)
    {
        Control->SetName(Name);
        Control->SetParent(Parent);
        Control->SetBoundsRect(Bounds);
    }
    TStandInClient& Host() { return *static_cast<TStandInClient*>(Client.Get()); }
    static std::string ServerHelpFile() { return HelpFolder() + "TextEdit.hlp"; }
    // Gives the help file a request should name for each expected end point. Fallback is answered
    // after the switch, so every value returns a name.
    std::string FileOf(TWhere Where) const
    {
        switch (Where) {
        case TWhere::Main: return MainHelpFileName();
        case TWhere::WhatsThis: return WhatsThisHelpFileName();
        case TWhere::Server: return ServerHelpFile();
        case TWhere::Fallback: break;
        }
        return FallbackHelpFileName();
    }
    // Packs a point with X in the low 16 bits and Y in the next 16, each cut to 16 bits. For
    // example, (300, 200) gives 300 | 200 << 16 = 13107500.
    static std::uintptr_t Packed(TPoint P)
    {
        return static_cast<std::uint16_t>(P.X) | (static_cast<std::uintptr_t>(static_cast<std::uint16_t>(P.Y)) << 16);
    }
    // A popup is expected as two requests on the form's handle. The first sets the popup position
    // to the packed point, and the second shows the context popup with the given number.
    std::vector<THelpRequest> Popup(TWhere Where, TPoint At, Integer Context)
    {
        const HWND form = Form->GetHandle();
        return {{form, FileOf(Where), HELP_SETPOPUP_POS, Packed(At)},
                {form, FileOf(Where), HELP_CONTEXTPOPUP, static_cast<std::uintptr_t>(Context)}};
    }
    // All three maps are rewritten each time, so an empty list wipes the entries left by the
    // previous row.
    void WriteMaps(const std::vector<std::string>& Main, const std::vector<std::string>& WhatsThis,
                   const std::vector<std::string>& Server)
    {
        WriteLines(HelpMapFileName(MainHelpFileName()), Main);
        WriteLines(HelpMapFileName(WhatsThisHelpFileName()), WhatsThis);
        WriteLines(HelpMapFileName(ServerHelpFile()), Server);
    }
};

} // namespace

TEST_F(FormHelp, F1ShowsTheTopicOfTheAreaThatHoldsTheFocus)
{
    const struct {
        const char* Case;
        std::vector<std::string> Main, WhatsThis, Server;
        const char* Focus;
        TWhere Where;
        Integer Context;
    } rows[] = {
        {"the form's entry", {"Dlg_LanguageForm=120"}, {}, {}, "AddButton", TWhere::Main, 120},
        {"keys ignore case", {"dlg_languageform=121"}, {}, {}, "AddButton", TWhere::Main, 121},
        {"lines without = are skipped", {"[Map]", "Dlg_LanguageForm=122"}, {}, {}, "AddButton", TWhere::Main, 122},
        {"a tab sheet has its own context", {"Dlg_LanguageForm=120"}, {"Dlg_GeneralSheet=55"}, {},
         "NameEdit", TWhere::WhatsThis, 55},
        {"a tab sheet without one gives the form's", {"Dlg_LanguageForm=120"}, {}, {},
         "NameEdit", TWhere::Main, 120},
        {"a topic reference leads to the owning server's file", {"Dlg_LanguageForm=7,TextEdit:SetupLanguage"}, {},
         {"TextEdit_SetupLanguage=300"}, "AddButton", TWhere::Server, 300},
        {"a map naming its own server stops", {"Dlg_LanguageForm=7,TextEdit:SetupLanguage"}, {},
         {"TextEdit_SetupLanguage=1,TextEdit:SetupLanguage"}, "AddButton", TWhere::Fallback, 1},
        {"a server the host does not know", {"Dlg_LanguageForm=1,Nobody:Setup"}, {}, {}, "AddButton", TWhere::Fallback, 1},
        {"keys are not trimmed", {" Dlg_LanguageForm=120"}, {}, {}, "AddButton", TWhere::Fallback, 1},
        {"a number that is no number is 0", {"Dlg_LanguageForm=12x"}, {}, {}, "AddButton", TWhere::Fallback, 1},
        {"no maps at all", {}, {}, {}, "AddButton", TWhere::Fallback, 1},
    };
    // Each row rewrites the maps and rebuilds the form so the maps are loaded anew, then presses
    // F1 with the named control focused.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Case);
        WriteMaps(r.Main, r.WhatsThis, r.Server);
        MakeForm();
        auto* focus = UiDriver::Find<TWinControl>(Form.get(), r.Focus);
        ASSERT_NE(focus, nullptr);
        focus->SetFocus();
        UiDriver::Press("F1");
        TPoint cursor;
        // The fallback popup is expected at the mouse cursor, so the cursor is read after the key
        // press.
        GetCursorPos(cursor);
        // A found context goes to the application handle as HELP_CONTEXT. Every fallback row
        // instead expects popup context 1 from the fallback file.
        const std::vector<THelpRequest> expected =
            r.Where == TWhere::Fallback
                ? Popup(TWhere::Fallback, cursor, 1)
                : std::vector<THelpRequest>{{Client->GetApplicationHandle(), FileOf(r.Where), HELP_CONTEXT,
                                             static_cast<std::uintptr_t>(r.Context)}};
        EXPECT_EQ(GetHelpRequests(), expected);
        // F1Pressed must be false again, showing the form took the help request that followed the
        // key.
        EXPECT_FALSE(Form->GetF1Pressed()) << "the help request that follows F1 was taken";
    }
}

TEST_F(FormHelp, WhatsThisAsksForThePopupOfTheControlClicked)
{
    const struct {
        const char* Case;
        const char* FormName;
        std::vector<std::string> WhatsThis, Server;
        const char* Clicked;
        TWhere Where;
        Integer Context;
    } rows[] = {
        {"owner and control", "LanguageForm", {"Dlg_LanguageForm_AddButton=77"}, {},
         "AddButton", TWhere::WhatsThis, 77},
        {"a renamed form is retried by its class", "LanguageForm2", {"Dlg_LanguageForm_AddButton=78"}, {},
         "AddButton", TWhere::WhatsThis, 78},
        {"the parent's entry", "LanguageForm", {"Dlg_LanguageForm_ButtonPanel=88"}, {},
         "OkButton", TWhere::WhatsThis, 88},
        {"nothing found still asks", "LanguageForm", {}, {},
         "AddButton", TWhere::WhatsThis, 0},
        {"a topic reference", "LanguageForm", {"Dlg_LanguageForm_AddButton=1,TextEdit:SetupLanguage"},
         {"TextEdit_SetupLanguage=300"}, "AddButton",
         TWhere::Server, 300},
    };
    // Unlike F1, a what's-this click always yields a popup at the clicked control's screen point,
    // even with context 0 when nothing matches.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Case);
        WriteMaps({}, r.WhatsThis, r.Server);
        MakeForm();
        // The rename comes after MakeForm, so the form is the fresh one just shown.
        Form->SetName(r.FormName);
        auto* clicked = UiDriver::Find<TControl>(Form.get(), r.Clicked);
        ASSERT_NE(clicked, nullptr);
        ASSERT_TRUE(UiDriver::WhatsThisClick(clicked));
        EXPECT_EQ(GetHelpRequests(), Popup(r.Where, UiDriver::ScreenPoint(clicked), r.Context));
        ASSERT_FALSE(HostCalls().empty());
        EXPECT_EQ(HostCalls().front(), "SetStatusBarText -1 ") << "the status bar is cleared first";
    }
}

// The system's help request that follows F1 is swallowed, and only that
// one: each what's-this click after F1 shows its popup.
TEST_F(FormHelp, TheHelpRequestAfterF1IsSwallowedOnce)
{
    WriteMaps({"Dlg_LanguageForm=120"}, {"Dlg_LanguageForm_AddButton=77"}, {});
    MakeForm();
    // Two rounds show that the swallowing is armed again by each F1 and never eats the click that
    // follows.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        AddButton->SetFocus();
        UiDriver::Press("F1");
        ASSERT_EQ(GetHelpRequests().size(), 1u) << "the context help only, no popup";
        EXPECT_EQ(GetHelpRequests()[0].Command, HELP_CONTEXT);
        EXPECT_FALSE(Form->GetF1Pressed());
        ClearHelpRequests();

        ASSERT_TRUE(UiDriver::WhatsThisClick(AddButton));
        EXPECT_EQ(GetHelpRequests(), Popup(TWhere::WhatsThis, UiDriver::ScreenPoint(AddButton), 77));
        ClearHelpRequests();
    }
}

TEST_F(FormHelp, WithoutHelpOrWithoutAClientNothingIsAsked)
{
    WriteMaps({"Dlg_LanguageForm=120"}, {"Dlg_LanguageForm_AddButton=77"}, {});
    MakeForm();
    // With help turned off on the form, neither F1 nor a what's-this click produces a request.
    Form->SetHelpEnabled(false);
    AddButton->SetFocus();
    UiDriver::Press("F1");
    EXPECT_TRUE(UiDriver::WhatsThisClick(AddButton));
    EXPECT_TRUE(GetHelpRequests().empty());
    EXPECT_FALSE(Form->GetF1Pressed());

    Form->SetHelpEnabled(true);
    // Help is back on but no client is set, so no help request and no host call may occur.
    SetClient(nullptr);
    UiDriver::Press("F1");
    EXPECT_TRUE(UiDriver::WhatsThisClick(AddButton));
    EXPECT_TRUE(GetHelpRequests().empty());
    EXPECT_TRUE(HostCalls().empty());
}

TEST_F(FormHelp, AFormWithoutTheHelpButtonTakesNoWhatsThisClick)
{
    // Messages are pumped after dropping biHelp so the new border takes effect before the click is
    // tried.
    Form->SetBorderIcons({biSystemMenu});
    UiDriver::Pump();
    EXPECT_FALSE(UiDriver::WhatsThisClick(AddButton));
    EXPECT_TRUE(GetHelpRequests().empty());
}
