/*
 * Checks parameter strings: Name=Value items joined by '|'. GetParameterValue reads them,
 * TParameterList parses and rebuilds them, SetParameterValue edits them inside a caller's buffer,
 * and TParameterCache reads them through a cache. Lookups trim the name and ignore case for ASCII
 * letters, while other bytes must match exactly. Values are trimmed when read. A name longer than
 * 255 characters is cut to its first 255, as written, both when stored and when looked up. Writers
 * touch nothing beyond the size they are given and leave the buffer unchanged when the result
 * would not fit.
 */
#include "host/parameter_string.h"

#include "platform/classes/exception.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

struct ReadRow {
    const char* text;
    std::string name;
    bool found;
    std::string value;
};

// The value is 300 characters long. Cut to 255, it is 250 'x' and 5 blanks, and trimming leaves
// the 250 'x' that the read row expects.
const std::string kLongValue = std::string(250, 'x') + std::string(10, ' ') + std::string(40, 'y');
// At 300 characters, this name is longer than the 255 that names keep.
const std::string kLongName = std::string(300, 'n');

} // namespace

TEST(ParameterString, ReadsValuesByTrimmedCaseFreeName)
{
    const std::string longValueText = "A=" + kLongValue;
    const std::string longNameText = kLongName + "=1";
    // Three blanks and 260 'a' are cut to 3 blanks and 252 'a', and trimming leaves 252 'a'. A
    // lookup with 252 'a' therefore finds the item, and one with 253 does not.
    const std::string blankLongNameText = "   " + std::string(260, 'a') + "=2";
    // Only the first '=' splits an item, so "A=1=2" has the value "1=2". An item without '=' is
    // skipped, and of "A" and "a" the first one wins. An empty text, a null text and a blank name
    // find nothing.
    const ReadRow rows[] = {
        {"A=1|B=2", "b", true, "2"},
        {"A=1=2", "A", true, "1=2"},
        {"A|B=2", "A", false, ""},
        {"A|B=2", "B", true, "2"},
        {"A=|B=2", "A", true, ""},
        {"A=1|a=2", "a", true, "1"},
        {"Topic = Help Index ", "topic", true, "Help Index"},
        {"Dialog = Color | Color = ", " COLOR ", true, ""},
        {" linenumber\t=\t5\t", "LineNumber", true, "5"},
        {"A= x  y |B=2", "a", true, "x  y"},
        {"\xE9=1", "\xC9", false, ""},
        {"\xE9=1", "\xE9", true, "1"},
        {"|||", "A", false, ""},
        {"", "A", false, ""},
        {nullptr, "A", false, ""},
        {"=1|B=2", "", false, ""},
        {" =1", " ", false, ""},
        {longValueText.c_str(), "A", true, std::string(250, 'x')},
        // Names keep their first 255 characters as written, blanks included.
        {longNameText.c_str(), kLongName, true, "1"},
        {blankLongNameText.c_str(), std::string(252, 'a'), true, "2"},
        {blankLongNameText.c_str(), std::string(253, 'a'), false, ""},
    };
    for (const ReadRow& row : rows) {
        // Every row that misses expects "", so these checks show that a miss clears a stale value.
        std::string value = "stale";
        EXPECT_EQ(GetParameterValue(row.text, row.name, value), row.found) << (row.text ? row.text : "nil");
        EXPECT_EQ(value, row.value) << (row.text ? row.text : "nil");
    }
}

TEST(ParameterString, ParseKeepsWellFormedItemsInOrder)
{
    struct Row {
        const char* text;
        std::string rebuilt;
    };
    // Parse drops items that have no '=' or a blank name. BuildText writes each name trimmed and
    // each value as written: " A = 1 " becomes "A= 1 " and "C==" keeps the value "=".
    const Row rows[] = {
        {"A=1|B=2", "A=1|B=2"},
        {" A = 1 | B=2", "A= 1 |B=2"},
        {"A|=x| =y|B|", ""},
        {"A=1|a=2", "A=1|a=2"},
        {"A=1=2|=|C==", "A=1=2|C=="},
        {"", ""},
    };
    // A single list is reused, and each Parse replaces what the previous one held.
    TParameterList list;
    for (const Row& row : rows) {
        list.Parse(row.text);
        EXPECT_EQ(list.BuildText(), row.rebuilt) << row.text;
    }
    // A text ends at its terminator, as it does across the host boundary.
    list.Parse(std::string_view("A=1\0|B=2", 8));
    EXPECT_EQ(list.BuildText(), "A=1");
    list.Parse("A=1|B=2");
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetItem(1).GetName(), "B");
    try {
        // With two items the valid indexes are 0 and 1, and the error message names the bad index.
        list.GetItem(2);
        FAIL() << "no error for index 2";
    } catch (const EListError& e) {
        EXPECT_EQ(e.GetMessage(), "List index out of bounds (2)");
    }
}

