// The contract across a real library boundary: this test process plays the
// host (it exports the client functions) and loads the test plug-in with
// dlopen, as the stand-in host loads Corvel.so and Brisand.so.
#include "hostapp/client_exports.h"
#include "hostapp/host_log.h"
#include "hostapp/standin_client.h"

#include "host/user_folders.h"
#include "platform/classes/exception.h"
#include "platform/system/folders.h"
#include "platform/system/modal.h"
#include "platform/system/window.h"
#include "platform/system/window_styles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// The boxes the plug-in shows go unanswered (this process cannot reach its
// forms) and are collected while it lives, instead of failing the test.
class ScopedCollectedBoxes {
public:
    ScopedCollectedBoxes()
    {
        // Records are cleared and the reporter is turned off, so a box shown while this lives is
        // kept rather than failing the test.
        ClearUnansweredModals();
        SetUnansweredModalReporter(nullptr, nullptr);
    }
    ~ScopedCollectedBoxes()
    {
        ClearUnansweredModals();
        // Fail is put back as the reporter, so a box shown after this scope fails the test.
        SetUnansweredModalReporter(&Fail, nullptr);
    }
    ScopedCollectedBoxes(const ScopedCollectedBoxes&) = delete;
    ScopedCollectedBoxes& operator=(const ScopedCollectedBoxes&) = delete;

    // The texts shown since the last call.
    std::vector<std::string> Take()
    {
        std::vector<std::string> texts;
        for (const TModalRecord& box : GetUnansweredModals())
            texts.push_back(box.Text);
        ClearUnansweredModals();
        return texts;
    }

private:
    // Called as the reporter callback; it adds a non-fatal failure naming the form's class,
    // caption and text.
    static void Fail(void*, const TModalRecord& Record) noexcept
    {
        ADD_FAILURE() << "unanswered modal form " << Record.ClassName << " \"" << Record.Caption
                      << "\": " << Record.Text;
    }
};

class RoundTrip : public testing::Test {
protected:
    void SetUp() override
    {
        client = TInterfacePtr<IClient>(NewObject<TStandInClient>());
        // host borrows the pointer from client, which holds the only reference this test takes.
        host = static_cast<TStandInClient*>(client.Get());
        // Exported first, so the plug-in's calls into the exported client functions during loading
        // reach this client.
        SetExportedClient(client.Get());
        ClearHostCalls();
        module = host->LoadPlugin(TEST_SERVER_LIBRARY);
    }

    void TearDown() override
    {
        host->UnloadPlugins();
        SetExportedClient(nullptr);
        // The count is checked after unloading and un-exporting, so 1 means the plug-in gave back
        // every reference it took on the client.
        EXPECT_EQ(host->GetRefCount(), 1); // only this test's reference is left
    }

    // Launches a process of the plug-in with Text in a buffer of Size bytes.
    Integer Launch(const char* Name, std::string& Text, Integer Size = 1024)
    {
        // The buffer is zero filled and at most Size - 1 bytes of Text are copied, so it always
        // ends in a NUL. Afterwards Text is whatever the process left before the first NUL: with
        // Size 16, "Text=hello" leaves 5 bytes, too few for "|Answer=hello".
        std::string buffer(static_cast<std::size_t>(Size), '\0');
        Text.copy(buffer.data(), buffer.size() - 1);
        const Integer result = module->GetCommandLauncher()->LaunchCommand(Name, buffer.data(), Size, nullptr);
        Text = buffer.c_str();
        return result;
    }

public:
    // Public so the free helper Alive can launch a process on the fixture.
    Integer LaunchFor(const char* Name, std::string& Text) { return Launch(Name, Text); }

protected:
    TInterfacePtr<IClient> client;
    TStandInClient* host = nullptr;
    IServerModule* module = nullptr;
};

} // namespace

