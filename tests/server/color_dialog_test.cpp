#include "server/color_dialog.h"

#include "host/library_globals.h"
#include "hostapp/host_log.h"
#include "hostapp/standin_client.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The stand-in host as the library's client for the length of a test.
struct ColorChoice : testing::Test {
    TInterfacePtr<IClient> Client{NewObject<TStandInClient>()};
    // A typed pointer to the same client, used to script the common-dialog answers.
    TStandInClient* Host = static_cast<TStandInClient*>(Client.Get());

    ColorChoice()
    {
        SetClient(Client.Get());
        ClearHostCalls();
    }
    ~ColorChoice() override { SetClient(nullptr); }
};

TEST_F(ColorChoice, TheRequestCarriesTheColourAsAnUnsignedNumber)
{
    const struct {
        TColor Color;
        const char* Request;
    } rows[] = {
        {255, "RunProcess CLient:RunCommonDialog|Dialog = Color | Color = 255"},
        {clWindow, "RunProcess CLient:RunCommonDialog|Dialog = Color | Color = 2147483653"},
        {0, "RunProcess CLient:RunCommonDialog|Dialog = Color | Color = 0"},
    };
    // clWindow has its high bit set, so it is sent as 2147483653 (2^31 + 5), not as a negative
    // number.
    for (const auto& row : rows) {
        ClearHostCalls();
        TColor color = row.Color;
        // A cancelled dialog returns false, leaves the colour unchanged and makes exactly one
        // request.
        Host->CommonDialogs().AnswerColorDialog(std::nullopt);
        EXPECT_FALSE(RunColorDialog(color));
        EXPECT_EQ(color, row.Color);
        ASSERT_EQ(HostCalls().size(), 1u);
        EXPECT_EQ(HostCalls()[0], row.Request);
    }
}

TEST_F(ColorChoice, OnlyAResultOfTrueWithADecimalColourReplacesTheColour)
{
    // A marker that shows any write.
    constexpr TColor kBefore = 0x123456;
    const struct {
        const char* Answer;
        bool Chosen;
        TColor Color;
    } rows[] = {
        {"Result=true|Color=255", true, 255},
        {"RESULT = TRUE | COLOR = 16777215", true, 16777215},
        {"Result=True|Color=4278190095", true, static_cast<TColor>(0xFF00000F)},
        {"Result=True|Color=-5", true, static_cast<TColor>(0xFFFFFFFB)}, // the low 32 bits
        {"Result=True|Color=4294967296", true, 0},
        {"Color=255", false, kBefore},
        {"Result=False|Color=255", false, kBefore},
        {"Result=Yes|Color=255", false, kBefore},
        {"Result=True", false, kBefore},
        {"Result=True|Color=abc", false, kBefore},
        {"Result=True|Color=", false, kBefore},
        {"Result=True|Color=99999999999999999999", false, kBefore},
        {"Result=True|Color=$FF", false, kBefore},
        {"Result=True|Color=12 34", false, kBefore},
        {"", false, kBefore},
    };
    // Keys and values are read regardless of case and of spaces around "=" and "|". 4294967296
    // (2^32) keeps its low 32 bits and gives 0, and -5 gives 0xFFFFFFFB. A number past 64 bits,
    // hex, inner blanks or no digits refuse the answer.
    for (const auto& row : rows) {
        TColor color = kBefore;
        Host->CommonDialogs().AnswerWithText(row.Answer);
        EXPECT_EQ(RunColorDialog(color), row.Chosen) << row.Answer;
        EXPECT_EQ(color, row.Color) << row.Answer;
    }
}

TEST_F(ColorChoice, TheScriptedHostsOwnAnswerIsRead)
{
    TColor color = clBlack;
    // Uses the host's scripted colour answer rather than raw answer text.
    Host->CommonDialogs().AnswerColorDialog("32768");
    EXPECT_TRUE(RunColorDialog(color));
    EXPECT_EQ(color, 32768);
}

TEST(ColorChoiceWithoutAClient, LeavesTheColour)
{
    // This test has no fixture, so no client is set.
    ASSERT_FALSE(GetClient());
    TColor color = 77;
    EXPECT_FALSE(RunColorDialog(color));
    EXPECT_EQ(color, 77);
}

} // namespace
