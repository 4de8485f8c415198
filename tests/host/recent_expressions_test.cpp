// Recent expressions: the encoding, the two file formats, the example file,
// the registry copy and the recent file written when the module goes, and
// what happens when either cannot be written.
#include "hostapp/standin_client.h"

#include "tests/support/ui/ui_driver.h"

#include "host/library_globals.h"
#include "host/recent_expressions.h"
#include "host/server_document.h"
#include "host/server_module.h"
#include "host/user_folders.h"
#include "platform/classes/mem_ini_file.h"
#include "platform/classes/registry_ini_file.h"
#include "platform/system/folders.h"
#include "tests/support/scoped_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Has no document kinds, so only the name it is given matters: creating it reads that name's
// recent list, and releasing it writes the list.
class TNamedModule : public TServerModule {
public:
    using TServerModule::TServerModule;

protected:
    TServerDocument* NewDocument(const std::string&, const std::string&) override { return nullptr; }
};

std::string ReadFile(const std::string& Name)
{
    std::ifstream in(Name, std::ios::binary);
    // A missing file leaves the stream failed and the iterator range empty, so the answer is an
    // empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const std::string& Name, const std::string& Bytes)
{
    // Parent folders are made first, so a test can place a recent or example file before any
    // module has made its folder.
    fs::create_directories(fs::path(Name).parent_path());
    std::ofstream(Name, std::ios::binary) << Bytes;
}

// Each test starts and ends with no System folder under the program folder, no recent files and no
// registry sections for the two module names used here.
struct RecentExpressions : testing::Test {
    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    TInterfacePtr<IServerModule> Module;

    void SetUp() override { Clean(); }
    void TearDown() override
    {
        // The module is released first so its write on release happens, and Clean then removes
        // what that write produced.
        Module.Reset();
        SetClient(nullptr);
        Clean();
    }
    static void Clean()
    {
        fs::remove_all(GetProgramFolder() + "System");
        TRegistryIniFile registry("Software\\Vorstal\\Pelorwin");
        for (const char* name : {"Corvel", "Brisand"}) {
            fs::remove_all(RecentFile(name));
            registry.EraseSection(Section(name));
        }
    }
    // The module's creation reads the list.
    TRecentExpressionList& Open(const std::string& Name = "Corvel")
    {
        // GetRecentExpressions takes no module; the list it answers after this is the one the new
        // module has just read.
        Module = TInterfacePtr<IServerModule>(NewObject<TNamedModule>(Client.Get(), Name));
        return *GetRecentExpressions();
    }
    // The module's release writes it.
    void Close() { Module.Reset(); }
    static std::string RecentFile(const std::string& Name = "Corvel")
    {
        // A module named X keeps its list in XRecentFilters.Txt in the application-data vendor
        // folder.
        return GetAppDataVendorFolder() + "/" + Name + "RecentFilters.Txt";
    }
    // The same section name is used in the recent file and in the registry copy.
    static std::string Section(const std::string& Name = "Corvel") { return "Recent " + Name + " Filter Expressions"; }
    static std::vector<std::string> Texts(const TRecentExpressionList& List)
    {
        std::vector<std::string> texts;
        // Starts at 1 to skip item 0, the fixed "(All)" entry, so an empty result means only that
        // entry is left.
        for (Integer i = 1; i < List.GetCount(); ++i)
            texts.push_back(List.GetItem(i)->Text);
        return texts;
    }
    static std::string CurrentFile(const std::string& Count, const std::vector<std::string>& Pairs)
    {
        // Builds a current-format file with CR LF line ends. Count is written as given, even when
        // empty or huge. Each pair becomes RecentExpressionN, numbered from 1, with no description
        // keys, and the pairs must already be encoded.
        std::string text = "[" + Section() + "]\r\nNewFileFormat=True\r\nRecentExpressionCount=" + Count + "\r\n";
        for (std::size_t k = 0; k < Pairs.size(); ++k)
            text += "RecentExpression" + std::to_string(k + 1) + "=" + Pairs[k] + "\r\n";
        return text;
    }
};

} // namespace

