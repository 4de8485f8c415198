/*
 * Turns the exporter's formatting calls into groups in an RTF writer list, which is made on first
 * use and bound to the exporter's stream. Text goes in either escaped, with byte 255 left raw for
 * WriteText to escape later, or as ready RTF with only byte 255 escaped. Font size is kept in
 * half-points, so nested bigger and smaller steps unwind in order.
 */
#include "editor/rtf_exporter.h"

#include "editor/rtf_escape.h"

TDCRTFExporter::TDCRTFExporter(TStream* Stream) : TDCExporter(Stream) {}

TDCRTFExporter::~TDCRTFExporter() = default;

std::unique_ptr<TRTFWriterList> TDCRTFExporter::GetWriterListClass() const
{
    return std::make_unique<TRTFWriterList>();
}

// Made on first use: a subclass's list class is not reachable from the
// constructor.
TRTFWriterList& TDCRTFExporter::MakeWriterList()
{
    WriterList = GetWriterListClass();
    WriterList->SetDestination(GetStream());
    return *WriterList;
}

void TDCRTFExporter::ConvertText(std::string_view Text, std::string& Result)
{
    Result.clear();
    // Each byte 255 splits the text: the pieces around it are escaped, and the byte itself goes
    // back raw, so "a{", 255, "b" becomes "a\{", 255, "b".
    for (std::size_t at = Text.find('\xFF'); at != std::string_view::npos; at = Text.find('\xFF')) {
        AppendRtfText(Result, Text.substr(0, at));
        Result += '\xFF';
        Text.remove_prefix(at + 1);
    }
    AppendRtfText(Result, Text);
}

void TDCRTFExporter::WriteEscaped255(std::string_view Text)
{
    // Scratch is reused from call to call, so it is emptied before each escape.
    Scratch.clear();
    AppendRtfRaw(Scratch, Text);
    GetWriterList().AppendText(Scratch);
}

void TDCRTFExporter::BeginParagraph(TExportAlignment Alignment)
{
    static constexpr const char* Words[] = {"ql", "qc", "qr", "qj"};
    // An alignment past the four known ones falls back to left alignment, "ql".
    const auto index = static_cast<size_t>(Alignment) < 4 ? static_cast<size_t>(Alignment) : 0;
    GetWriterList().BeginGroup(std::string("par \\") + Words[index]);
}

void TDCRTFExporter::EndParagraph()
{
    GetWriterList().EndGroup("par\\pard");
}

void TDCRTFExporter::BeginBlock()
{
    GetWriterList().BeginGroup("");
}

void TDCRTFExporter::EndHeading()
{
    GetWriterList().AppendGroup("keepn\\par");
    GetWriterList().EndGroup("");
}

void TDCRTFExporter::BeginFont(std::string_view Name)
{
    BeginFontCharset(Name, DEFAULT_CHARSET);
}

void TDCRTFExporter::BeginFontCharset(std::string_view Name, TFontCharset Charset)
{
    GetWriterList().SetPendingFont(Name, Charset);
    GetWriterList().BeginGroup("f");
}

void TDCRTFExporter::BeginSizeGroup()
{
    // The size written never drops below 1: four BeginSmaller calls from 24 leave 0, and 1 is
    // written.
    GetWriterList().BeginGroup("fs", FontSize > 0 ? FontSize : 1);
}

void TDCRTFExporter::BeginBigger()
{
    FontSize += 6;
    BeginSizeGroup();
}

void TDCRTFExporter::EndBigger()
{
    GetWriterList().EndGroup("");
    // The size is restored after the group closes, so each Begin and End pair leaves FontSize as
    // it was.
    FontSize -= 6;
}

void TDCRTFExporter::BeginSmaller()
{
    FontSize -= 6;
    BeginSizeGroup();
}

void TDCRTFExporter::EndSmaller()
{
    GetWriterList().EndGroup("");
    FontSize += 6;
}

void TDCRTFExporter::BeginSubscript() { GetWriterList().BeginGroup("sub"); }
void TDCRTFExporter::EndSubscript() { GetWriterList().EndGroup(""); }
void TDCRTFExporter::BeginSuperscript() { GetWriterList().BeginGroup("super"); }
void TDCRTFExporter::EndSuperscript() { GetWriterList().EndGroup(""); }

