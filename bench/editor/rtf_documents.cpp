#include "rtf_documents.h"

#include "vhdl_corpus.h"

#include "editor/rtf_exporter.h"
#include "foundation/simple_parser.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/string_stream.h"
#include "textsource/text_source.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// What a run looks like: the attributes its groups come from, read from
// its style's font once per document.
struct TLook {
    const TFont* Font = nullptr;
    TColor Back = -1;
    Integer Size = 0;
    TColor Color = clBlack;
    TFontStyles Styles;
    // Underline or strike-out, which show under blanks.
    bool Lines = false;
    // Equal for fonts of one name; the control's font name is 0.
    size_t NameId = 0;
};

class TColouredWriter {
public:
    TColouredWriter(TDCRTFExporter& E, TSimpleParser& Parser, const TFont& ControlFont)
        : E(E), Parser(Parser), ControlFont(ControlFont), ControlSize(ControlFont.GetSize()),
          Names{ControlFont.GetName()}
    {
    }

    const TLook& LookOf(unsigned char Style)
    {
        TLook& look = Looks[Style];
        if (look.Font)
            return look;
        look.Font = Parser.GetFont(Style);
        if (!look.Font)
            look.Font = &ControlFont;
        if (!Parser.GetBackColor(Style, look.Back))
            look.Back = -1;
        look.Size = look.Font->GetSize();
        look.Color = look.Font->GetColor();
        look.Styles = look.Font->GetStyle();
        look.Lines = !(look.Styles * TFontStyles{fsUnderline, fsStrikeOut}).Empty();
        look.NameId = static_cast<size_t>(std::find(Names.begin(), Names.end(), look.Font->GetName()) - Names.begin());
        if (look.NameId == Names.size())
            Names.push_back(look.Font->GetName());
        return look;
    }

    // Blanks draw alike in any colour unless a line or back colour shows.
    static bool DrawsAlike(char C, const TLook& Run, const TLook& Other)
    {
        return (C == ' ' || C == '\t') && Run.Back == Other.Back && !Run.Lines && !Other.Lines;
    }

    void Line(std::string_view Text, const std::string& Colors)
    {
        First = true;
        const auto styleAt = [&](size_t i) { return i < Colors.size() ? static_cast<unsigned char>(Colors[i]) : 0; };
        size_t start = 0;
        while (start < Text.size()) {
            const unsigned char first = styleAt(start);
            const TLook& look = LookOf(first);
            size_t end = SameStyleEnd(Colors, start + 1, Text.size(), first);
            while (end < Text.size() && DrawsAlike(Text[end], look, LookOf(styleAt(end))))
                end = SameStyleEnd(Colors, end + 1, Text.size(), first);
            Run(look, Text.substr(start, end - start));
            start = end;
        }
    }

private:
    // The first index from From on, before Stop, whose colour byte is not
    // Style (bytes past the colours count as 0): eight bytes at a time.
    static size_t SameStyleEnd(const std::string& Colors, size_t From, size_t Stop, unsigned char Style)
    {
        const size_t colored = std::min(Stop, Colors.size());
        const std::uint64_t pattern = 0x0101010101010101u * Style;
        size_t i = From;
        for (; i + 8 <= colored; i += 8) {
            std::uint64_t word;
            std::memcpy(&word, Colors.data() + i, sizeof word);
            if (const std::uint64_t differ = word ^ pattern)
                return i + static_cast<size_t>(std::countr_zero(differ) / 8);
        }
        while (i < colored && static_cast<unsigned char>(Colors[i]) == Style)
            ++i;
        return i < colored || Style != 0 ? i : Stop;
    }

