/*
 * Checks what TStrings gives every subclass: splitting and joining text at line ends, comma and
 * delimited text with quoting, and name=value lines. It also covers BeginUpdate nesting, the
 * positional edits and Assign built on a subclass's primitives, and loading and saving through
 * streams. Most rows run through TStringList. TPlainLines shows that the same behaviour works from
 * only Get, GetCount, Insert, Delete, Clear and SetUpdateState.
 */
#include "platform/classes/exception.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/string_list.h"
#include "platform/classes/string_stream.h"

#include "tests/support/lines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::string_literals;

namespace {


// A subclass with only the abstract primitives, as the system's own line
// lists are: everything else must come from TStrings.
class TPlainLines : public TStrings {
    DECLARE_CLASS(TPlainLines, TStrings)
public:
    std::string Get(Integer Index) const override { return lines.at(static_cast<size_t>(Index)); }
    Integer GetCount() const override { return static_cast<Integer>(lines.size()); }
    void Insert(Integer Index, const std::string& S) override { lines.insert(lines.begin() + Index, S); }
    void Delete(Integer Index) override { lines.erase(lines.begin() + Index); }
    void Clear() override { lines.clear(); }

    Lines lines;
    // One entry per SetUpdateState call, in call order.
    std::vector<bool> updateStates;

protected:
    // TStrings calls this with true when the outermost BeginUpdate starts and with false when the
    // matching EndUpdate ends, as the test below checks.
    void SetUpdateState(bool Updating) override { updateStates.push_back(Updating); }
};

} // namespace

TEST(Strings, TextSplitsAtEveryLineEnd)
{
    // CR LF, a lone CR and a lone LF each end one line, so "\n\r" is two line ends with an empty
    // line between them. A final line end adds no empty line, and NUL bytes stay inside lines.
    const struct {
        std::string text;
        Lines lines;
    } rows[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"\n\n", {"", ""}},
        {"a\0b\r\n\0"s, {"a\0b"s, "\0"s}},
    };
    for (const auto& row : rows) {
        TStringList list;
        list.SetText(row.text);
        EXPECT_EQ(LinesOf(list), row.lines) << row.text;
    }
}

TEST(Strings, TextEndsEveryLineWithCrLf)
{
    TStringList list;
    EXPECT_EQ(list.GetText(), "");
    list.SetText("a\nb\r\rc\0d"s);
    // Every line, the last included, gets CR LF, and a lone CR or LF read in comes out as CR LF.
    EXPECT_EQ(list.GetText(), "a\r\nb\r\n\r\nc\0d\r\n"s);
}

TEST(Strings, CommaTextReading)
{
    // Unquoted items split at commas and at blanks, which here include tab and \x01, and blanks
    // around a comma are skipped. A quoted item runs to its closing quote, with doubled quotes
    // read as one. Text after the closing quote starts the next item, an unclosed quote takes the
    // rest, and "stale" shows that the call replaces the list.
    const struct {
        std::string text;
        Lines items;
    } rows[] = {
        {"", {}},
        {"a,b,c", {"a", "b", "c"}},
        {"4,,7", {"4", "", "7"}},
        {"a,", {"a", ""}},
        {",a", {"", "a"}},
        {"  a b\tc\x01" "d  ", {"a", "b", "c", "d"}},
        {"a , b", {"a", "b"}},
        {"\"x y\",\"say \"\"hi\"\"\"", {"x y", "say \"hi\""}},
        {"\"\"", {""}},
        {"\"a,b\"c", {"a,b", "c"}},
        {"\"open", {"open"}},
        {"\xE9t\xE9,\xFF", {"\xE9t\xE9", "\xFF"}},
    };
    for (const auto& row : rows) {
        TStringList list;
        list.Add("stale");
        list.SetCommaText(row.text);
        EXPECT_EQ(LinesOf(list), row.items) << row.text;
    }
}

TEST(Strings, CommaTextWritingRoundTrips)
{
    // Items containing a blank, a comma or a quote are written quoted. An empty item is written as
    // nothing between commas, unless it is the only item; then it becomes "" so it reads back as
    // one item rather than none.
    const struct {
        Lines items;
        std::string text;
    } rows[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"a", "b"}, "a,b"},
        {{"a", ""}, "a,"},
        {{"", "a"}, ",a"},
        {{"x y"}, "\"x y\""},
        {{"a,b"}, "\"a,b\""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"tab\there"}, "\"tab\there\""},
        {{"\xE9t\xE9"}, "\xE9t\xE9"},
    };
    for (const auto& row : rows) {
        TStringList list;
        for (const std::string& s : row.items)
            list.Add(s);
        EXPECT_EQ(list.GetCommaText(), row.text);
        TStringList back;
        back.SetCommaText(row.text);
        EXPECT_EQ(LinesOf(back), row.items) << row.text;
    }
}

