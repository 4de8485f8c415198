// The contract across a real library boundary: this test process plays the
// host (it exports the client functions) and loads the test plug-in with
// dlopen, as the stand-in host loads Corvel.so and Brisand.so.
#include "hostapp/client_exports.h"
#include "hostapp/host_log.h"
#include "hostapp/standin_client.h"

#include "platform/classes/exception.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class RoundTrip : public testing::Test {
protected:
    void SetUp() override
    {
        client = TInterfacePtr<IClient>(NewObject<TStandInClient>());
        host = static_cast<TStandInClient*>(client.Get());
        SetExportedClient(client.Get());
        ClearHostCalls();
        module = host->LoadPlugin(TEST_SERVER_LIBRARY);
    }

    void TearDown() override
    {
        host->UnloadPlugins();
        SetExportedClient(nullptr);
        EXPECT_EQ(host->GetRefCount(), 1); // only this test's reference is left
    }

    // Launches a process of the plug-in with Text in a buffer of Size bytes.
    Integer Launch(const char* Name, std::string& Text, Integer Size = 1024)
    {
        std::string buffer(static_cast<std::size_t>(Size), '\0');
        Text.copy(buffer.data(), buffer.size() - 1);
        const Integer result = module->GetCommandLauncher()->LaunchCommand(Name, buffer.data(), Size, nullptr);
        Text = buffer.c_str();
        return result;
    }

    TInterfacePtr<IClient> client;
    TStandInClient* host = nullptr;
    IServerModule* module = nullptr;
};

} // namespace

TEST_F(RoundTrip, FactoryHandsOutTheModuleWithOneReference)
{
    EXPECT_STREQ(module->GetModuleName(), "TestServer");
    EXPECT_EQ(module->AddRef(), 2);
    EXPECT_EQ(module->Release(), 1);
    void* found = nullptr;
    EXPECT_EQ(module->QueryInterface(IClient::IID, &found), E_NOINTERFACE);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(module->QueryInterface(IUnknown::IID, &found), S_OK);
    EXPECT_EQ(found, static_cast<IUnknown*>(module));
    EXPECT_EQ(module->Release(), 1);

    TInterfacePtr<IClient> given = TInterfacePtr<IClient>::Adopt(module->GetClient());
    EXPECT_EQ(given.Get(), client.Get());
    EXPECT_STREQ(host->GetProcessServerFileName("testserver:Echo"), TEST_SERVER_LIBRARY);
    EXPECT_STREQ(host->GetProcessServerFileName("Other:Echo"), "");
}

TEST_F(RoundTrip, RegisteredProcessesRunByNameWithParameterStrings)
{
    std::string text = "Text = hello ";
    EXPECT_EQ(Launch("ECHO", text), 1);
    EXPECT_EQ(text, "Text= hello |Answer=hello");

    // The answer does not fit: the host's buffer stays as it was.
    text = "Text=hello";
    EXPECT_EQ(Launch("echo", text, 16), 0);
    EXPECT_EQ(text, "Text=hello");

    text = "";
    EXPECT_EQ(Launch("NoSuchProcess", text), 0);
    EXPECT_EQ(Launch("Throw", text), 0); // the plug-in's exception stays inside it

    LongBool enabled = 0, checked = 0, visible = 0;
    char text1[8] = "x", text2[8] = "y";
    module->GetCommandLauncher()->GetCommandState("echo", "", nullptr, enabled, checked, visible, text1, text2);
    EXPECT_EQ(checked, LongTrue);
    EXPECT_EQ(enabled, LongTrue);
    EXPECT_STREQ(text1, "");

    IProcessControl* control = module->GetProcessControl();
    control->EnterProcess(nullptr, 0);
    EXPECT_EQ(control->GetNestingCount(), 1);
    EXPECT_EQ(control->AddRef(), 0);
}

TEST_F(RoundTrip, PlugInReadsAndWritesThroughTheHostsFileStreams)
{
    const fs::path folder = fs::temp_directory_path() / "round_trip";
    fs::create_directories(folder);
    const std::string source = (folder / "in.vhd").string(), target = (folder / "out.vhd").string();
    const std::string bytes("entity e is\r\nend;\0\xE9", 19);
    std::ofstream(source, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    std::string text = "Source=" + source + "|Target=" + target;
    EXPECT_EQ(Launch("CopyFile", text), 1);
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);

    text = "Source=" + (folder / "missing.vhd").string() + "|Target=" + target;
    EXPECT_EQ(Launch("CopyFile", text), 0); // the read error stays inside the plug-in
}

TEST_F(RoundTrip, PlugInRunsTheHostsProcesses)
{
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
    EXPECT_EQ(client->OpenDocument("Throw", "/w/x.vhd"), nullptr);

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
    EXPECT_EQ(text, "Received=4:/w/a.vhd;5:;");
}
