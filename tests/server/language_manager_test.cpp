// The language manager over a real folder: what a refresh finds, lookups,
// changes, renames and deletions on disk, and saving "Languages.ini".
#include "language_fixture.h"

#include "platform/classes/string_list.h"
#include "tests/support/lines.h"
#include "error_boxes.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// (name, "S" and/or "T" for the files it has)
Pairs LanguagesOf(const TLanguageManager& M)
{
    Pairs found;
    for (Integer i = 0; i < M.GetLanguageCount(); ++i) {
        const TLanguage* l = M.GetLanguages(i);
        // The second item is "S" when SyntaxFile is set and "T" when TemplateFile is set, so "ST"
        // means both and "" means neither.
        found.emplace_back(l->Name, std::string(l->SyntaxFile.empty() ? "" : "S") + (l->TemplateFile.empty() ? "" : "T"));
    }
    return found;
}

// Pairs come in the manager's index order, so comparing against a literal list checks the order as
// well as the contents.
Pairs AssociationsOf(const TLanguageManager& M)
{
    Pairs found;
    for (Integer i = 0; i < M.GetAssociationCount(); ++i)
        found.emplace_back(M.GetAssociations(i)->Extension, M.GetAssociations(i)->Language);
    return found;
}

struct TFolderCase {
    const char* Title;
    // Every case writes the same text into its files, so the cases differ only in their file names
    // and list text.
    std::vector<std::string> Files; // made with a line of text each
    const char* Ini;                // nullptr: no "Languages.ini"
    Pairs Languages;
    Pairs Associations;
};

} // namespace

TEST_F(LanguageFolder, RefreshFindsLanguagesFromTheFilesAndAssociationsFromTheList)
{
    // Across the rows: a template alone adds no language. Associations naming an unknown language
    // are dropped. The ".syn" suffix is matched ignoring case, but "c.synx" is not matched. An
    // empty value does not inherit the value of the key before it. Only the [FileAssociations]
    // section is taken from the file.
    const std::vector<TFolderCase> cases = {
        {"a template without a scheme is ignored; unknown languages dropped",
         {"VHDL.syn", "VHDL.tpl", "Other.tpl"},
         "[FileAssociations]\r\nvhd=VHDL\r\nvhdl=VHDL\r\nxyz=Nope\r\n",
         {{"VHDL", "ST"}},
         {{"vhd", "VHDL"}, {"vhdl", "VHDL"}}},
        {"nothing is read without the list file", {"VHDL.syn"}, nullptr, {}, {}},
        {"languages in listing order, extension matched ignoring case",
         {"b.syn", "A.SYN", "A.tpl", "c.synx"},
         "",
         {{"A", "ST"}, {"b", "S"}},
         {}},
        {"an empty value is dropped, not taken from the key before",
         {"VHDL.syn"},
         "[FileAssociations]\r\nvhd=VHDL\r\nv2=\r\nv3=vhdl\r\n",
         {{"VHDL", "S"}},
         {{"vhd", "VHDL"}, {"v3", "vhdl"}}},
        {"other sections are not read back",
         {"VHDL.syn"},
         "[SyntaxSchemes]\r\nGhost=/x/Ghost.syn\r\n[CodeTemplates]\r\nGhost=\r\n",
         {{"VHDL", "S"}},
         {}},
    };
    for (const TFolderCase& c : cases) {
        SCOPED_TRACE(c.Title);
        // Emptying the folder and making a new manager for each case keeps files and lists from
        // leaking into the next case.
        SetUp();
        for (const std::string& file : c.Files)
            Write(file, "text\r\n");
        if (c.Ini)
            Write("Languages.ini", c.Ini);
        TLanguageManager manager;
        Configure(manager);
        manager.Refresh();
        EXPECT_EQ(LanguagesOf(manager), c.Languages);
        EXPECT_EQ(AssociationsOf(manager), c.Associations);
    }
}