TEST(Strings, DelimitedTextUsesItsOwnDelimiterAndQuote)
{
    TStringList list;
    list.SetDelimiter(';');
    list.SetQuoteChar('\'');
    list.SetDelimitedText("a;'b;c';'it''s'");
    EXPECT_EQ(LinesOf(list), (Lines{"a", "b;c", "it's"}));
    // Quoting and doubling use the list's own quote character. GetCommaText uses the comma and the
    // double quote, so "b;c" and "it's" need no quoting there.
    EXPECT_EQ(list.GetDelimitedText(), "a;'b;c';'it''s'");
    EXPECT_EQ(list.GetCommaText(), "a,b;c,it's");
}

// Blanks between items are skipped when reading, so with a blank delimiter
// an empty item is written quoted (before, a, "", b went out as a<tab><tab>b
// and came back as two items).
TEST(Strings, ABlankDelimiterQuotesEmptyItems)
{
    const struct {
        char delimiter;
        Lines items;
        std::string text;
    } rows[] = {
        {'\t', {"a", "", "b"}, "a\t\"\"\tb"},
        {'\t', {"", "a"}, "\"\"\ta"},
        {'\t', {"a", ""}, "a\t\"\""},
        {'\t', {"", ""}, "\"\"\t\"\""},
        {'\t', {"a", "b"}, "a\tb"},
        {' ', {"a", "", "b"}, "a \"\" b"},
        {';', {"a", "", "b"}, "a;;b"},
    };
    for (const auto& row : rows) {
        TStringList list;
        list.SetDelimiter(row.delimiter);
        for (const std::string& s : row.items)
            list.Add(s);
        EXPECT_EQ(list.GetDelimitedText(), row.text);
        TStringList back;
        back.SetDelimiter(row.delimiter);
        back.SetDelimitedText(row.text);
        EXPECT_EQ(LinesOf(back), row.items) << row.text;
    }
}

TEST(Strings, NamesAndValues)
{
    TStringList list;
    // The name is the text before the first '=', and the value is everything after it.
    list.SetText("Key=one\nnoequals\nOther=a=b\nempty=\n");
    EXPECT_EQ(list.GetName(0), "Key");
    EXPECT_EQ(list.GetName(1), "");
    EXPECT_EQ(list.IndexOfName("KEY"), 0);
    EXPECT_EQ(list.IndexOfName("noequals"), -1);
    EXPECT_EQ(list.GetValue("other"), "a=b");
    EXPECT_EQ(list.GetValue("missing"), "");
    EXPECT_EQ(list.GetValueFromIndex(2), "a=b");
    EXPECT_EQ(list.GetValueFromIndex(1), "");
    // Setting an existing key rewrites its line with the name as passed, so "Key" becomes "key",
    // and an unknown key is appended. An empty value deletes the line, so once "Other" is gone,
    // index 2 is "empty=".
    list.SetValue("key", "two");
    list.SetValue("New", "3");
    list.SetValue("Other", "");
    list.SetValueFromIndex(2, "e");
    EXPECT_EQ(LinesOf(list), (Lines{"key=two", "noequals", "empty=e", "New=3"}));
}

TEST(Strings, AbstractPrimitivesCarryTheRest)
{
    TPlainLines lines;
    lines.BeginUpdate();
    lines.BeginUpdate();
    lines.SetText("a\nb\nc\n");
    lines.EndUpdate();
    // Nested updates reach SetUpdateState only once on the way in; only the outer EndUpdate brings
    // the false.
    EXPECT_EQ(lines.updateStates, (std::vector<bool>{true}));
    lines.EndUpdate();
    EXPECT_EQ(lines.updateStates, (std::vector<bool>{true, false}));

    lines.Put(0, "A");
    // From A, b, c, Exchange(0, 2) gives c, b, A, and Move(2, 0) then gives A, c, b.
    lines.Exchange(0, 2);
    lines.Move(2, 0);
    EXPECT_EQ(lines.lines, (Lines{"A", "c", "b"}));
    lines.Move(0, 2);
    EXPECT_EQ(lines.lines, (Lines{"c", "b", "A"}));
    EXPECT_EQ(lines.IndexOf("a"), 2);
    EXPECT_EQ(lines.AddObject("d", nullptr), 3);
    EXPECT_EQ(lines.GetObject(3), nullptr);
    // Index 4 is past the end of the four items.
    EXPECT_THROW(lines.Move(0, 4), EListError);

    TStringList copy;
    copy.Assign(&lines);
    EXPECT_EQ(LinesOf(copy), (Lines{"c", "b", "A", "d"}));
    lines.Assign(&copy);
    EXPECT_EQ(lines.GetText(), "c\r\nb\r\nA\r\nd\r\n");
}

TEST(Strings, StreamsReadFromThePositionAndWriteCrLf)
{
    TStringStream source("skip|one\ntwo\r\n");
    // Position 5 is just after "skip|", and LoadFromStream reads only from there to the end.
    source.SetPosition(5);
    TStringList list;
    list.LoadFromStream(&source);
    EXPECT_EQ(LinesOf(list), (Lines{"one", "two"}));

    TMemoryStream out;
    out.WriteBuffer("x", 1);
    // SaveToStream writes at the stream's current position, after the "x" already there.
    list.SaveToStream(&out);
    EXPECT_EQ(std::string(static_cast<const char*>(out.GetMemory()), static_cast<size_t>(out.GetSize())),
              "xone\r\ntwo\r\n");
}
