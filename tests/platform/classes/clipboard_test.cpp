/*
 * Tests TClipboard against a clipboard that ResetClipboard puts into a known state before each
 * test: text round trips, setting text makes this window the owner, Open and Close group writes,
 * and a clipboard that will not open raises.
 */
#include "platform/classes/clipboard.h"
#include "platform/classes/exception.h"

#include <gtest/gtest.h>

namespace {

TEST(TClipboard, TextRoundTripsAndMakesThisApplicationTheOwner)
{
    ResetClipboard();
    TClipboard Clip;
    Clip.SetOwnerWindow(301);
    Clip.SetAsText("line 1\r\nline 2 \xE9");
    EXPECT_EQ(GetClipboardOwner(), 301u);
    EXPECT_TRUE(Clip.HasFormat(CF_TEXT));
    EXPECT_EQ(Clip.GetAsText(), "line 1\r\nline 2 \xE9");

    Clip.SetAsText(std::string("cut\0here", 8));
    // Text ends at the first NUL, so only "cut" comes back.
    EXPECT_EQ(Clip.GetAsText(), "cut");

    // Text put there by another application takes ownership but is still read.
    InjectForeignClipboardText("from elsewhere");
    EXPECT_NE(GetClipboardOwner(), Clip.GetOwnerWindow());
    EXPECT_EQ(Clip.GetAsText(), "from elsewhere");
    Clip.Clear();
    EXPECT_FALSE(Clip.HasFormat(CF_TEXT));
    EXPECT_EQ(Clip.GetAsText(), "");
    // Clear empties the clipboard and makes this window the owner again.
    EXPECT_EQ(GetClipboardOwner(), 301u);
}

TEST(TClipboard, OneOpenEmptiesOnceSoFormatsAddUp)
{
    ResetClipboard();
    TClipboard Clip;
    Clip.SetOwnerWindow(301);
    const UINT Rtf = RegisterClipboardFormat("Rich Text Format");
    // Inside one Open and Close bracket the clipboard is emptied only at the first write, so the
    // Rich Text set between the two SetAsText calls survives.
    Clip.Open();
    Clip.SetAsText("plain");
    EXPECT_TRUE(SetClipboardData(Rtf, std::string("{\\rtf1}\0", 8)));
    Clip.SetAsText("plain again");
    Clip.Close();
    EXPECT_TRUE(Clip.HasFormat(Rtf)) << "the second SetAsText did not empty";
    EXPECT_EQ(Clip.GetAsText(), "plain again");
}

TEST(TClipboard, AClipboardThatWillNotOpenRaises)
{
    ResetClipboard();
    TClipboard Clip;
    SetClipboardOpenFails(true);
    try {
        Clip.GetAsText();
        FAIL() << "nothing raised";
    } catch (const EClipboardError& E) {
        EXPECT_EQ(E.GetMessage(), "Cannot open clipboard");
    }
    // Writing raises as well as reading.
    EXPECT_THROW(Clip.SetAsText("x"), EClipboardError);
    SetClipboardOpenFails(false);
    Clip.SetAsText("x");
    EXPECT_EQ(Clip.GetAsText(), "x");
}

} // namespace
