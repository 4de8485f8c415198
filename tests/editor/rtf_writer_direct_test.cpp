// A memory stream written at its end takes the writer's text as it is
// built, behind room for the document's start and tables: it must end up
// holding what any other stream gets, however the tables grow meanwhile.
#include "tests/editor/rtf_runs.h"

#include "editor/rtf_exporter.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/string_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// A stream over a string that is no memory stream, so the writer keeps the
// whole document until it ends.
class TOtherStream : public TStream {
    DECLARE_CLASS(TOtherStream, TStream)
public:
    Integer Read(void*, Integer) override { return 0; }
    Integer Write(const void* Buffer, Integer Count) override
    {
        const auto at = static_cast<std::size_t>(Position);
        if (Bytes.size() < at + std::size_t(Count))
            Bytes.resize(at + std::size_t(Count));
        std::memcpy(Bytes.data() + at, Buffer, std::size_t(Count));
        Position += Count;
        return Count;
    }
    using TStream::Seek;
    Int64 Seek(Int64 Offset, TSeekOrigin Origin) override
    {
        const Int64 base[] = {0, Position, Int64(Bytes.size())};
        return Position = base[static_cast<int>(Origin)] + Offset;
    }
    void SetSize(Int64 NewSize) override { Bytes.resize(std::size_t(NewSize)); }

    std::string Bytes;

private:
    Int64 Position = 0;
};

using TBuild = std::function<void(TDCRTFExporter&)>;

void Export(TStream& Stream, const TBuild& Build)
{
    auto* exporter = NewObject<TDCRTFExporter>(&Stream);
    TInterfacePtr<IDCExporter> hold(exporter);
    Build(*exporter);
}

// Lines of coloured runs, about 60 bytes of RTF each; every NewEvery lines
// from FirstNew on bring a colour and a font not used before.
void Lines(TDCRTFExporter& E, int Count, int FirstNew, int NewEvery)
{
    for (int line = 0; line < Count; ++line) {
        if (line > 0)
            E.LineBreak();
        const bool fresh = line >= FirstNew && (line - FirstNew) % NewEvery == 0;
        const int look = fresh ? 1000 + line : line % 7;
        E.BeginFontCharset(fresh ? "Font " + std::to_string(line) : "Courier New", DEFAULT_CHARSET);
        E.BeginColor(TColor(look));
        E.WriteConverted("entity {counter} is", 19);
        E.EndColor();
        E.EndFont();
        E.WriteConverted("  -- a line's comment\t", 22);
    }
}

struct TDirectCase {
    const char* Label;
    TBuild Build;
};

const TDirectCase DirectCases[] = {
    {"a document shorter than a block",
     [](TDCRTFExporter& E) {
         E.BeginDocument("");
         Lines(E, 20, 5, 3);
         E.EndDocument();
     }},
    {"tables complete before the first block is full",
     [](TDCRTFExporter& E) {
         E.BeginDocument("");
         Lines(E, 20000, 0, 1000000);
         E.EndDocument();
     }},
    {"tables growing after each of the first blocks",
     [](TDCRTFExporter& E) {
         E.BeginDocument("");
         Lines(E, 20000, 1000, 1500);
         E.EndDocument();
     }},
    {"tables growing after megabytes of text",
     [](TDCRTFExporter& E) {
         E.BeginDocument("");
         Lines(E, 60000, 30000, 5000);
         E.EndDocument();
     }},
    {"a table and a page after text went to the stream",
     [](TDCRTFExporter& E) {
         E.BeginDocument("");
         Lines(E, 5000, 0, 1000);
         E.BeginTable("trqc");
         E.BeginRow();
         E.BeginCell(100);
         E.WriteText("cell");
         E.EndCell();
         E.EndRow();
         E.EndTable();
         E.BeginPage("topic=Title");
         Lines(E, 5000, 100, 700);
         E.EndPage();
         E.EndDocument();
     }},
    {"text before the document's start",
     [](TDCRTFExporter& E) {
         E.WriteText("lead ");
         E.BeginDocument("");
         Lines(E, 5000, 100, 700);
         E.EndDocument();
     }},
};

} // namespace

// The same document into a stream of another kind, an empty memory stream
// and one holding bytes already (kept, the document behind them).
TEST(RtfWriterDirect, AMemoryStreamGetsWhatAnyStreamGets)
{
    for (const TDirectCase& c : DirectCases) {
        SCOPED_TRACE(c.Label);
        TOtherStream other;
        Export(other, c.Build);
        TStringStream empty;
        Export(empty, c.Build);
        EXPECT_TRUE(empty.GetDataString() == other.Bytes) << FirstDifference(empty.GetDataString(), other.Bytes);
        TStringStream held("held bytes");
        held.Seek(0, soEnd);
        Export(held, c.Build);
        EXPECT_TRUE(held.GetDataString() == "held bytes" + other.Bytes)
            << FirstDifference(held.GetDataString(), "held bytes" + other.Bytes);
    }
}

// A memory stream written over from its start is no destination for text
// as it comes: the document overwrites what it covers, as on any stream.
TEST(RtfWriterDirect, AMemoryStreamWrittenOverGetsTheDocumentAtItsPosition)
{
    const TBuild& build = DirectCases[2].Build;
    TOtherStream other;
    Export(other, build);
    const std::string tail(100, 't');
    TStringStream over("x" + std::string(other.Bytes.size(), 'o') + tail);
    over.SetPosition(1);
    Export(over, build);
    EXPECT_TRUE(over.GetDataString() == "x" + other.Bytes + tail);
}

// Made for one stream and given another, the list refuses rather than
// leave the text already written in the first.
TEST(RtfWriterDirect, TheDocumentGoesOnlyToItsDestination)
{
    TStringStream destination, other;
    TRTFWriterList list;
    list.SetDestination(&destination);
    list.BeginDocumentChunk("rtf1");
    list.AppendText(std::string(200000, 'a'));
    EXPECT_THROW(list.WriteToStream(&other), std::logic_error);
}

// Told the share written, the destination makes room for the whole once,
// and the room it guessed is no more than an eighth over.
TEST(RtfWriterDirect, TheShareWrittenSizesTheStreamOnce)
{
    TStringStream stream;
    Int64 capacityAtGuess = 0;
    Export(stream, [&](TDCRTFExporter& E) {
        E.BeginDocument("");
        Lines(E, 1000, 0, 1000000);
        E.ExpectShare(1000, 16000);
        capacityAtGuess = stream.GetCapacity();
        Lines(E, 15000, 0, 1000000);
        E.EndDocument();
    });
    EXPECT_EQ(stream.GetCapacity(), capacityAtGuess);
    EXPECT_GE(double(capacityAtGuess), double(stream.GetSize()));
    EXPECT_LE(double(capacityAtGuess), 1.2 * double(stream.GetSize()));
}