TEST_F(RoundTrip, FactoryHandsOutTheModuleWithOneReference)
{
    EXPECT_STREQ(module->GetModuleName(), "TestServer");
    // AddRef and Release return the new count; the loaded module starts with the single reference
    // LoadPlugin's caller holds.
    EXPECT_EQ(module->AddRef(), 2);
    EXPECT_EQ(module->Release(), 1);
    void* found = nullptr;
    // A failed QueryInterface leaves the out pointer null. A successful one adds a reference,
    // which the Release below gives back, leaving 1.
    EXPECT_EQ(module->QueryInterface(IClient::IID, &found), E_NOINTERFACE);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(module->QueryInterface(IUnknown::IID, &found), S_OK);
    EXPECT_EQ(found, static_cast<IUnknown*>(module));
    EXPECT_EQ(module->Release(), 1);

    // GetClient answers a counted pointer, so it is adopted; it is the very client exported in
    // SetUp.
    TInterfacePtr<IClient> given = TInterfacePtr<IClient>::Adopt(module->GetClient());
    EXPECT_EQ(given.Get(), client.Get());
    // The process prefix is matched to the library without regard to case, and a prefix no loaded
    // library serves gives an empty name.
    EXPECT_STREQ(host->GetProcessServerFileName("testserver:Echo"), TEST_SERVER_LIBRARY);
    EXPECT_STREQ(host->GetProcessServerFileName("Other:Echo"), "");
}

TEST_F(RoundTrip, RegisteredProcessesRunByNameWithParameterStrings)
{
    std::string text = "Text = hello ";
    // Process names match without regard to case. The rewritten string drops the spaces around the
    // key but keeps the value's, while the value read for Answer comes back trimmed.
    EXPECT_EQ(Launch("ECHO", text), 1);
    EXPECT_EQ(text, "Text= hello |Answer=hello");

    // The answer does not fit: the host's buffer stays as it was.
    text = "Text=hello";
    EXPECT_EQ(Launch("echo", text, 16), 0);
    EXPECT_EQ(text, "Text=hello");

    text = "";
    EXPECT_EQ(Launch("NoSuchProcess", text), 0);
    // An unknown name and a process that throws both answer 0 to the host.
    EXPECT_EQ(Launch("Throw", text), 0); // the plug-in's exception stays inside it

    LongBool enabled = 0, checked = 0, visible = 0;
    char text1[8] = "x", text2[8] = "y";
    // Checked comes from Echo's state callback, while Enabled and the cleared text come from the
    // launcher around it.
    module->GetCommandLauncher()->GetCommandState("echo", "", nullptr, enabled, checked, visible, text1, text2);
    EXPECT_EQ(checked, LongTrue);
    EXPECT_EQ(enabled, LongTrue);
    EXPECT_STREQ(text1, "");

    IProcessControl* control = module->GetProcessControl();
    // EnterProcess raises the nesting count to 1, and AddRef on the process control answers 0.
    control->EnterProcess(nullptr, 0);
    EXPECT_EQ(control->GetNestingCount(), 1);
    EXPECT_EQ(control->AddRef(), 0);
}

TEST_F(RoundTrip, PlugInReadsAndWritesThroughTheHostsFileStreams)
{
    const fs::path folder = fs::temp_directory_path() / "round_trip";
    fs::create_directories(folder);
    const std::string source = (folder / "in.vhd").string(), target = (folder / "out.vhd").string();
    // The length is given so the embedded NUL counts: 19 bytes with CR LF, a zero and a high byte,
    // all of which the copy must keep exactly.
    const std::string bytes("entity e is\r\nend;\0\xE9", 19);
    std::ofstream(source, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    std::string text = "Source=" + source + "|Target=" + target;
    EXPECT_EQ(Launch("CopyFile", text), 1);
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);

    text = "Source=" + (folder / "missing.vhd").string() + "|Target=" + target;
    // A missing source fails inside the plug-in, which reports 0 and does not throw across the
    // boundary.
    EXPECT_EQ(Launch("CopyFile", text), 0); // the read error stays inside the plug-in
}

TEST_F(RoundTrip, PlugInRunsTheHostsProcesses)
{
    // One file dialog answer is scripted. The host logs each RunProcess with its parameter string,
    // and the second launch, with nothing scripted, is cancelled.
    host->CommonDialogs().AnswerFileDialog("/lists/words.txt");
    std::string text = "";
    EXPECT_EQ(Launch("AskPath", text), 1);
    EXPECT_EQ(text, "Path=/lists/words.txt");
    ASSERT_FALSE(HostCalls().empty());
    EXPECT_EQ(HostCalls().back(), "RunProcess Client:RunCommonDialog|Dialog=FileOpenSave|Mode=0");
    EXPECT_EQ(Launch("AskPath", text), 0); // cancelled: nothing scripted
}

