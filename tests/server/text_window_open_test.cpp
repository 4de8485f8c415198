// Opening a file with one very long line: the window applies the file's language
// and the settings before the text arrives, so the line is parsed and
// measured once, whether the window is fresh or was bound to the file
// before, as a document's window is when it is made.
#include "tests/server/text_window_fixture.h"
#include "tests/support/lambda_event.h"

#include "editor/syntax_parser.h"
#include "editor/syntax_scheme.h"
#include "server/text_source.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct TextWindowOpen : TextWindowFixture {
    // Counts the parses of line 0 and the view's measuring of it, which the
    // source asks for after each parse.
    void CountLineZero()
    {
        Source()->OnAfterParse = AfterParse.Bind(
            [this](TObject*, Integer Line, std::string_view, std::string&) { Parses += Line == 0; });
        const TGetLineHeightEvent viewMeasures = Source()->OnGetLineHeight;
        ASSERT_TRUE(viewMeasures.Assigned()) << "the view measures each line parsed";
        Source()->OnGetLineHeight = Measure.Bind([this, viewMeasures](TObject* Sender, Integer Line, TStringItem* Item) {
            Measures += Line == 0;
            viewMeasures(Sender, Line, Item);
        });
    }

    int Parses = 0;
    int Measures = 0;
    TLambdaHandler<void(TObject*, Integer, std::string_view, std::string&)> AfterParse;
    TLambdaHandler<void(TObject*, Integer, TStringItem*)> Measure;
};

// Ten megabytes in an optimised build; an unoptimised, sanitized one parses
// each byte many times slower, and there two megabytes count the same passes.
#ifdef NDEBUG
constexpr std::size_t LongLine = 10u << 20;
#else
constexpr std::size_t LongLine = 2u << 20;
#endif

} // namespace

TEST_F(TextWindowOpen, ALongLineIsParsedAndMeasuredOnce)
{
    std::string line;
    while (line.size() < LongLine)
        line += "signal count_a : std_logic_vector(7 downto 0) := x\"00\"; ";
    line.pop_back(); // a trailing blank is not kept
    WriteFile("long.vhd", line);
    const struct {
        const char* Name;
        bool BoundFirst;
    } rows[] = {{"a fresh window", false}, {"a window bound to the file when made", true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Window.reset(NewObject<TTextWindow>(nullptr, Panel.get()));
        if (row.BoundFirst)
            Window->SetDocumentFile(PathOf("long.vhd"));
        Parses = Measures = 0;
        CountLineZero();
        ASSERT_TRUE(Window->LoadFromFile(PathOf("long.vhd")));
        EXPECT_EQ(Parses, 1);
        EXPECT_EQ(Measures, 1);
        EXPECT_EQ(Window->GetParser()->GetSyntaxScheme()->GetName(), "VHDL");
        EXPECT_EQ(Source()->GetLines()->GetCount(), 1);
        EXPECT_TRUE(Source()->GetLines()->Get(0) == line) << "the line as written";
        EXPECT_FALSE(Source()->GetModified());
    }
}