// Encoding doubles each "|" and writes each line break as one "|"; decoding pairs bars from the
// end of a run, so "||" gives "|" and a bar left over gives CR LF.
TEST(RecentExpressionText, EncodesBarsAndLineBreaksAndDecodesFromTheEnd)
{
    const struct {
        std::string Text, Encoded;
    } pairs[] = {
        {"a | b\r\nand c", "a || b|and c"},
        {"plain", "plain"},
        {"", ""},
        {"\r\n", "|"},
        {"x|", "x||"},
        {"one\r\ntwo\r\nthree", "one|two|three"},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(EncodeRecentExpression(p.Text), p.Encoded) << p.Text;
        EXPECT_EQ(DecodeRecentExpression(p.Encoded), p.Text) << p.Encoded;
    }
    // Every line break is written as one "|", and reads back as CR LF.
    EXPECT_EQ(EncodeRecentExpression("lone\rcr\nlf\r\nboth"), "lone|cr|lf|both");
    // Stored texts that no encoding makes read back as they always have.
    EXPECT_EQ(DecodeRecentExpression("x|||"), "x\r\n|");
    EXPECT_EQ(DecodeRecentExpression("|||"), "\r\n|");
    EXPECT_EQ(DecodeRecentExpression("a||b|c"), "a|b\r\nc");
    // "|||||" before b, taken from the end, gives "|", "|" and then CR LF, while "||||" after b
    // gives "||".
    EXPECT_EQ(DecodeRecentExpression("a|||||b||||"), "a\r\n||b||");
    // A raw CR LF inside the stored text stays as it is, and each bar around it adds one more CR
    // LF.
    EXPECT_EQ(DecodeRecentExpression("|\r\n|"), "\r\n\r\n\r\n");
    // CR, CR LF and LF are three breaks and give three bars, "|" gives two, and the final CR one
    // more, six in all.
    EXPECT_EQ(EncodeRecentExpression("\r\r\n\n|\r"), "||||||");
}

TEST_F(RecentExpressions, StartsWithAllAndAddsMovesAndDeletes)
{
    TRecentExpressionList& list = Open();
    // A new list holds only the All entry, and any index past the end or below zero gives nullptr.
    ASSERT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(list.GetItem(0)->IsAll);
    EXPECT_EQ(list.GetItem(0)->Description, "(All)");
    EXPECT_EQ(list.GetItem(0)->Text, "");
    EXPECT_EQ(list.GetItem(1), nullptr);
    EXPECT_EQ(list.GetItem(-1), nullptr);
    EXPECT_EQ(list.GetModuleName(), "Corvel");

    // An empty text is not added; other entries are appended after All in call order.
    list.Add("", "ignored");
    list.Add("a", "first");
    list.Add("b", "second");
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a", "b"}));

    int moves = 0;
    struct TCounter {
        int* Count;
        void Changed(TObject*) { ++*Count; }
    } counter{&moves};
    // The handler counts change events. Moving item 2 to 1 fires once, moving an item onto its own
    // place fires nothing, and moving to 3 in a list of three throws EListError.
    const TNotifyEvent handler = TNotifyEvent::Bind<&TCounter::Changed>(&counter);
    list.GetChangeHandlers().GetRecords().Add(&handler);
    list.Move(2, 1);
    list.Move(1, 1);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(list.GetItem(1)->Description, "second") << "the entry moves with its text";
    EXPECT_EQ(moves, 1);
    EXPECT_THROW(list.Move(1, 3), EListError);
    list.Delete(1);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"a"}));
}

