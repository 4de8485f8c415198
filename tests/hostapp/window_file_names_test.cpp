// The stand-in host's window names its file as the user's file manager
// does. A name is the file system's bytes (UTF-8 on Linux, or not UTF-8 at
// all): the title the X server holds is that UTF-8, the editor's own text
// (the close question) is Windows-1252 with "?" for what the code page
// cannot hold, and the file is opened and saved under its bytes.
#include "tests/platform/system/x11/display_fixture.h"
#include "tests/support/ui/ui_driver.h"

#include "hostapp/client_exports.h"
#include "hostapp/standin_client.h"
#include "hostapp/window_session.h"
#include "platform/system/message_queue.h"
#include "platform/system/messages.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

namespace fs = std::filesystem;

struct WindowFileNames : DisplayFixture {
    fs::path Folder;
    TInterfacePtr<IClient> Client;
    TStandInClient* Host = nullptr;

    void SetUp() override
    {
        DisplayFixture::SetUp();
        if (HasFatalFailure())
            return;
        setenv("HOSTAPP_PROGRAM_DIR", PROJECT_DATA_FOLDER, 1);
        std::string pattern = (fs::temp_directory_path() / "names-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        Folder = pattern;
        Client = TInterfacePtr<IClient>(NewObject<TStandInClient>());
        Host = static_cast<TStandInClient*>(Client.Get());
        SetExportedClient(Host);
        Host->LoadPlugin(CORVEL_LIBRARY);
    }
    void TearDown() override
    {
        if (Host)
            Host->UnloadPlugins();
        SetExportedClient(nullptr);
        Client.Reset();
        DisplayFixture::TearDown();
        fs::remove_all(Folder);
    }

    static std::string ReadAll(const fs::path& File)
    {
        std::ifstream in(File, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> FolderNames() const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(Folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

// Each name is opened in a window, its title read from the X server, the
// text changed, and the window closed with Save: the question names the
// file, and the same file holds the new text, with no other file beside it.
TEST_F(WindowFileNames, TheTitleAndTheCloseQuestionShowTheNameAndTheFileSavesUnderIt)
{
    const std::string Replacement = "\xEF\xBF\xBD"; // U+FFFD in UTF-8
    const struct {
        const char* What;
        std::string Name;     // the file system's bytes
        std::string Title;    // _NET_WM_NAME after "Stand-in host - ", UTF-8
        std::string OldTitle; // WM_NAME after it, Latin-1
        std::string Question; // in the close question, Windows-1252
    } rows[] = {
        {"ASCII", "plain.vhd", "plain.vhd", "plain.vhd", "plain.vhd"},
        {"e acute", "caf\xC3\xA9.vhd", "caf\xC3\xA9.vhd", "caf\xE9.vhd", "caf\xE9.vhd"},
        {"the euro sign", "\xE2\x82\xAC" "5 price.vhd", "\xE2\x82\xAC" "5 price.vhd", "?5 price.vhd", "\x80" "5 price.vhd"},
        {"Greek", "\xCE\xB1\xCE\xB2\xCE\xB3.vhd", "\xCE\xB1\xCE\xB2\xCE\xB3.vhd", "???.vhd", "???.vhd"},
        {"not UTF-8", "caf\xE9.vhd", "caf" + Replacement + ".vhd", "caf?.vhd", "caf?.vhd"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        const fs::path file = Folder / row.Name;
        std::ofstream(file, std::ios::binary) << "first line\nsecond line\n";
        TWindowSession session(*Host, file.string());
        std::string error;
        ASSERT_TRUE(session.Open(error)) << error;
        const unsigned long x = Shown(session.GetForm().GetHandle());
        ASSERT_NE(x, 0u);
        std::string type;
        EXPECT_EQ(Peer->TextProperty(x, "_NET_WM_NAME", type), "Stand-in host - " + row.Title);
        EXPECT_EQ(type, "UTF8_STRING");
        EXPECT_EQ(Peer->TextProperty(x, "WM_NAME", type), "Stand-in host - " + row.OldTitle);
        EXPECT_EQ(type, "STRING");

        TInterfacePtr<ITextDocumentLines> text;
        ASSERT_TRUE(Supports(session.GetDocument(), text));
        text->SetLine(0, "changed line");
        text.Reset();
        UiDriver::TMessageAnswer answer(mrYes);
        PostMessage(session.GetForm().GetHandle(), WM_CLOSE, 0, 0);
        ASSERT_TRUE(PumpUntil([&] { return session.GetDocument() == nullptr; })) << "the window closed";
        EXPECT_EQ(answer.Texts, std::vector<std::string>{"Save the changes to " + row.Question + "?"});
        EXPECT_EQ(ReadAll(file), "changed line\r\nsecond line");
        EXPECT_EQ(FolderNames(), std::vector<std::string>{row.Name});
        fs::remove(file);
    }
}

} // namespace
