#include "rtf_runs.h"

#include "editor/rtf_exporter.h"
#include "editor/rtf_importer.h"
#include "platform/classes/interface_ptr.h"
#include "platform/classes/string_stream.h"

namespace {

void Collect(std::vector<TRun>* Runs, TObject*, std::string_view Text, TFont* Font, TColor Back)
{
    Runs->push_back(TRun{std::string(Text), TRunAttrs{Font->GetName(), Font->GetSize(), Font->GetStyle(),
                                                       Font->GetColor(), Back}});
}

void WriteRun(TDCRTFExporter& E, const TRun& Run)
{
    const TRunAttrs& a = Run.Attrs;
    E.BeginFontCharset(a.Font, DEFAULT_CHARSET);
    E.BeginFontSize(a.Size);
    E.BeginColor(a.Color);
    if (a.Back != -1)
        E.BeginHighlight(a.Back);
    if (a.Style.Contains(fsBold))
        E.BeginBold();
    if (a.Style.Contains(fsItalic))
        E.BeginItalic();
    if (a.Style.Contains(fsUnderline))
        E.BeginUnderline();
    if (a.Style.Contains(fsStrikeOut))
        E.BeginStrikeOut();
    std::string text;
    E.ConvertText(Run.Text, text);
    E.WriteText(text);
    if (a.Style.Contains(fsStrikeOut))
        E.EndStrikeOut();
    if (a.Style.Contains(fsUnderline))
        E.EndUnderline();
    if (a.Style.Contains(fsItalic))
        E.EndItalic();
    if (a.Style.Contains(fsBold))
        E.EndBold();
    if (a.Back != -1)
        E.EndHighlight();
    E.EndColor();
    E.EndFontSize();
    E.EndFont();
}

} // namespace

void PrintTo(const TRun& Run, std::ostream* Out)
{
    *Out << "{\"" << Run.Text << "\" " << Run.Attrs.Font << " " << Run.Attrs.Size << " style "
         << Run.Attrs.Style.Bits() << " colour " << Run.Attrs.Color << " back " << Run.Attrs.Back << "}";
}

std::vector<TRun> ReadRuns(std::string_view Rtf)
{
    std::vector<TRun> runs;
    TDCRtfImporter importer;
    importer.OnParseText = TParseTextEvent::BindFunction<&Collect>(&runs);
    importer.Import(Rtf);
    return runs;
}

std::string JoinedText(const std::vector<TRun>& Runs)
{
    std::string text;
    for (const TRun& run : Runs)
        text += run.Text;
    return text;
}

std::vector<TRunAttrs> CharAttrs(const std::vector<TRun>& Runs)
{
    std::vector<TRunAttrs> attrs;
    for (const TRun& run : Runs)
        if (run.Text != "\r\n")
            attrs.insert(attrs.end(), run.Text.size(), run.Attrs);
    return attrs;
}

std::string WriteRuns(const std::vector<TRun>& Runs)
{
    TStringStream stream("");
    auto* exporter = NewObject<TDCRTFExporter>(&stream);
    TInterfacePtr<IDCExporter> hold(exporter);
    exporter->BeginDocument("");
    for (const TRun& run : Runs) {
        if (run.Text == "\r\n")
            exporter->LineBreak();
        else
            WriteRun(*exporter, run);
    }
    exporter->EndDocument();
    return stream.GetDataString();
}