TEST(ParameterString, ListFindsRemovesAndReadsAbsentValues)
{
    TParameterList list;
    list.AddParameter("A", "1");
    // An absent value is written as one blank and reads back as empty. The blank name "  " adds
    // nothing, and " a " is stored trimmed as "a".
    list.AddParameter("B", std::nullopt);
    list.AddParameter("  ", "lost");
    list.AddParameter(" a ", "2");
    EXPECT_EQ(list.BuildText(), "A=1|B= |a=2");

    std::string value = "stale";
    EXPECT_TRUE(list.GetValue("b", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(list.GetValue("C", value));

    list.RemoveParameter("A");
    EXPECT_EQ(list.BuildText(), "B= |a=2");
    // Each removal takes out one item, and a name that is not present changes nothing.
    list.RemoveParameter("missing");
    list.RemoveParameter("a");
    EXPECT_EQ(list.BuildText(), "B= ");
    // Every lookup cuts a long name as the stored name was cut.
    list.AddParameter(kLongName, "x");
    EXPECT_TRUE(list.GetValue(kLongName, value));
    // The 255-character prefix names the same stored item.
    EXPECT_TRUE(list.GetValue(kLongName.substr(0, 255), value));
    EXPECT_TRUE(GetParameterValue(list.BuildText().c_str(), kLongName, value));
    EXPECT_EQ(value, "x");
}

TEST(ParameterString, BuildWritesOnlyWhatFitsTheBuffer)
{
    TParameterList list;
    list.Parse("A=1|B=2");
    char buffer[10];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_FALSE(list.Build(buffer, 7)); // 7 characters need 8 bytes
    EXPECT_EQ(std::string(buffer, sizeof buffer), std::string(10, '#'));
    EXPECT_TRUE(list.Build(buffer, 8));
    EXPECT_STREQ(buffer, "A=1|B=2");
    // A successful Build writes exactly the text and its terminator, 8 bytes, and nothing after
    // them.
    EXPECT_EQ(buffer[8], '#');
    // A null buffer and a zero size both fail.
    EXPECT_FALSE(list.Build(nullptr, 100));
    EXPECT_FALSE(list.Build(buffer, 0));
}

TEST(ParameterString, SetValueReplacesTheFirstOrAppends)
{
    struct Row {
        std::string before;
        std::string name, value;
        const char* after;
    };
    const std::string cutName(255, 'n');
    // Names and values are trimmed (" 5 " becomes "5"). The first case-free match is replaced and
    // keeps its stored spelling, so "a" updates "A". Anything else is appended. A rewrite drops
    // malformed items such as "junk" but keeps values as written. A blank name changes nothing yet
    // still succeeds, and a 300-character value is cut to 255.
    const Row rows[] = {
        {"", "X", " 5 ", "X=5"},
        {"A=1|B=2", "a", "9", "A=9|B=2"},
        {"A=1|a=2", "A", "3", "A=3|a=2"},
        {"A=1", " C ", "x", "A=1|C=x"},
        {"A=1", "  ", "x", "A=1"},
        {"A= 1 |junk|B=2", "C", "3", "A= 1 |B=2|C=3"},
        {"A=1", "A", std::string(300, 'v'), nullptr},
        // A name beyond 255 characters finds the item stored under its cut
        // form, instead of adding a second item that readers never reach.
        {cutName + "=old", kLongName, "new", nullptr},
    };
    for (const Row& row : rows) {
        char buffer[1024];
        std::strcpy(buffer, row.before.c_str());
        EXPECT_TRUE(SetParameterValue(buffer, sizeof buffer, row.name, row.value)) << row.before;
        // A null after is worked out: 255 'v' for the long-value row, or the cut name with "new"
        // for the long-name row.
        const std::string expected = row.after            ? row.after
                                     : row.name == "A" ? "A=" + std::string(255, 'v')
                                                       : cutName + "=new";
        EXPECT_EQ(std::string(buffer), expected) << row.before;
    }
}

TEST(ParameterString, SetValueNeverWritesPastTheBuffer)
{
    char buffer[12];
    std::memset(buffer, '#', sizeof buffer);
    std::strcpy(buffer, "A=1|B=2");
    // "A=1|B=2|C=3" needs 12 bytes but only 8 are given. The call fails, the text stays as it was,
    // and byte 8 stays '#'.
    EXPECT_FALSE(SetParameterValue(buffer, 8, "C", "3"));
    EXPECT_STREQ(buffer, "A=1|B=2");
    EXPECT_EQ(buffer[8], '#');

    // A buffer without a terminator is read only up to its size.
    char unterminated[4] = {'A', '=', '1', '2'};
    // The four bytes are read as "A=12" without a terminator, and the result "A=9" fits in them
    // with its terminator.
    EXPECT_TRUE(SetParameterValue(unterminated, sizeof unterminated, "a", "9"));
    EXPECT_STREQ(unterminated, "A=9");
    EXPECT_FALSE(SetParameterValue(nullptr, 10, "A", "1"));
}

TEST(ParameterString, CacheParsesEachDistinctTextOnce)
{
    TParameterCache cache;
    char buffer[64] = "A=1|B=2";
    const std::string copy = buffer;
    std::string value;
    EXPECT_TRUE(cache.GetValue(buffer, "A", value));
    EXPECT_TRUE(cache.GetValue(buffer, "B", value));
    EXPECT_TRUE(cache.GetValue(copy.c_str(), "A", value));
    // The cache looks up by content: a copy at another address hits the parse already made.
    EXPECT_EQ(cache.GetParseCount(), 1);

    EXPECT_FALSE(cache.GetValue("", "A", value));
    EXPECT_FALSE(cache.GetValue(nullptr, "A", value));
    // An empty text and a null text fail without being parsed.
    EXPECT_EQ(cache.GetParseCount(), 1);

    // The host rewrote the buffer in place: same pointer, new content.
    std::strcpy(buffer, "A=5");
    EXPECT_TRUE(cache.GetValue(buffer, "A", value));
    EXPECT_EQ(value, "5");
    EXPECT_EQ(cache.GetParseCount(), 2);
}

TEST(ParameterString, SetAndGetCutALongNameTheSameWay)
{
    char buffer[1024] = "";
    ASSERT_TRUE(SetParameterValue(buffer, sizeof buffer, kLongName, "old"));
    // The second call finds the item that the first stored under the cut name and replaces its
    // value, so no second item appears.
    ASSERT_TRUE(SetParameterValue(buffer, sizeof buffer, kLongName, "new"));
    std::string value;
    EXPECT_TRUE(GetParameterValue(buffer, kLongName, value));
    EXPECT_EQ(value, "new");
    // A lookup with 255 'n' followed by "ignored" is cut back to the same 255 'n' and still finds
    // the item.
    EXPECT_TRUE(GetParameterValue(buffer, kLongName.substr(0, 255) + "ignored", value));
    EXPECT_EQ(value, "new");
    EXPECT_EQ(std::string(buffer), std::string(255, 'n') + "=new");
}

TEST(ParameterString, LibraryReaderSeesValuesSetInPlace)
{
    char buffer[64] = "Result=False|Path=";
    std::string value;
    EXPECT_TRUE(GetParameterValue(buffer, "result", value));
    EXPECT_EQ(value, "False");
    ASSERT_TRUE(SetParameterValue(buffer, sizeof buffer, "Result", "True"));
    // The empty Path value is filled in place.
    ASSERT_TRUE(SetParameterValue(buffer, sizeof buffer, "Path", "/tmp/a b.vhd"));
    EXPECT_STREQ(buffer, "Result=True|Path=/tmp/a b.vhd");
    EXPECT_TRUE(GetParameterValue(buffer, "RESULT", value));
    EXPECT_EQ(value, "True");
    EXPECT_TRUE(GetParameterValue(buffer, "path", value));
    EXPECT_EQ(value, "/tmp/a b.vhd");
}
