// The global text-source options and the sources that follow them.
#include "textsource/memo_source.h"
#include "textsource/source_options.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Puts the global instance back as the test found it.
class GlobalSourceOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        Global = GlobalMemoSourceOptions();
        Saved.reset(NewObject<TMemoSourceOptions>()); // a local copy of the global one
    }
    void TearDown() override { Global->Assign(Saved.get()); }

    TMemoSourceOptions* Global = nullptr;
    std::unique_ptr<TMemoSourceOptions> Saved;
};

} // namespace

TEST_F(GlobalSourceOptions, DefaultsAndTheNegativeBlockIndent)
{
    const TMemoSourceOptions& local = *Saved;
    EXPECT_FALSE(local.GetIsGlobal());
    EXPECT_TRUE(Global->GetIsGlobal());
    EXPECT_EQ(Global->GetRegistryKey(), "CodeEdit\\MemoSource\\");
    EXPECT_FALSE(local.GetKeepTrailingBlanks());
    EXPECT_EQ(local.GetOptions().Bits(), 635u);
    EXPECT_EQ(local.GetTabStops(), "9,17");
    EXPECT_EQ(local.GetDelimeters(), "/{}+-*():=,;><$.#[]^@&~|%'");
    EXPECT_EQ(local.GetBlockIndent(), 1);
    Saved->SetBlockIndent(-4);
    EXPECT_EQ(Saved->GetBlockIndent(), 0);
    Saved->SetBlockIndent(1);
}

TEST_F(GlobalSourceOptions, OnlyFollowingSourcesTakeAChange)
{
    TMemoSource first(nullptr), second(nullptr), own(nullptr);
    first.SetUseGlobalOptions(true);
    second.SetUseGlobalOptions(true);
    own.SetTabStops("3,5");

    Global->SetTabStops("5,9");
    EXPECT_EQ(first.GetTabStops(), "5,9");
    EXPECT_EQ(second.GetTabStops(), "5,9");
    EXPECT_EQ(own.GetTabStops(), "3,5");

    Global->BeginUpdate();
    Global->SetBlockIndent(4);
    Global->SetDelimeters(",;");
    EXPECT_EQ(first.GetBlockIndent(), 1); // nothing until the update ends
    Global->EndUpdate();
    EXPECT_EQ(first.GetBlockIndent(), 4);
    EXPECT_EQ(second.GetDelimeters(), ",;");
    EXPECT_EQ(own.GetBlockIndent(), 1);

    // A local copy announces nothing until it is applied.
    const std::unique_ptr<TMemoSourceOptions> local(NewObject<TMemoSourceOptions>());
    local->SetKeepTrailingBlanks(true);
    EXPECT_FALSE(first.GetKeepTrailingBlanks());
    local->Apply();
    EXPECT_TRUE(first.GetKeepTrailingBlanks());
    EXPECT_FALSE(own.GetKeepTrailingBlanks());
}

TEST_F(GlobalSourceOptions, SwitchingOnTakesTheOptionsAndSwitchingOffKeepsThem)
{
    Global->SetTabStops("4,7");
    Global->SetOptions(TStringsOptions{soAutoIndent, soUseTabCharacter});
    Global->SetKeepTrailingBlanks(true);
    TMemoSource source(nullptr);
    EXPECT_EQ(source.GetTabStops(), "9,17");
    source.SetUseGlobalOptions(true);
    EXPECT_TRUE(source.GetUseGlobalOptions());
    EXPECT_EQ(source.GetTabStops(), "4,7");
    EXPECT_EQ(source.GetOptions(), (TStringsOptions{soAutoIndent, soUseTabCharacter}));
    EXPECT_TRUE(source.GetKeepTrailingBlanks());

    source.SetUseGlobalOptions(false);
    EXPECT_EQ(source.GetTabStops(), "4,7");
    Global->SetTabStops("2,3");
    EXPECT_EQ(source.GetTabStops(), "4,7");
}