TEST_F(LanguageFolder, LookupsTrimTheirArgumentAndFindTheFirstMatch)
{
    Write("VHDL.syn", "s");
    Write("VHDL.tpl", "t");
    Write("Languages.ini", "[FileAssociations]\r\nvhd=VHDL\r\nvhdl=VHDL\r\n");
    Manager.Refresh();
    // The argument is trimmed of blanks and tabs and matched ignoring case, so "  VHD \t" finds
    // "vhd". "v" is not taken as a prefix of "vhd", so it finds nothing.
    EXPECT_EQ(Manager.LanguageOfExtension("  VHD \t"), "VHDL");
    EXPECT_EQ(Manager.LanguageOfExtension(""), "");
    EXPECT_EQ(Manager.LanguageOfExtension("   "), "");
    EXPECT_EQ(Manager.LanguageOfExtension("v"), "");
    // SyntaxFileOf takes a language name, not an extension. " vhdl " is trimmed and matched
    // against "VHDL" ignoring case.
    EXPECT_EQ(Manager.SyntaxFileOf(" vhdl "), PathOf("VHDL.syn"));
    EXPECT_EQ(Manager.TemplateFileOf("VHDL"), PathOf("VHDL.tpl"));
    EXPECT_EQ(Manager.SyntaxFileOf(""), "");
    EXPECT_TRUE(Manager.LanguageExists("vhdl"));
    EXPECT_FALSE(Manager.LanguageExists("Verilog"));
    TStringList extensions;
    extensions.Add("kept");
    // Matches are appended after what the list already holds, so "kept" stays first.
    Manager.GetAssociations("vhdl", &extensions);
    EXPECT_EQ(LinesOf(extensions), (Lines{"kept", "vhd", "vhdl"}));
    // These build a path for any name, known or not. "C.x" gets ".tpl" added to it rather than its
    // ".x" replaced.
    EXPECT_EQ(Manager.SyntaxFileName("New"), PathOf("New.syn"));
    EXPECT_EQ(Manager.TemplateFileName("C.x"), PathOf("C.x.tpl"));
    // Only one language exists, so index 1 and index -1 are both out of range and give nullptr.
    EXPECT_EQ(Manager.GetLanguages(1), nullptr);
    EXPECT_EQ(Manager.GetAssociations(-1), nullptr);
}

TEST_F(LanguageFolder, NamesTheFolderCannotHoldAreRefused)
{
    // VHDL exists so that SetAssociation and RenameLanguage have a real language to refer to. Each
    // bad name must then be refused by all four routes.
    Manager.AddLanguage("VHDL");
    for (const char* bad : {"", "  ", "a=b", "[x", "x]", "a;b", "a/b", "a\\b", "c:d", "..", "a..b", "tab\there",
                            "bell\x7f"}) {
        SCOPED_TRACE(bad);
        Manager.AddLanguage(bad);
        Manager.SetSyntaxFile(bad, "/x/y.syn");
        Manager.SetAssociation(bad, "VHDL");
        EXPECT_FALSE(Manager.RenameLanguage("VHDL", bad));
        EXPECT_FALSE(IsValidLanguageName(bad));
    }
    // No bad name got in as a language, through a syntax file, or as an association, and VHDL
    // still has no files.
    EXPECT_EQ(LanguagesOf(Manager), (Pairs{{"VHDL", ""}}));
    EXPECT_EQ(Manager.GetAssociationCount(), 0);
    // Plus signs, dashes, single dots and blanks inside a name are all accepted.
    for (const char* good : {"C++", "VHDL-2008", "a.b", "Sim File"})
        EXPECT_TRUE(IsValidLanguageName(good)) << good;
}

TEST_F(LanguageFolder, FilesWithUnusableNamesAreSkippedAndReportedOncePerVersion)
{
    Write("VHDL.syn", "s");
    Write("a=b.syn", "s");
    Write("x..y.tpl", "t");
    // An empty language name is left once the extension is taken off, so this file is refused like
    // the bad names.
    Write(".syn", "s"); // a name that is all extension
    Write(".TPL", "t");
    Write("Languages.ini", "[FileAssociations]\r\nvhd=VHDL\r\nv:1=VHDL\r\n");
    TErrorBoxes answer;
    Manager.Refresh();
    EXPECT_EQ(LanguagesOf(Manager), (Pairs{{"VHDL", "S"}}));
    EXPECT_EQ(AssociationsOf(Manager), (Pairs{{"vhd", "VHDL"}}));
    // Every rejected name is reported in a single box: the four file names and the "v:1" key.
    ASSERT_EQ(answer.Texts.size(), 1u);
    for (const char* name : {"Languages.ini", "\"a=b.syn\"", "\"x..y.tpl\"", "\"v:1\"", "\".syn\"", "\".TPL\""})
        EXPECT_NE(answer.Texts[0].find(name), std::string::npos) << name;

    // A second manager reading the unchanged folder adds no box, so the report is made once for
    // each version of the files, not once for each manager.
    TLanguageManager other; // the same version, read by another document
    Configure(other);
    other.Refresh();
    EXPECT_EQ(other.GetLanguageCount(), 1);
    EXPECT_EQ(answer.Texts.size(), 1u);

    // Changing the list file makes a new version, so the same rejection is reported again.
    Write("Languages.ini", "[FileAssociations]\r\nvhd=VHDL\r\nv:2=VHDL\r\n");
    other.Refresh();
    EXPECT_EQ(answer.Texts.size(), 2u);
}

