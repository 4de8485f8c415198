// Code templates: the pick-list selection, template files and the template
// sets a source chooses from.
#include "foundation/object_params.h"
#include "platform/classes/exception.h"
#include "platform/classes/object_text.h"
#include "platform/classes/reader.h"
#include "platform/classes/string_list.h"
#include "platform/classes/string_stream.h"
#include "platform/classes/writer.h"
#include "platform/system/files.h"
#include "tests/support/lines.h"
#include "textsource/code_templates.h"
#include "textsource/memo_source.h"
#include "textsource/template_sets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Joins the directory named by the TMPDIR environment variable and the given file name with a
// slash; the tests write their template files there.
std::string TempPath(const std::string& Name)
{
    return std::string(std::getenv("TMPDIR")) + "/" + Name;
}

// Appends one template to the collection and fills its name, description and code; CRLF breaks in
// the code become separate code lines.
void AddTemplate(TMemoCodeTemplates& Templates, const std::string& Name, const std::string& Description,
                 const std::string& Code)
{
    TMemoCodeTemplate* item = Templates.Add();
    item->SetName(Name);
    item->SetDescription(Description);
    item->GetCode()->SetText(Code);
}

// The registrations of the text-source unit, taken back after each test.
class TemplateSets : public ::testing::Test {
protected:
    // Each test starts with the unit's registrations in place, so sets such as Custom and None can
    // be found.
    void SetUp() override { InitTextSourceUnit(); }
    // Taking the registrations back after each test keeps one test's registrations from reaching
    // the next.
    void TearDown() override { DoneTextSourceUnit(); }
};

// One row of the template-list test: the template names in collection order, the prefix looked up,
// the expected list text, the template index behind each entry and the returned value.
struct TListCase {
    std::vector<std::string> Names;
    std::string Prefix;
    Lines Expected; // entries, each "Description|~Name~"
    // For each list entry, the position of its template in the collection.
    std::vector<Integer> Indexes;
    // 0 in the rows where the first name starting with the prefix equals it (ignoring case) and is
    // listed alone, -1 in all others.
    Integer Result;
};

} // namespace

TEST(CodeTemplates, TemplateListSelectsByTheFirstNameWithThePrefix)
{
    // The list starts at the first template whose name starts with the prefix; if that name equals
    // the prefix it is listed alone, otherwise every later name with the prefix joins it; with no
    // match at all every template is listed.
    const std::vector<TListCase> cases = {
        // abc comes first and only starts with ab: everything starting with ab.
        {{"abc", "ab", "xy"}, "ab", {"D-abc|~abc~", "D-ab|~ab~"}, {0, 1}, -1},
        {{"abc", "ab", "xy"}, "xy", {"D-xy|~xy~"}, {2}, 0},
        {{"abc", "ab", "xy"}, "q", {"D-abc|~abc~", "D-ab|~ab~", "D-xy|~xy~"}, {0, 1, 2}, -1},
        {{"abc", "ab", "xy"}, "", {"D-abc|~abc~", "D-ab|~ab~", "D-xy|~xy~"}, {0, 1, 2}, -1},
        // Names compare ignoring case.
        {{"abc", "ab", "xy"}, "XY", {"D-xy|~xy~"}, {2}, 0},
        {{"Begin", "BeginEnd"}, "bEGIN", {"D-Begin|~Begin~"}, {0}, 0},
        // The exact name found first hides the longer ones after it.
        {{"xy", "ab", "abc"}, "ab", {"D-ab|~ab~"}, {1}, 0},
        // Templates before the first match are not listed again.
        {{"zz", "ab1", "q", "ab2"}, "ab", {"D-ab1|~ab1~", "D-ab2|~ab2~"}, {1, 3}, -1},
        // One template that does not start with the prefix is listed, not exact.
        {{"abc"}, "x", {"D-abc|~abc~"}, {0}, -1},
        {{}, "ab", {}, {}, -1},
    };
    for (const TListCase& c : cases) {
        TMemoCodeTemplates templates(nullptr);
        for (const std::string& name : c.Names)
            AddTemplate(templates, name, "D-" + name, "code");
        TStringList list;
        // A leftover entry goes in first; no expected list contains it, so GetTemplateList
        // replaces the list's contents rather than appending to them.
        list.Add("left over");
        const Integer result = templates.GetTemplateList(&list, c.Prefix);
        SCOPED_TRACE("prefix '" + c.Prefix + "'");
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(LinesOf(list), c.Expected);
        std::vector<Integer> indexes;
        // TemplateIndexOf maps each entry back to its template: the names zz, ab1, q, ab2 with
        // prefix ab give indexes 1 and 3.
        for (Integer i = 0; i < list.GetCount(); ++i)
            indexes.push_back(TemplateIndexOf(&list, i));
        EXPECT_EQ(indexes, c.Indexes);
    }
}

