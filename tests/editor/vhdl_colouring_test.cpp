/*
 * Loads the VHDL.syn scheme from the program folder into a TSyntaxParser before each test. The
 * tests then check that colouring a source edit by edit gives what colouring it whole gives, also
 * with CR LF line ends, and that chosen lines get the expected attribute for every character.
 */
#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"
#include "platform/classes/file_stream.h"
#include "tests/editor/colouring_harness.h"
#include "tests/editor/scheme_builder.h"
#include "tests/editor/vhdl_scheme_definition.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

using namespace colouring;

namespace {

const char* const Examples[] = {"counter.vhd", "utilities.vhd", "counter_tb.vhd"};

class VhdlColouring : public testing::Test {
protected:
    void SetUp() override
    {
        TSyntaxScheme scheme;
        scheme.LoadFromFile((vhdl_scheme::DataFolder() / "System" / "Languages" / "VHDL.syn").string());
        Parser.SetSyntaxScheme(&scheme);
    }

    TSyntaxParser Parser{nullptr};
};

} // namespace

TEST_F(VhdlColouring, WholeIncrementalAndCrLfAgree)
{
    for (const char* name : Examples) {
        const std::string text = ReadFile(vhdl_scheme::DataFolder() / "examples" / name);
        std::vector<std::string> lines = SplitLines(text);
        ASSERT_GT(lines.size(), 20u) << name;
        const Integer last = Integer(lines.size()) - 1;
        const std::vector<TColouringEdit> edits = {
            {2, "/* a comment opened here runs on"},
            {6, "still inside */ x <= '1'; -- closed"},
            {3, "s <= \"an unterminated string"},
            {2, lines[2]},
            {0, "-- replaced header with a clk'event and 16#FF#"},
            {last, "end; /* left open at the end"},
            {4, ""},
            {6, lines[6]},
        };
        const auto steps = ColourThroughSource(Parser, text, edits);
        // There is one colouring before any edit plus one after each edit.
        ASSERT_EQ(steps.size(), edits.size() + 1);
        EXPECT_EQ(steps[0], ColourWhole(Parser, lines)) << name << " before editing";
        for (std::size_t i = 0; i < edits.size(); ++i) {
            // Edits are applied cumulatively to the reference lines, so they match the source at
            // step i + 1.
            lines[std::size_t(edits[i].Line)] = edits[i].Text;
            EXPECT_EQ(steps[i + 1], ColourWhole(Parser, lines)) << name << " after edit " << i;
        }
        const std::vector<std::string> original = SplitLines(text);
        const auto crlf = ColourThroughSource(Parser, JoinLines(original, "\r\n"), {});
        EXPECT_EQ(crlf[0], ColourWhole(Parser, original)) << name << " with CR LF";
    }
}

TEST_F(VhdlColouring, ChosenLinesGetTheIntendedAttributes)
{
    using namespace vhdl_scheme;
    // One character per byte: digits and letters name FontIDs (see
    // scheme_builder.h); 13 is 'd'.
    const struct {
        const char* Line;
        const char* Colors;
    } rows[] = {
        {"  signal value : unsigned(WIDTH - 1 downto 0); -- note",
         "006666660999990807777777789999908040666666048801111111"},
        {"    if clk'event and clk = '1' then", "00006609999ddddd0666099908033306666"},
        {"  constant RESET_WORD : bv := x\"A5\";", "006666666609999999999080990880aaaaa8"},
        {"  constant BIG : integer := 2#1111_0000#;", "0066666666099908077777770880bbbbbbbbbbbb8"},
        {"  constant SCALE : real := 1.0e-3 + 42;", "006666666609999908077770880555555080448"},
        {"    return \"running (\"\"busy\"\")\";", "00006666660222222222222222222228"},
        {"  /* block */ x <= not y;", "0011111111111090880666098"},
    };
    // In the clk'event row the tick takes the identifier colour 9, so event after it is an
    // attribute (d) and '1' still reads as a character literal (3).
    for (const auto& row : rows) {
        std::string colors(std::strlen(row.Line), '\0');
        // colors is sized to the line, so ParseLine writes one attribute byte for each character.
        Parser.ParseLine(row.Line, 0, colors);
        EXPECT_EQ(scheme_test::Show(colors), row.Colors) << row.Line;
    }
}