// The last entry, "ext299", must survive both the refresh and a save followed by a re-read in a
// fresh manager.
TEST_F(LanguageFolder, ThreeHundredAssociationsSurviveRefreshAndSave)
{
    Write("VHDL.syn", "s");
    std::string ini = "[FileAssociations]\r\n";
    for (int i = 0; i < 300; ++i)
        ini += "ext" + std::to_string(i) + "=VHDL\r\n";
    Write("Languages.ini", ini);
    Manager.Refresh();
    ASSERT_EQ(Manager.GetAssociationCount(), 300);
    EXPECT_EQ(Manager.GetAssociations(299)->Extension, "ext299");
    Manager.Save();

    TLanguageManager again;
    Configure(again);
    again.Refresh();
    ASSERT_EQ(again.GetAssociationCount(), 300);
    EXPECT_EQ(again.LanguageOfExtension("ext299"), "VHDL");
}

TEST_F(LanguageFolder, SaveWritesTheThreeSectionsOnceAndKeepsTheOthers)
{
    Write("VHDL.syn", "s");
    Write("Sim.syn", "s");
    Write("Sim.tpl", "t");
    Write("Languages.ini", "[User]\r\nk=v\r\n[FileAssociations]\r\nold=VHDL\r\n[CodeTemplates]\r\nx=y\r\n");
    Manager.Refresh();
    // "old" is dropped, and the two new associations follow in the order they were set.
    Manager.RemoveAssociations("VHDL");
    Manager.SetAssociation("vhd", "VHDL");
    Manager.SetAssociation("sim", "Sim");
    Manager.Save();
    // [User] is kept first and untouched. The three managed sections are written once each:
    // SyntaxSchemes, then CodeTemplates, then FileAssociations. The old "x=y" is gone, and VHDL,
    // which has no template, is written as "VHDL=" with an empty value.
    EXPECT_EQ(Read("Languages.ini"), "[User]\r\nk=v\r\n"
                                     "[SyntaxSchemes]\r\nSim=" + PathOf("Sim.syn") + "\r\nVHDL=" + PathOf("VHDL.syn") +
                                         "\r\n\r\n"
                                         "[CodeTemplates]\r\nSim=" + PathOf("Sim.tpl") + "\r\nVHDL=\r\n\r\n"
                                         "[FileAssociations]\r\nvhd=VHDL\r\nsim=Sim\r\n");
}

TEST_F(LanguageFolder, AFailedSaveIsReportedAndLeavesTheOldFile)
{
    Write("VHDL.syn", "s");
    const std::string before = "[FileAssociations]\r\nvhd=VHDL\r\n";
    Write("Languages.ini", before);
    Manager.Refresh();
    // A path holding a line break could not be read back from a line-based list, so this Save must
    // fail.
    Manager.SetSyntaxFile("VHDL", "line\r\nbreak"); // cannot be stored so that it reads back
    TErrorBoxes answer;
    Manager.Save();
    ASSERT_EQ(answer.Texts.size(), 1u);
    EXPECT_NE(answer.Texts[0].find("Languages.ini"), std::string::npos) << answer.Texts[0];
    // On failure the file still holds exactly its earlier bytes.
    EXPECT_EQ(Read("Languages.ini"), before);

    // A list file that is a folder cannot be replaced.
    SetUp();
    // The folder is emptied first so that a directory can take the list file's name.
    std::filesystem::create_directories(PathOf("Languages.ini"));
    Manager.AddLanguage("VHDL");
    Manager.Save();
    // The second failure adds a second box, and the directory is left where it was.
    EXPECT_EQ(answer.Texts.size(), 2u);
    EXPECT_TRUE(std::filesystem::is_directory(PathOf("Languages.ini")));
}

