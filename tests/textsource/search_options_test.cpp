// The shared search options in the registry.
#include "tests/foundation/registry_fixture.h"

#include "textsource/search_options.h"

#include <memory>

namespace {

using SearchOptions = RegistryTest;

// Two calls return the same object, and a fresh registry gives these defaults.
TEST_F(SearchOptions, StartFromTheirDefaults)
{
    TSearchOptions* Global = GlobalSearchOptions();
    ASSERT_NE(Global, nullptr);
    EXPECT_EQ(GlobalSearchOptions(), Global);
    EXPECT_EQ(Global->GetOrigin(), soEntireScope);
    EXPECT_EQ(Global->GetWhere(), swDirectories);
    EXPECT_EQ(Global->GetDirection(), sdForward);
    EXPECT_EQ(Global->GetScope(), ssGlobal);
    EXPECT_EQ(Global->GetTextToFind(), "");
    EXPECT_FALSE(Global->GetCaseSensitive());
    EXPECT_FALSE(Global->GetFirstSearch());
}

// Freeing the global options writes every property under the SearchOptions key. Text goes in as
// REG_SZ, stored without doubled ampersands. Switches and enums go in as REG_DWORD ordinals, so
// sdBackward is 1, soFromCursor 0 and swOther 3.
TEST_F(SearchOptions, EveryPropertyIsAValueUnderSearchOptions)
{
    TSearchOptions* Global = GlobalSearchOptions();
    Global->SetTextToFind("a&b");
    Global->SetReplaceWith("c");
    Global->SetCaseSensitive(true);
    Global->SetRegularExpr(true);
    Global->SetDirection(sdBackward);
    Global->SetScope(ssSelectedText);
    Global->SetOrigin(soFromCursor);
    Global->SetPromptOnReplace(true);
    Global->SetInReplace(true);
    Global->SetWhere(swOther);
    Global->SetFileMask("*.vhd");
    FreeGlobalOptions();

    const struct {
        const char* Name;
        DWORD Type;
        std::string Data;
    } Rows[] = {
        {"TextToFind", REG_SZ, "a&b"},      {"ReplaceWith", REG_SZ, "c"},
        {"CaseSensitive", REG_DWORD, Dword(1)}, {"WholeWordsOnly", REG_DWORD, Dword(0)},
        {"RegularExpr", REG_DWORD, Dword(1)},   {"Direction", REG_DWORD, Dword(1)},
        {"Scope", REG_DWORD, Dword(1)},         {"Origin", REG_DWORD, Dword(0)},
        {"PromptOnReplace", REG_DWORD, Dword(1)}, {"FirstSearch", REG_DWORD, Dword(0)},
        {"InReplace", REG_DWORD, Dword(1)},     {"ReplaceAll", REG_DWORD, Dword(0)},
        {"ShowNotFound", REG_DWORD, Dword(0)},  {"Where", REG_DWORD, Dword(3)},
        {"FileMask", REG_SZ, "*.vhd"},          {"IncludeSubDirs", REG_DWORD, Dword(0)},
    };
    const std::string Key = std::string(ComponentRegistryRoot) + "\\SearchOptions";
    // The value count must equal the row count, so no property is written under another name.
    EXPECT_EQ(RegStoreValueNames(Key).size(), std::size(Rows));
    for (const auto& R : Rows) {
        const TRaw Stored = Raw("SearchOptions", R.Name);
        ASSERT_TRUE(Stored.Exists) << R.Name;
        EXPECT_EQ(Stored.Type, R.Type) << R.Name;
        EXPECT_EQ(Stored.Data, R.Data) << R.Name;
    }

    // The next run starts with them.
    TSearchOptions* Again = GlobalSearchOptions();
    EXPECT_EQ(Again->GetTextToFind(), "a&b");
    EXPECT_EQ(Again->GetDirection(), sdBackward);
    EXPECT_EQ(Again->GetOrigin(), soFromCursor);
    EXPECT_EQ(Again->GetWhere(), swOther);
    EXPECT_TRUE(Again->GetInReplace());
}

// A new local object copies the global values. Its changes stay local until Apply writes them to
// the global options.
TEST_F(SearchOptions, ALocalCopyHoldsTheGlobalValuesAndAppliesBack)
{
    GlobalSearchOptions()->SetTextToFind("signal");
    std::unique_ptr<TSearchOptions> Local(NewObject<TSearchOptions>());
    EXPECT_FALSE(Local->GetIsGlobal());
    EXPECT_EQ(Local->GetTextToFind(), "signal");
    Local->SetTextToFind("port");
    Local->SetWholeWordsOnly(true);
    EXPECT_EQ(GlobalSearchOptions()->GetTextToFind(), "signal");
    Local->Apply();
    EXPECT_EQ(GlobalSearchOptions()->GetTextToFind(), "port");
    EXPECT_TRUE(GlobalSearchOptions()->GetWholeWordsOnly());
}

// Each "&" becomes "&&", so "&&" displays as four, and empty text stays empty.
TEST_F(SearchOptions, TheDisplayTextDoublesEveryAmpersand)
{
    const struct {
        const char* Text;
        const char* Display;
    } Rows[] = {{"", ""}, {"plain", "plain"}, {"a&b", "a&&b"}, {"&&", "&&&&"}, {"x&", "x&&"}};
    std::unique_ptr<TSearchOptions> Options(NewObject<TSearchOptions>());
    for (const auto& R : Rows) {
        Options->SetTextToFind(R.Text);
        EXPECT_EQ(Options->GetDisplayTextToFind(), R.Display) << R.Text;
    }
}

} // namespace
