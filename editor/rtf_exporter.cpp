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
TRTFWriterList& TDCRTFExporter::GetWriterList()
{
    if (!WriterList)
        WriterList = GetWriterListClass();
    return *WriterList;
}

void TDCRTFExporter::WriteText(std::string_view Text)
{
    if (Text.find('\xFF') == std::string_view::npos) {
        if (!Text.empty())
            GetWriterList().AppendText(Text);
        return;
    }
    Scratch.clear();
    AppendRtfRaw(Scratch, Text);
    GetWriterList().AppendText(Scratch);
}

void TDCRTFExporter::ConvertText(std::string_view Text, std::string& Result)
{
    Result.clear();
    AppendRtfText(Result, Text);
}

void TDCRTFExporter::BeginParagraph(TExportAlignment Alignment)
{
    static constexpr const char* Words[] = {"ql", "qc", "qr", "qj"};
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

void TDCRTFExporter::LineBreak()
{
    GetWriterList().BeginGroup("line");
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

void TDCRTFExporter::EndFont()
{
    GetWriterList().EndGroup("");
}

void TDCRTFExporter::BeginSizeGroup()
{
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

void TDCRTFExporter::BeginFontSize(Integer Size)
{
    GetWriterList().BeginGroup("fs", 2 * static_cast<Int64>(Size));
}

void TDCRTFExporter::EndFontSize()
{
    GetWriterList().EndGroup("");
}

void TDCRTFExporter::BeginItalic() { GetWriterList().BeginGroup("i"); }
void TDCRTFExporter::EndItalic() { GetWriterList().EndGroup(""); }
void TDCRTFExporter::BeginBold() { GetWriterList().BeginGroup("b"); }
void TDCRTFExporter::EndBold() { GetWriterList().EndGroup(""); }
void TDCRTFExporter::BeginUnderline() { GetWriterList().BeginGroup("ul"); }
void TDCRTFExporter::EndUnderline() { GetWriterList().EndGroup(""); }
void TDCRTFExporter::BeginStrikeOut() { GetWriterList().BeginGroup("strike"); }
void TDCRTFExporter::EndStrikeOut() { GetWriterList().EndGroup(""); }
void TDCRTFExporter::BeginSubscript() { GetWriterList().BeginGroup("sub"); }
void TDCRTFExporter::EndSubscript() { GetWriterList().EndGroup(""); }
void TDCRTFExporter::BeginSuperscript() { GetWriterList().BeginGroup("super"); }
void TDCRTFExporter::EndSuperscript() { GetWriterList().EndGroup(""); }

void TDCRTFExporter::BeginColor(TColor Color)
{
    GetWriterList().SetPendingColor(Color);
    GetWriterList().BeginGroup("cf");
}

void TDCRTFExporter::EndColor()
{
    GetWriterList().EndGroup("");
}

void TDCRTFExporter::BeginHighlight(TColor Color)
{
    GetWriterList().SetPendingColor(Color);
    GetWriterList().BeginGroup("highlight");
}

void TDCRTFExporter::EndHighlight()
{
    GetWriterList().EndGroup("");
}
