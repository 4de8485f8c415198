// The program folder's language files: the VHDL code templates are the
// definition below saved, and "Languages.ini" associates the VHDL
// extensions with the shipped language.
#include "language_fixture.h"

#include "platform/classes/strings.h"
#include "platform/system/folders.h"
#include "textsource/code_templates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path ShippedFolder()
{
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data";
}

struct TTemplateText {
    const char* Name;
    const char* Description;
    const char* Code;
};

// The first "|" of each snippet is where the caret goes.
void Define(TMemoCodeTemplates& Templates)
{
    const TTemplateText texts[] = {
        {"entity", "entity declaration",
         "entity | is\r\n  port (\r\n    clk : in std_logic\r\n  );\r\nend entity;"},
        {"arch", "architecture body", "architecture rtl of | is\r\nbegin\r\nend architecture;"},
        {"process", "clocked process",
         "process (clk)\r\nbegin\r\n  if rising_edge(clk) then\r\n    |\r\n  end if;\r\nend process;"},
        {"if", "if statement", "if | then\r\nend if;"},
        {"case", "case statement", "case | is\r\n  when others =>\r\n    null;\r\nend case;"},
        {"for", "for loop", "for i in | loop\r\nend loop;"},
        {"lib", "IEEE libraries", "library ieee;\r\nuse ieee.std_logic_1164.all;\r\nuse ieee.numeric_std.all;\r\n|"},
    };
    for (const TTemplateText& t : texts) {
        TMemoCodeTemplate* item = Templates.Add();
        item->SetName(t.Name);
        item->SetDescription(t.Description);
        item->GetCode()->SetText(t.Code);
    }
}

std::string Bytes(const std::filesystem::path& Path)
{
    std::string bytes;
    ReadFileBytes(Path.string(), bytes);
    return bytes;
}

} // namespace

// The shipped file is the definition saved: regenerate it from the copy this
// test leaves in the temporary folder when the definition changes.
TEST(VhdlTemplates, ShippedFileIsTheDefinitionSaved)
{
    TMemoCodeTemplates defined(nullptr);
    Define(defined);
    const std::filesystem::path saved = std::filesystem::path(std::getenv("TMPDIR")) / "VHDL.tpl";
    defined.SaveToFile(saved.string());
    EXPECT_EQ(Bytes(ShippedFolder() / "System" / "Languages" / "VHDL.tpl"), Bytes(saved));
}

TEST(VhdlTemplates, TheShippedFolderGivesVhdlWithItsFilesAndExtensions)
{
    SetProgramFolder(ShippedFolder().string() + "/");
    TLanguageManager manager;
    manager.IniFileName = "Languages.ini";
    manager.SyntaxDirectory = manager.TemplateDirectory = "System/Languages/";
    manager.SyntaxFileExtension = "syn";
    manager.TemplateFileExtension = "tpl";
    manager.Refresh();
    SetProgramFolder("");
    ASSERT_EQ(manager.GetLanguageCount(), 1);
    EXPECT_EQ(manager.GetLanguages(0)->Name, "VHDL");
    EXPECT_EQ(manager.LanguageOfExtension("vhd"), "VHDL");
    EXPECT_EQ(manager.LanguageOfExtension("VHDL"), "VHDL");
    EXPECT_EQ(manager.GetAssociationCount(), 2);

    TMemoCodeTemplates templates(nullptr);
    templates.LoadFromFile(manager.TemplateFileOf("VHDL"));
    EXPECT_EQ(templates.GetCount(), 7);
    EXPECT_EQ(templates.IndexOfName("process"), 2);
}
