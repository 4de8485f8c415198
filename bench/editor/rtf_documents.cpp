#include "rtf_documents.h"

#include "vhdl_corpus.h"

#include "editor/rtf_exporter.h"
#include "foundation/simple_parser.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/string_stream.h"
#include "textsource/text_source.h"

#include <algorithm>

namespace {

// What a run looks like: the attributes its groups come from.
struct TLook {
    const TFont* Font = nullptr;
    TColor Back = -1;
};

class TColouredWriter {
public:
    TColouredWriter(TDCRTFExporter& E, TSimpleParser& Parser, const TFont& ControlFont)
        : E(E), Parser(Parser), ControlFont(ControlFont)
    {
    }

    TLook LookOf(unsigned char Style) const
    {
        TLook look;
        look.Font = Parser.GetFont(Style);
        if (!look.Font)
            look.Font = &ControlFont;
        if (!Parser.GetBackColor(Style, look.Back))
            look.Back = -1;
        return look;
    }

    // Blanks draw alike in any colour unless a line or back colour shows.
    static bool DrawsAlike(char C, const TLook& Run, const TLook& Other)
    {
        const TFontStyles lines{fsUnderline, fsStrikeOut};
        return (C == ' ' || C == '\t') && Run.Back == Other.Back && (Run.Font->GetStyle() * lines).Empty() &&
               (Other.Font->GetStyle() * lines).Empty();
    }

    void Line(std::string_view Text, const std::string& Colors)
    {
        First = true;
        size_t start = 0;
        while (start < Text.size()) {
            const TLook look = LookOf(start < Colors.size() ? static_cast<unsigned char>(Colors[start]) : 0);
            size_t end = start + 1;
            while (end < Text.size()) {
                const unsigned char style = end < Colors.size() ? static_cast<unsigned char>(Colors[end]) : 0;
                if (style != static_cast<unsigned char>(Colors[start]) && !DrawsAlike(Text[end], look, LookOf(style)))
                    break;
                ++end;
            }
            Run(look, Text.substr(start, end - start));
            start = end;
        }
    }

private:
    void Run(const TLook& Look, std::string_view Text)
    {
        const TFont& f = *Look.Font;
        const bool name = First || f.GetName() != Previous.Font->GetName() || f.GetName() != ControlFont.GetName();
        const bool size = First || f.GetSize() != Previous.Font->GetSize() || f.GetSize() != ControlFont.GetSize();
        const bool sameColour = f.GetColor() == ControlFont.GetColor() && (First || f.GetColor() == Previous.Font->GetColor());
        const bool back = Look.Back != -1 && (Look.Back != Previous.Back || First);
        const TFontStyles styles = f.GetStyle();
        if (name)
            E.BeginFontCharset(f.GetName(), f.GetCharset());
        if (size)
            E.BeginFontSize(f.GetSize());
        if (!sameColour)
            E.BeginColor(f.GetColor());
        if (back)
            E.BeginHighlight(Look.Back);
        if (styles.Contains(fsBold))
            E.BeginBold();
        if (styles.Contains(fsItalic))
            E.BeginItalic();
        E.ConvertText(Text, Escaped);
        E.WriteText(Escaped);
        if (styles.Contains(fsItalic))
            E.EndItalic();
        if (styles.Contains(fsBold))
            E.EndBold();
        if (back)
            E.EndHighlight();
        if (!sameColour)
            E.EndColor();
        if (size)
            E.EndFontSize();
        if (name)
            E.EndFont();
        Previous = Look;
        First = false;
    }

    TDCRTFExporter& E;
    TSimpleParser& Parser;
    const TFont& ControlFont;
    TLook Previous;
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