// A new user has no configuration folder yet: closing writes the list
// without a word, the folders made with the ones above them (a message
// box nobody answers would fail the test).
TEST_F(RecentExpressions, ANewUserWithoutAConfigurationFolderClosesWithoutErrors)
{
    std::string home = (fs::temp_directory_path() / "new-user-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so home names a fresh empty folder whose
    // .config does not exist yet.
    ASSERT_NE(mkdtemp(home.data()), nullptr);
    const std::string config = home + "/.config";
    {
        // XDG_CONFIG_HOME points at the missing folder only inside this block, and the file is
        // expected under its vendor subfolder.
        const ScopedEnv fresh("XDG_CONFIG_HOME", config.c_str());
        ASSERT_FALSE(fs::exists(config));
        TRecentExpressionList& list = Open();
        list.Add("a", "first");
        Close();
        const std::string text = ReadFile(config + "/Vorstal/CorvelRecentFilters.Txt");
        EXPECT_NE(text.find("RecentExpression1=a\r\n"), std::string::npos) << text;
    }
    fs::remove_all(home);
}

TEST_F(RecentExpressions, TheRecentFileRoundTrips)
{
    TRecentExpressionList& list = Open();
    // Bars, a line break, spaces at the ends and quotes must all come back unchanged. The written
    // count is 4 because it includes the All entry.
    list.Add("a | b\r\nand c", "two lines");
    list.Add(" padded ", "\"quoted\"");
    list.Add("x", " leading and trailing ");
    Close();
    const std::string text = ReadFile(RecentFile());
    EXPECT_NE(text.find("RecentExpression1=a || b|and c\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("RecentExpressionCount=4\r\n"), std::string::npos) << text;

    TRecentExpressionList& again = Open();
    ASSERT_EQ(again.GetCount(), 4);
    const struct {
        const char* Text;
        const char* Description;
    } rows[] = {{"a | b\r\nand c", "two lines"}, {" padded ", "\"quoted\""}, {"x", " leading and trailing "}};
    for (Integer k = 1; k < 4; ++k) {
        EXPECT_EQ(again.GetItem(k)->Text, rows[k - 1].Text);
        EXPECT_EQ(again.GetItem(k)->Description, rows[k - 1].Description);
    }

    // The registry copy holds the same, its count a number.
    TRegistryIniFile registry("Software\\Vorstal\\Pelorwin");
    // The registry copy stores the count as an integer and keeps the texts and descriptions with
    // their spaces.
    EXPECT_EQ(registry.ReadInteger(Section(), "RecentExpressionCount", 0), 4);
    EXPECT_EQ(registry.ReadString(Section(), "RecentExpression2", ""), " padded ");
    EXPECT_EQ(registry.ReadString(Section(), "RecentDescription3", ""), " leading and trailing ");
}

TEST_F(RecentExpressions, LineBreaksOfEveryKindLeaveTheListWritable)
{
    // A lone CR in the file ends its line, as CR LF does.
    WriteFile(RecentFile(), CurrentFile("3", {"read\rstray line", "b"}));
    TRecentExpressionList& list = Open();
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"read", "b"}));
    // Breaks in a text are stored as "|" and read back as CR LF; in a description every break, of
    // any kind, becomes a space, so "x\r\ny\nz" reads back as "x y z".
    list.Add("lone\rcr", "one\rtwo");
    list.Add("lone\nlf", "x\r\ny\nz");
    Close();

    TRecentExpressionList& again = Open();
    EXPECT_EQ(Texts(again), (std::vector<std::string>{"read", "b", "lone\r\ncr", "lone\r\nlf"}));
    ASSERT_EQ(again.GetCount(), 5);
    EXPECT_EQ(again.GetItem(3)->Description, "one two");
    EXPECT_EQ(again.GetItem(4)->Description, "x y z");
}

TEST_F(RecentExpressions, TheCurrentFormatIsReadByTheKeysPresent)
{
    const struct {
        const char* Case;
        std::string Count;
        std::vector<std::string> Expressions;
        std::vector<std::string> Expected;
    } rows[] = {
        {"a count beyond the keys", "3", {"a", "b"}, {"a", "b"}},
        {"a count that would never end", "2147483647", {"a", "b|c"}, {"a", "b\r\nc"}},
        {"no count", "", {"a"}, {"a"}},
        {"empty expressions are skipped", "4", {"a", "", "c"}, {"a", "c"}},
    };
    for (const auto& r : rows) {
        WriteFile(RecentFile(), CurrentFile(r.Count, r.Expressions));
        EXPECT_EQ(Texts(Open()), r.Expected) << r.Case;
        Close();
    }
    // Saved, the count is the list's own.
    WriteFile(RecentFile(), CurrentFile("3", {"a", "b"}));
    Open();
    Close();
    EXPECT_NE(ReadFile(RecentFile()).find("RecentExpressionCount=3\r\n"), std::string::npos);
}

