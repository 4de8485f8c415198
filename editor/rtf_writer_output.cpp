// How the parts of an RTF document write themselves once it is complete.
#include "editor/rtf_writer_list.h"

#include "editor/rtf_escape.h"
#include "platform/classes/arithmetic.h"
#include "platform/classes/format.h"
#include "platform/classes/memory_stream.h"
#include "platform/classes/stream.h"
#include "platform/classes/text_case.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Larger writes are split so each count passed to WriteBuffer stays small.
constexpr size_t WritePiece = 1 << 30;
const char* const LineEnd = "\r\n";

void WriteBytes(TStream* Stream, std::string_view Bytes)
{
    while (!Bytes.empty()) {
        const size_t piece = std::min(Bytes.size(), WritePiece);
        Stream->WriteBuffer(Bytes.data(), static_cast<Integer>(piece));
        Bytes.remove_prefix(piece);
    }
}

// "\super #{\footnote {\super # }text}"
void AppendFootnote(std::string& Out, std::string_view Mark, std::string_view Text)
{
    Out += "\\super";
    Out += Mark;
    Out += "{\\footnote {\\super";
    Out += Mark;
    Out += " }";
    AppendRtfText(Out, Text);
    Out += "}";
}

void WritePage(std::string& Out, std::string_view Page)
{
    // Without '=', the topic is the whole page and the title is empty.
    const size_t equals = Page.find('=');
    const std::string_view topic = Page.substr(0, equals);
    std::string title;
    if (equals != std::string_view::npos)
        for (char c : Page.substr(equals + 1))
            if (c < '0' || c > '9')
                title += c;
    // The three footnotes carry the topic, the title and the topic again, under the marks #, $ and
    // A.
    Out += "{\\page}";
    AppendFootnote(Out, " #", topic);
    AppendFootnote(Out, " $", title);
    AppendFootnote(Out, " A", topic);
    Out += LineEnd;
}

} // namespace

TWriterFontObject::TWriterFontObject() : Fonts{{"\\fnil Times New Roman", DEFAULT_CHARSET}} {}

Integer TWriterFontObject::IndexOf(std::string_view Name, TFontCharset Charset)
{
    // The repeat test compares exactly, while the search below is case-blind. A matched name keeps
    // the charset of its first entry.
    if (LastIndex >= 0 && Name == LastName)
        return LastIndex;
    LastIndex = -1;
    // The loop stops at the first case-blind match.
    for (size_t i = 0; i < Fonts.size() && LastIndex < 0; ++i)
        if (AnsiSameText(Fonts[i].Name, Name))
            LastIndex = static_cast<Integer>(i);
    if (LastIndex < 0) {
        Fonts.push_back(TEntry{std::string(Name), Charset});
        LastIndex = static_cast<Integer>(Fonts.size() - 1);
    }
    LastName.assign(Name);
    return LastIndex;
}

void TWriterFontObject::WriteSelf(std::string& Out) const
{
    Out += "{\\fonttbl";
    Out += LineEnd;
    for (size_t i = 0; i < Fonts.size(); ++i) {
        Out += Format("{\\f%d\\froman\\fcharset%d ", {i, Fonts[i].Charset});
        // The initial entry is RTF already; names from documents are text.
        if (i == 0)
            Out += Fonts[i].Name;
        else
            AppendRtfText(Out, Fonts[i].Name);
        Out += ";}";
        Out += LineEnd;
    }
    Out += "}";
    Out += LineEnd;
}

Integer TWriterColorObject::Add(TColor Color)
{
    // Entries are deduplicated by resolved RGB, so two colour values that resolve alike share one
    // index.
    const Integer rgb = ColorToRGB(Color);
    const auto [at, added] = Index.try_emplace(rgb, static_cast<Integer>(Colors.size()));
    if (added)
        Colors.push_back(rgb);
    return at->second;
}

void TWriterColorObject::WriteSelf(std::string& Out) const
{
    if (Colors.empty())
        return;
    Out += "{\\colortbl";
    Out += LineEnd;
    for (Integer rgb : Colors) {
        // Red is the low byte. Example: 0x00336699 gives red 153, green 102, blue 51.
        Out += Format("\\red%d\\green%d\\blue%d;", {rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF});
        Out += LineEnd;
    }
    Out += "}";
    Out += LineEnd;
}

