// The settings shared through the file and spread through the host: a
// change announced by one library re-read by the other, the two libraries
// keeping separate settings in memory, toggles that never write the file,
// and a start-up that survives a malformed file.
#include "tests/plugins/plugin_host.h"

#include "platform/system/folders.h"

namespace {

std::string SettingsFile()
{
    return (std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / "Vorstal" / "TextEditTamsket.INI").string();
}

void WriteSettings(const std::string& Text)
{
    std::filesystem::create_directories(std::filesystem::path(SettingsFile()).parent_path());
    std::ofstream(SettingsFile(), std::ios::binary) << Text;
}

class Settings : public PluginHost {
protected:
    void TearDown() override
    {
        PluginHost::TearDown();
        std::filesystem::remove(SettingsFile());
    }
    // The first line of a fresh document after selecting it and indenting
    // it once: shows the block indent the document's editor applies.
    std::string IndentedLine(IServerDocument* Document)
    {
        Call(Document, "CursorToDocumentStart");
        Call(Document, "SelectLine");
        Call(Document, "IndentBlock");
        std::string line = Text(Document).front();
        Call(Document, "Undo");
        return line;
    }
};

TEST_F(Settings, AChangeAnnouncedByBrisandIsReReadByCorvelOnly)
{
    WriteFile("c.vhd", "abc");
    WriteFile("b.nsx", "abc");
    const auto corvelDocument = Open("VHDL", "c.vhd");
    const auto brisandDocument = Open("NSX", "b.nsx");
    ASSERT_EQ(IndentedLine(corvelDocument.Get()), " abc");
    ASSERT_EQ(IndentedLine(brisandDocument.Get()), " abc");

    WriteSettings("[Text Preferences]\r\nBlockIndent=4\r\n");
    Lines(brisandDocument.Get())->NotifyPreferencesChanged();
    EXPECT_EQ(Host->GetBroadcasts(), std::vector<std::string>{"5 "});
    // Corvel read the file; Brisand, the sender's own module, kept what it
    // holds in memory.
    EXPECT_EQ(IndentedLine(corvelDocument.Get()), "    abc");
    EXPECT_EQ(IndentedLine(brisandDocument.Get()), " abc");

    Lines(corvelDocument.Get())->NotifyPreferencesChanged();
    EXPECT_EQ(IndentedLine(brisandDocument.Get()), "    abc");
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(Settings, TogglesChangeOnlyTheSettingsInMemory)
{
    WriteSettings("[Text Preferences]\r\nInsertMode=1\r\n");
    const std::string before = ReadFile(SettingsFile());
    WriteFile("c.vhd", "abc");
    const auto document = Open("VHDL", "c.vhd");
    for (const char* toggle : {"ToggleInsertMode", "ToggleInsertMode", "ToggleAutoIndent", "ToggleAutoIndent"})
        Call(document.Get(), toggle);
    Call(document.Get(), "SetWordWrap", "Limit=Window");
    EXPECT_EQ(Host->GetBroadcasts().size(), 5u);
    EXPECT_EQ(ReadFile(SettingsFile()), before);
    LongBool checked = 0;
    Commands(document.Get())->GetWordWrapState("Limit=Window", nullptr, &checked, nullptr, nullptr, nullptr);
    EXPECT_EQ(checked, LongTrue);
}

class MalformedStartUp : public Settings {
protected:
    void BeforeLoad() override
    {
        WriteSettings(std::string("\0\xff[Text Preferences\r\nBlockIndent=banana\r\n=\r\n[", 45));
        const std::filesystem::path program = Folder / "program";
        std::filesystem::create_directories(program / "System" / "Languages");
        std::filesystem::copy(std::filesystem::path(PROJECT_DATA_FOLDER) / "System" / "Buttons",
                              program / "System" / "Buttons");
        std::ofstream(program / "System" / "Languages" / "Languages.ini") << "\x01\x02 not an ini [\n[FileAssociations\n";
        std::ofstream(program / "System" / "Languages" / "VHDL.syn") << "object garbage";
        setenv("HOSTAPP_PROGRAM_DIR", (program.string() + "/").c_str(), 1);
    }
};

TEST_F(MalformedStartUp, TheModulesStillComeUpWithTheDefaults)
{
    EXPECT_STREQ(Corvel->GetModuleName(), "Corvel");
    EXPECT_STREQ(Brisand->GetModuleName(), "Brisand");
    WriteFile("c.vhd", "abc");
    const auto document = Open("VHDL", "c.vhd");
    ASSERT_TRUE(document);
    EXPECT_EQ(IndentedLine(document.Get()), " abc");
    TakeBoxes();
}

} // namespace