TEST_F(LanguageFolder, ASaveIsSeenByAnotherManagersRefreshAndNothingElseIs)
{
    Write("VHDL.syn", "s");
    Write("Languages.ini", "[FileAssociations]\r\nvhd=VHDL\r\n");
    TLanguageManager reader;
    Configure(reader);
    Manager.Refresh();
    reader.Refresh();
    reader.AddLanguage("OnlyHere");
    // The list file has not changed, so the refresh keeps the lists in memory and the unsaved
    // "OnlyHere" survives.
    reader.Refresh(); // unchanged file: the lists stay
    EXPECT_TRUE(reader.LanguageExists("OnlyHere"));

    Manager.SetAssociation("vh", "VHDL");
    Manager.Save();
    // Manager's save changed the file, so this refresh reads the file again. The lists are rebuilt
    // from disk, which drops "OnlyHere" and picks up "vh".
    reader.Refresh();
    EXPECT_FALSE(reader.LanguageExists("OnlyHere"));
    EXPECT_EQ(reader.LanguageOfExtension("vh"), "VHDL");
}

TEST_F(LanguageFolder, AnOlderFileTimeIsAChangeToo)
{
    Write("VHDL.syn", "s");
    Write("Languages.ini", "[FileAssociations]\r\nvhd=VHDL\r\n");
    Manager.Refresh();
    const auto time = std::filesystem::last_write_time(PathOf("Languages.ini"));
    Write("Languages.ini", "[FileAssociations]\r\nvhx=VHDL\r\n"); // same size
    // The new text is the same size and carries an older time than the first. Any difference in
    // time counts as a change, not only a newer one.
    std::filesystem::last_write_time(PathOf("Languages.ini"), time - std::chrono::hours(1));
    Manager.Refresh();
    EXPECT_EQ(AssociationsOf(Manager), (Pairs{{"vhx", "VHDL"}}));
}

TEST_F(LanguageFolder, GarbageInTheListFileGivesNoAssociationsAndNoError)
{
    // Multiplying by an odd number and taking the remainder by 256 passes through every byte value
    // in each run of 256. The file therefore holds zeros and line breaks in a fixed, repeatable
    // order.
    std::string garbage(4096, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 7919) % 256);
    Write("Languages.ini", garbage);
    Manager.Refresh();
    // No ".syn" file exists yet, so no language can appear whatever the list holds.
    EXPECT_EQ(Manager.GetLanguageCount(), 0);

    Write("VHDL.syn", "s");
    // The header lacks its closing ']', one line has no key and another has no '='. None of them
    // may give an association.
    Write("Languages.ini", garbage + "\r\n[FileAssociations\r\n=VHDL\r\nvhd\r\n");
    Manager.Refresh();
    EXPECT_EQ(LanguagesOf(Manager), (Pairs{{"VHDL", "S"}}));
    EXPECT_EQ(Manager.GetAssociationCount(), 0);
}

