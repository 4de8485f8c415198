#include "editor/syntax_scheme.h"
#include "tests/editor/vhdl_scheme_definition.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::filesystem::path ShippedScheme()
{
    return vhdl_scheme::DataFolder() / "System" / "Languages" / "VHDL.syn";
}

} // namespace

// The shipped file is the definition saved: regenerate it from the saved
// copy this test leaves in the temporary folder when the definition changes.
TEST(VhdlScheme, ShippedFileIsTheDefinitionSaved)
{
    TSyntaxScheme defined;
    vhdl_scheme::Define(defined);
    const std::filesystem::path saved = std::filesystem::path(std::getenv("TMPDIR")) / "VHDL.syn";
    defined.SaveToFile(saved.string());
    EXPECT_EQ(ReadFile(ShippedScheme()), ReadFile(saved));
}

TEST(VhdlScheme, ShippedFileLoadsAndSavesUnchanged)
{
    TSyntaxScheme scheme;
    scheme.LoadFromFile(ShippedScheme().string());
    EXPECT_EQ(scheme.GetName(), "VHDL");
    ASSERT_EQ(scheme.GetSyntaxBlocks()->GetCount(), 1);
    EXPECT_EQ(scheme.GetSyntaxBlocks()->GetItem(0)->GetKeywordSets()->GetCount(), 3);
    const std::filesystem::path again = std::filesystem::path(std::getenv("TMPDIR")) / "again.syn";
    scheme.SaveToFile(again.string());
    EXPECT_EQ(ReadFile(again), ReadFile(ShippedScheme()));
}