    void Run(const TLook& Look, std::string_view Text)
    {
        const TFont& f = *Look.Font;
        const bool name = First || Look.NameId != Previous->NameId || Look.NameId != 0;
        const bool size = First || Look.Size != Previous->Size || Look.Size != ControlSize;
        const bool sameColour = Look.Color == ControlFont.GetColor() && (First || Look.Color == Previous->Color);
        const bool back = Look.Back != -1 && (First || Look.Back != Previous->Back);
        if (name)
            E.BeginFontCharset(f.GetName(), f.GetCharset());
        if (size)
            E.BeginFontSize(Look.Size);
        if (!sameColour)
            E.BeginColor(Look.Color);
        if (back)
            E.BeginHighlight(Look.Back);
        if (Look.Styles.Contains(fsBold))
            E.BeginBold();
        if (Look.Styles.Contains(fsItalic))
            E.BeginItalic();
        E.ConvertText(Text, Escaped);
        E.WriteText(Escaped);
        if (Look.Styles.Contains(fsItalic))
            E.EndItalic();
        if (Look.Styles.Contains(fsBold))
            E.EndBold();
        if (back)
            E.EndHighlight();
        if (!sameColour)
            E.EndColor();
        if (size)
            E.EndFontSize();
        if (name)
            E.EndFont();
        Previous = &Look;
        First = false;
    }

    TDCRTFExporter& E;
    TSimpleParser& Parser;
    const TFont& ControlFont;
    const Integer ControlSize;
    TLook Looks[256];
    std::vector<std::string> Names;
    const TLook* Previous = nullptr;
    bool First = true;
    std::string Escaped;
};

} // namespace

void WriteColouredRtf(TCustomMemoSource& Source, TSimpleParser& Parser, const TFont& ControlFont, TStream* Stream)
{
    auto* exporter = NewObject<TDCRTFExporter>(Stream);
    TInterfacePtr<IDCExporter> hold(exporter);
    exporter->BeginDocument("");
    exporter->BeginFontCharset(ControlFont.GetName(), ControlFont.GetCharset());
    exporter->BeginFontSize(ControlFont.GetSize());
    exporter->BeginColor(ControlFont.GetColor());
    TColouredWriter writer(*exporter, Parser, ControlFont);
    std::string colors;
    for (Integer line = 0; line < Source.GetLineCount(); ++line) {
        if (line > 0)
            exporter->LineBreak();
        Source.GetLineAttributes(line, colors);
        writer.Line(Source.GetLineText(line), colors);
    }
    exporter->EndColor();
    exporter->EndFontSize();
    exporter->EndFont();
    exporter->EndDocument();
}

TColouredCorpus::TColouredCorpus(int Copies)
{
    std::string text;
    for (int i = 0; i < Copies; ++i)
        text += VhdlCorpus(Lines);
    Lines *= Copies;
    LoadVhdlScheme(Parser);
    Source.SetSyntaxParser(&Parser);
    TStringStream input(text);
    Source.LoadFromStream(&input);
    std::string colors;
    for (Integer i = 0; i < Source.GetLineCount(); ++i)
        Source.GetLineAttributes(i, colors);
    ControlFont.SetName("Courier New");
    ControlFont.SetSize(10);
}

TColouredCorpus::~TColouredCorpus()
{
    Source.SetSyntaxParser(nullptr);
}

std::string RunsDocument(int Runs)
{
    std::string data = "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs20 ";
    for (int i = 0; i < Runs; ++i)
        data += i % 2 ? "{\\cf1 run}" : "{\\b word}";
    return data + "}";
}

std::string NestedDocument(int Depth)
{
    return "{\\rtf1 " + std::string(static_cast<size_t>(Depth), '{') + "\\b deep" +
           std::string(static_cast<size_t>(Depth), '}') + "}";
}

std::string BinaryDocument(int Bytes)
{
    std::string block(static_cast<size_t>(Bytes), '\0');
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>((i * 131) & 0xFF);
    return "{\\rtf1 before\\bin" + std::to_string(Bytes) + " " + block + "after}";
}

std::string ColourTableDocument(int Entries)
{
    std::string data = "{\\rtf1{\\colortbl;";
    for (int i = 0; i < Entries; ++i)
        data += "\\red" + std::to_string(i & 255) + "\\green" + std::to_string((i >> 8) & 255) + "\\blue7;";
    return data + "}\\cf" + std::to_string(Entries) + " x}";
}