TEST_F(RecentExpressions, AFullListKeepsTheFirstNinetyNine)
{
    std::vector<std::string> many;
    for (int i = 1; i <= 150; ++i)
        many.push_back("e" + std::to_string(i));
    WriteFile(RecentFile(), CurrentFile("151", many));
    TRecentExpressionList& list = Open();
    // The list holds at most 100 items, All plus 99, so e100 and later are dropped on reading.
    ASSERT_EQ(list.GetCount(), 100);
    EXPECT_EQ(list.GetItem(99)->Text, "e99");
    // Adding to a full list leaves the count at 100 and e99 still last.
    list.Add("more", "");
    EXPECT_EQ(list.GetCount(), 100);
    EXPECT_EQ(list.GetItem(99)->Text, "e99");
}

TEST_F(RecentExpressions, AnOldFormatFileIsConvertedOnClosing)
{
    // In the old format an empty line ends each block and the lines of one block join with CR LF;
    // the run of empty lines between blocks makes no empty entry.
    WriteFile(RecentFile(), "a AND b\r\nor c\r\n\r\n\r\nsecond\r\nblock\r\n");
    EXPECT_EQ(Texts(Open()), (std::vector<std::string>{"a AND b\r\nor c", "second\r\nblock"}));
    Close();
    // Closing rewrites the file in the current format: count 3 for All plus two, each text
    // encoded, and each paired with an empty description key.
    const std::string expected = "[" + Section() +
                                 "]\r\nNewFileFormat=True\r\nRecentExpressionCount=3\r\n"
                                 "RecentExpression1=a AND b|or c\r\nRecentDescription1=\r\n"
                                 "RecentExpression2=second|block\r\nRecentDescription2=\r\n";
    EXPECT_EQ(ReadFile(RecentFile()), expected);
}

// The file is rewritten in the current format when the module goes, so
// every block is read, whether an empty line ends it or the file does.
TEST_F(RecentExpressions, AnOldFormatFileKeepsItsLastBlock)
{
    const struct {
        const char* Case;
        std::string Bytes;
        std::vector<std::string> Texts;
    } rows[] = {
        {"no empty line after the last block", "a\r\n\r\nb\r\n", {"a", "b"}},
        {"no line end after the last line", "a\r\n\r\nb", {"a", "b"}},
        {"an empty line after the last block", "a\r\n\r\nb\r\n\r\n", {"a", "b"}},
        {"a single block", "one\r\ntwo", {"one\r\ntwo"}},
        {"only empty lines", "\r\n\r\n", {}},
    };
    for (const auto& r : rows) {
        // Each row is read twice: from the old-format bytes, and again from the file the first
        // close rewrote.
        SCOPED_TRACE(r.Case);
        WriteFile(RecentFile(), r.Bytes);
        EXPECT_EQ(Texts(Open()), r.Texts);
        Close();
        EXPECT_EQ(Texts(Open()), r.Texts) << "read back from the rewritten file";
        Close();
        // Clean also drops the registry section and the rewritten file, so the next row starts
        // from its own bytes alone.
        Clean();
    }
}