TEST(CodeTemplates, TemplateFilesAreComponentTextAndReadBack)
{
    TMemoCodeTemplates saved(nullptr);
    AddTemplate(saved, "if", "if statement", "if | then\r\nend if;");
    AddTemplate(saved, "proc", "", "process (clk)\r\nbegin\r\n  |\r\nend process;");
    // SaveToFile writes component text with CRLF line ends: the items go into a collection
    // property P of a TPersHolder object, each code line becomes one quoted string, and the empty
    // description of proc is left out.
    saved.SaveToFile(TempPath("t.tpl"));

    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(TempPath("t.tpl"), bytes));
    EXPECT_EQ(bytes, "object TPersHolder\r\n"
                     "  P = <\r\n"
                     "    item\r\n"
                     "      Name = 'if'\r\n"
                     "      Description = 'if statement'\r\n"
                     "      Code.Strings = (\r\n"
                     "        'if | then'\r\n"
                     "        'end if;')\r\n"
                     "    end\r\n"
                     "    item\r\n"
                     "      Name = 'proc'\r\n"
                     "      Code.Strings = (\r\n"
                     "        'process (clk)'\r\n"
                     "        'begin'\r\n"
                     "        '  |'\r\n"
                     "        'end process;')\r\n"
                     "    end>\r\n"
                     "end\r\n");

    // Loading replaces what the collection held: old is gone and exactly the two saved templates
    // remain, with their code split back into lines.
    TMemoCodeTemplates loaded(nullptr);
    AddTemplate(loaded, "old", "", "x");
    loaded.LoadFromFile(TempPath("t.tpl"));
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(loaded.GetItem(0)->GetName(), "if");
    EXPECT_EQ(loaded.GetItem(0)->GetDescription(), "if statement");
    EXPECT_EQ(LinesOf(*loaded.GetItem(0)->GetCode()), (Lines{"if | then", "end if;"}));
    EXPECT_EQ(LinesOf(*loaded.GetItem(1)->GetCode()), (Lines{"process (clk)", "begin", "  |", "end process;"}));
}

TEST(CodeTemplates, ABrokenFileIsRefusedWithItsNameAndPositionAndChangesNothing)
{
    const std::string path = TempPath("broken.tpl");
    // The file ends part way through the code strings, on its sixth line.
    ASSERT_TRUE(WriteFileAtomically(path, "object TPersHolder\r\n"
                                          "  P = <\r\n"
                                          "    item\r\n"
                                          "      Name = 'if'\r\n"
                                          "      Code.Strings = (\r\n"
                                          "        'if then' 12 +\r\n"));
    TMemoCodeTemplates templates(nullptr);
    AddTemplate(templates, "keep", "kept", "line");
    try {
        templates.LoadFromFile(path);
        FAIL() << "a broken file was read";
    } catch (const Exception& E) {
        // The error message names the file and the line where reading stopped.
        EXPECT_NE(E.GetMessage().find(path), std::string::npos) << E.GetMessage();
        EXPECT_NE(E.GetMessage().find("on line 6"), std::string::npos) << E.GetMessage();
    }
    // A failed load leaves the collection as it was, so the one existing template is still there
    // with its code.
    ASSERT_EQ(templates.GetCount(), 1);
    EXPECT_EQ(templates.GetItem(0)->GetName(), "keep");
    EXPECT_EQ(LinesOf(*templates.GetItem(0)->GetCode()), Lines{"line"});

    // A file that does not exist raises EFOpenError and also leaves the count at 1.
    EXPECT_THROW(templates.LoadFromFile(TempPath("missing.tpl")), EFOpenError);
    EXPECT_EQ(templates.GetCount(), 1);
}

namespace {

// Template-set procedure for the tests: it empties the collection it is given and adds two
// templates named one and two.
void FillTwo(TMemoCodeTemplates* Templates)
{
    Templates->Clear();
    AddTemplate(*Templates, "one", "", "1");
    AddTemplate(*Templates, "two", "", "2");
}

} // namespace

