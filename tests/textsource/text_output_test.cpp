/*
 * Checks SavedText's line breaks for each output format, its option to leave out read-only lines,
 * and that loading then joining or saving keeps NUL bytes. Doc loads each text into a fresh
 * TLineStore.
 */
#include "textsource/text_output.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<TLineStore> Doc(std::string Text)
{
    auto store = std::make_unique<TLineStore>();
    store->Load(std::move(Text), true);
    return store;
}

} // namespace

TEST(TextOutput, LineEndsOfEachFormat)
{
    // Windows puts breaks only between lines, while Unix and Mac put one after each line, so
    // "a\nb" gains a final break on Unix but not on Windows.
    struct Case {
        const char* Loaded;
        TOutFormatType Format;
        const char* Saved;
    } cases[] = {
        {"a\nb", ofWindows, "a\r\nb"},   {"a\nb", ofUnix, "a\nb\n"},     {"a\nb", ofMac, "a\rb\r"},
        {"a\n\n", ofWindows, "a\r\n"},   {"a\n\n", ofUnix, "a\n\n"},     {"", ofWindows, ""},
        {"", ofUnix, ""},                {"\n", ofWindows, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SavedText(*Doc(c.Loaded), c.Format, false), c.Saved) << c.Loaded;
    }
}

TEST(TextOutput, ReadOnlyLinesLeftOutOnRequest)
{
    auto owned = Doc("keep\nsecret\nkeep too");
    TLineStore& doc = *owned;
    doc.Item(1)->SetFlag(lfReadOnly, true);
    // With read-only lines left out, every kept line ends in a break, the last one too.
    EXPECT_EQ(SavedText(doc, ofWindows, true), "keep\r\nkeep too\r\n");
    EXPECT_EQ(SavedText(doc, ofUnix, true), "keep\nkeep too\n");
    EXPECT_EQ(SavedText(doc, ofWindows, false), "keep\r\nsecret\r\nkeep too");
}

TEST(TextOutput, LoadSaveRoundTripKeepsNulBytes)
{
    // The explicit length 18 keeps the NUL and the text after it in the string.
    const std::string text("one\r\ntw\0o\r\n\r\nthree", 18);
    EXPECT_EQ(JoinedText(*Doc(text)), text);
    EXPECT_EQ(SavedText(*Doc(text), ofUnix, false), std::string("one\ntw\0o\n\nthree\n", 16));
}