TEST_F(RecentExpressions, TheExampleFileIsReadOnlyWhileThereIsNoRecentFile)
{
    const std::string program = GetProgramFolder();
    // With no recent file the example file is read: first from the Example subfolder, then, once
    // the recent file is removed, from the name joined to "Example", which is preferred when both
    // exist.
    WriteFile(program + "System/Example/CorvelFilters.Txt", "in a folder\r\n\r\n");
    EXPECT_EQ(Texts(Open()), (std::vector<std::string>{"in a folder"}));
    Close();
    fs::remove(RecentFile());
    WriteFile(program + "System/ExampleCorvelFilters.Txt", "joined\r\n\r\n");
    EXPECT_EQ(Texts(Open()), (std::vector<std::string>{"joined"})) << "the installed name comes first";
    Close();
    // The close before this wrote a recent file, and that is what is read now.
    EXPECT_EQ(Texts(Open()), (std::vector<std::string>{"joined"})) << "now from the recent file";
    // Reading the example file never writes to it.
    EXPECT_EQ(ReadFile(program + "System/ExampleCorvelFilters.Txt"), "joined\r\n\r\n") << "never written";
}

TEST_F(RecentExpressions, TwoModulesKeepTwoFilesAndTwoRegistrySections)
{
    // Each module name keeps its own file and registry section. The registry counts include All: 2
    // for one entry and 3 for two.
    Open("Corvel").Add("vhdl", "");
    Close();
    Open("Brisand").Add("sim1", "");
    GetRecentExpressions()->Add("sim2", "");
    Close();
    EXPECT_EQ(Texts(Open("Corvel")), (std::vector<std::string>{"vhdl"}));
    Close();
    EXPECT_EQ(Texts(Open("Brisand")), (std::vector<std::string>{"sim1", "sim2"}));
    Close();
    TRegistryIniFile registry("Software\\Vorstal\\Pelorwin");
    EXPECT_EQ(registry.ReadInteger(Section("Corvel"), "RecentExpressionCount", 0), 2);
    EXPECT_EQ(registry.ReadInteger(Section("Brisand"), "RecentExpressionCount", 0), 3);
    EXPECT_NE(ReadFile(RecentFile("Brisand")).find("[Recent Brisand Filter Expressions]"), std::string::npos);
}

TEST_F(RecentExpressions, OtherSectionsOfTheRecentFileAreKept)
{
    // A rewrite keeps sections of the file other than the module's own.
    WriteFile(RecentFile(), "[Mine]\r\nKey=Value\r\n" + CurrentFile("2", {"a"}));
    Open().Add("b", "");
    Close();
    const std::string text = ReadFile(RecentFile());
    EXPECT_NE(text.find("[Mine]\r\nKey=Value\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("RecentExpression2=b\r\n"), std::string::npos) << text;
}

TEST_F(RecentExpressions, AnUnwritableFileIsReportedOnceAfterTheRegistryCopyWasWritten)
{
    // A folder at the file's path makes writing the file fail. The registry copy is still written,
    // one message box is shown and answered OK, and Close does not throw.
    fs::create_directories(RecentFile()); // a folder where the file should be
    Open().Add("kept", "");
    UiDriver::TMessageAnswer answer(mrOk);
    UiDriver::TModalAnswer box([](TCustomForm& Form) { Form.SetModalResult(mrOk); });
    EXPECT_NO_THROW(Close());
    ASSERT_EQ(box.Calls(), 1);
    TRegistryIniFile registry("Software\\Vorstal\\Pelorwin");
    EXPECT_EQ(registry.ReadString(Section(), "RecentExpression1", ""), "kept");
    EXPECT_TRUE(fs::is_directory(RecentFile()));
}

TEST_F(RecentExpressions, WithoutAnApplicationDataFolderNoFileIsUsed)
{
    WriteFile(RecentFile(), CurrentFile("2", {"from the vendor folder"}));
    // With neither XDG_CONFIG_HOME nor HOME set there is no application-data folder, so no recent
    // file name is used: the existing file is not read, and the reopen after the variables come
    // back shows it was not overwritten either.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = config ? config : "";
    unsetenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    unsetenv("HOME");
    TRecentExpressionList& list = Open();
    EXPECT_EQ(list.RecentFileName(), "");
    EXPECT_EQ(Texts(list), std::vector<std::string>{});
    list.Add("new", "");
    Close();
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);
    EXPECT_EQ(Texts(Open()), (std::vector<std::string>{"from the vendor folder"}));
}