TEST_F(RoundTrip, NotificationsTravelThroughTheHostToEveryModule)
{
    TInterfacePtr<IServerDocument> document =
        TInterfacePtr<IServerDocument>::Adopt(client->OpenDocument("Test", "/w/a.vhd"));
    ASSERT_TRUE(document);
    EXPECT_EQ(module->GetDocumentCount(), 1);
    {
        ScopedCollectedBoxes boxes;
        // A kind that throws leaves nothing open and shows one box with the exception's text.
        EXPECT_EQ(client->OpenDocument("Throw", "/w/x.vhd"), nullptr);
        EXPECT_EQ(boxes.Take(), std::vector<std::string>{"no such kind"});
    }

    // Only the first rename broadcasts, code 4 with the old name; the two later renames add
    // nothing, and Settings adds "5 " with no text.
    std::string text = "New=/w/b.vhd";
    EXPECT_EQ(Launch("Rename", text), 1);
    EXPECT_EQ(text, "New=/w/b.vhd|Old=/w/a.vhd");
    text = "New=/w/b.$$$";
    EXPECT_EQ(Launch("Rename", text), 1);
    text = "New=/w/c.vhd";
    EXPECT_EQ(Launch("Rename", text), 1);
    text = "";
    EXPECT_EQ(Launch("Settings", text), 1);
    EXPECT_STREQ(document->GetFileName(), "/w/c.vhd");

    const std::vector<std::string> expected = {"4 /w/a.vhd", "5 "};
    EXPECT_EQ(host->GetBroadcasts(), expected);
    text = "";
    EXPECT_EQ(Launch("Received", text), 1);
    // Received mirrors the broadcasts in order, so the plug-in's own broadcasts came back to it
    // through the host.
    EXPECT_EQ(text, "Received=4:/w/a.vhd;5:;");
}

namespace {

// The plug-in's live documents and forms, as "Documents=n|Forms=m".
std::string Alive(RoundTrip& Test)
{
    std::string text;
    Test.LaunchFor("Alive", text);
    return text;
}

} // namespace

TEST_F(RoundTrip, DocumentsOfferTheirViewsInOrderAndByName)
{
    // Made straight on the module, not through the host: the panel view is at index 0 and reports
    // -1 for true, and the editor is at 1.
    auto document = TInterfacePtr<IServerDocument>::Adopt(module->CreateDocument("Test", "/w/a.vhd"));
    ASSERT_TRUE(document);
    ASSERT_EQ(document->GetViewCount(), 2);
    auto panel = TInterfacePtr<IServerDocumentView>::Adopt(document->GetView(0));
    auto editor = TInterfacePtr<IServerDocumentView>::Adopt(document->GetView(1));
    EXPECT_STREQ(panel->GetViewName(), "TestPanel");
    EXPECT_EQ(panel->GetIsPanel(), -1);
    EXPECT_STREQ(editor->GetViewName(), "TestEditor");
    EXPECT_EQ(editor->GetIsPanel(), 0);
    EXPECT_STREQ(editor->GetKind(), "Test");
    EXPECT_STREQ(editor->GetCaption(), "Editor");
    // View names match without regard to case, and out-of-range indexes give nullptr.
    auto found = TInterfacePtr<IServerDocumentView>::Adopt(document->GetViewByName("TESTEDITOR"));
    EXPECT_EQ(found.Get(), editor.Get());
    EXPECT_EQ(document->GetViewByName("Nothing"), nullptr);
    EXPECT_EQ(document->GetView(2), nullptr);
    EXPECT_EQ(document->GetView(-1), nullptr);
    EXPECT_EQ(module->GetDocument(5), nullptr);
    EXPECT_EQ(module->GetView(0), nullptr);

    // Not embedded yet: no window, and asking makes none.
    EXPECT_EQ(editor->GetWindowHandle(), 0u);
    EXPECT_EQ(editor->GetWindowHandle(), 0u);
    // Removed by hand because the host never opened this document.
    module->RemoveDocument(document.Get());
}

