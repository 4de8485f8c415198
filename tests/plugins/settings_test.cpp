// The settings shared through the file and spread through the host: a
// change announced by one library re-read by the other, the two libraries
// keeping separate settings in memory, toggles that never write the file,
// and a start-up that survives a malformed file.
#include "tests/plugins/plugin_host.h"

#include "platform/system/folders.h"
#include "platform/system/window_proc.h"
#include "server/text_window.h"
#include "tests/plugins/settings_file.h"

#include <chrono>

namespace {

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

// Counters the editor view's window answers.
LRESULT Probe(IServerDocument* Document, UINT Message)
{
    const auto editor = TInterfacePtr<IServerDocumentView>::Adopt(Document->GetView(1));
    return SendMessage(editor->GetWindowHandle(), Message, 0, 0);
}

// The shipped language files, dated back so that their copies are trusted
// (a file read in the second it was written is read again).
class SettingsOverOpenDocuments : public Settings {
protected:
    void BeforeLoad() override
    {
        const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
        for (const char* name : {"VHDL.syn", "VHDL.tpl"})
            if (std::filesystem::last_write_time(LanguagesFolder() / name) > old)
                std::filesystem::last_write_time(LanguagesFolder() / name, old);
    }
};

TEST_F(SettingsOverOpenDocuments, AChangeReachesEachDocumentOnceAndReadsEachFileOncePerLibrary)
{
    constexpr int PerLibrary = 4;
    std::vector<TInterfacePtr<IServerDocument>> documents[2];
    for (int i = 0; i < PerLibrary; ++i)
        for (int library = 0; library < 2; ++library) {
            const std::string name = "d" + std::to_string(library) + std::to_string(i) + ".vhd";
            WriteFile(name, "entity e is end;");
            documents[library].push_back(Open(library ? "NSX" : "VHDL", name));
            ASSERT_TRUE(documents[library].back()) << name;
        }
    auto applied = [&] {
        std::vector<LRESULT> counts;
        for (const auto& list : documents)
            for (const auto& document : list)
                counts.push_back(Probe(document.Get(), WM_PREFERENCESAPPLIEDCOUNT));
        return counts;
    };
    auto reads = [&] {
        return std::pair(Probe(documents[0][0].Get(), WM_LANGUAGEFILESREADCOUNT),
                         Probe(documents[1][0].Get(), WM_LANGUAGEFILESREADCOUNT));
    };
    // Each library read the scheme and the templates once for all its
    // documents.
    EXPECT_EQ(reads(), std::pair(LRESULT(2), LRESULT(2)));
    const std::vector<LRESULT> before = applied();

    // A changed scheme file is read again, once in each library; the
    // unchanged templates are not.
    const auto scheme = LanguagesFolder() / "VHDL.syn";
    std::filesystem::last_write_time(scheme, std::filesystem::last_write_time(scheme) - std::chrono::minutes(1));
    WriteSettings("[Text Preferences]\r\nBlockIndent=4\r\n");
    Lines(documents[1][2].Get())->NotifyPreferencesChanged();
    std::vector<LRESULT> once = before;
    for (LRESULT& count : once)
        ++count;
    EXPECT_EQ(applied(), once);
    EXPECT_EQ(reads(), std::pair(LRESULT(3), LRESULT(3)));
    // Brisand, the sender's library, kept the settings it holds.
    auto indented = [&](int Library) {
        std::vector<std::string> lines;
        for (const auto& document : documents[Library])
            lines.push_back(IndentedLine(document.Get()));
        return lines;
    };
    EXPECT_EQ(indented(0), std::vector<std::string>(PerLibrary, "    entity e is end;"));
    EXPECT_EQ(indented(1), std::vector<std::string>(PerLibrary, " entity e is end;"));

    // A notice from Corvel: each document once again, with no file to read.
    Lines(documents[0][1].Get())->NotifyPreferencesChanged();
    for (LRESULT& count : once)
        ++count;
    EXPECT_EQ(applied(), once);
    EXPECT_EQ(reads(), std::pair(LRESULT(3), LRESULT(3)));
    EXPECT_EQ(indented(1), std::vector<std::string>(PerLibrary, "    entity e is end;"));
    EXPECT_TRUE(TakeBoxes().empty());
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