void TWriterTableObject::BeginWord(std::string_view Word)
{
    if (Word == "cell") {
        // A cell before any row starts one.
        if (Rows.empty())
            Rows.emplace_back();
        Rows.back().push_back(TCell{NextWidth, {}});
        InCell = true;
    } else {
        // Any other claimed word, that is "\trowd\", starts a new row.
        Rows.emplace_back();
    }
}

void TWriterTableObject::EndWord(std::string_view Word)
{
    if (Word == "cell")
        InCell = false;
}

void TWriterTableObject::WriteText(std::string_view Text)
{
    // Reached only while InCell (via AcceptsText), so the last row has a cell.
    Rows.back().back().Text.append(Text);
}

void TWriterTableObject::WriteSelf(std::string& Out) const
{
    if (Rows.empty()) {
        Out += "{";
        return;
    }
    Out += "{\\par";
    for (const auto& row : Rows) {
        Out += "{\\trowd\\";
        Out += FrameWord;
        double right = 0;
        for (const TCell& cell : row) {
            // Cell edges are cumulative, and a non-positive width counts as 250. Example: widths
            // 100 and 200 give \cellx2835 and \cellx8505.
            right += cell.Width > 0 ? cell.Width : 250;
            Out += Format("\\cellx%d", {Round(right * 56.7 / 2)});
        }
        for (const TCell& cell : row) {
            Out += "\\pard \\intbl ";
            Out += cell.Text;
            Out += "\\cell";
        }
        Out += "\\row\\pard}";
    }
}

void TRTFWriterList::WriteChunk(const TChunk& Chunk, std::string& Out) const
{
    switch (Chunk.Kind) {
    case TChunkKind::Text:
        // A text chunk renders nothing here; its bytes are written straight from its block.
        break;
    case TChunkKind::Document:
        Out += Chunk.Text;
        FontTable.WriteSelf(Out);
        ColorTable.WriteSelf(Out);
        break;
    case TChunkKind::Page:
        WritePage(Out, Chunk.Text);
        break;
    case TChunkKind::Object:
        Chunk.Object->WriteSelf(Out);
        break;
    }
}

void TRTFWriterList::WriteToStream(TStream* Stream)
{
    if (!Stream)
        return;
    // Records the last text chunk's size before sizes are summed.
    CloseTextChunk();
    // What went to the destination already is preceded by its start and
    // tables; the rest follows it.
    size_t first = 0;
    if (Direct.Stream) {
        if (Stream != Direct.Stream)
            throw std::logic_error("RTF document written to another stream than its destination");
        // Chunk 0 is the document chunk already in the stream; PlaceHead fills its room, so it is
        // skipped below.
        PlaceHead();
        first = 1;
    }
    // The parts that are not plain text are small: render them first, so
    // that the stream can take its final size at once and never regrow.
    std::vector<std::string> rendered(Chunks.size());
    Int64 total = 0;
    for (size_t i = first; i < Chunks.size(); ++i) {
        WriteChunk(Chunks[i], rendered[i]);
        // Text chunks count their block size and the others their rendered size.
        total += static_cast<Int64>(Chunks[i].Kind == TChunkKind::Text ? Chunks[i].Size : rendered[i].size());
    }
    const Int64 start = Stream->GetPosition();
    auto* memory = dynamic_cast<TMemoryStream*>(Stream);
    // A memory stream at its end only reserves capacity; other streams are grown and their
    // position is restored.
    if (memory && start == memory->GetSize()) {
        // Appended into room reserved once: no zero-fill to overwrite.
        memory->SetCapacity(start + total);
    } else if (Stream->GetSize() < start + total) {
        Stream->SetSize(start + total);
        Stream->SetPosition(start);
    }
    for (size_t i = first; i < Chunks.size(); ++i) {
        const TChunk& chunk = Chunks[i];
        WriteBytes(Stream, chunk.Kind == TChunkKind::Text ? std::string_view(chunk.Block.get(), chunk.Size) : rendered[i]);
    }
}