TEST_F(RoundTrip, TheHostEmbedsViewsInItsHoldersAndDetachesThem)
{
    // Opened through the host, the editor is embedded in a holder window whose parent is the main
    // window, and it reports bounds 0, 0, 800, 600.
    auto document = TInterfacePtr<IServerDocument>::Adopt(client->OpenDocument("Test", "/w/a.vhd"));
    ASSERT_TRUE(document);
    auto editor = TInterfacePtr<IServerDocumentView>::Adopt(document->GetView(1));
    const HWND window = editor->GetWindowHandle();
    ASSERT_NE(window, 0u);
    const HWND holder = host->GetHolderWindow(editor.Get());
    EXPECT_EQ(GetParent(window), holder);
    EXPECT_EQ(GetParent(holder), client->GetMainWindowHandle());
    // Shown in its holder (the host's main window itself stays hidden).
    EXPECT_NE(GetWindowLong(window, GWL_STYLE) & WS_VISIBLE, 0);
    Integer left = -1, top = -1, width = -1, height = -1;
    editor->GetBounds(left, top, width, height);
    EXPECT_EQ((std::vector<Integer>{left, top, width, height}), (std::vector<Integer>{0, 0, 800, 600}));

    // Detached: the window goes and the form hides.
    editor->SetHolder(nullptr);
    EXPECT_EQ(editor->GetWindowHandle(), 0u);
    EXPECT_FALSE(IsWindow(window));

    // Attached without a holder: hidden, bounds kept.
    editor->SetBounds(5, 6, 200, 100);
    // With no holder, attaching keeps the bounds set before it, and the view is either windowless
    // or hidden.
    editor->AttachToHolder();
    editor->GetBounds(left, top, width, height);
    EXPECT_EQ((std::vector<Integer>{left, top, width, height}), (std::vector<Integer>{5, 6, 200, 100}));
    const HWND again = editor->GetWindowHandle();
    EXPECT_TRUE(again == 0 || (GetWindowLong(again, GWL_STYLE) & WS_VISIBLE) == 0);
}

TEST_F(RoundTrip, ClosingFreesTheDocumentItsViewsAndTheirForms)
{
    auto document = TInterfacePtr<IServerDocument>::Adopt(client->OpenDocument("Test", "/w/a.vhd"));
    ASSERT_TRUE(document);
    auto editor = TInterfacePtr<IServerDocumentView>::Adopt(document->GetView(1));
    const HWND window = editor->GetWindowHandle();
    // One document and its two forms are alive; dropping the editor reference leaves only the
    // document's own references to its views.
    EXPECT_EQ(Alive(*this), "Documents=1|Forms=2");
    editor.Reset();

    // Closing removes the document from the module, but this test's reference keeps it and its
    // forms alive; releasing that reference frees them and destroys the window.
    host->CloseDocument(document.Get());
    EXPECT_EQ(module->GetDocumentCount(), 0);
    EXPECT_EQ(Alive(*this), "Documents=1|Forms=2") << "this test still holds the document";
    document.Reset();
    EXPECT_EQ(Alive(*this), "Documents=0|Forms=0");
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(host->GetOpenDocumentCount(), 0);

    // Released, the module writes its recent expressions.
    const std::string recent = GetAppDataVendorFolder() + "/TestServerRecentFilters.Txt";
    fs::remove(recent);
    host->UnloadPlugins();
    std::ifstream in(recent, std::ios::binary);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(in), {}).find("[Recent TestServer Filter Expressions]"),
              std::string::npos);
}

TEST_F(RoundTrip, AViewKeptByTheHostOutlivesItsDocumentSafely)
{
    // The panel is kept while its document is removed and released: one form stays, its owner
    // becomes nullptr and its kind empty, and releasing the panel frees the last form.
    auto document = TInterfacePtr<IServerDocument>::Adopt(module->CreateDocument("Test", "/w/a.vhd"));
    auto panel = TInterfacePtr<IServerDocumentView>::Adopt(document->GetView(0));
    auto owner = TInterfacePtr<IServerDocument>::Adopt(panel->GetOwnerDocument());
    EXPECT_EQ(owner.Get(), document.Get());
    owner.Reset();
    module->RemoveDocument(document.Get());
    document.Reset();
    EXPECT_EQ(Alive(*this), "Documents=0|Forms=1");
    EXPECT_EQ(panel->GetOwnerDocument(), nullptr);
    EXPECT_STREQ(panel->GetKind(), "");
    panel.Reset();
    EXPECT_EQ(Alive(*this), "Documents=0|Forms=0");
}


