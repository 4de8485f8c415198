// The writer's two short cuts for the control's runs: groups recorded once
// and appended again, and short texts moved whole when nothing in them
// needs an escape. Both must write what the long way writes.
#include "rtf_runs.h"

#include "editor/rtf_exporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The groups a run of the control may open, many at once or few.
void OpenGroups(TDCRTFExporter& E, int Kind)
{
    if (Kind & 1)
        E.BeginFontCharset(Kind & 2 ? "Courier New" : "Arial", DEFAULT_CHARSET);
    if (Kind & 4)
        E.BeginFontSize(10 + Kind);
    E.BeginColor(TColor(0x010101 * Kind));
    if (Kind & 8)
        E.BeginHighlight(TColor(0x020202 * Kind));
    E.BeginBold();
    if (Kind & 16) {
        E.BeginItalic();
        E.BeginUnderline();
        E.BeginStrikeOut();
    }
}

int GroupCount(int Kind)
{
    return 2 + (Kind & 1 ? 1 : 0) + (Kind & 4 ? 1 : 0) + (Kind & 8 ? 1 : 0) + (Kind & 16 ? 3 : 0);
}

void CloseGroups(TDCRTFExporter& E, int Kind)
{
    for (int i = 0; i < GroupCount(Kind); ++i)
        E.EndBold();
}

} // namespace

// Records short and longer than the padded copy, appended thousands of
// times across the writer's block ends around texts short and long, plain
// and needing escapes, give the document the direct calls give, tables
// included: each record takes its fonts and colours when it is made, in
// that order. Half the runs go in one call (WriteRun).
TEST(RtfWriterRecord, RecordedGroupsWriteWhatTheCallsWrite)
{
    // A line's text: each run is a piece of it, readable to its end.
    const std::string line = std::string("word{x}y\\z\\tab\t\xFF\x01") + std::string(40, 'p') + "end";
    const auto build = [&](bool Recorded) {
        return Exported([&](TDCRTFExporter& e) {
            e.BeginDocument("");
            std::vector<TRecordedBytes> opens(32), closes(32);
            std::vector<bool> made(32);
            for (int i = 0; i < 20000; ++i) {
                const int kind = (i * 7) % 32;
                const size_t at = size_t(i * 5) % line.size();
                const std::string_view text = std::string_view(line).substr(at, size_t(i) % 23);
                const size_t readable = line.size() - at;
                if (!Recorded) {
                    OpenGroups(e, kind);
                    std::string converted;
                    e.ConvertText(text, converted);
                    e.WriteText(converted);
                    CloseGroups(e, kind);
                    continue;
                }
                if (!made[size_t(kind)]) {
                    opens[size_t(kind)] = e.Record([&] { OpenGroups(e, kind); });
                    closes[size_t(kind)] = e.Record([&] { CloseGroups(e, kind); });
                    made[size_t(kind)] = true;
                }
                if (i % 2 == 0) {
                    e.WriteRun(opens[size_t(kind)], text, readable, closes[size_t(kind)]);
                } else {
                    e.WriteRecorded(opens[size_t(kind)]);
                    e.WriteConverted(text, readable);
                    e.WriteRecorded(closes[size_t(kind)]);
                }
            }
            e.EndDocument();
        });
    };
    const std::string direct = build(false);
    const std::string recorded = build(true);
    EXPECT_TRUE(direct == recorded) << FirstDifference(direct, recorded);
    EXPECT_GT(direct.size(), 3u * 64 * 1024);
    // Both lengths of record were made.
    TRecordedBytes shortest, longest;
    Exported([&](TDCRTFExporter& e) {
        e.BeginDocument("");
        shortest = e.Record([&] { OpenGroups(e, 0); });
        longest = e.Record([&] { OpenGroups(e, 31); });
        e.EndDocument();
    });
    EXPECT_LE(shortest.Size, TRecordedBytes::Padded);
    EXPECT_GT(longest.Size, TRecordedBytes::Padded);
}

// Inside a table's cell the groups go into the document and the text into
// the cell, recorded or not, in one call or three.
TEST(RtfWriterRecord, InACellGroupsAndTextGoWhereTheCallsPutThem)
{
    const auto build = [](int Way) {
        return Exported([&](TDCRTFExporter& e) {
            e.BeginDocument("");
            const TRecordedBytes open = e.Record([&] { OpenGroups(e, 13); });
            const TRecordedBytes close = e.Record([&] { CloseGroups(e, 13); });
            e.BeginTable("trgaph108");
            e.BeginRow();
            e.BeginCell(100);
            if (Way == 0) {
                OpenGroups(e, 13);
                e.WriteText("cell");
                CloseGroups(e, 13);
            } else if (Way == 1) {
                e.WriteRecorded(open);
                e.WriteConverted("cell", 4);
                e.WriteRecorded(close);
            } else {
                e.WriteRun(open, "cell", 4, close);
            }
            e.EndCell();
            e.EndRow();
            e.EndTable();
            e.EndDocument();
        });
    };
    const std::string direct = build(0);
    EXPECT_NE(direct.find("\\intbl cell\\cell"), std::string::npos) << direct;
    EXPECT_EQ(build(1), direct);
    EXPECT_EQ(build(2), direct);
}

// A record that outgrows its room is refused, and the document goes on as
// if it had not been tried.
TEST(RtfWriterRecord, ARecordTooLongIsRefused)
{
    const std::string document = Exported([](TDCRTFExporter& e) {
        e.BeginDocument("");
        e.WriteConverted("before", 6);
        EXPECT_THROW(e.Record([&] {
            for (int i = 0; i < 1000; ++i)
                e.BeginBold();
        }),
                     std::logic_error);
        e.WriteConverted("after", 5);
        e.EndDocument();
    });
    EXPECT_NE(document.find("{\\plain \r\nbeforeafter}}"), std::string::npos) << document;
}

// Every byte at every place of texts of 0 to 16 bytes, with the bytes after
// them readable or not: what needs an escape gets it, the rest goes as it
// stands, whether the text went in one move or the long way.
TEST(RtfWriterRecord, ShortTextsNeedingNoEscapeGoInOneMove)
{
    std::string expected;
    const std::string document = Exported([&](TDCRTFExporter& e) {
        e.BeginDocument("");
        // Bytes after the text that would need escapes: they must not be
        // written nor keep the text from its short cut.
        std::string line(48, '{');
        for (int value = 0; value < 256; ++value) {
            for (size_t size = 0; size <= 16; ++size) {
                for (size_t at = 0; at < std::max<size_t>(size, 1); ++at) {
                    std::fill(line.begin(), line.begin() + 16, char('a' + size));
                    line[at] = char(value);
                    const std::string_view text(line.data(), size);
                    const size_t readable = at % 3 == 0 ? size : at % 3 == 1 ? 16 : line.size();
                    e.WriteConverted(text, readable);
                    expected += EscapedByteByByte(text);
                }
            }
        }
        e.EndDocument();
    });
    const std::string body = document.substr(document.find("{\\plain \r\n") + 10);
    expected += "}}";
    EXPECT_TRUE(body == expected) << FirstDifference(body, expected);
}