TEST_F(LanguageFolder, RenameMovesBothFilesOrNeither)
{
    Write("vhdl.SYN", "scheme"); // the stored path is moved, not a name built from the language
    Write("vhdl.tpl", "templates");
    Write("Other.tpl", "someone else's");
    Write("Languages.ini", "[FileAssociations]\r\nvhd=vhdl\r\n");
    Manager.Refresh();
    // The stored name keeps its case, "vhdl", and its upper-case extension.
    ASSERT_EQ(LanguagesOf(Manager), (Pairs{{"vhdl", "ST"}}));

    // Other.tpl exists: the scheme goes back and nothing changes.
    EXPECT_FALSE(Manager.RenameLanguage("VHDL", "Other"));
    // After the refused rename, the contents of all three files and the stored paths and
    // association are as before.
    EXPECT_EQ(Read("vhdl.SYN"), "scheme");
    EXPECT_EQ(Read("vhdl.tpl"), "templates");
    EXPECT_EQ(Read("Other.tpl"), "someone else's");
    EXPECT_FALSE(FileExists(PathOf("Other.syn")));
    EXPECT_EQ(Manager.SyntaxFileOf("vhdl"), PathOf("vhdl.SYN"));
    EXPECT_EQ(Manager.LanguageOfExtension("vhd"), "vhdl");

    Manager.AddLanguage("Taken");
    // "TAKEN" matches the existing "Taken" ignoring case, so the rename is refused. "Missing" is
    // refused because no such language exists.
    EXPECT_FALSE(Manager.RenameLanguage("vhdl", "TAKEN"));
    EXPECT_FALSE(Manager.RenameLanguage("Missing", "Free"));

    // Success moves both files to the new name with the configured lower-case extensions. The
    // association is also repointed to "VHDL-93".
    EXPECT_TRUE(Manager.RenameLanguage("vhdl", "VHDL-93"));
    EXPECT_FALSE(FileExists(PathOf("vhdl.SYN")));
    EXPECT_EQ(Read("VHDL-93.syn"), "scheme");
    EXPECT_EQ(Read("VHDL-93.tpl"), "templates");
    EXPECT_EQ(Manager.SyntaxFileOf("vhdl-93"), PathOf("VHDL-93.syn"));
    EXPECT_EQ(Manager.LanguageOfExtension("vhd"), "VHDL-93");
    EXPECT_FALSE(Manager.LanguageExists("vhdl"));
}

TEST_F(LanguageFolder, DeleteRemovesTheFilesTheLanguageAndItsAssociations)
{
    Write("VHDL.syn", "s");
    Write("VHDL.tpl", "t");
    Write("Sim.syn", "s");
    Write("Languages.ini", "[FileAssociations]\r\nvhd=VHDL\r\nsim=Sim\r\nvhdl=VHDL\r\n");
    Manager.Refresh();
    // Index 1 is VHDL here, as the files checked below show.
    Manager.DeleteLanguage(Manager.GetLanguages(1)->Name); // the manager's own text
    EXPECT_FALSE(FileExists(PathOf("VHDL.syn")));
    EXPECT_FALSE(FileExists(PathOf("VHDL.tpl")));
    EXPECT_TRUE(FileExists(PathOf("Sim.syn")));
    EXPECT_EQ(LanguagesOf(Manager), (Pairs{{"Sim", "S"}}));
    // Both VHDL associations go, and Sim's entry keeps its place.
    EXPECT_EQ(AssociationsOf(Manager), (Pairs{{"sim", "Sim"}}));
    EXPECT_EQ(Manager.LanguageOfExtension("vhd"), "");
}

TEST_F(LanguageFolder, ChangesThroughTheIndexesAndSetters)
{
    // Only SetSyntaxFile creates a language for an unknown name. SetTemplateFile and
    // SetAssociation leave unknown names alone, and SetTemplateFile finds "vhdl" ignoring case.
    Manager.SetSyntaxFile("VHDL", "/v.syn"); // appends a language
    Manager.SetTemplateFile("Nope", "/n.tpl"); // no such language: nothing
    Manager.SetTemplateFile("vhdl", "/v.tpl");
    Manager.SetAssociation("vhd", "Nope"); // no such language: nothing
    Manager.SetAssociation("vhd", "VHDL");
    EXPECT_EQ(LanguagesOf(Manager), (Pairs{{"VHDL", "ST"}}));
    EXPECT_EQ(AssociationsOf(Manager), (Pairs{{"vhd", "VHDL"}}));

    auto renamed = std::make_unique<TLanguage>();
    renamed->Name = "Verilog";
    // The whole entry is replaced, so the name changes and both file paths become empty.
    Manager.SetLanguages(0, std::move(renamed));
    Manager.SetLanguages(5, std::make_unique<TLanguage>()); // outside: ignored
    EXPECT_EQ(LanguagesOf(Manager), (Pairs{{"Verilog", ""}}));
    EXPECT_TRUE(Manager.LanguageExists("verilog"));
    EXPECT_FALSE(Manager.LanguageExists("VHDL"));
    auto association = std::make_unique<TLanguageAssociation>();
    association->Extension = "v";
    association->Language = "Verilog";
    // Association 0 is replaced outright, so "vhd" no longer resolves to anything.
    Manager.SetAssociations(0, std::move(association));
    EXPECT_EQ(Manager.LanguageOfExtension("V"), "Verilog");
    EXPECT_EQ(Manager.LanguageOfExtension("vhd"), "");
}