// A document that could not be made says why, once per attempt; one the
// module chose not to make says nothing.
TEST_F(RoundTrip, FailuresInsideThePlugInAnswerNilAndLeaveNothing)
{
    const struct {
        const char* Kind;
        const char* Said; // nullptr: nothing
    } rows[] = {
        {"Throw", "no such kind"},
        {"None", nullptr},
        {"ThrowingViews", "no editor for this kind"},
    };
    ScopedCollectedBoxes boxes;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Kind);
        // Each kind is tried straight on the module and through the host, so a kind that fails
        // with an error shows its text twice, once per attempt, while "None" shows nothing.
        EXPECT_EQ(module->CreateDocument(row.Kind, "/w/x.vhd"), nullptr);
        EXPECT_EQ(client->OpenDocument(row.Kind, "/w/x.vhd"), nullptr);
        EXPECT_EQ(boxes.Take(), row.Said ? std::vector<std::string>(2, row.Said) : std::vector<std::string>{});
    }
    EXPECT_EQ(module->GetDocumentCount(), 0);
    EXPECT_EQ(Alive(*this), "Documents=0|Forms=0");
}

// The host opens a file only when the document could read it; it keeps
// nothing of one that could not, and opening the same file again in the
// same module hands back the document already open.
TEST_F(RoundTrip, TheHostKeepsOnlyDocumentsThatReadTheirFile)
{
    // A document that cannot read its file leaves nothing behind. Opening one path twice in the
    // same module answers the same document, and the host counts it once.
    EXPECT_EQ(client->OpenDocument("Unreadable", "/w/x.vhd"), nullptr);
    EXPECT_EQ(module->GetDocumentCount(), 0);
    EXPECT_EQ(host->GetOpenDocumentCount(), 0);
    EXPECT_EQ(Alive(*this), "Documents=0|Forms=0");
    const auto first = TInterfacePtr<IServerDocument>::Adopt(client->OpenDocument("Test", "/w/a.vhd"));
    const auto again = TInterfacePtr<IServerDocument>::Adopt(client->OpenDocument("Test", "/w/a.vhd"));
    EXPECT_EQ(first.Get(), again.Get());
    EXPECT_EQ(host->GetOpenDocumentCount(), 1);
}

TEST_F(RoundTrip, TheOldNameAnsweredByARenameStaysValidUntilTheNextOne)
{
    auto document = TInterfacePtr<IServerDocument>::Adopt(module->CreateDocument("Test", "/w/a.vhd"));
    // Each SetFileName answers the previous name, which stays readable until the next call.
    const char* first = document->SetFileName("/w/b.vhd");
    EXPECT_STREQ(first, "/w/a.vhd");
    const char* second = document->SetFileName("/w/c.$$$");
    EXPECT_STREQ(second, "/w/b.vhd");
    EXPECT_STREQ(document->SetFileName("/w/b.vhd"), "/w/c.$$$");
    // Only the first rename broadcast, code 4 with the old name; renaming to the .$$$ name and
    // back added nothing.
    const std::vector<std::string> expected = {"4 /w/a.vhd"};
    EXPECT_EQ(host->GetBroadcasts(), expected);
    module->RemoveDocument(document.Get());
}

TEST_F(RoundTrip, ThePlugInsHelpFilesAreNamedAfterItsOwnLibrary)
{
    std::string text;
    EXPECT_EQ(Launch("HelpFiles", text), 1);
    // The help files sit in the program's Help folder and are named after the module:
    // TestServer.hlp and TestServerwth.hlp.
    const std::string help = GetProgramFolder() + "Help/";
    EXPECT_EQ(text, "Main=" + help + "TestServer.hlp|WhatsThis=" + help + "TestServerwth.hlp");
}