TEST_F(TemplateSets, ChoosingASetFillsOnlyWhenItIsRegisteredAndHasAProcedure)
{
    // The registration item is held by the unique_ptr, so it is deleted when this test ends.
    const std::unique_ptr<TObjectParamListItem> filled(RegisterTemplateSet("Filled", "FillTwo", &FillTwo));
    TMemoSource source(nullptr);
    // A new source starts with the set named None.
    EXPECT_EQ(source.GetTemplatesType(), "None");
    AddTemplate(*source.GetCodeTemplates(), "mine", "", "m");

    // Choosing Custom keeps the template added by hand: the collection still holds just mine.
    source.SetTemplatesType("Custom");
    EXPECT_EQ(source.GetTemplatesType(), "Custom");
    ASSERT_EQ(source.GetCodeTemplates()->GetCount(), 1);

    source.SetTemplatesType("Pascal"); // not registered
    // An unknown name leaves both the set name and the templates unchanged.
    EXPECT_EQ(source.GetTemplatesType(), "Custom");
    EXPECT_EQ(source.GetCodeTemplates()->GetCount(), 1);

    source.SetTemplatesType("filled"); // found ignoring case, kept as given
    EXPECT_EQ(source.GetTemplatesType(), "filled");
    // The registered FillTwo runs and replaces mine with one and two.
    ASSERT_EQ(source.GetCodeTemplates()->GetCount(), 2);
    EXPECT_EQ(source.GetCodeTemplates()->GetItem(1)->GetName(), "two");

    source.GetCodeTemplates()->Delete(0);
    source.SetTemplatesType("filled"); // unchanged name: no refill
    EXPECT_EQ(source.GetCodeTemplates()->GetCount(), 1);
    // Switching to None does not empty the collection either; the one remaining template stays.
    source.SetTemplatesType("None");
    EXPECT_EQ(source.GetCodeTemplates()->GetCount(), 1);
}

TEST_F(TemplateSets, ShutDownTakesBackTheUnitsRegistrations)
{
    // The lookup ignores case: CUSTOM finds the set registered as Custom.
    EXPECT_NE(FindTemplateSet("CUSTOM"), nullptr);
    // Once the unit is shut down neither Custom nor None is found, and a new source refuses Custom
    // and keeps None.
    DoneTextSourceUnit();
    EXPECT_EQ(FindTemplateSet("Custom"), nullptr);
    EXPECT_EQ(FindTemplateSet("None"), nullptr);
    TMemoSource source(nullptr);
    source.SetTemplatesType("Custom");
    EXPECT_EQ(source.GetTemplatesType(), "None");
    // Registering again leaves the unit as SetUp made it, before TearDown runs.
    InitTextSourceUnit();
}

TEST_F(TemplateSets, ASourceStreamsItsTemplatesAndSet)
{
    TMemoSource source(nullptr);
    AddTemplate(*source.GetCodeTemplates(), "if", "if then", "if | then");
    source.SetTemplatesType("Custom");
    TStringStream binary;
    // WriteComponent writes the binary form, and ObjectBinaryToText turns it into the text form
    // that the two searches below look into.
    WriteComponent(&binary, &source);
    const std::string text = ObjectBinaryToText(binary.GetDataString());
    EXPECT_NE(text.find("  CodeTemplates = <\r\n    item\r\n      Name = 'if'\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  TemplatesType = 'Custom'\r\n"), std::string::npos) << text;

    TMemoSource copy(nullptr);
    TStringStream in(binary.GetDataString());
    TReader reader(&in);
    // Reading the same bytes into a second source restores both the set name and the template with
    // its description.
    reader.ReadRootComponent(&copy);
    EXPECT_EQ(copy.GetTemplatesType(), "Custom");
    ASSERT_EQ(copy.GetCodeTemplates()->GetCount(), 1);
    EXPECT_EQ(copy.GetCodeTemplates()->GetItem(0)->GetDescription(), "if then");

    TMemoSource assigned(nullptr);
    // SetCodeTemplates gives the new source item objects of its own, distinct from the original's,
    // holding the same code.
    assigned.SetCodeTemplates(source.GetCodeTemplates());
    ASSERT_EQ(assigned.GetCodeTemplates()->GetCount(), 1);
    EXPECT_NE(assigned.GetCodeTemplates()->GetItem(0), source.GetCodeTemplates()->GetItem(0));
    EXPECT_EQ(LinesOf(*assigned.GetCodeTemplates()->GetItem(0)->GetCode()), Lines{"if | then"});
}
